#include "entry/Saisie2.h"

void TFIB2::VisuFib2() {}
