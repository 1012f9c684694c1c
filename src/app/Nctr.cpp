#include "app/Nctr.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>

#include "regles/Conversions.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "store/Etat.h"
#include "ui_TNDepDlg.h"
#include "ui_TNRegDlg.h"
#include "ui_TNSpeDlg.h"
#include "ui_TNctrDlg.h"

QString NomRegion(int code) {
  if (code < 1 || code > 26) return {};
  return QString::fromUtf8(Regions[code - 1].nom);
}

QStringList DepartementsDe(int region) {
  if (region < 1 || region > 26) return {};
  return QString::fromUtf8(Regions[region - 1].departements).split(u' ');
}

int CodeDepartement(const QString& texte) {
  for (const CodeDepDef& d : CodesDepSpeciaux)
    if (texte == QLatin1String(d.texte)) return d.code;
  return texte.toInt();
}

QString NomStructure(int code) {
  if (code < 1 || code > 5) return {};
  return QString::fromUtf8(Structures[code - 1].nomCourt);
}

void DialogueCentre::Termine(QAbstractButton* ok, QAbstractButton* annuler) {
  AppliqueForme(this);
  FixeBordure(Bordure::Dialogue);
  setFixedSize(size());
  ok->setIcon(IconeGlyphe(Glyphe::Ok));
  annuler->setIcon(IconeGlyphe(Glyphe::Annuler));
  annuler_ = annuler;
  SurClic(ok, [this] {
    Valide();
    accept();
  });
  SurClic(annuler, [this] { reject(); });
}

void DialogueCentre::showEvent(QShowEvent* e) {
  const QSize ecran = TailleEcran();
  move((ecran.width() - width()) / 2, (ecran.height() - height()) / 2);
  Ecran::showEvent(e);
}

void DialogueCentre::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && annuler_) {
    annuler_->click();
    return;
  }
  Ecran::keyPressEvent(e);
}

template <class Forme>
Dialogue<Forme>::Dialogue(Etat& etat, QWidget* parent)
    : DialogueCentre(parent), ui(new Forme), etat_(etat) {
  ui->setupUi(this);
  Termine(ui->OKBtn, ui->CancelBtn);
}

template <class Forme>
Dialogue<Forme>::~Dialogue() {
  delete ui;
}

template class Dialogue<Ui::TNctrDlg>;
template class Dialogue<Ui::TNRegDlg>;
template class Dialogue<Ui::TNDepDlg>;
template class Dialogue<Ui::TNSpeDlg>;

namespace {
// A list's reaction runs when the user picks an item (mouse or keys), never
// when the program fills or empties the list.
template <class F>
void SurChoix(QComboBox* liste, F&& reaction) {
  Relie(liste, &QComboBox::activated, std::forward<F>(reaction));
}

// Fills a list with the texts of a table's rows, none chosen.
template <class Ligne, std::size_t N>
void Remplit(QComboBox* liste, const Ligne (&table)[N], const char* Ligne::*texte) {
  for (const Ligne& l : table) liste->addItem(QString::fromUtf8(l.*texte));
  liste->setCurrentIndex(-1);
}
}  // namespace

TNctrDlg::TNctrDlg(Etat& etat, Ecrans&, QWidget* parent) : Dialogue(etat, parent) {}

void TNctrDlg::OKBtnClick() {
  const QString texte = ui->NEdit->text();
  if (texte.isEmpty()) return;
  // A leading minus is accepted: the 16-bit result is read as unsigned.
  etat_.CtrCour = static_cast<uint16_t>(EntierOuZero(texte.left(4)));
}

void TNctrDlg::VideNumero() { ui->NEdit->clear(); }

QString TNctrDlg::Numero() const { return ui->NEdit->text(); }

void TNctrDlg::showEvent(QShowEvent* e) {
  DialogueCentre::showEvent(e);
  ui->NEdit->setFocus();
}

TNRegDlg::TNRegDlg(Etat& etat, Ecrans&, QWidget* parent) : Dialogue(etat, parent) {
  Remplit(ui->CReg, Regions, &RegionDef::nom);
  SurChoix(ui->CReg, [this] { CRegChange(); });
}

void TNRegDlg::CRegChange() {
  etat_.RegCode = static_cast<uint16_t>(ui->CReg->currentIndex() + 1);
}

TNDepDlg::TNDepDlg(Etat& etat, Ecrans&, QWidget* parent) : Dialogue(etat, parent) {
  SurChoix(ui->CDep, [this] { CDepChange(); });
}

void TNDepDlg::CDepChange() {
  etat_.DepCode = static_cast<uint16_t>(CodeDepartement(ui->CDep->currentText()));
}

TNSpeDlg::TNSpeDlg(Etat& etat, Ecrans&, QWidget* parent) : Dialogue(etat, parent) {
  Remplit(ui->CSpe, Structures, &StructureDef::texte);
  SurChoix(ui->CSpe, [this] { CSpeChange(); });
}

void TNSpeDlg::CSpeChange() {
  etat_.StructCode = static_cast<uint16_t>(ui->CSpe->currentIndex() + 1);
}
