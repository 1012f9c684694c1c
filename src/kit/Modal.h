#pragma once
// Every modal screen is shown through Modal(). A test installs a ScriptModal to
// act inside the modal screens without an event loop: each screen shown takes the
// next queued action, runs it while open, and is closed if the action left it open.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

class QDialog;

// Shows a screen modally over the window that raised it; that window takes the
// keyboard back, with its focused control, when the screen closes.
int Modal(QDialog* ecran);

// Brings a window to the front and gives it the keyboard.
void Active(QWidget* fenetre);

// The window active when a box or a modal screen opens, and its focused control.
// A box without a parent widget is made transient for that window, so that the
// window manager keeps it over the window that raised it while the box keeps its
// own look; once the box is gone, that window comes back to the front with its
// focus, wherever the window manager or the platform would have sent them.
class AuPremierPlan {
 public:
  explicit AuPremierPlan(QWidget* boite);
  ~AuPremierPlan();
  AuPremierPlan(const AuPremierPlan&) = delete;
  AuPremierPlan& operator=(const AuPremierPlan&) = delete;

 private:
  QPointer<QWidget> fenetre_;
  QPointer<QWidget> focus_;
};

class ScriptModal {
 public:
  using Action = std::function<void(QDialog*)>;
  ScriptModal();
  ~ScriptModal();
  ScriptModal(const ScriptModal&) = delete;
  ScriptModal& operator=(const ScriptModal&) = delete;

  // Action for the next modal screen; a screen with none queued closes at once.
  ScriptModal& Puis(Action a);
  // The object names of the modal screens shown, in order.
  const QStringList& Ouverts() const { return ouverts_; }

  int Lance(QDialog* ecran);
  static ScriptModal* Actif();

 private:
  std::deque<Action> actions_;
  QStringList ouverts_;
  ScriptModal* precedent_;
};
