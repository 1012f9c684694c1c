#pragma once
// The files of a pool: one per centre, each of an identified centre.

#include <vector>

// True when every file opens, none is of centre 0 and no two are of one centre;
// otherwise one French line on standard error (naming both files of one centre).
bool CentresDistincts(const std::vector<const char*>& chemins);
