#include "app/Nfib.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "kit/Reaction.h"
#include "regles/Conversions.h"
#include "store/Etat.h"
#include "ui_TNfibDlg.h"

TNfibDlg::TNfibDlg(Etat& etat, Ecrans&, QWidget* parent) : Formulaire(parent, {}), etat_(etat) {
  FaitDialogue(ui_->OKBtn, ui_->CancelBtn, ui_->NEdit);
  // actionTriggered comes from the user only (arrows, page clicks, drag, keys,
  // wheel); setValue from the program does not emit it.
  Relie(ui_->ScrollBar1, &QAbstractSlider::actionTriggered, [this] { ScrollBar1Change(); });
  ui_->ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  ui_->ScrollBar1->installEventFilter(this);
  // The bounds of the scroll bar have no caption beside them.
  ui_->Edit1->setAccessibleName(QStringLiteral("Plus petit numéro de fiche"));
  ui_->Edit2->setAccessibleName(QStringLiteral("Plus grand numéro de fiche"));
}

TNfibDlg::~TNfibDlg() = default;

void TNfibDlg::Prepare(long nombre) {
  ui_->NEdit->clear();
  ui_->ScrollBar1->setMaximum(static_cast<int>(nombre));
  ui_->ScrollBar1->setValue(1);
  ui_->Edit2->setText(QString::number(nombre));
  ui_->NEdit->setText(QStringLiteral("1"));
}

void TNfibDlg::ScrollBar1Change() {
  // Called before the value is propagated: the new position is sliderPosition.
  etat_.FibCour = ui_->ScrollBar1->sliderPosition();
  ui_->NEdit->setText(QString::number(etat_.FibCour));
}

void TNfibDlg::OKBtnClick() {
  const QString texte = ui_->NEdit->text();
  if (!texte.isEmpty()) etat_.FibCour = EntierOuZero(texte.left(4));
}

void TNfibDlg::CancelBtnClick() { etat_.FibCour = 0; }

bool TNfibDlg::eventFilter(QObject* o, QEvent* e) {
  // A scroll bar inverts its arrow keys; here the right arrow goes up the numbers.
  if (o == ui_->ScrollBar1 && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Right || touche == Qt::Key_Left) {
      ui_->ScrollBar1->triggerAction(touche == Qt::Key_Right
                                         ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
      return true;
    }
  }
  return Formulaire::eventFilter(o, e);
}

void TNfibDlg::closeEvent(QCloseEvent* e) {
  if (isVisible()) CancelBtnClick();
  Formulaire::closeEvent(e);
}
