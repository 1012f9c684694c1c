#pragma once
// "SAISIE": identifies the centre from what the header lacks, then shows the
// record management screen.

struct Etat;
struct Ecrans;

void Identification(Etat& etat, Ecrans& ecrans);
