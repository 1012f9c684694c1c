#pragma once
// The one-page printout of a record.

#include <QString>
#include <array>
#include <cstdint>

#include "regles/Feuille.h"
#include "store/FibRec.h"

// The caption page 1 shows beside the box of laboratory row `ligne` (1..7) under
// unit code `code`: the second unit for code 4 where the row has one, else the first.
QString UniteAffichee(int ligne, uint16_t code);

// The record `f` section by section at its fixed places, with the nine separator
// lines. `date` is the text of page 1's date box, printed as it stands; `unites`
// the centre's unit codes (rows 1..7 at [0..6]) name the laboratory units.
Feuille FicheImprimee(const FibRec& f, const QString& date, const std::array<uint16_t, 7>& unites);

// The file a record's printout is written to when there is no printer.
QString NomPdfFiche(const FibRec& f);
// The title of its print job: "VIGIGLUCO Fiche <centre>-<record>".
QString TitreFiche(const FibRec& f);
