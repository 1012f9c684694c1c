#pragma once
// Every reaction runs inside Rapporte(): an I/O or number-conversion failure ends
// the action with the general error box and never crosses the event loop.

#include <QAbstractButton>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <utility>

void Rapporte(const std::function<void()>& action);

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
