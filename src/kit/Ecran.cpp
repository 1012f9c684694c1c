#include "kit/Ecran.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "kit/Boites.h"
#include "kit/Focus.h"
#include "kit/Forme.h"
#include "kit/Limite.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"

QPoint PlaceFenetre(QPoint voulu, QSize client, QMargins cadre, const QRect& aire) {
  QPoint p = DansEcran(voulu, client, aire);
  const int titre = aire.top() + cadre.top();
  if (p.y() < titre) p.setY(std::max(p.y(), std::min(titre, aire.bottom() + 1 - client.height())));
  return p;
}

namespace {
QMargins cadreConnu;  // the frame of the windows shown so far
}  // namespace

Ecran::Ecran(QWidget* parent) : QDialog(parent) {
  FixeBordure(Bordure::Systeme);
  SuitFocus();
}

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
  echap_ = annuler;
  dialogue_ = true;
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
  const bool tenu = posee_ && geometry().topLeft() == *posee_;
  const QPoint place = pos();
  setParent(proprietaire, windowFlags());
  move(place);
  if (tenu) posee_ = geometry().topLeft();  // still where Place() put it
}

void Ecran::Place() {
  if (!isWindow() || !FenetresEncadrees()) return;
  if (!posee_ || geometry().topLeft() != *posee_) {  // placed or moved since
    lieu_ = pos();
    centre_ = !testAttribute(Qt::WA_Moved);
  }
  QMargins cadre = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (cadre.isNull()) cadre = cadreConnu;
  else cadreConnu = cadre;
  const QRect aire = AireEcran(this);
  QPoint voulu = lieu_;
  if (centre_) {
    const QSize tout = size().grownBy(cadre);
    voulu = aire.topLeft() + QPoint((aire.width() - tout.width()) / 2 + cadre.left(),
                                    (aire.height() - tout.height()) / 2 + cadre.top());
  }
  posee_ = PlaceFenetre(voulu, size(), cadre, aire);
  cadreVu_ = cadre;
  revoirCadre_ = true;
  // The client's place, not the frame's. A window moved before it was made keeps its
  // frame at that place unless its geometry is given anew, which an unchanged one
  // is not: moved aside first.
  const QRect g(*posee_, size());
  if (QWindow* w = windowHandle(); w && w->geometry() == g) w->setGeometry(g.translated(1, 0));
  setGeometry(g);
  if (QWindow* w = windowHandle()) w->setGeometry(g);
}

void Ecran::paintEvent(QPaintEvent* e) {
  // The frame is known once the window is on the display: placed again if it differs.
  if (revoirCadre_) {
    revoirCadre_ = false;
    if (windowHandle() && windowHandle()->frameMargins() != cadreVu_)
      QTimer::singleShot(0, this, &Ecran::Place);
  }
  QDialog::paintEvent(e);
  QPainter p(this);
  if (degrade_ && *degrade_)
    DessineDegrade(p, Facteur(this),
                   largeurDegrade_ < 0 ? width() : Echelonne(this, largeurDegrade_));
  Peinture(p);
}

void Ecran::showEvent(QShowEvent* e) {
  if (dialogue_) {
    const QSize ecran = TailleEcran();
    move((ecran.width() - width()) / 2, (ecran.height() - height()) / 2);
  }
  Place();
  AjusteTextes(this);  // as its captions and cells stand now
  NommeSaisies(this);
  QDialog::showEvent(e);
  if (focus_) focus_->setFocus();
}

bool Ecran::focusNextPrevChild(bool suivant) {
  EntreesRadios(this);
  return QDialog::focusNextPrevChild(suivant);
}

void Ecran::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    if (echap_ && echap_->isEnabled()) echap_->click();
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
