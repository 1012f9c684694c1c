#pragma once
// The rounding of a real to a whole number that the stored codes and the entry pages use.

#include <cstdint>

// To the nearest whole number, a half to the even neighbour; 0 for what is no
// number, the nearest end of the range beyond it.
int64_t ArrondiPair(double x);
