/*
 * Writes records as CSV lines, making the choices once and only copying for each record.
 * ColonnesExport lists the columns the options ask for; the ExportTexte constructor turns that
 * list into suites_, a sequence of operations with field offsets, and prepares the quoted texts
 * they need. Ligne then walks suites_ for a record, reading bytes at those offsets and appending
 * cells that start with their separator. Many cells are copied at a fixed width while the pointer
 * moves by the true length, so later writes cover the surplus. Ligne also fills the cache of
 * reals, so threads must not share a writer.
 */
#include "regles/Export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "regles/Cp1252.h"
#include "regles/Sens.h"
#include "regles/Unites.h"

// The UTF-8 of a Windows-1252 byte (at most 3 bytes), copied as one 4-byte word.
struct ExportTexte::Utf8 {
  char octets[4] = {};
  std::size_t n = 0;
  std::string_view Vue() const { return {octets, n}; }
};

namespace {

// The UTF-8 of every Windows-1252 byte, computed once.
struct Nombres {
  std::array<ExportTexte::Utf8, 256> utf8;

  // The size follows the code point: one byte below 0x80, two below 0x800, else three. Byte 0x80,
  // the euro sign U+20AC, becomes E2 82 AC, and 0xE9 becomes C3 A9.
  Nombres() {
    for (int v = 0; v < 256; ++v) {
      const char16_t u = UnicodeCp1252(static_cast<unsigned char>(v));
      char* o = utf8[v].octets;
      if (u < 0x80) {
        o[0] = static_cast<char>(u);
        utf8[v].n = 1;
      } else if (u < 0x800) {
        o[0] = static_cast<char>(0xC0 | u >> 6);
        o[1] = static_cast<char>(0x80 | (u & 0x3F));
        utf8[v].n = 2;
      } else {
        o[0] = static_cast<char>(0xE0 | u >> 12);
        o[1] = static_cast<char>(0x80 | (u >> 6 & 0x3F));
        o[2] = static_cast<char>(0x80 | (u & 0x3F));
        utf8[v].n = 3;
      }
    }
  }
};

const Nombres& Tables() {
  static const Nombres n;
  return n;
}

// Copies the bytes out rather than casting the pointer, so the field may lie at any offset without
// breaking alignment or aliasing rules.
template <class T>
T Lit(const FibRec& r, std::size_t position) {
  T v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + position, sizeof v);
  return v;
}

}  // namespace

std::string TexteCourt(float x) {
  char t[32];
  auto [fin, ec] = std::to_chars(t, t + sizeof t, x);
  (void)ec;
  return {t, fin};
}

int LigneUniteDe(const Champ& c) {
  // The order fixes the row numbers, and with them the indexes into the unit codes and
  // FacteursReference: HDL is row 6, read at [5].
  static constexpr std::string_view Lignes[7] = {
      "GlyJeun", "Creatinine", "Microalb", "Proteinurie", "Cholesterol", "HDL", "Triglycerides"};
  for (int r = 0; r < 7; ++r)
    if (Lignes[r] == c.nom) return r + 1;
  return 0;
}

// Code 4 is converted, in a row whose factor is not 0. The row must be 1 to 7: 0 would index at
// -1, so callers rule it out first.
bool Convertie(int ligne, const OptionsExport& o) {
  return o.reference && o.unites[ligne - 1] == 4 && FacteursReference[ligne - 1] != 0;
}

std::string UniteExportee(int ligne, const OptionsExport& o) {
  // A converted value is shown under code 3, so the unit column agrees with the number beside it.
  const uint16_t code = Convertie(ligne, o) ? 3 : o.unites[ligne - 1];
  if (code == 0) return {};
  std::string_view nom = NomUnite(ligne, code);
  // The names hold ASCII blanks around them at most.
  while (!nom.empty() && nom.front() == ' ') nom.remove_prefix(1);
  while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
  return nom.empty() ? "inconnue" : std::string(nom);
}

// A bad digit makes its number -1, which the range tests reject. j may already be written when a
// test fails, so it counts only when the result is true. 29/02/2000 passes, 29/02/1900 does not,
// and year 0000 is refused.
bool LitDate(const char (&t)[10], Jour& j) {
  auto chiffres = [&t](int debut, int n) {
    int v = 0;
    for (int i = debut; i < debut + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return -1;
      v = 10 * v + (t[i] - '0');
    }
    return v;
  };
  if (t[2] != '/' || t[5] != '/') return false;
  j = {chiffres(6, 4), chiffres(3, 2), chiffres(0, 2)};
  if (j.annee <= 0 || j.mois < 1 || j.mois > 12 || j.jour < 1) return false;
  // The Gregorian calendar, run back before its adoption as well.
  static constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissextile = j.annee % 4 == 0 && (j.annee % 100 != 0 || j.annee % 400 == 0);
  return j.jour <= jours[j.mois - 1] + (j.mois == 2 && bissextile);
}

// The writer and the dictionary both walk this list, so they agree on names and order. DateFib is
// tested first and keeps its own kind whatever its coding; with labels, RegDep gives two columns
// that read the same field.
std::vector<Colonne> ColonnesExport(const OptionsExport& o) {
  using Q = Colonne::Quoi;
  std::vector<Colonne> v{{Q::Fiche, nullptr, 0, "Fiche"}};
  for (const Champ& c : ChampsFib()) {
    const int ligne = LigneUniteDe(c);
    const Codage codage = SensDe(c.nom).codage;
    if (std::string_view(c.nom) == "DateFib") {
      v.push_back({Q::Date, &c, 0, c.nom});
    } else if (o.libelles && codage == Codage::RegDep) {
      v.push_back({Q::Region, &c, 0, "Region"});
      v.push_back({Q::Departement, &c, 0, "Departement"});
    } else {
      v.push_back(
          {o.libelles && codage != Codage::Aucun ? Q::Libelle : Q::Valeur, &c, ligne, c.nom});
    }
    if (ligne) v.push_back({Q::Unite, &c, ligne, std::string("Unite_") + c.nom});
  }
  return v;
}

namespace {

// Packs separator and text into 8 bytes, so the text can have at most 7. For ';' and 254 the bytes
// are ;254 and the length is 4.
template <class Court>
void Remplit(Court& c, char separateur, std::string_view texte) {
  char t[8] = {separateur};
  std::memcpy(t + 1, texte.data(), texte.size());
  std::memcpy(&c.octets, t, 8);
  c.longueur = texte.size() + 1;
}

// The reals' table: small enough to stay in a core's cache, a worker's own.
constexpr int BitsReels = 11;
constexpr std::size_t NbReels = std::size_t{1} << BitsReels;

}  // namespace

struct ExportTexte::Courts {
  std::array<Court, 256> octets;  // 255 empty
  Court etat255;                  // EtatFib's 255 is a value

  explicit Courts(char separateur) {
    char t[4];
    for (int v = 0; v < 256; ++v)
      Remplit(octets[v], separateur,
              v == 255 ? "" : std::string_view(t, std::to_chars(t, t + 4, v).ptr));
    Remplit(etat255, separateur, "255");
  }
};

namespace {
const ExportTexte::Courts& CourtsPour(char separateur) {
  if (separateur == ';') {
    static const ExportTexte::Courts point_virgule(';');
    return point_virgule;
  }
  static const ExportTexte::Courts virgule(',');
  return virgule;
}
}  // namespace

// libelles is read during construction and not kept, so the caller may release it afterwards.
// separateur_ is declared before courts_ and so has its value when CourtsPour reads it; swapping
// the members would break that. A zero length marks an unused entry of reels_.
ExportTexte::ExportTexte(Dialecte d, const OptionsExport& o, const LibellesExport* libelles)
    : dialecte_(d),
      separateur_(d == Dialecte::Excel ? ';' : ','),
      courts_(&CourtsPour(separateur_)),
      reels_(NbReels, {0xFFFFFFFFu, Case{}}) {
  if (o.libelles && !libelles) throw std::invalid_argument("export : libellés sans leurs textes");
  utf8_ = Tables().utf8.data();
  using Q = Colonne::Quoi;
  for (const Colonne& col : ColonnesExport(o)) {
    noms_.push_back(col.nom);
    if (col.quoi == Q::Fiche) continue;
    const Champ& c = *col.champ;
    auto ajoute = [this, &c](Op op, int ligne = 0, std::size_t k = 0) {
      suites_.push_back({op, c.position, 1, ligne, k});
    };
    switch (col.quoi) {
      case Q::Fiche: break;
      case Q::Valeur: {
        // Conversion is settled here, so Ligne tests neither the options nor the unit codes again.
        const Op op = c.sorte == Sorte::Octet                ? Op::Octets
                      : c.sorte == Sorte::Entier16           ? Op::Mots
                      : c.sorte == Sorte::Etat               ? Op::Etat
                      : c.sorte == Sorte::Naturel16          ? Op::Naturel
                      : c.sorte == Sorte::Car                ? Op::Car
                      : col.ligne && Convertie(col.ligne, o) ? Op::Converti
                                                             : Op::Reel;
        // Neighbouring codes and whole numbers are written as runs.
        const bool enSuite = op == Op::Octets || op == Op::Mots;
        // A field joins the run only if it has the same operation and starts where the run ends:
        // three 2-byte fields from offset 10 are followed by one at 16. Anything else starts a new
        // run, which keeps the column order.
        if (enSuite && !suites_.empty() && suites_.back().op == op &&
            suites_.back().position + suites_.back().nombre * c.taille == c.position)
          ++suites_.back().nombre;
        else ajoute(op, col.ligne);
        break;
      }
      case Q::Date: ajoute(Op::Date); break;
      case Q::Unite:
        constantes_.push_back(CelluleTexte(UniteExportee(col.ligne, o)));
        if (const std::string& t = constantes_.back(); t.size() < sizeof(Case)) {
          // A short text (a unit's always is) copied as one 16-byte word.
          Case c{};
          // The first byte holds the length, separator included: for ';' and mmol/l, 7 then
          // ;mmol/l. The size test leaves room for that byte.
          c[0] = static_cast<char>(t.size());
          std::memcpy(c.data() + 1, t.data(), t.size());
          courtes_.push_back(c);
          ajoute(Op::Courte, 0, courtes_.size() - 1);
        } else {
          ajoute(Op::Constante, 0, constantes_.size() - 1);
        }
        break;
      case Q::Libelle: {
        std::array<std::string, 256> t;
        // Each byte value gets its finished cell, separator and quotes included, so a line needs
        // one lookup and a copy.
        for (int v = 0; v < 256; ++v) t[v] = CelluleTexte(libelles->Libelle(c, v));
        libelles_.push_back(std::move(t));
        ajoute(Op::Libelle, 0, libelles_.size() - 1);
        break;
      }
      case Q::Region:
        for (int v = 0; v < 256; ++v) regions_[v] = CelluleTexte(libelles->Region(v));
        ajoute(Op::Region);
        break;
      case Q::Departement:
        for (int v = 0; v < 256; ++v) departements_[v] = CelluleTexte(libelles->Departement(v));
        ajoute(Op::Departement);
        break;
    }
  }
  // The slot's digits and the line end, then each run's widest cells.
  ligneMaxi_ = 16 + 2;
  auto plusLongue = [](const std::array<std::string, 256>& t) {
    std::size_t n = 0;
    for (const std::string& c : t) n = std::max(n, c.size());
    return n;
  };
  for (const Suite& s : suites_) {
    switch (s.op) {
      case Op::Octets:
      case Op::Etat: ligneMaxi_ += 4 * s.nombre; break;
      case Op::Mots:
      // A separator, a sign and five digits, as in ;-32768.
      case Op::Naturel: ligneMaxi_ += 7 * s.nombre; break;
      case Op::Reel:
      case Op::Converti: ligneMaxi_ += sizeof(Case); break;
      // A separator, two enclosing quotes, and two characters of up to 3 bytes, since a quote is
      // doubled.
      case Op::Car: ligneMaxi_ += 1 + 2 + 2 * 3; break;
      case Op::Date: ligneMaxi_ += 1 + sizeof(FibRec::DateFib); break;
      case Op::Constante: ligneMaxi_ += constantes_[s.k].size(); break;
      case Op::Courte: ligneMaxi_ += sizeof(Case); break;
      case Op::Libelle: ligneMaxi_ += plusLongue(libelles_[s.k]); break;
      case Op::Region: ligneMaxi_ += plusLongue(regions_); break;
      case Op::Departement: ligneMaxi_ += plusLongue(departements_); break;
    }
  }
}

// Quoting depends on the separator: a;b stays bare with a comma and is quoted with a semicolon. An
// empty text stays empty.
std::string CelluleCsv(std::string_view t, char separateur) {
  if (t.find_first_of(std::string("\"\r\n") + separateur) == std::string_view::npos)
    return std::string(t);
  std::string c = "\"";
  for (char ch : t) {
    if (ch == '"') c += '"';
    c += ch;
  }
  return c + '"';
}

std::string ExportTexte::CelluleTexte(std::string_view t) const {
  return separateur_ + CelluleCsv(t, separateur_);
}

char* ExportTexte::Copie(char* p, const std::string& cellule) const {
  std::memcpy(p, cellule.data(), cellule.size());
  return p + cellule.size();
}

// A byte-order mark counts only at the very start of a file, so this goes before any line.
void ExportTexte::Entete(std::string& sortie) const {
  if (dialecte_ == Dialecte::Excel) sortie += "\xEF\xBB\xBF";
  for (std::size_t i = 0; i < noms_.size(); ++i) {
    if (i) sortie += separateur_;
    sortie += noms_[i];
  }
  sortie += "\r\n";
}

namespace {
// "00" .. "99", the first digit in the lower byte.
constexpr std::array<uint16_t, 100> Paires = [] {
  std::array<uint16_t, 100> t{};
  for (int i = 0; i < 100; ++i) t[i] = static_cast<uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
  return t;
}();

// The decimal text of v (-32768..65535) at p, without a branch: 8 bytes written,
// the end of the text returned.
inline char* Decimal16(char* p, int v) {
  const bool negatif = v < 0;
  *p = '-';
  p += negatif;
  const auto u = static_cast<uint32_t>(negatif ? -v : v);
  const uint32_t tete = u / 10000, reste = u - tete * 10000, haut = reste / 100,
                 bas = reste - haut * 100;
  // Adding comparisons counts the digits, so that 0 still gets one. For 254 the five digits are
  // 00254 and n is 3; shifting by two bytes leaves 254 in front. This relies on a little-endian
  // machine, which stores the lowest byte first.
  const int n = 1 + (u >= 10) + (u >= 100) + (u >= 1000) + (u >= 10000);
  // The five digits, the first in the lowest byte, the leading zeros shifted out.
  const uint64_t chiffres =
      (('0' + uint64_t{tete}) | uint64_t{Paires[haut]} << 8 | uint64_t{Paires[bas]} << 24) >>
      (8 * (5 - n));
  std::memcpy(p, &chiffres, 8);
  return p + n;
}
}  // namespace

// A cache with one place per value: the bits of x, multiplied and cut to their top 11, pick one of
// 2048 entries, and a newcomer replaces what is there. The length is tested too because 0xFFFFFFFF
// is also the pattern of a NaN, which would otherwise match an unused entry.
inline const ExportTexte::Case& ExportTexte::Reel(float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, 4);
  auto& [cle, texte] = reels_[(bits * 2654435761u) >> (32 - BitsReels)];
  if (cle != bits || texte[0] == 0) [[unlikely]]
    NouveauReel(x, bits, texte);
  return texte;
}

// The index formula must match the one in Reel, since texte belongs to that same entry. -1 leaves
// the separator alone, an empty cell; 5.5 in the spreadsheet dialect becomes ;5,5 with length 4.
void ExportTexte::NouveauReel(float x, uint32_t bits, Case& texte) {
  reels_[(bits * 2654435761u) >> (32 - BitsReels)].first = bits;
  char* const debut = texte.data() + 2;
  char* fin = debut;
  if (x != -1.0f) fin = std::to_chars(debut, texte.data() + texte.size(), x).ptr;
  if (dialecte_ == Dialecte::Excel)
    for (char* c = debut; c < fin; ++c)
      if (*c == '.') *c = ',';
  texte[0] = static_cast<char>(fin - debut + 1);
  texte[1] = separateur_;
}

char* ExportTexte::Texte(char* p, const char* octets, std::size_t n, std::size_t taille) const {
  // Printable ASCII with no separator or quote, as dates are: the field as it is,
  // copied whole at a constant size (what follows the text is written over).
  bool simple = true;
  for (std::size_t i = 0; i < n; ++i) {
    const char ch = octets[i];
    simple &= (ch >= 0x20) & (ch < 0x7F) & (ch != separateur_) & (ch != '"');
  }
  *p++ = separateur_;
  if (simple && taille == sizeof(FibRec::DateFib)) {
    std::memcpy(p, octets, sizeof(FibRec::DateFib));
    return p + n;
  }
  bool guillemets = false;
  for (std::size_t i = 0; i < n; ++i) {
    const char ch = octets[i];
    guillemets |= ch == separateur_ || ch == '"' || ch == '\r' || ch == '\n';
  }
  if (guillemets) *p++ = '"';
  for (std::size_t i = 0; i < n; ++i) {
    if (octets[i] == '"') *p++ = '"';
    const Utf8& u = utf8_[static_cast<unsigned char>(octets[i])];
    // Copies 4 bytes whatever the character, then advances by its true size.
    std::memcpy(p, u.octets, 4);
    p += u.n;
  }
  if (guillemets) *p++ = '"';
  return p;
}

void ExportTexte::Ligne(std::string& sortie, long slot, const FibRec& r) {
  const std::size_t debut = sortie.size();
  // Grows the text by the bound, writes in place, then cuts it back to the real end. The pointer
  // is taken after the resize, which may move the buffer.
  sortie.resize(debut + LigneMax);
  char* fin = Ligne(sortie.data() + debut, slot, r);
  sortie.resize(static_cast<std::size_t>(fin - sortie.data()));
}

char* ExportTexte::Ligne(char* p, long slot, const FibRec& r) {
  // A file holds at most 65,535 records.
  if (slot >= 0 && slot <= 65535) [[likely]]
    p = Decimal16(p, static_cast<int>(slot));
  else p = std::to_chars(p, p + 16, slot).ptr;
  auto copie = [&p](const Case& c) {
    std::memcpy(p, c.data() + 1, sizeof(Case) - 1);
    p += c[0];
  };
  auto mot = [&p](const Court& c) {
    std::memcpy(p, &c.octets, 8);
    p += c.longueur;
  };
  const auto* o = reinterpret_cast<const unsigned char*>(&r);
  // Locals: the compiler cannot tell that the bytes written do not touch the tables.
  const Court* const octets = courts_->octets.data();
  for (const Suite& s : suites_) {
    const unsigned char* const champ = o + s.position;
    const std::size_t nombre = s.nombre;
    switch (s.op) {
      case Op::Octets:
        for (std::size_t i = 0; i < nombre; ++i) mot(octets[champ[i]]);
        break;
      case Op::Mots:
        for (std::size_t i = 0; i < nombre; ++i) {
          *p++ = separateur_;
          // Low byte first, as the record holds it: FF FF is -1, the mark of an empty value, and
          // leaves the bare separator.
          const auto v = static_cast<int16_t>(champ[2 * i] | champ[2 * i + 1] << 8);
          if (v != -1) p = Decimal16(p, v);
        }
        break;
      case Op::Etat: mot(champ[0] == 255 ? courts_->etat255 : octets[champ[0]]); break;
      case Op::Naturel:
        *p++ = separateur_;
        // No value stands for empty here: 65535 is written as a number.
        p = Decimal16(p, Lit<uint16_t>(r, s.position));
        break;
      case Op::Reel: copie(Reel(Lit<float>(r, s.position))); break;
      case Op::Converti: {
        const float v = Lit<float>(r, s.position);
        // -1 means no value and must reach Reel as it is; converted, it would appear as a
        // measurement.
        copie(Reel(v == -1.0f ? v : EnReference(s.ligne, v)));
        break;
      }
      case Op::Car: {
        const char* t = reinterpret_cast<const char*>(o) + s.position;
        p = Texte(p, t, t[0] == '\0' ? 0 : 1, 1);
        break;
      }
      case Op::Date: {
        // "dd/mm/yyyy" as "yyyy-mm-dd"; a blank or impossible date is an empty cell.
        *p++ = separateur_;
        Jour j;
        if (LitDate(r.DateFib, j)) {
          const char* d = r.DateFib;
          const char iso[10] = {d[6], d[7], d[8], d[9], '-', d[3], d[4], '-', d[0], d[1]};
          std::memcpy(p, iso, 10);
          p += 10;
        }
        break;
      }
      case Op::Constante: p = Copie(p, constantes_[s.k]); break;
      case Op::Courte: copie(courtes_[s.k]); break;
      case Op::Libelle: p = Copie(p, libelles_[s.k][champ[0]]); break;
      // The high byte of RegDep comes second in the record: 0x0B4B gives region 11 here and
      // departement 75 below.
      case Op::Region: p = Copie(p, regions_[champ[1]]); break;
      case Op::Departement: p = Copie(p, departements_[champ[0]]); break;
    }
  }
  *p++ = '\r';
  *p++ = '\n';
  return p;
}
