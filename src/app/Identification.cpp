#include "app/Identification.h"

#include "app/Ecrans.h"
#include "app/Menu3.h"
#include "kit/Modal.h"
#include "store/Etat.h"

void Identification(Etat& etat, Ecrans& ecrans) {
  (void)etat;
  Modal(ecrans.TMenu3);
}
