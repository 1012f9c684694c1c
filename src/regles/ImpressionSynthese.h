#pragma once
// The printout of the synthesis list.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "regles/Feuille.h"

// Lines 2 .. derLigne of the list `lignes` (line 0 its title, line 1 a separator,
// never printed), 102 a sheet in two columns of 51 under the title; each sheet is a
// job of its own. A sheet filled to its last line is followed by a new one, title
// only when no line is left. Lines past the end of the list are not printed.
Document SyntheseImprimee(const QStringList& lignes, int derLigne);

// The file the synthesis is written to when there is no printer.
QString NomPdfSynthese(uint16_t centre);
// The title of its print jobs, each followed by its sheet where there are several.
QString TitreSynthese(uint16_t centre);
