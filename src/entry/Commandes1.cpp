#include "entry/Saisie1.h"

#include <QCloseEvent>

void TFIB1::BitBtn1Click() {}
void TFIB1::BitBtn11Click() {}
void TFIB1::closeEvent(QCloseEvent* e) { Ecran::closeEvent(e); }
