#include "app/Nctr.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>

#include "kit/Boites.h"
#include "kit/Reaction.h"
#include "kit/Systeme.h"
#include "regles/Conversions.h"
#include "regles/Regions.h"
#include "store/Etat.h"
#include "ui_TNDepDlg.h"
#include "ui_TNRegDlg.h"
#include "ui_TNSpeDlg.h"
#include "ui_TNctrDlg.h"

namespace {
// A list's reaction runs when the user picks an item (mouse or keys), never
// when the program fills or empties the list.
template <class F>
void SurChoix(QComboBox* liste, F&& reaction) {
  Relie(liste, &QComboBox::activated, std::forward<F>(reaction));
}

// A drop-down list that opens as a plain list in the list's own colour, with as
// many lines as the form gives it (the default look opens a menu of every item).
class StyleListe : public QProxyStyle {
 public:
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                QStyleHintReturn* r) const override {
    if (h == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(h, o, w, r);
  }
  // Closed, the list is a flat box of its colour with its arrow.
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    const auto* liste = qstyleoption_cast<const QStyleOptionComboBox*>(o);
    if (cc != CC_ComboBox || !liste) return QProxyStyle::drawComplexControl(cc, o, p, w);
    p->save();
    p->fillRect(o->rect, o->palette.color(QPalette::Button));
    p->setPen(o->palette.color(QPalette::Dark));
    p->drawRect(o->rect.adjusted(0, 0, -1, -1));
    QStyleOption fleche(*o);
    fleche.rect = subControlRect(cc, liste, SC_ComboBoxArrow, w);
    drawPrimitive(PE_IndicatorArrowDown, &fleche, p, w);
    if (o->state & State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(*o);
      focus.rect = subControlRect(cc, liste, SC_ComboBoxEditField, w);
      drawPrimitive(PE_FrameFocusRect, &focus, p, w);
    }
    p->restore();
  }
};

// An open list too tall for the room below or above its box is cut short by Qt;
// it keeps its lines, moved up as far as it takes to stand on the screen.
class HauteurListe : public QObject {
 public:
  explicit HauteurListe(QComboBox* liste) : QObject(liste), liste_(liste) {
    liste->view()->window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    auto* cadre = static_cast<QWidget*>(o);
    QAbstractItemView* vue = liste_->view();
    const int lignes = std::min(liste_->count(), liste_->maxVisibleItems());
    const int voulu = cadre->height() - vue->viewport()->height() + lignes * vue->sizeHintForRow(0);
    if (lignes > 0 && cadre->height() < voulu) {
      QRect g = cadre->geometry();
      g.setHeight(voulu);
      g.moveTopLeft(DansEcran(g.topLeft(), g.size(), EcranEn(g.topLeft())));
      cadre->setGeometry(g);
    }
    return false;
  }

 private:
  QComboBox* liste_;
};

// Gives a dialog's list that look; the style, created after the controls, is
// destroyed after them.
void Deroulante(QDialog* dialogue, QComboBox* liste) {
  auto* style = new StyleListe;
  style->setParent(dialogue);
  liste->setStyle(style);
  new HauteurListe(liste);
}

// Fills a list with the texts of a table's rows, none chosen.
template <class Ligne, std::size_t N>
void Remplit(QComboBox* liste, const Ligne (&table)[N], const char* Ligne::*texte) {
  for (const Ligne& l : table) liste->addItem(QString::fromUtf8(l.*texte));
  liste->setCurrentIndex(-1);
}
}  // namespace

TNctrDlg::TNctrDlg(Etat& etat, Ecrans&, QWidget* parent) : Formulaire(parent, {}), etat_(etat) {
  FaitDialogue(ui_->OKBtn, ui_->CancelBtn, ui_->NEdit);
}

TNctrDlg::~TNctrDlg() = default;

void TNctrDlg::OKBtnClick() {
  const QString texte = ui_->NEdit->text();
  if (texte.isEmpty()) return;
  // A leading minus is accepted: the 16-bit result is read as unsigned.
  etat_.CtrCour = static_cast<uint16_t>(EntierOuZero(texte.left(4)));
}

void TNctrDlg::VideNumero() { ui_->NEdit->clear(); }

QString TNctrDlg::Numero() const { return ui_->NEdit->text(); }

TNRegDlg::TNRegDlg(Etat& etat, Ecrans&, QWidget* parent) : Formulaire(parent, {}), etat_(etat) {
  FaitDialogue(ui_->OKBtn, ui_->CancelBtn);
  Deroulante(this, ui_->CReg);
  Remplit(ui_->CReg, Regions, &RegionDef::nom);
  SurChoix(ui_->CReg, [this] { CRegChange(); });
}

TNRegDlg::~TNRegDlg() = default;

void TNRegDlg::CRegChange() {
  etat_.RegCode = static_cast<uint16_t>(ui_->CReg->currentIndex() + 1);
}

void TNRegDlg::Vide() { ui_->CReg->setCurrentIndex(-1); }

TNDepDlg::TNDepDlg(Etat& etat, Ecrans&, QWidget* parent) : Formulaire(parent, {}), etat_(etat) {
  FaitDialogue(ui_->OKBtn, ui_->CancelBtn);
  Deroulante(this, ui_->CDep);
  SurChoix(ui_->CDep, [this] { CDepChange(); });
}

TNDepDlg::~TNDepDlg() = default;

void TNDepDlg::CDepChange() {
  etat_.DepCode = static_cast<uint16_t>(CodeDepartement(ui_->CDep->currentText()));
}

void TNDepDlg::Propose(const QStringList& departements) {
  ui_->CDep->clear();
  ui_->CDep->addItems(departements);
  ui_->CDep->setCurrentIndex(-1);
}

TNSpeDlg::TNSpeDlg(Etat& etat, Ecrans&, QWidget* parent) : Formulaire(parent, {}), etat_(etat) {
  FaitDialogue(ui_->OKBtn, ui_->CancelBtn);
  Deroulante(this, ui_->CSpe);
  Remplit(ui_->CSpe, Structures, &StructureDef::texte);
  SurChoix(ui_->CSpe, [this] { CSpeChange(); });
}

TNSpeDlg::~TNSpeDlg() = default;

void TNSpeDlg::CSpeChange() {
  etat_.StructCode = static_cast<uint16_t>(ui_->CSpe->currentIndex() + 1);
}

void TNSpeDlg::Vide() { ui_->CSpe->setCurrentIndex(-1); }
