#include "entry/Saisie2.h"

#include <QCloseEvent>

void TFIB2::Panel13Click() {}
void TFIB2::Panel15Click() {}
void TFIB2::Panel16Click() {}
void TFIB2::Panel17Click() {}
void TFIB2::Panel18Click() {}
void TFIB2::Controles() {}
void TFIB2::Button2Click() {}
void TFIB2::BitBtn1Click() {}
void TFIB2::closeEvent(QCloseEvent* e) { Ecran::closeEvent(e); }
