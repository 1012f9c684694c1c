/*
 * Turns records into readable text, appends that text to a journal, and parses it back. One table
 * of columns, built from FIB_CHAMPS, gives each field its name and its text form; differences
 * between records and the later check of a stored record both compare those texts. Texte and
 * LitJournal are two halves of one format and must change together. A save is journalled before
 * its record is written, which lets MarqueNonEnregistree compare the last entry with the data file
 * and mark a save that never arrived.
 */
#include "store/Journal.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "store/ErreurES.h"
#include "store/Sauvegardes.h"

namespace fs = std::filesystem;

namespace {

// Written to the journal and also compared against in Remplis, so changing it would make blanks in
// existing journals stop matching in TientValeurs.
const char* const Vide = "(vide)";
const char* const Fleche = " → ";

// The UTF-8 of one Windows-1252 byte; a control character is written \xNN so that a
// value never breaks a line.
void Utf8(std::string& s, unsigned char c) {
  // Covers only bytes 0x80 to 0x9F, where Windows-1252 departs from Latin-1; 0xFFFD, the
  // replacement character, stands where no character is assigned.
  static const char16_t haut[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  // A line feed, 0x0A, comes out as the four characters \x0A: the high half gives 0 and the low
  // half 10, which is A.
  if (c < 0x20 || c == 0x7F) {
    static const char hex[] = "0123456789ABCDEF";
    s += "\\x";
    s += hex[c >> 4];
    s += hex[c & 15];
    return;
  }
  const char32_t u = c >= 0x80 && c < 0xA0 ? haut[c - 0x80] : c;
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    // Two bytes carry 5 and 6 bits: 0xE9 becomes 0xC3 0xA9. The table holds nothing above 0xFFFF,
    // so the three-byte form below is the longest needed.
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string Valeur(int16_t v, const char*) { return v == -1 ? Vide : std::to_string(v); }
// An unsigned 16-bit field has no blank here, so Remplis lists NumCentre, NumFib and RegDep even
// when they are 0.
std::string Valeur(uint16_t v, const char*) { return std::to_string(v); }
std::string Valeur(uint8_t v, const char* nom) {
  // 255 is the cancelled mark of EtatFib, the blank of every other code.
  return v == 255 && std::string_view(nom) != "EtatFib" ? Vide : std::to_string(v);
}
// to_chars without a precision gives the shortest text that reads back as the same float, 5.6 for
// 5.6f, so comparing texts loses no difference between two finite values.
std::string Valeur(float v, const char*) {
  if (v == -1.0f) return Vide;
  char texte[32];
  const auto fin = std::to_chars(texte, texte + sizeof texte, v).ptr;
  return std::string(texte, fin);
}
std::string Valeur(char v, const char*) {
  if (v == 0) return Vide;
  std::string s;
  Utf8(s, static_cast<unsigned char>(v));
  return s;
}
// Stops at the first zero byte or at N, because a full field has no terminator.
template <std::size_t N>
std::string Valeur(const char (&v)[N], const char*) {
  std::string s;
  for (std::size_t i = 0; i < N && v[i] != 0; ++i) Utf8(s, static_cast<unsigned char>(v[i]));
  return s.empty() ? Vide : s;
}

struct Colonne {
  const char* nom;
  std::string (*valeur)(const FibRec&);
};
// The field's type picks the Valeur overload, and the lambda captures nothing so that it converts
// to the plain function pointer in Colonne.
#define FIB_COLONNE(champ, pos) \
  Colonne{#champ, [](const FibRec& r) { return Valeur(r.champ, #champ); }},
const Colonne colonnes[] = {FIB_CHAMPS(FIB_COLONNE)};
#undef FIB_COLONNE

// Tests the shape only: a digit where the model has 0, the same character elsewhere. Month 99
// would pass. At least one character must follow the 20 of the model, which lets LitJournal cut at
// position 20.
bool EstHeure(const std::string& l) {
  static const std::string modele = "0000-00-00 00:00:00 ";
  if (l.size() <= modele.size()) return false;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const bool chiffre = l[i] >= '0' && l[i] <= '9';
    if (modele[i] == '0' ? !chiffre : l[i] != modele[i]) return false;
  }
  return true;
}

// A "non enregistrée" mark is not a save, which is what keeps a marked entry from being marked
// again at the next start.
bool EstSauvegarde(const EntreeJournal& e) {
  return e.fiche > 0 && (e.quoi == Creation || e.quoi == Modification || e.quoi == Annulation);
}

}  // namespace

// An unknown name gives an empty string, which is distinct from the "(vide)" of a known but blank
// field.
std::string ValeurChamp(const FibRec& r, const std::string& champ) {
  for (const Colonne& c : colonnes)
    if (champ == c.nom) return c.valeur(r);
  return {};
}

// Compares what the journal would show, so a difference with no visible text, such as bytes after
// the zero in DateFib, is not reported.
std::vector<Changement> Differences(const FibRec& avant, const FibRec& apres) {
  std::vector<Changement> liste;
  for (const Colonne& c : colonnes) {
    std::string a = c.valeur(avant), n = c.valeur(apres);
    if (a != n) liste.push_back({c.nom, std::move(a), std::move(n)});
  }
  return liste;
}

std::vector<Changement> Remplis(const FibRec& r) {
  std::vector<Changement> liste;
  for (const Colonne& c : colonnes)
    if (std::string v = c.valeur(r); v != Vide) liste.push_back({c.nom, Vide, std::move(v)});
  return liste;
}

// Tries the password database for the effective user, then the USER variable, then the number, as
// in "uid1000". Blanks in the name become underscores because LitJournal ends the login at the
// first space.
std::string Utilisateur() {
  std::string nom;
  char tampon[4096];
  passwd pw{}, *trouve = nullptr;
  if (::getpwuid_r(::geteuid(), &pw, tampon, sizeof tampon, &trouve) == 0 && trouve)
    nom = trouve->pw_name;
  else if (const char* u = std::getenv("USER")) nom = u;
  if (nom.empty()) nom = "uid" + std::to_string(::geteuid());
  // One word on the heading line.
  for (char& c : nom)
    if (c == ' ' || c == '\n' || c == '\t') c = '_';
  return nom;
}

EntreeJournal EntreeFiche(long n, const FibRec* avant, const FibRec& apres) {
  EntreeJournal e = Evenement(Modification);
  e.fiche = n;
  if (!avant) {
    e.quoi = Creation;
    e.changements = Remplis(apres);
  } else {
    // Only the passage to 255 is a cancellation; saving a record that is already cancelled stays a
    // modification.
    if (avant->EtatFib != 255 && apres.EtatFib == 255) e.quoi = Annulation;
    e.changements = Differences(*avant, apres);
  }
  return e;
}

EntreeJournal Evenement(const std::string& quoi) {
  EntreeJournal e;
  e.quand = Maintenant();
  e.qui = Utilisateur();
  e.quoi = quoi;
  return e;
}

// The two leading spaces separate a change from a heading when read back. Valeur has already
// escaped control characters, so a field's value cannot start a new line.
std::string Texte(const EntreeJournal& e) {
  std::string s = e.quand + ' ' + e.qui + ' ';
  if (e.fiche > 0) s += "fiche " + std::to_string(e.fiche) + " : ";
  s += e.quoi + '\n';
  for (const Changement& c : e.changements)
    s += "  " + c.champ + " : " + c.ancien + Fleche + c.nouveau + '\n';
  return s;
}

std::vector<EntreeJournal> LitJournal(const std::string& texte) {
  std::vector<EntreeJournal> liste;
  std::size_t p = 0;
  while (p < texte.size()) {
    std::size_t fin = texte.find('\n', p);
    // A last line without its newline is still read; p then passes the end and the loop stops.
    if (fin == std::string::npos) fin = texte.size();
    const std::string l = texte.substr(p, fin - p);
    p = fin + 1;
    if (EstHeure(l)) {
      EntreeJournal e;
      e.quand = l.substr(0, 19);
      const std::size_t espace = l.find(' ', 20);
      if (espace == std::string::npos) continue;
      e.qui = l.substr(20, espace - 20);
      std::string reste = l.substr(espace + 1);
      if (reste.rfind("fiche ", 0) == 0) {
        const std::size_t deux = reste.find(" : ");
        long n = 0;
        const auto [q, err] = std::from_chars(reste.data() + 6, reste.data() + deux, n);
        if (deux != std::string::npos && err == std::errc() && q == reste.data() + deux && n > 0) {
          e.fiche = n;
          // For "fiche 12 : modification", the separator is at 8, the number lies between 6 and 8,
          // and the event starts at 11.
          reste = reste.substr(deux + 3);
        }
      }
      e.quoi = reste;
      liste.push_back(std::move(e));
    } else if (!liste.empty() && l.rfind("  ", 0) == 0) {
      // In "  Poids : 70 → 72" the separator is at 7 and the arrow at 12, giving "Poids", "70"
      // and, after the arrow's 5 bytes, "72" from 17. Utf8 produces no arrow from a field's byte,
      // so the first one found is the separator.
      const std::size_t deux = l.find(" : ", 2);
      const std::size_t fleche = deux == std::string::npos ? deux : l.find(Fleche, deux + 3);
      if (fleche == std::string::npos) continue;
      liste.back().changements.push_back(
          {l.substr(2, deux - 2), l.substr(deux + 3, fleche - deux - 3),
           l.substr(fleche + std::char_traits<char>::length(Fleche))});
    }
  }
  return liste;
}

// An entry without changes is held by any record.
bool TientValeurs(const EntreeJournal& e, const FibRec& r) {
  for (const Changement& c : e.changements)
    if (ValeurChamp(r, c.champ) != c.nouveau) return false;
  return true;
}

void AjouteAuJournal(const fs::path& journal, const EntreeJournal& e, bool durable) {
  const std::string texte = Texte(e);
  const auto echec = [&](int err) {
    return ErreurES(ErreurES::CodeSysteme(err),
                    "Le journal " + journal.filename().string() +
                        " ne peut être écrit : " + ErreurES::Texte(ErreurES::CodeSysteme(err)));
  };
  const int fd =
      ::open(journal.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw echec(errno);
  std::size_t fait = 0;
  int err = 0;
  while (fait < texte.size()) {
    const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 does not set errno, so a full disk is reported in its place rather
      // than a stale code.
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    fait += static_cast<std::size_t>(n);
  }
  if (err == 0 && durable && ::fdatasync(fd) != 0) err = errno;
  // Closes even after a failure, but keeps the first error, which is the one that explains the
  // others.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) throw echec(err);
}

std::string LitFichierJournal(const fs::path& journal) {
  const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    throw ErreurES(ErreurES::CodeSysteme(errno));
  }
  std::string texte;
  char tampon[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, since close may overwrite errno.
      const int err = errno;
      ::close(fd);
      throw ErreurES(ErreurES::CodeSysteme(err));
    }
    if (n == 0) break;
    texte.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return texte;
}

bool MarqueNonEnregistree(const fs::path& journal, const fs::path& fib) {
  const std::vector<EntreeJournal> entrees = LitJournal(LitFichierJournal(journal));
  if (entrees.empty() || !EstSauvegarde(entrees.back())) return false;
  const EntreeJournal& derniere = entrees.back();
  // The record counts as stored when its slot holds the new values and the header counts it.
  bool tenue = false;
  if (const int fd = ::open(fib.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    unsigned char entete[FibRec::Taille192], fiche[FibRec::Taille192];
    const auto lit = [fd](unsigned char* o, long n) {
      // Record n starts at n times 192, so record 3 is at 576. A short read, as past the end of
      // the file, counts as not held.
      return ::pread(fd, o, FibRec::Taille192, static_cast<off_t>(n) * 192) ==
             static_cast<ssize_t>(FibRec::Taille192);
    };
    tenue = lit(entete, 0) && lit(fiche, derniere.fiche) &&
            FibRec::DeOctets(entete).NumFib >= derniere.fiche &&
            TientValeurs(derniere, FibRec::DeOctets(fiche));
    ::close(fd);
  }
  if (tenue) return false;
  // The mark takes the present time and user and quotes the time of the entry it concerns. Once
  // appended it is the last entry, so a second call adds nothing.
  EntreeJournal marque =
      Evenement(std::string(NonEnregistree) + " (entrée du " + derniere.quand + ")");
  marque.fiche = derniere.fiche;
  AjouteAuJournal(journal, marque);
  return true;
}
