#include "app/Nfib.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "ecrans/Lecture.h"
#include "kit/Reaction.h"
#include "regles/Conversions.h"
#include "regles/Recherche.h"
#include "store/Etat.h"
#include "ui_TNfibDlg.h"

// The records that match the box's text, one line each, written only when drawn.
class ListeTrouvees : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role != Qt::DisplayRole || !i.isValid() || i.row() >= rowCount()) return {};
    return LigneFiche(Fiche(i.row()));
  }
  const Resume& Fiche(int ligne) const {
    return recherche_.Fiches()[lignes_[static_cast<std::size_t>(ligne)]];
  }
  void Charge(std::vector<Resume> fiches) {
    beginResetModel();
    recherche_ = Recherche(std::move(fiches));
    lignes_.clear();
    endResetModel();
  }
  void Cherche(const QString& texte) {
    beginResetModel();
    lignes_ = recherche_.Cherche(texte);
    endResetModel();
  }

 private:
  Recherche recherche_;
  std::vector<uint32_t> lignes_;
};

namespace {
// True when a text is a whole number (blanks around it aside), that number in n.
bool NombreTape(const QString& texte, long& n) {
  const QString t = texte.trimmed();
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  n = EntierOuZero(t);
  return true;
}
}  // namespace

TNfibDlg::TNfibDlg(Etat& etat, Ecrans&, QWidget* parent)
    : Formulaire(parent, {}), etat_(etat), trouvees_(new ListeTrouvees(this)) {
  FaitDialogue(ui_->OKBtn, ui_->CancelBtn, ui_->NEdit);
  // actionTriggered comes from the user only (arrows, page clicks, drag, keys,
  // wheel); setValue from the program does not emit it.
  Relie(ui_->ScrollBar1, &QAbstractSlider::actionTriggered, [this] { ScrollBar1Change(); });
  ui_->ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  ui_->ScrollBar1->installEventFilter(this);
  Relie(ui_->NEdit, &QLineEdit::textChanged, [this] { NEditChange(); });
  ui_->NEdit->installEventFilter(this);
  QListView* l = ui_->LFiches;
  l->setModel(trouvees_);
  l->setUniformItemSizes(true);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A double click on a line is the OK button's.
  Relie(l, &QAbstractItemView::doubleClicked, [this] { ui_->OKBtn->click(); });
  // The bounds of the scroll bar have no caption beside them.
  ui_->Edit1->setAccessibleName(QStringLiteral("Plus petit numéro de fiche"));
  ui_->Edit2->setAccessibleName(QStringLiteral("Plus grand numéro de fiche"));
}

TNfibDlg::~TNfibDlg() = default;

void TNfibDlg::Prepare(long nombre) {
  trouvees_->Charge(LitResumes(etat_, nombre));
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

void TNfibDlg::NEditChange() {
  const QString texte = ui_->NEdit->text();
  trouvees_->Cherche(texte);
  // The first line is the one Enter opens: the record of a typed number, or the
  // best match of a search. A number that is no record's opens as typed (nothing,
  // when it is beyond the count), and an empty box as the scroll bar set it.
  long n = 0;
  const bool premiere = trouvees_->rowCount() > 0 && !texte.trimmed().isEmpty() &&
                        (!NombreTape(texte, n) || trouvees_->Fiche(0).numero == n);
  QListView* l = ui_->LFiches;
  if (premiere) {
    l->setCurrentIndex(trouvees_->index(0));
    l->scrollToTop();
  } else {
    l->selectionModel()->clear();
  }
}

void TNfibDlg::OKBtnClick() {
  const QModelIndexList choisie = ui_->LFiches->selectionModel()->selectedIndexes();
  if (!choisie.isEmpty()) {
    etat_.FibCour = trouvees_->Fiche(choisie.front().row()).numero;
    return;
  }
  const QString texte = ui_->NEdit->text();
  if (!texte.isEmpty()) etat_.FibCour = EntierOuZero(texte);
}

void TNfibDlg::CancelBtnClick() { etat_.FibCour = 0; }

bool TNfibDlg::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return Formulaire::eventFilter(o, e);
  const int touche = static_cast<QKeyEvent*>(e)->key();
  // A scroll bar inverts its arrow keys; here the right arrow goes up the numbers.
  if (o == ui_->ScrollBar1 && (touche == Qt::Key_Right || touche == Qt::Key_Left)) {
    ui_->ScrollBar1->triggerAction(touche == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                           : QAbstractSlider::SliderSingleStepSub);
    return true;
  }
  if (o == ui_->NEdit && (touche == Qt::Key_Up || touche == Qt::Key_Down ||
                          touche == Qt::Key_PageUp || touche == Qt::Key_PageDown)) {
    QListView* l = ui_->LFiches;
    if (trouvees_->rowCount() == 0) return true;
    if (!l->currentIndex().isValid()) {
      l->setCurrentIndex(trouvees_->index(0));
    } else {
      // The list moves as it would with the focus, the box keeping it.
      QKeyEvent copie(QEvent::KeyPress, touche, Qt::NoModifier);
      QCoreApplication::sendEvent(l, &copie);
    }
    return true;
  }
  return Formulaire::eventFilter(o, e);
}

void TNfibDlg::closeEvent(QCloseEvent* e) {
  if (isVisible()) CancelBtnClick();
  Formulaire::closeEvent(e);
}
