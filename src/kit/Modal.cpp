/*
 * Shows a modal screen through the active script, or through exec() when there is none; scripts
 * nest, each restoring its predecessor when destroyed.
 */
#include "kit/Modal.h"

#include <QDialog>

namespace {
ScriptModal* actif = nullptr;
}

ScriptModal::ScriptModal() : precedent_(actif) { actif = this; }
ScriptModal::~ScriptModal() { actif = precedent_; }
ScriptModal* ScriptModal::Actif() { return actif; }

ScriptModal& ScriptModal::Puis(Action a) {
  actions_.push_back(std::move(a));
  return *this;
}

int ScriptModal::Lance(QDialog* ecran) {
  ouverts_ << ecran->objectName();
  Action a;
  if (!actions_.empty()) {
    // Dequeued before it runs, so a modal screen opened inside the action takes the next one.
    a = std::move(actions_.front());
    actions_.pop_front();
  }
  ecran->setResult(QDialog::Rejected);
  ecran->show();
  if (a) a(ecran);
  if (ecran->isVisible()) ecran->hide();
  return ecran->result();
}

int Modal(QDialog* ecran) {
  if (actif) return actif->Lance(ecran);
  return ecran->exec();
}
