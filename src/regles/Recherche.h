#pragma once
// Finding a record in the record chooser: what the chooser keeps of each record,
// how a typed text matches it, the order of what matches, and the line it shows.
//
// The text is cut into words at blanks and commas, and where letters meet digits
// ("D1950" is "D" and "1950"). A record matches when every word matches one of its
// fields:
//   digits                 the beginning of the record number, of the year of birth
//                          or of the review's year ("19", "1950", "2024");
//   digits with / . or -   part of the review date "dd/mm/yyyy" ("15/03", "03.2024");
//   letters                the initial, by the word's first letter ("D", "Dupont");
//                          "M" or "F" alone, or the beginning of "homme" or "femme"
//                          (two letters at least), the sex too.
// What matches comes most recent review first (a record whose date is no date last,
// then the higher number first); a text that is a whole number puts the record of that
// number first. An empty text matches every record.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "store/FibRec.h"

// What the chooser keeps of one record.
struct Resume {
  uint16_t numero = 0;    // its slot in the file
  char16_t initiale = 0;  // upper case; 0 none
  int16_t anNais = -1;
  uint8_t sexe = 255;
  uint8_t etat = 0;
  char date[10] = {};  // as stored
  int32_t cle = -1;    // yyyymmdd of the date, -1 when it is no date
  char texteNumero[5] = {};
  uint8_t lgNumero = 0;
  char texteAn[6] = {};
  uint8_t lgAn = 0;
};
Resume ResumeDe(long numero, const FibRec& f);

// The line of the chooser's list: number, initial, year of birth, sex, date, state.
QString LigneFiche(const Resume& r);

class Recherche {
 public:
  Recherche() = default;
  explicit Recherche(std::vector<Resume> fiches);

  // The records that match `texte`, best first, as places in Fiches().
  std::vector<uint32_t> Cherche(QStringView texte) const;
  // The records, most recent review first.
  const std::vector<Resume>& Fiches() const { return fiches_; }

 private:
  std::vector<Resume> fiches_;
  std::vector<uint32_t> place_;  // place in fiches_ of record n at [n], or none
};
