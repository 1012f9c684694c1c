#include "app/Nctr.h"

#include <QAbstractButton>
#include <QComboBox>

#include "kit/Conversions.h"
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
  SurClic(annuler, [this] { reject(); });
}

void DialogueCentre::showEvent(QShowEvent* e) {
  const QSize ecran = TailleEcran();
  move((ecran.width() - width()) / 2, (ecran.height() - height()) / 2);
  Ecran::showEvent(e);
}

// A list's reaction runs when the user picks an item (mouse or keys), never
// when the program fills or empties the list.
template <class F>
static void SurChoix(QComboBox* liste, F&& reaction) {
  Relie(liste, &QComboBox::activated, std::forward<F>(reaction));
}

TNctrDlg::TNctrDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : DialogueCentre(parent), ui(new Ui::TNctrDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  Termine(ui->OKBtn, ui->CancelBtn);
  (void)ecrans_;
  SurClic(ui->OKBtn, [this] {
    OKBtnClick();
    accept();
  });
}

TNctrDlg::~TNctrDlg() { delete ui; }

void TNctrDlg::OKBtnClick() {
  const QString texte = ui->NEdit->text();
  if (texte.isEmpty()) return;
  // A leading minus is accepted: the 16-bit result is read as unsigned.
  etat_.CtrCour = static_cast<uint16_t>(EntierOuZero(texte.left(4)));
}

void TNctrDlg::showEvent(QShowEvent* e) {
  DialogueCentre::showEvent(e);
  ui->NEdit->setFocus();
}

TNRegDlg::TNRegDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : DialogueCentre(parent), ui(new Ui::TNRegDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  Termine(ui->OKBtn, ui->CancelBtn);
  (void)ecrans_;
  for (const RegionDef& r : Regions) ui->CReg->addItem(QString::fromUtf8(r.nom));
  ui->CReg->setCurrentIndex(-1);
  SurChoix(ui->CReg, [this] { CRegChange(); });
  SurClic(ui->OKBtn, [this] { accept(); });
}

TNRegDlg::~TNRegDlg() { delete ui; }

void TNRegDlg::CRegChange() {
  etat_.RegCode = static_cast<uint16_t>(ui->CReg->currentIndex() + 1);
}

TNDepDlg::TNDepDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : DialogueCentre(parent), ui(new Ui::TNDepDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  Termine(ui->OKBtn, ui->CancelBtn);
  (void)ecrans_;
  SurChoix(ui->CDep, [this] { CDepChange(); });
  SurClic(ui->OKBtn, [this] { accept(); });
}

TNDepDlg::~TNDepDlg() { delete ui; }

void TNDepDlg::CDepChange() {
  etat_.DepCode = static_cast<uint16_t>(CodeDepartement(ui->CDep->currentText()));
}

TNSpeDlg::TNSpeDlg(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : DialogueCentre(parent), ui(new Ui::TNSpeDlg), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  Termine(ui->OKBtn, ui->CancelBtn);
  (void)ecrans_;
  for (const StructureDef& s : Structures) ui->CSpe->addItem(QString::fromUtf8(s.texte));
  ui->CSpe->setCurrentIndex(-1);
  SurChoix(ui->CSpe, [this] { CSpeChange(); });
  SurClic(ui->OKBtn, [this] { accept(); });
}

TNSpeDlg::~TNSpeDlg() { delete ui; }

void TNSpeDlg::CSpeChange() {
  etat_.StructCode = static_cast<uint16_t>(ui->CSpe->currentIndex() + 1);
}
