#pragma once
// What a data file's header holds beyond the centre and the count.

#include <array>
#include <cstdint>

#include "store/FibRec.h"

struct ParamSynthese;  // regles/Synthese.h: the units read without Qt

// The unit codes of laboratory rows 1..7 (at [0..6]) as the header stores them;
// all 3 when the header holds none yet (its first unit slot empty).
std::array<uint16_t, 7> UnitesDe(const FibRec& entete);

// The synthesis of a file: its diabetes types and year as given, its header's units.
ParamSynthese ParamsDe(int typeEval, int16_t anCour, const FibRec& entete);
