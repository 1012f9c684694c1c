#include "kit/Boites.h"

#include <QPushButton>
#include <QMessageBox>

namespace {
Repondeur* actif = nullptr;

QMessageBox::Icon IconeDe(Genre g) {
  switch (g) {
    case Genre::Erreur: return QMessageBox::Critical;
    case Genre::Avertissement: return QMessageBox::Warning;
    case Genre::Confirmation: return QMessageBox::Question;
    case Genre::Information: return QMessageBox::Information;
    case Genre::Message: return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

QString TitreDe(Genre g) {
  switch (g) {
    case Genre::Erreur: return QStringLiteral("Erreur");
    case Genre::Avertissement: return QStringLiteral("Avertissement");
    case Genre::Confirmation: return QStringLiteral("Confirmation");
    case Genre::Information: return QStringLiteral("Information");
    case Genre::Message: return QStringLiteral("VIGIGLUCO");
  }
  return {};
}

QString TexteDe(Bouton b) {
  switch (b) {
    case Bouton::Oui: return QStringLiteral("Oui");
    case Bouton::Non: return QStringLiteral("Non");
    case Bouton::Interrompre: return QStringLiteral("Interrompre");
    case Bouton::OK: return QStringLiteral("OK");
    case Bouton::Annuler: return QStringLiteral("Annuler");
    case Bouton::Aucun: break;
  }
  return {};
}

Repondeur::Repondeur() : precedent_(actif) { actif = this; }
Repondeur::~Repondeur() { actif = precedent_; }
Repondeur* Repondeur::Actif() { return actif; }

QStringList Repondeur::Textes() const {
  QStringList l;
  for (const BoiteVue& v : vues_) l << v.texte;
  return l;
}

Bouton Repondeur::Prend(const BoiteVue& vue) {
  vues_.push_back(vue);
  if (!reponses_.empty()) {
    Bouton b = reponses_.front();
    reponses_.pop_front();
    return b;
  }
  return vue.boutons.isEmpty() ? Bouton::Aucun : vue.boutons.front();
}

Bouton Boite(Genre genre, const QString& texte, const QList<Bouton>& boutons,
             std::optional<QPoint> position) {
  BoiteVue vue{genre, texte, boutons, position};
  if (actif) return actif->Prend(vue);

  // No parent: a box keeps the application's plain look, not a screen's colours.
  QMessageBox box(IconeDe(genre), TitreDe(genre), texte);
  QList<QPair<QAbstractButton*, Bouton>> lies;
  // Action roles keep the buttons in the order given; the first is the default.
  for (Bouton b : boutons) {
    QPushButton* bouton = box.addButton(TexteDe(b), QMessageBox::ActionRole);
    if (lies.isEmpty()) box.setDefaultButton(bouton);
    lies.append({bouton, b});
  }
  if (position) {
    box.adjustSize();
    box.move(*position);
  }
  box.exec();
  for (const auto& [bouton, b] : lies)
    if (box.clickedButton() == bouton) return b;
  return Bouton::Aucun;
}
