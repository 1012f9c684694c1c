#include "entry/Saisie1.h"

void TFIB1::VisuFib1() {}
