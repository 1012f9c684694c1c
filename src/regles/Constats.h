#pragma once
// What a section check finds: its findings in the order the check meets them, and
// the whole-number conversion that stopped it, if one did. The screens only apply
// them (band colour, message box, EtatFib); fibtool reads them as they are.

#include <QPoint>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "regles/Conversions.h"
#include "store/FibRec.h"

// A message of the checks' tables, in UTF-16 for the screens and in UTF-8 for the
// reports, both made at compile time: a finding takes it with no allocation.
struct Message {
  const char16_t* utf16;
  qsizetype taille16;
  std::string_view utf8;

  // A text over the message's characters, which it never copies.
  QString Texte() const {
    return QString::fromRawData(reinterpret_cast<const QChar*>(utf16), taille16);
  }
};

// A UTF-8 literal and its UTF-16 characters, for Msg below.
template <std::size_t N>
struct Litteral {
  char utf8[N]{};
  char16_t utf16[N]{};
  std::size_t taille16 = 0;

  consteval Litteral(const char (&s)[N]) {  // NOLINT: converts a literal on purpose
    for (std::size_t i = 0; i < N; ++i) utf8[i] = s[i];
    for (std::size_t i = 0; i + 1 < N;) {
      const auto o = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(s[k]));
      };
      char32_t c;
      if (o(i) < 0x80) c = o(i++);
      else if (o(i) >> 5 == 0x6 && i + 2 < N) c = (o(i) & 0x1F) << 6 | (o(i + 1) & 0x3F), i += 2;
      else if (o(i) >> 4 == 0xE && i + 3 < N)
        c = (o(i) & 0x0F) << 12 | (o(i + 1) & 0x3F) << 6 | (o(i + 2) & 0x3F), i += 3;
      else throw "not UTF-8 of the basic plane";  // a compile error
      utf16[taille16++] = static_cast<char16_t>(c);
    }
  }
};

// The message of a literal: Msg<"Pas de Sexe">.
template <Litteral L>
inline constexpr Message Msg{L.utf16, static_cast<qsizetype>(L.taille16),
                             std::string_view(L.utf8, sizeof L.utf8 - 1)};

enum class Nature {
  Erreur,         // red band, error box
  Avertissement,  // orange band unless already red, warning box
  Incomplet,      // orange band whatever it was, error box
  Implique,       // an answer the check filled in: its control is ticked, no box
};

struct Constat {
  Nature nature;
  QString texte;                     // the message, exactly
  std::optional<QPoint> position;    // the box's top-left corner on the screen; none: centred
  uint8_t eleve = 0;                 // EtatFib raised to this (0: left alone)
  uint8_t FibRec::*champ = nullptr;  // Implique: the field answered, its code now in the record
  std::string_view utf8 = {};        // the message in UTF-8 when it came from a table

  // The finding itself; how its message is also held does not count.
  bool operator==(const Constat& o) const {
    return nature == o.nature && texte == o.texte && position == o.position && eleve == o.eleve &&
           champ == o.champ;
  }
};

struct Constats {
  std::vector<Constat> liste;
  std::optional<ErreurConv> echec;  // the box that stopped the check, after the findings

  void Erreur(const Message& m, std::optional<QPoint> p = {}, uint8_t eleve = 2) {
    liste.push_back({Nature::Erreur, m.Texte(), p, eleve, nullptr, m.utf8});
  }
  void Avertissement(const Message& m, bool releve = true) {
    liste.push_back(
        {Nature::Avertissement, m.Texte(), {}, uint8_t(releve ? 1 : 0), nullptr, m.utf8});
  }
  void Incomplet(const Message& m) {
    liste.push_back({Nature::Incomplet, m.Texte(), {}, 0, nullptr, m.utf8});
  }
  void Implique(uint8_t FibRec::*champ) { liste.push_back({Nature::Implique, {}, {}, 0, champ}); }
};

// Runs a check's body, which reads texts and adds findings to c; a whole number
// that cannot be read ends the body and becomes c.echec.
// The same into c, after what it holds.
template <class Corps>
void Collecte(Constats& c, Corps&& corps) {
  try {
    corps(c);
  } catch (const ErreurConv& e) {
    c.echec = e;
  }
}
template <class Corps>
Constats Collecte(Corps&& corps) {
  Constats c;
  Collecte(c, corps);
  return c;
}

// Raises a quality state to v; never lowers it (255, cancelled, survives).
inline void Eleve(uint8_t& etatFib, uint8_t v) {
  if (etatFib < v) etatFib = v;
}

// The quality state after the findings, from `etat`.
uint8_t EtatApres(uint8_t etat, const Constats& c);
