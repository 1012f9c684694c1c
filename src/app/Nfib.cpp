#include "app/Nfib.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "regles/Conversions.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "store/Etat.h"
#include "ui_TNfibDlg.h"

TNfibDlg::TNfibDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Ecran(parent), ui(new Ui::TNfibDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  FixeBordure(Bordure::Dialogue);
  setFixedSize(size());
  (void)ecrans_;
  ui->OKBtn->setIcon(IconeGlyphe(Glyphe::Ok));
  ui->CancelBtn->setIcon(IconeGlyphe(Glyphe::Annuler));
  // actionTriggered comes from the user only (arrows, page clicks, drag, keys,
  // wheel); setValue from the program does not emit it.
  Relie(ui->ScrollBar1, &QAbstractSlider::actionTriggered, [this] { ScrollBar1Change(); });
  ui->ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  ui->ScrollBar1->installEventFilter(this);
  SurClic(ui->OKBtn, [this] {
    OKBtnClick();
    accept();
  });
  SurClic(ui->CancelBtn, [this] {
    CancelBtnClick();
    reject();
  });
}

TNfibDlg::~TNfibDlg() { delete ui; }

void TNfibDlg::ScrollBar1Change() {
  // Called before the value is propagated: the new position is sliderPosition.
  etat_.FibCour = ui->ScrollBar1->sliderPosition();
  ui->NEdit->setText(QString::number(etat_.FibCour));
}

void TNfibDlg::OKBtnClick() {
  const QString texte = ui->NEdit->text();
  if (!texte.isEmpty()) etat_.FibCour = EntierOuZero(texte.left(4));
}

void TNfibDlg::CancelBtnClick() { etat_.FibCour = 0; }

bool TNfibDlg::eventFilter(QObject* o, QEvent* e) {
  // A scroll bar inverts its arrow keys; here the right arrow goes up the numbers.
  if (o == ui->ScrollBar1 && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Right || touche == Qt::Key_Left) {
      ui->ScrollBar1->triggerAction(touche == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                            : QAbstractSlider::SliderSingleStepSub);
      return true;
    }
  }
  return Ecran::eventFilter(o, e);
}

void TNfibDlg::keyPressEvent(QKeyEvent* e) {
  // The standard "Annuler" button takes Escape (the screens in general ignore it).
  if (e->key() == Qt::Key_Escape) {
    ui->CancelBtn->click();
    return;
  }
  Ecran::keyPressEvent(e);
}

void TNfibDlg::showEvent(QShowEvent* e) {
  const QSize ecran = TailleEcran();
  move((ecran.width() - width()) / 2, (ecran.height() - height()) / 2);
  Ecran::showEvent(e);
  ui->NEdit->setFocus();
}

void TNfibDlg::closeEvent(QCloseEvent* e) {
  if (isVisible()) CancelBtnClick();
  Ecran::closeEvent(e);
}
