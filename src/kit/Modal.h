#pragma once
// Every modal screen is shown through Modal(). A test installs a ScriptModal to
// act inside the modal screens without an event loop: each screen shown takes the
// next queued action, runs it while open, and is closed if the action left it open.

#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

int Modal(QDialog* ecran);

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
