#include "regles/Export.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "regles/Conversions.h"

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

  Nombres() {
    for (int v = 0; v < 256; ++v) {
      const QByteArray u = QString(DeCarCp1252(static_cast<char>(v))).toUtf8();
      utf8[v].n = static_cast<std::size_t>(u.size());
      std::memcpy(utf8[v].octets, u.constData(), utf8[v].n);
    }
  }
};

const Nombres& Tables() {
  static const Nombres n;
  return n;
}

template <class T>
T Lit(const FibRec& r, std::size_t position) {
  T v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + position, sizeof v);
  return v;
}

// The bytes of a text field up to its padding.
std::string_view Octets(const FibRec& r, const Champ& c) {
  const char* p = reinterpret_cast<const char*>(&r) + c.position;
  std::size_t n = c.taille;
  while (n > 0 && p[n - 1] == '\0') --n;
  return {p, n};
}

}  // namespace

std::string TexteCourt(float x) {
  char t[32];
  auto [fin, ec] = std::to_chars(t, t + sizeof t, x);
  (void)ec;
  return {t, fin};
}

Cellule CelluleDe(const Champ& c, const FibRec& r) {
  Cellule cell;
  auto nombre = [&](double v) {
    cell.sorte = Cellule::Sorte::Nombre;
    cell.nombre = v;
  };
  switch (c.sorte) {
    case Sorte::Octet:
      if (uint8_t v = Lit<uint8_t>(r, c.position); v != 255) nombre(v);
      break;
    case Sorte::Etat: nombre(Lit<uint8_t>(r, c.position)); break;
    case Sorte::Entier16:
      if (int16_t v = Lit<int16_t>(r, c.position); v != -1) nombre(v);
      break;
    case Sorte::Naturel16: nombre(Lit<uint16_t>(r, c.position)); break;
    case Sorte::Reel:
      if (float v = Lit<float>(r, c.position); v != -1.0f) {
        // The double of the shortest text, unless it would not read back.
        const double d = std::strtod(TexteCourt(v).c_str(), nullptr);
        nombre(static_cast<float>(d) == v || v != v ? d : static_cast<double>(v));
      }
      break;
    case Sorte::Car:
    case Sorte::Texte:
      if (std::string_view o = Octets(r, c); !o.empty()) {
        cell.sorte = Cellule::Sorte::Texte;
        for (char ch : o) cell.texte += Tables().utf8[static_cast<unsigned char>(ch)].Vue();
      }
      break;
  }
  return cell;
}

namespace {

void Remplit(std::array<char, 16>& c, char separateur, std::string_view texte) {
  c[0] = static_cast<char>(texte.size() + 1);
  c[1] = separateur;
  std::memcpy(c.data() + 2, texte.data(), texte.size());
}

template <class Court>
void Remplit(Court& c, char separateur, std::string_view texte) {
  char t[8] = {separateur};
  std::memcpy(t + 1, texte.data(), texte.size());
  std::memcpy(&c.octets, t, 8);
  c.longueur = texte.size() + 1;
}

constexpr std::size_t NbReels = 16384;  // a power of two

}  // namespace

ExportTexte::ExportTexte(Dialecte d)
    : dialecte_(d),
      separateur_(d == Dialecte::Excel ? ';' : ','),
      mots_(Zeros(65536)),
      octets_(256),
      paires_(Zeros(65536)),
      reels_(NbReels, {0xFFFFFFFFu, Case{}}) {
  if (!mots_ || !paires_) throw std::bad_alloc();
  utf8_ = Tables().utf8.data();
  for (int v = 0; v < 256; ++v) {
    char t[4];
    Remplit(octets_[v], separateur_,
            v == 255 ? "" : std::string_view(t, std::to_chars(t, t + 4, v).ptr));
  }
  Remplit(etat255_, separateur_, "255");
  for (const Champ& c : ChampsFib()) {
    const bool enSuite = c.sorte == Sorte::Octet || c.sorte == Sorte::Entier16;
    if (enSuite && !suites_.empty() && suites_.back().sorte == c.sorte) ++suites_.back().nombre;
    else suites_.push_back({c.sorte, c.position, 1});
  }
}

void ExportTexte::Entete(std::string& sortie) const {
  if (dialecte_ == Dialecte::Excel) sortie += "\xEF\xBB\xBF";
  sortie += "Fiche";
  for (const Champ& c : ChampsFib()) {
    sortie += separateur_;
    sortie += c.nom;
  }
  sortie += "\r\n";
}

void ExportTexte::NouveauMot(uint16_t v) {
  const auto n = static_cast<int16_t>(v);
  char t[8];
  Remplit(mots_[v], separateur_,
          n == -1 ? "" : std::string_view(t, std::to_chars(t, t + 8, n).ptr));
}

// Two cells of at most 4 bytes each: the second's bytes after the first's.
void ExportTexte::NouvellePaire(uint16_t deux) {
  const Court& a = octets_[deux & 0xFF];
  const Court& b = octets_[deux >> 8];
  paires_[deux] = {a.octets | b.octets << (8 * a.longueur), a.longueur + b.longueur};
}

inline const ExportTexte::Case& ExportTexte::Reel(float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, 4);
  auto& [cle, texte] = reels_[(bits * 2654435761u) >> 18];
  if (cle != bits || texte[0] == 0) [[unlikely]]
    NouveauReel(x, bits, texte);
  return texte;
}

void ExportTexte::NouveauReel(float x, uint32_t bits, Case& texte) {
  std::string t = x == -1.0f ? std::string() : TexteCourt(x);
  if (dialecte_ == Dialecte::Excel)
    for (char& ch : t)
      if (ch == '.') ch = ',';
  reels_[(bits * 2654435761u) >> 18].first = bits;
  Remplit(texte, separateur_, t);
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
    std::memcpy(p, u.octets, 4);
    p += u.n;
  }
  if (guillemets) *p++ = '"';
  return p;
}

void ExportTexte::Ligne(std::string& sortie, long slot, const FibRec& r) {
  const std::size_t debut = sortie.size();
  sortie.resize(debut + LigneMax);
  char* fin = Ligne(sortie.data() + debut, slot, r);
  sortie.resize(static_cast<std::size_t>(fin - sortie.data()));
}

char* ExportTexte::Ligne(char* p, long slot, const FibRec& r) {
  auto [f, e] = std::to_chars(p, p + 16, slot);
  (void)e;
  p = f;
  auto copie = [&p](const Case& c) {
    std::memcpy(p, c.data() + 1, 15);
    p += c[0];
  };
  auto mot = [&p](const Court& c) {
    std::memcpy(p, &c.octets, 8);
    p += c.longueur;
  };
  const auto* o = reinterpret_cast<const unsigned char*>(&r);
  // Locals: the compiler cannot tell that the bytes written do not touch the tables.
  const Court* const octets = octets_.data();
  const Court* const mots = mots_.get();
  const Court* const paires = paires_.get();
  auto mot16 = [&](const unsigned char* v) -> const Court& {
    const uint16_t i = static_cast<uint16_t>(v[0] | v[1] << 8);
    if (mots[i].longueur == 0) [[unlikely]]
      NouveauMot(i);
    return mots[i];
  };
  auto paire = [&](const unsigned char* v) -> const Court& {
    const uint16_t i = static_cast<uint16_t>(v[0] | v[1] << 8);
    if (paires[i].longueur == 0) [[unlikely]]
      NouvellePaire(i);
    return paires[i];
  };
  for (const Suite& s : suites_) {
    const unsigned char* const champ = o + s.position;
    const std::size_t nombre = s.nombre;
    switch (s.sorte) {
      case Sorte::Octet: {
        std::size_t i = 0;
        for (; i + 1 < nombre; i += 2) mot(paire(champ + i));
        if (i < nombre) mot(octets[champ[i]]);
        break;
      }
      case Sorte::Entier16:
        for (std::size_t i = 0; i < nombre; ++i) mot(mot16(champ + 2 * i));
        break;
      case Sorte::Etat: mot(champ[0] == 255 ? etat255_ : octets[champ[0]]); break;
      case Sorte::Naturel16: {
        *p++ = separateur_;
        auto [fin, ec] = std::to_chars(p, p + 8, Lit<uint16_t>(r, s.position));
        (void)ec;
        p = fin;
        break;
      }
      case Sorte::Reel: copie(Reel(Lit<float>(r, s.position))); break;
      case Sorte::Car:
      case Sorte::Texte: {
        const char* t = reinterpret_cast<const char*>(o) + s.position;
        const std::size_t taille = s.sorte == Sorte::Car ? 1 : sizeof r.DateFib;
        std::size_t n = taille;
        while (n > 0 && t[n - 1] == '\0') --n;
        p = Texte(p, t, n, taille);
        break;
      }
    }
  }
  *p++ = '\r';
  *p++ = '\n';
  return p;
}
