#include "kit/Ecran.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "kit/Forme.h"
#include "kit/Limite.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"

Ecran::Ecran(QWidget* parent) : QDialog(parent) { FixeBordure(Bordure::Systeme); }

void Ecran::FixeBordure(Bordure b) {
  Qt::WindowFlags f = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  switch (b) {
    case Bordure::Systeme: f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint; break;
    case Bordure::Minimise: f |= Qt::WindowMinimizeButtonHint; break;
    case Bordure::SystemeMinMax:
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
      break;
    case Bordure::Aucune: break;
    case Bordure::Dialogue: f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
  }
  setWindowFlags(f);
}

void Ecran::Apprete(const Allure& a) {
  AppliqueForme(this);
  // A designed length limits typing only: a text the program puts in a box is shown whole.
  constexpr int sansLimite = 32767;  // Qt's own maxLength
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (e->inputMask().isEmpty() && e->maxLength() < sansLimite) Limite::Pose(e);
  FixeBordure(a.bordure);
  if (a.fixe) setFixedSize(size());
  if (a.place) move(property("place").toPoint());
  FixeDegrade(a.degrade, a.largeurDegrade);
}

void Ecran::Ferme(QAbstractButton* b, Glyphe g) {
  b->setIcon(IconeGlyphe(g));
  SurClic(b, [this] { accept(); });
}

void Ecran::FaitDialogue(QAbstractButton* ok, QAbstractButton* annuler, QWidget* focus) {
  FixeBordure(Bordure::Dialogue);
  setFixedSize(size());
  ok->setIcon(IconeGlyphe(Glyphe::Ok));
  annuler->setIcon(IconeGlyphe(Glyphe::Annuler));
  annuler_ = annuler;
  focus_ = focus;
  SurClic(ok, [this] {
    Valide();
    accept();
  });
  SurClic(annuler, [this] {
    Annule();
    reject();
  });
}

void Ecran::Montre() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) Attache(modal);
  show();
  raise();
  activateWindow();
}

void Ecran::Attache(QWidget* proprietaire) {
  if (parentWidget() == proprietaire) return;
  const QPoint place = pos();
  setParent(proprietaire, windowFlags());
  move(place);
}

void Ecran::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter p(this);
  if (degrade_ && *degrade_)
    DessineDegrade(p, Facteur(this),
                   largeurDegrade_ < 0 ? width() : Echelonne(this, largeurDegrade_));
  Peinture(p);
}

void Ecran::showEvent(QShowEvent* e) {
  if (annuler_) {
    const QSize ecran = TailleEcran();
    move((ecran.width() - width()) / 2, (ecran.height() - height()) / 2);
  }
  QDialog::showEvent(e);
  if (focus_) focus_->setFocus();
}

void Ecran::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    if (annuler_) annuler_->click();
    else e->ignore();
    return;
  }
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      e->modifiers() == Qt::NoModifier) {
    // A focused button takes Enter as a click.
    if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled()) {
      b->click();
      return;
    }
  }
  QDialog::keyPressEvent(e);
}
