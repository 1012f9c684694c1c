#include "regles/Export.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "regles/Conversions.h"

namespace {

// The UTF-8 of every Windows-1252 byte, computed once.
struct Nombres {
  std::array<std::string, 256> utf8;  // a Windows-1252 byte in UTF-8

  Nombres() {
    for (int v = 0; v < 256; ++v)
      utf8[v] = QString(DeCarCp1252(static_cast<char>(v))).toUtf8().toStdString();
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
        for (char ch : o) cell.texte += Tables().utf8[static_cast<unsigned char>(ch)];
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

std::string Decimal(int v) { return std::to_string(v); }

constexpr std::size_t NbReels = 16384;  // a power of two

}  // namespace

ExportTexte::ExportTexte(Dialecte d)
    : dialecte_(d), separateur_(d == Dialecte::Excel ? ';' : ','), mots_(65536), octets_(256),
      reels_(NbReels, {0xFFFFFFFFu, Case{}}) {
  Tables();
  for (int v = -32768; v <= 32767; ++v)
    Remplit(mots_[static_cast<uint16_t>(v)], separateur_, v == -1 ? "" : Decimal(v));
  for (int v = 0; v < 256; ++v) Remplit(octets_[v], separateur_, v == 255 ? "" : Decimal(v));
  Remplit(etat255_, separateur_, "255");
  for (const Champ& c : ChampsFib()) {
    const bool enSuite = c.sorte == Sorte::Octet || c.sorte == Sorte::Entier16;
    if (enSuite && !suites_.empty() && suites_.back().sorte == c.sorte)
      ++suites_.back().nombre;
    else
      suites_.push_back({c.sorte, c.position, 1});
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

const ExportTexte::Case& ExportTexte::Reel(float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, 4);
  auto& [cle, texte] = reels_[(bits * 2654435761u) >> 18];
  if (cle != bits || texte[0] == 0) {
    std::string t = x == -1.0f ? std::string() : TexteCourt(x);
    if (dialecte_ == Dialecte::Excel)
      for (char& ch : t)
        if (ch == '.') ch = ',';
    cle = bits;
    Remplit(texte, separateur_, t);
  }
  return texte;
}

char* ExportTexte::Texte(char* p, const char* octets, std::size_t n) const {
  const Nombres& t = Tables();
  bool guillemets = false;
  for (std::size_t i = 0; i < n; ++i) {
    const char ch = octets[i];
    guillemets |= ch == separateur_ || ch == '"' || ch == '\r' || ch == '\n';
  }
  *p++ = separateur_;
  if (guillemets) *p++ = '"';
  for (std::size_t i = 0; i < n; ++i) {
    if (octets[i] == '"') *p++ = '"';
    const std::string& u = t.utf8[static_cast<unsigned char>(octets[i])];
    std::memcpy(p, u.data(), u.size());
    p += u.size();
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
  const Court* const mots = mots_.data();
  for (const Suite& s : suites_) {
    const unsigned char* const champ = o + s.position;
    const std::size_t nombre = s.nombre;
    switch (s.sorte) {
      case Sorte::Octet:
        for (std::size_t i = 0; i < nombre; ++i) mot(octets[champ[i]]);
        break;
      case Sorte::Entier16:
        for (std::size_t i = 0; i < nombre; ++i) mot(mots[champ[2 * i] | champ[2 * i + 1] << 8]);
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
        std::size_t n = s.sorte == Sorte::Car ? 1 : sizeof r.DateFib;
        while (n > 0 && t[n - 1] == '\0') --n;
        p = Texte(p, t, n);
        break;
      }
    }
  }
  *p++ = '\r';
  *p++ = '\n';
  return p;
}
