/*
 * Turns I/O and conversion failures into an error box; any other exception passes through to the
 * caller.
 */
#include "kit/Reaction.h"

#include <QLineEdit>

#include "kit/Boites.h"
#include "kit/Modal.h"
#include "regles/Conversions.h"
#include "store/ErreurES.h"

void Rapporte(const std::function<void()>& action) {
  try {
    action();
  } catch (const ErreurES& e) {
    BoiteErreur(QString::fromStdString(e.what()));
  } catch (const ErreurConv& e) {
    BoiteErreur(e.Message());
    // The exception is caught by reference, so the cast can still find the box to return to.
    if (const auto* b = dynamic_cast<const ErreurBoite*>(&e)) b->Amene();
  }
}

void VaA(QLineEdit* boite) {
  Active(boite->window());
  boite->setFocus(Qt::OtherFocusReason);
  boite->selectAll();
}
