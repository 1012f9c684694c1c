#include "kit/Boites.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "kit/Modal.h"
#include "kit/Systeme.h"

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
    case Bouton::EnregistrerPdf: return QStringLiteral("Enregistrer en PDF");
    case Bouton::Ouvrir: return QStringLiteral("Ouvrir");
    case Bouton::Aucun: break;
  }
  return {};
}

Repondeur::Repondeur() : precedent_(actif) { actif = this; }
Repondeur::~Repondeur() { actif = precedent_; }
Repondeur* Repondeur::Actif() { return actif; }

SansRepondeur::SansRepondeur() : suspendu_(std::exchange(actif, nullptr)) {}
SansRepondeur::~SansRepondeur() { actif = suspendu_; }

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
    return b == Bouton::Aucun ? vue.sinon : b;
  }
  return vue.boutons.isEmpty() ? Bouton::Aucun : vue.boutons.front();
}

Bouton ReponseSinon(const QList<Bouton>& boutons) {
  if (boutons.size() == 1) return boutons.front();
  for (Bouton b : {Bouton::Interrompre, Bouton::Annuler, Bouton::Non})
    if (boutons.contains(b)) return b;
  return Bouton::Aucun;
}

QPoint DansEcran(QPoint voulu, QSize taille, const QRect& ecran) {
  const int x = std::max(ecran.left(), std::min(voulu.x(), ecran.right() + 1 - taille.width()));
  const int y = std::max(ecran.top(), std::min(voulu.y(), ecran.bottom() + 1 - taille.height()));
  return {x, y};
}

namespace {
// The text with a break allowed (a zero-width space) after each separator of a
// word too long for a line, so that a file's full name wraps in place of running
// off the box.
QString Coupable(const QString& texte) {
  static const QRegularExpression longMot(QStringLiteral("\\S{40,}"));
  QString s;
  qsizetype debut = 0;
  for (auto it = longMot.globalMatch(texte); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    s += texte.mid(debut, m.capturedStart() - debut);
    for (QChar c : m.captured(0)) {
      s += c;
      if (QStringLiteral("/\\_.-").contains(c)) s += QChar(0x200B);
    }
    debut = m.capturedEnd();
  }
  return s + texte.mid(debut);
}

// A message box that its close box and Escape close without a button, and that
// stands wholly on its screen at the position asked.
class BoiteQt : public QMessageBox {
 public:
  BoiteQt(Genre genre, const QString& texte, std::optional<QPoint> position)
      : QMessageBox(IconeDe(genre), TitreDe(genre), Coupable(texte)), position_(position) {}

  void Place() {
    if (position_) move(DansEcran(*position_, frameGeometry().size(), EcranEn(*position_)));
  }

 protected:
  // QMessageBox ignores both without an escape button: the box closes, and the
  // caller takes its answer for a box closed otherwise.
  void closeEvent(QCloseEvent* e) override { QDialog::closeEvent(e); }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->matches(QKeySequence::Cancel)) {
      close();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  // The frame is known once shown: placed again with it.
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    Place();
  }

 private:
  std::optional<QPoint> position_;
};
}  // namespace

Bouton Boite(Genre genre, const QString& texte, const QList<Bouton>& boutons,
             std::optional<QPoint> position, std::optional<Bouton> sinon) {
  BoiteVue vue{genre, texte, boutons, position, sinon.value_or(ReponseSinon(boutons))};
  if (actif) return actif->Prend(vue);

  // No parent: a box keeps the application's plain look, not a screen's colours.
  BoiteQt box(genre, texte, position);
  const AuPremierPlan plan(&box);
  QList<QPair<QAbstractButton*, Bouton>> lies;
  // Action roles keep the buttons in the order given; the first is the default.
  for (Bouton b : boutons) {
    QPushButton* bouton = box.addButton(TexteDe(b), QMessageBox::ActionRole);
    if (lies.isEmpty()) box.setDefaultButton(bouton);
    lies.append({bouton, b});
  }
  if (position) {
    box.adjustSize();
    box.Place();
  }
  box.exec();
  for (const auto& [bouton, b] : lies)
    if (box.clickedButton() == bouton) return b;
  return vue.sinon;
}
