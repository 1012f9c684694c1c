/*
 * Runs an action and turns two kinds of failure into error boxes; other exceptions pass through.
 */
#include "kit/Reaction.h"

#include "kit/Boites.h"
#include "regles/Conversions.h"
#include "store/ErreurES.h"

void Rapporte(const std::function<void()>& action) {
  try {
    action();
  } catch (const ErreurES& e) {
    BoiteErreur(QString::fromStdString(e.what()));
  } catch (const ErreurConv& e) {
    BoiteErreur(e.Message());
  }
}
