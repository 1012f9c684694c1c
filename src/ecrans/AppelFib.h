#pragma once
// Opens stored record FibCour on entry page 1 (the record chooser, the quality
// lists and the evaluation's class lists): FibExistante on, the record read, its
// bands checked silently, page 1 shown modally.

struct Etat;
struct Ecrans;

void AppelFib(Etat& etat, Ecrans& ecrans);
