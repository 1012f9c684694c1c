#pragma once
// Reading stored records to show them beside the screens' work (the chooser's
// search, the findings over a number): CurFib, FibCour and the rest are left as
// they were.

#include <vector>

#include "regles/Recherche.h"
#include "store/FibRec.h"

struct Etat;

// What the chooser keeps of records 1..nombre of the file in use, read once; a
// file holding fewer gives those it holds.
std::vector<Resume> LitResumes(Etat& e, long nombre);
// Record n of the file in use.
FibRec LitFiche(Etat& e, long n);
