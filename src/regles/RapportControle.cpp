/*
 * Turns the findings of a record's checks into text appended to a string the caller owns.
 * RapportFiche runs the checks, which leave their result in a second record, then hands both
 * records to RapporteFiche; that one writes the heading and goes through the bands in order. The
 * start of each line is kept per thread and field names are found by byte offset, so repeated
 * reports build little text anew.
 */
#include "regles/RapportControle.h"

#include <array>
#include <charconv>
#include <string_view>

#include "regles/Champs.h"

namespace {

// The name of a one-byte field, found by its place in the record.
const char* NomChamp(uint8_t FibRec::*champ) {
  // Only its address matters: a member pointer needs an object before its offset can be measured.
  static const FibRec r{};
  // The names by place, looked up once.
  static const std::array<const char*, sizeof(FibRec)> noms = [] {
    std::array<const char*, sizeof(FibRec)> t;
    t.fill("?");
    // The first name listed for a byte wins; bytes without a name keep "?".
    for (const Champ& c : ChampsFib())
      if (c.position < t.size() && std::string_view(t[c.position]) == "?") t[c.position] = c.nom;
    return t;
  }();
  // The distance in bytes from the start of the record is the same measure as Champ's position,
  // and stays below sizeof(FibRec) for any member.
  const auto position =
      static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(r.*champ)) -
                               reinterpret_cast<const unsigned char*>(&r));
  return noms[position];
}

// Appends t in UTF-8 without a text in between; what is no valid UTF-16 is left to Qt.
void AjouteUtf8(std::string& s, const QString& t) {
  const std::size_t debut = s.size();
  const char16_t* u = reinterpret_cast<const char16_t*>(t.utf16());
  const qsizetype n = t.size();
  // Three bytes per UTF-16 unit is the most the loop can write, so p needs no bounds check; the
  // final resize cuts the surplus. For example é (U+00E9) takes two: C3 A9.
  s.resize(debut + 3 * static_cast<std::size_t>(n));
  char* p = s.data() + debut;
  for (qsizetype i = 0; i < n; ++i) {
    const char32_t c = u[i];
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | c >> 6);
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0xD800 || c > 0xDFFF) {
      *p++ = static_cast<char>(0xE0 | c >> 12);
      *p++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Any surrogate, paired or not, leads here. What was already written is dropped first,
      // because the whole text is converted again.
      s.resize(debut);
      s += t.toStdString();
      return;
    }
  }
  s.resize(static_cast<std::size_t>(p - s.data()));
}

// Only 0 to 2 get a name here, so 2 gives "2 à réviser"; RapporteFiche words a stored 255 itself.
std::string Etat(uint8_t etat) {
  return std::to_string(etat) + ' ' + (etat < 3 ? NomEtat(etat) : "?");
}

// The starts of the lines of a band's findings, "  section — nature : ", by nature.
struct Debuts {
  std::string bande;
  std::array<std::string, 4> parNature;
};

// Those of a band, made once per thread for each place in the list of bands: the
// bands come in the same order for every record.
const Debuts& DebutsDe(const char* bande, std::size_t place) {
  // The returned reference holds only until a call with a greater place resizes the vector, so use
  // it before asking for another band.
  thread_local std::vector<Debuts> faits;
  if (place >= faits.size()) faits.resize(place + 1);
  Debuts& d = faits[place];
  // Another band at the same place rebuilds the entry, so a changed list of bands costs time but
  // never gives wrong starts.
  if (d.bande.empty() || d.bande != bande) {
    d.bande = bande;
    const char* section = NomSection(bande);
    // The index is the value of Nature, which must stay within 0 to 3.
    for (std::size_t k = 0; k < d.parNature.size(); ++k)
      d.parNature[k] = std::string("  ") + (section ? section : bande) + " — " +
                       NomNature(static_cast<Nature>(k)) + " : ";
  }
  return d;
}

void AjouteNombre(std::string& s, long n) {
  // A 64-bit long takes 20 characters at most, sign included, so to_chars cannot run out of room.
  char t[24];
  const auto fin = std::to_chars(t, t + sizeof t, n).ptr;
  s.append(t, static_cast<std::size_t>(fin - t));
}

}  // namespace

const char* NomNature(Nature n) {
  switch (n) {
    case Nature::Erreur: return "erreur";
    case Nature::Avertissement: return "avertissement";
    case Nature::Incomplet: return "incomplet";
    case Nature::Implique: return "réponse implicite";
  }
  return "?";
}

const char* NomEtat(uint8_t etat) {
  switch (etat) {
    case 0: return "complète";
    case 1: return "incomplète";
    case 2: return "à réviser";
    case 255: return "annulée";
    default: return "?";
  }
}

bool Arretes(const std::vector<ConstatsBande>& constats) {
  // Only the last band is looked at: this relies on the checks stopping at the band that failed.
  return !constats.empty() && constats.back().constats.echec.has_value();
}

void RapporteFiche(std::string& s, long n, const FibRec& r, const FibRec& apres,
                   const std::vector<ConstatsBande>& constats) {
  const uint8_t etat = EtatFiche(constats);
  s.append("Fiche ");
  AjouteNombre(s, n);
  s.append(" : ");
  // Stopped checks take precedence, even over a cancelled record, since the state computed from
  // partial findings means nothing then.
  if (Arretes(constats)) s += "contrôles arrêtés, état " + std::to_string(r.EtatFib) + " gardé";
  else if (r.EtatFib == 255)
    s += "annulée, état 255 gardé (les constats donneraient " + Etat(etat) + ')';
  else s.append("état ").append(Etat(etat));
  s += '\n';
  for (std::size_t i = 0; i < constats.size(); ++i) {
    const ConstatsBande& b = constats[i];
    if (b.constats.liste.empty() && !b.constats.echec) continue;
    // The place is the index in the full list, silent bands included, so it stays the same from
    // record to record.
    const Debuts& debuts = DebutsDe(b.bande, i);
    for (const Constat& k : b.constats.liste) {
      s.append(debuts.parNature[static_cast<std::size_t>(k.nature)]);
      // An implied answer is shown as field and value, the value being read from the record as the
      // checks left it, not from r.
      if (k.nature == Nature::Implique) {
        s.append(NomChamp(k.champ)).append(" = ");
        AjouteNombre(s, apres.*k.champ);
      } else if (!k.utf8.empty()) {
        s.append(k.utf8);
      } else {
        AjouteUtf8(s, k.texte);
      }
      s += '\n';
    }
    // The failure follows the findings its band had already gathered, and is worded as an error.
    if (b.constats.echec) {
      s.append(debuts.parNature[static_cast<std::size_t>(Nature::Erreur)]);
      AjouteUtf8(s, b.constats.echec->Message());
      s += '\n';
    }
  }
}

std::string RapportFiche(long n, const FibRec& r, const Contexte& c) {
  FibRec apres;
  const auto constats = ConstatsFiche(r, c, &apres);
  std::string s;
  RapporteFiche(s, n, r, apres, constats);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}
