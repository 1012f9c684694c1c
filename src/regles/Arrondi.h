#pragma once
// Rounding as the program holds numbers: plain C++.

#include <cstdint>

// To the nearest whole number, a half to the even neighbour.
int64_t ArrondiPair(double x);
