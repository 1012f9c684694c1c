#pragma once
// What a section check finds: its findings in the order the check meets them, and
// the whole-number conversion that stopped it, if one did. The screens only apply
// them (band colour, message box, EtatFib); fibtool reads them as they are.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "regles/Conversions.h"
#include "store/FibRec.h"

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

  bool operator==(const Constat&) const = default;
};

struct Constats {
  std::vector<Constat> liste;
  std::optional<ErreurConv> echec;  // the box that stopped the check, after the findings

  void Erreur(const QString& t, std::optional<QPoint> p = {}, uint8_t eleve = 2) {
    liste.push_back({Nature::Erreur, t, p, eleve});
  }
  void Avertissement(const QString& t, bool releve = true) {
    liste.push_back({Nature::Avertissement, t, {}, uint8_t(releve ? 1 : 0)});
  }
  void Incomplet(const QString& t) { liste.push_back({Nature::Incomplet, t, {}, 0}); }
  void Implique(uint8_t FibRec::*champ) { liste.push_back({Nature::Implique, {}, {}, 0, champ}); }
};

// Runs a check's body, which reads texts and adds findings to c; a whole number
// that cannot be read ends the body and becomes c.echec.
template <class Corps>
Constats Collecte(Corps&& corps) {
  Constats c;
  try {
    corps(c);
  } catch (const ErreurConv& e) {
    c.echec = e;
  }
  return c;
}

// Raises a quality state to v; never lowers it (255, cancelled, survives).
inline void Eleve(uint8_t& etatFib, uint8_t v) {
  if (etatFib < v) etatFib = v;
}

// The quality state after the findings, from `etat`.
uint8_t EtatApres(uint8_t etat, const Constats& c);
