#include "quality/Qual.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "ecrans/AppelFib.h"
#include "ecrans/Ecrans.h"
#include "ecrans/Lecture.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "regles/Qualite.h"
#include "regles/RapportControle.h"
#include "store/Donnees.h"
#include "store/Etat.h"
#include "ui_TFQual.h"

// One list of record numbers, in increasing order.
class ListeNumeros : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(numeros_.size());
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const long n = numeros_[static_cast<std::size_t>(i.row())];
    if (role == Qt::DisplayRole) return QString::number(n);
    // Resting the mouse on a number: that record's findings, read then.
    if (role == Qt::ToolTipRole && bulle_) return bulle_(n);
    return {};
  }
  void FixeBulle(std::function<QString(long)> bulle) { bulle_ = std::move(bulle); }
  long Numero(int ligne) const { return numeros_[static_cast<std::size_t>(ligne)]; }
  void Remplace(std::vector<uint16_t>& nouveaux) {
    beginResetModel();
    numeros_.swap(nouveaux);
    endResetModel();
  }

 private:
  std::vector<uint16_t> numeros_;
  std::function<QString(long)> bulle_;
};

namespace {
double TailleFonte(const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF(); }

// Every row of a list has the same height: the designed one, grown with the list's
// font when the screen is scaled.
class HauteurFixe : public QStyledItemDelegate {
 public:
  HauteurFixe(int hauteur, QWidget* liste)
      : QStyledItemDelegate(liste), hauteur_(hauteur), fonte_(TailleFonte(liste->font())) {}
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(),
            qRound(hauteur_ * TailleFonte(o.font) / fonte_)};
  }

 private:
  int hauteur_;
  double fonte_;  // the list's font size as designed
};
}  // namespace

TFQual::TFQual(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade}),
      etat_(etat),
      ecrans_(ecrans),
      val_(new ListeNumeros(this)),
      sus_(new ListeNumeros(this)),
      inc_(new ListeNumeros(this)) {
  move(-1, -1);
  Ferme(ui_->BitBtn1);
  Echap(ui_->BitBtn1);

  // The three lists, row for row: list, its numbers, item height, reaction.
  const struct {
    QListView* liste;
    ListeNumeros* numeros;
    int hauteur;
    void (TFQual::*reaction)();
  } listes[] = {
      {ui_->LVal, val_, 14, &TFQual::LValClick},
      {ui_->LSus, sus_, 15, &TFQual::LSusClick},
      {ui_->LInc, inc_, 15, &TFQual::LIncClick},
  };
  for (const auto& l : listes) {
    l.numeros->FixeBulle([this](long n) { return Constats(n); });
    l.liste->setModel(l.numeros);
    l.liste->setUniformItemSizes(true);
    // Long lists are laid out a batch at a time while the screen is idle.
    l.liste->setLayoutMode(QListView::Batched);
    l.liste->setBatchSize(500);
    l.liste->setSelectionMode(QAbstractItemView::SingleSelection);
    l.liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l.liste->setItemDelegate(new HauteurFixe(l.hauteur, l.liste));
    // A click opens the number clicked, even the one already selected; a
    // selection moved with the keys opens the new one. The filling resets the
    // lists, which changes no selection.
    Relie(l.liste, &QAbstractItemView::clicked, [this, r = l.reaction] { (this->*r)(); });
    Relie(l.liste->selectionModel(), &QItemSelectionModel::selectionChanged,
          [this, r = l.reaction] {
            if (!souris_) (this->*r)();
          });
    l.liste->installEventFilter(this);
    l.liste->viewport()->installEventFilter(this);
  }
}

bool TFQual::eventFilter(QObject* o, QEvent* e) {
  // A press selects before the click: the record opens at the click.
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
    souris_ = true;
  else if (e->type() == QEvent::MouseButtonRelease) souris_ = false;
  // No number is current before the user chooses one, so the first Down arrow
  // goes to the first number.
  if (e->type() == QEvent::KeyPress || e->type() == QEvent::FocusIn)
    if (auto* l = qobject_cast<QListView*>(o); l && !l->selectionModel()->hasSelection())
      l->selectionModel()->clearCurrentIndex();
  return Formulaire<Ui::TFQual>::eventFilter(o, e);
}

TFQual::~TFQual() = default;

void TFQual::Listes() {
  ListesQualite listes;
  // The lists empty at once; the old numbers come back in the vectors, which
  // keep their room for the new ones.
  Echange(listes);
  listes.Vide();

  Donnees fichier(etat_, etat_.NomFichier, Donnees::Lecture);
  if (fichier.Ouvert()) {
    // The count of the file listed, whichever file FibCour last counted.
    etat_.FibCour = fichier.LitEntete();
    fichier.Parcours(
        [&](long i) { listes.Ajoute(static_cast<uint16_t>(i), etat_.CurFib.EtatFib); });
  }
  fichier.Ferme();
  // A record opened from the lists is left with FibCour := FibSauve.
  etat_.FibSauve = etat_.FibCour;

  ui_->Edit1->setText(QString::number(listes.completes.size()));
  ui_->Edit2->setText(QString::number(listes.aReviser.size()));
  ui_->Edit3->setText(QString::number(listes.incompletes.size()));
  ui_->Edit5->setText(QString::number(etat_.FibCour));
  Echange(listes);
  // The reset lists have no current number; none is taken when they get the focus.
  for (QListView* l : {ui_->LVal, ui_->LSus, ui_->LInc}) l->setCurrentIndex({});
}

void TFQual::Echange(ListesQualite& listes) {
  val_->Remplace(listes.completes);
  sus_->Remplace(listes.incompletes);
  inc_->Remplace(listes.aReviser);
}

QString TFQual::Constats(long n) {
  try {
    const FibRec r = LitFiche(etat_, n);
    return QString::fromStdString(RapportFiche(n, r, {etat_.AnCour, etat_.UniteCode}));
  } catch (const ErreurES& e) {
    // No box over a list the mouse only passes: the failure is the tip.
    return QString::fromUtf8(e.what());
  }
}

void TFQual::Remplit() {
  Listes();
  Modal(this);
}

void TFQual::LValClick() { OuvreSelection(ui_->LVal); }
void TFQual::LSusClick() { OuvreSelection(ui_->LSus); }
void TFQual::LIncClick() { OuvreSelection(ui_->LInc); }

void TFQual::OuvreSelection(QListView* liste) {
  const QModelIndexList choisis = liste->selectionModel()->selectedIndexes();
  if (choisis.isEmpty()) return;
  etat_.FibCour = static_cast<const ListeNumeros*>(liste->model())->Numero(choisis.front().row());
  AppelFib(etat_, ecrans_);
}
