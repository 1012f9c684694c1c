#include "entry/Saisie1.h"

void TFIB1::Panel23Click() {}
void TFIB1::Panel22Click() {}
void TFIB1::Panel24Click() {}
void TFIB1::Panel25Click() {}
void TFIB1::Panel26Click() {}
void TFIB1::Panel27Click() {}
void TFIB1::Panel28Click() {}
void TFIB1::Panel29Click() {}
void TFIB1::Controles() {}
void TFIB1::Button2Click() {}
