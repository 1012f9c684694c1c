#pragma once
// Every reaction runs inside Rapporte(): an I/O or number-conversion failure ends
// the action with the general error box and never crosses the event loop.

#include <QAbstractButton>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <utility>

#include "regles/Conversions.h"

class QLineEdit;

void Rapporte(const std::function<void()>& action);

// A whole number that a box of a screen could not give. Once its box is closed,
// the general report leads the user to that box.
class ErreurBoite : public ErreurConv {
 public:
  ErreurBoite(const ErreurConv& e, std::function<void()> amene)
      : ErreurConv(e), amene_(std::move(amene)) {}
  void Amene() const { amene_(); }

 private:
  std::function<void()> amene_;
};

// Brings the box's window to the front, the focus into the box and its text
// selected, so that the user sees the box and can type over it.
void VaA(QLineEdit* boite);

// Binds a user's click (never a tick set from code) to a reaction.
template <class F>
void SurClic(QAbstractButton* b, F&& reaction) {
  QObject::connect(b, &QAbstractButton::clicked, b,
                   [r = std::forward<F>(reaction)] { Rapporte(r); });
}

// Binds each button of a screen to its reaction, row for row.
template <class E>
void SurClics(E* ecran, std::initializer_list<std::pair<QAbstractButton*, void (E::*)()>> lignes) {
  for (const auto& [b, r] : lignes) SurClic(b, [ecran, r] { (ecran->*r)(); });
}

// Binds any signal of a sender to a reaction, inside Rapporte().
template <class Emetteur, class Signal, class F>
void Relie(Emetteur* e, Signal s, F&& reaction) {
  QObject::connect(e, s, e, [r = std::forward<F>(reaction)](auto&&...) { Rapporte(r); });
}
