/*
 * Builds a short summary of each record and searches those summaries as text is typed. ResumeDe
 * prepares the digits and date key once, so that matching compares characters without converting
 * numbers again. The constructor sorts the summaries, then indexes them by number; Cherche keeps
 * that order and returns places, which refer to this object's own sorted list. Mots cuts and
 * classifies the typed text, and Convient tests one word against one summary.
 */
#include "regles/Recherche.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <string>

#include "regles/Conversions.h"
#include "regles/RapportControle.h"

namespace {

// Marks a number without a record; it can never equal a loop index in Cherche, so nothing is
// skipped by mistake.
constexpr uint32_t Aucune = UINT32_MAX;

// Gives a key that sorts like the date: "15/03/2024" becomes 20240315. A non-digit makes its part
// -1, which the range tests then refuse. The day is tested against 31 whatever the month.
int32_t CleDate(const char (&d)[10]) {
  auto chiffres = [&](int debut, int n) {
    int v = 0;
    for (int i = debut; i < debut + n; ++i) {
      if (d[i] < '0' || d[i] > '9') return -1;
      v = v * 10 + (d[i] - '0');
    }
    return v;
  };
  const int j = chiffres(0, 2), m = chiffres(3, 2), a = chiffres(6, 4);
  if (d[2] != '/' || d[5] != '/' || j < 1 || j > 31 || m < 1 || m > 12 || a < 0) return -1;
  return a * 10000 + m * 100 + j;
}

struct MotCherche {
  enum Genre { Chiffres, Date, Lettres } genre;
  std::string texte;      // Chiffres, Date: ASCII, separators as '/'
  char16_t initiale = 0;  // Lettres
  uint8_t sexe = 0;       // Lettres: 1, 2, or 0 for none
};

// The length is tested first because the summary's texts have no terminating zero.
bool Debute(const char* champ, std::size_t lg, const std::string& mot) {
  return mot.size() <= lg && std::memcmp(champ, mot.data(), mot.size()) == 0;
}

bool Convient(const Resume& r, const MotCherche& m) {
  switch (m.genre) {
    case MotCherche::Chiffres: {
      // A number is written without leading zeros: "007" is 7.
      const std::size_t zeros = std::min(m.texte.find_first_not_of('0'), m.texte.size() - 1);
      // The last digit is always kept, so "000" becomes "0". Only the record number is compared
      // this way; both years are compared with the text as typed.
      const std::string sansZeros = m.texte.substr(zeros);
      // The review year starts at the seventh character, and is read only when the whole date was
      // valid.
      return Debute(r.texteNumero, r.lgNumero, sansZeros) || Debute(r.texteAn, r.lgAn, m.texte) ||
             (r.cle >= 0 && Debute(r.date + 6, 4, m.texte));
    }
    case MotCherche::Date: {
      // The explicit length is needed as the ten characters fill the array. The part may lie
      // anywhere: "03/2024" is found in "15/03/2024".
      const std::string_view date(r.date, sizeof r.date);
      return date.find(m.texte) != std::string_view::npos;
    }
    case MotCherche::Lettres:
      // Zero means no criterion, so it must not match a record whose own initial or sex is 0.
      return (m.initiale != 0 && m.initiale == r.initiale) || (m.sexe != 0 && m.sexe == r.sexe);
  }
  return false;
}

// A word holding only signs, such as "-", is dropped and so does not restrict the search.
std::vector<MotCherche> Mots(QStringView texte) {
  std::vector<MotCherche> mots;
  auto fin = [&](const QString& mot) {
    if (mot.isEmpty()) return;
    if (mot[0].isLetter()) {
      const QString haut = mot.toUpper();
      MotCherche m{MotCherche::Lettres, {}, haut[0].unicode()};
      // "M" alone keeps its initial as well, so it finds both initial M and sex 1; "HO" clears the
      // initial and asks for sex 1, while "H" is just an initial.
      if (haut == QLatin1String("M")) m.sexe = 1;
      else if (haut == QLatin1String("F")) m.sexe = 2;
      // The beginning of a sex's word is that sex only.
      else if (haut.size() >= 2 && QStringLiteral("HOMME").startsWith(haut))
        m = {MotCherche::Lettres, {}, 0, 1};
      else if (haut.size() >= 2 && QStringLiteral("FEMME").startsWith(haut))
        m = {MotCherche::Lettres, {}, 0, 2};
      mots.push_back(m);
    } else if (mot.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
      std::string t = mot.toStdString();
      const bool date = t.find_first_of("/.-") != std::string::npos;
      // Stored dates are written with '/', so "03.2024" has to become "03/2024" to be found.
      std::replace_if(
          t.begin(), t.end(), [](char c) { return c == '.' || c == '-'; }, '/');
      mots.push_back({date ? MotCherche::Date : MotCherche::Chiffres, t});
    }
  };
  QString mot;
  for (QChar c : texte) {
    const bool chiffre = c.isDigit() && c.unicode() < 128;
    // A sign may begin or continue a number word, but after letters it separates: "Jean-Paul"
    // gives two words.
    const bool signe = c == u'/' || c == u'.' || c == u'-';
    if (c.isLetter()) {
      if (!mot.isEmpty() && !mot[0].isLetter()) fin(std::exchange(mot, {}));
      mot += c;
    } else if (chiffre || (signe && (mot.isEmpty() || !mot[0].isLetter()))) {
      if (!mot.isEmpty() && mot[0].isLetter()) fin(std::exchange(mot, {}));
      mot += c;
    } else {
      // Blanks, commas and anything else separate words.
      fin(std::exchange(mot, {}));
    }
  }
  // The last word has no separator behind it to close it.
  fin(mot);
  return mots;
}

// The whole number the text is, leading and trailing blanks aside; 0 when it is none.
long Numero(QStringView texte) {
  const QStringView t = texte.trimmed();
  // Nine digits fit a 32-bit long, so the sum cannot overflow.
  if (t.isEmpty() || t.size() > 9) return 0;
  long n = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

}  // namespace

Resume ResumeDe(long numero, const FibRec& f) {
  Resume r;
  // Sixteen bits mean at most "65535", which exactly fills the five characters of texteNumero.
  r.numero = static_cast<uint16_t>(numero);
  if (f.InitNom != 0) r.initiale = DeCarCp1252(f.InitNom).toUpper().unicode();
  r.anNais = f.AnNais;
  r.sexe = f.Sexe;
  r.etat = f.EtatFib;
  std::memcpy(r.date, f.DateFib, sizeof r.date);
  r.cle = CleDate(r.date);
  const std::string n = std::to_string(r.numero);
  r.lgNumero = static_cast<uint8_t>(n.size());
  std::memcpy(r.texteNumero, n.data(), n.size());
  // A negative year leaves lgAn at 0, so no typed digits can match it.
  if (f.AnNais >= 0) {
    const std::string a = std::to_string(f.AnNais);
    r.lgAn = static_cast<uint8_t>(a.size());
    std::memcpy(r.texteAn, a.data(), a.size());
  }
  return r;
}

QString LigneFiche(const Resume& r) {
  // The date ends at its first zero byte, or after ten characters when it has none.
  const int lg = static_cast<int>(std::find(r.date, r.date + sizeof r.date, '\0') - r.date);
  auto sexe = [](uint8_t s) { return s == 1 ? u'M' : s == 2 ? u'F' : u'-'; };
  return QStringLiteral("%1  %2  %3  %4  %5  %6")
      .arg(r.numero, 5)
      .arg(r.initiale ? QChar(r.initiale) : QChar(u'-'))
      .arg(r.anNais >= 0 ? QString::number(r.anNais) : QStringLiteral("-"), 4)
      .arg(QChar(sexe(r.sexe)))
      .arg(DeCp1252(r.date, lg), -10)
      .arg(QString::fromUtf8(NomEtat(r.etat)));
}

Recherche::Recherche(std::vector<Resume> fiches) : fiches_(std::move(fiches)) {
  // Invalid dates have key -1 and therefore fall to the end.
  std::sort(fiches_.begin(), fiches_.end(), [](const Resume& a, const Resume& b) {
    return a.cle != b.cle ? a.cle > b.cle : a.numero > b.numero;
  });
  // One entry for each 16-bit number, filled after the sort because it holds sorted places. If a
  // number occurs twice, the later place wins.
  place_.assign(65536, Aucune);
  for (uint32_t i = 0; i < fiches_.size(); ++i) place_[fiches_[i].numero] = i;
}

std::vector<uint32_t> Recherche::Cherche(QStringView texte) const {
  const std::vector<MotCherche> mots = Mots(texte);
  const long n = Numero(texte);
  // A default-constructed object has an empty place_, which must not be indexed.
  const uint32_t premiere = n > 0 && n < 65536 && !place_.empty() ? place_[n] : Aucune;
  std::vector<uint32_t> r;
  // The exact number goes first without being tested, and the loop skips it so that it appears
  // once. Typing "12" gives record 12, then the others that match, such as 120.
  if (premiere != Aucune) r.push_back(premiere);
  for (uint32_t i = 0; i < fiches_.size(); ++i) {
    if (i == premiere) continue;
    const Resume& f = fiches_[i];
    if (std::all_of(mots.begin(), mots.end(), [&](const MotCherche& m) { return Convient(f, m); }))
      r.push_back(i);
  }
  return r;
}
