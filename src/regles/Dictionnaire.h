#pragma once
// What each field of a record means, and the labels of its codes, as Qt texts: the
// dictionary of an export, and its labelled cells.

#include <QString>

#include "regles/Sens.h"

// The label of a code of a coding; a null string for a code without one.
QString Libelle(Codage c, int code);
// Every code of a coding with its label: "1 = Oui ; 2 = Non".
QString Codes(Codage c);
