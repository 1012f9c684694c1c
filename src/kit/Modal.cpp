/*
 * Runs a modal screen in Qt's own event loop or, while a ScriptModal exists, through its queued
 * actions. Either way an AuPremierPlan spans the showing and gives front and focus back
 * afterwards. Scripts nest through precedent_, so they must be destroyed in the reverse order of
 * their creation.
 */
#include "kit/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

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
    // Taken off the queue before it runs, so that a modal screen opened by the action takes the
    // next one.
    a = std::move(actions_.front());
    actions_.pop_front();
  }
  // Set beforehand, so that a screen merely hidden below does not return the result of an earlier
  // showing.
  ecran->setResult(QDialog::Rejected);
  ecran->show();
  if (a) a(ecran);
  if (ecran->isVisible()) ecran->hide();
  return ecran->result();
}

int Modal(QDialog* ecran) {
  // Built before the screen is shown, while the window that raised it is still the active one.
  AuPremierPlan plan(ecran);
  if (actif) return actif->Lance(ecran);
  return ecran->exec();
}

AuPremierPlan::AuPremierPlan(QWidget* boite)
    : fenetre_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
  if (!fenetre_ || fenetre_ == boite || boite->parentWidget()) return;
  boite->winId();  // the platform window, to name its owner before it is shown
  if (QWindow* w = boite->windowHandle()) w->setTransientParent(fenetre_->windowHandle());
}

AuPremierPlan::~AuPremierPlan() {
  if (!fenetre_ || !fenetre_->isVisible()) return;
  Active(fenetre_);
  // The control may have been deleted, hidden or moved to another window meanwhile.
  if (focus_ && focus_->window() == fenetre_ && focus_->isVisible())
    focus_->setFocus(Qt::ActiveWindowFocusReason);
}

void Active(QWidget* fenetre) {
  fenetre->raise();
  fenetre->activateWindow();
  QApplication::setActiveWindow(fenetre);
}
