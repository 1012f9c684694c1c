#include "entry/Saisie2.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include "ecrans/Aide1.h"
#include "ecrans/Ecrans.h"
#include "entry/Bandes.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Limite.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "kit/Style.h"
#include "store/Etat.h"
#include "ui_TFIB2.h"

using U = Ui::TFIB2;
using R = FibRec;

// The 54 questions answered with two boxes, in the page's order: symptoms, right
// eye, left eye, left foot, right foot and pen (yes/no); diet and tablets, insulin
// types, associated treatments (before/after).
const TFIB2::Paire TFIB2::Paires[54] = {
    {&U::CheckBox1, &U::CheckBox3, &R::HypoTAOrtho, OuiNon},
    {&U::CheckBox5, &U::CheckBox7, &R::Angor, OuiNon},
    {&U::CheckBox9, &U::CheckBox10, &R::Anerection, OuiNon},
    {&U::CheckBox2, &U::CheckBox4, &R::NeuroPeri, OuiNon},
    {&U::CheckBox6, &U::CheckBox8, &R::Claudication, OuiNon},

    {&U::CheckBox15, &U::CheckBox16, &R::ODPhotocoag, OuiNon},
    {&U::CheckBox19, &U::CheckBox11, &R::ODVitrectomie, OuiNon},
    {&U::CheckBox20, &U::CheckBox12, &R::ODCataracte, OuiNon},
    {&U::CheckBox21, &U::CheckBox49, &R::ODRetineVue, OuiNon},
    {&U::CheckBox22, &U::CheckBox50, &R::ODMaculo, OuiNon},
    {&U::CheckBox23, &U::CheckBox51, &R::ODRetino, OuiNon},
    {&U::CheckBox24, &U::CheckBox52, &R::ODNonProlif, OuiNon},
    {&U::CheckBox25, &U::CheckBox53, &R::ODPreProlif, OuiNon},
    {&U::CheckBox26, &U::CheckBox54, &R::ODProlif, OuiNon},

    {&U::CheckBox17, &U::CheckBox18, &R::OGPhotocoag, OuiNon},
    {&U::CheckBox55, &U::CheckBox63, &R::OGVitrectomie, OuiNon},
    {&U::CheckBox56, &U::CheckBox64, &R::OGCataracte, OuiNon},
    {&U::CheckBox57, &U::CheckBox65, &R::OGRetineVue, OuiNon},
    {&U::CheckBox58, &U::CheckBox66, &R::OGMaculo, OuiNon},
    {&U::CheckBox59, &U::CheckBox67, &R::OGRetino, OuiNon},
    {&U::CheckBox60, &U::CheckBox68, &R::OGNonProlif, OuiNon},
    {&U::CheckBox61, &U::CheckBox69, &R::OGPreProlif, OuiNon},
    {&U::CheckBox62, &U::CheckBox70, &R::OGProlif, OuiNon},

    {&U::CheckBox13, &U::CheckBox75, &R::PGVibra, OuiNon},
    {&U::CheckBox14, &U::CheckBox76, &R::PGDoul, OuiNon},
    {&U::CheckBox71, &U::CheckBox77, &R::PGPouls, OuiNon},
    {&U::CheckBox72, &U::CheckBox78, &R::PGUlcCicat, OuiNon},
    {&U::CheckBox73, &U::CheckBox79, &R::PGUlcAigu, OuiNon},
    {&U::CheckBox74, &U::CheckBox80, &R::PGPontage, OuiNon},

    {&U::CheckBox81, &U::CheckBox87, &R::PDVibra, OuiNon},
    {&U::CheckBox82, &U::CheckBox88, &R::PDDoul, OuiNon},
    {&U::CheckBox83, &U::CheckBox89, &R::PDPouls, OuiNon},
    {&U::CheckBox84, &U::CheckBox90, &R::PDUlcCicat, OuiNon},
    {&U::CheckBox85, &U::CheckBox91, &R::PDUlcAigu, OuiNon},
    {&U::CheckBox86, &U::CheckBox92, &R::PDPontage, OuiNon},

    {&U::CheckBox93, &U::CheckBox94, &R::Stylo, OuiNon},

    {&U::CheckBox27, &U::CheckBox28, &R::Regime, AvantApres},
    {&U::CheckBox29, &U::CheckBox30, &R::Biguan, AvantApres},
    {&U::CheckBox31, &U::CheckBox32, &R::Sulfam, AvantApres},
    {&U::CheckBox33, &U::CheckBox34, &R::InibGluco, AvantApres},
    {&U::CheckBox95, &U::CheckBox96, &R::Thiazo, AvantApres},

    {&U::CheckBox97, &U::CheckBox103, &R::InsAnalogue, AvantApres},
    {&U::CheckBox98, &U::CheckBox104, &R::InsRapide, AvantApres},
    {&U::CheckBox99, &U::CheckBox105, &R::InsNPH, AvantApres},
    {&U::CheckBox100, &U::CheckBox106, &R::InsMelange, AvantApres},
    {&U::CheckBox101, &U::CheckBox107, &R::InsLente, AvantApres},
    {&U::CheckBox102, &U::CheckBox108, &R::InsPompe, AvantApres},

    {&U::CheckBox35, &U::CheckBox36, &R::TrHTA, AvantApres},
    {&U::CheckBox37, &U::CheckBox38, &R::TrInsufCard, AvantApres},
    {&U::CheckBox39, &U::CheckBox40, &R::TrCardIsch, AvantApres},
    {&U::CheckBox41, &U::CheckBox42, &R::TrDyslip, AvantApres},
    {&U::CheckBox43, &U::CheckBox44, &R::TrNephro, AvantApres},
    {&U::CheckBox45, &U::CheckBox46, &R::TrNeuro, AvantApres},
    {&U::CheckBox47, &U::CheckBox48, &R::TrAutre, AvantApres},
};

// The two "Examen < 12 mois" frames; the eyes' "oui" first runs the symptoms check.
const TFIB2::Examen TFIB2::Examens[2] = {
    {&U::RadioButton1, &U::RadioButton2, &R::ExamYeux, &TFIB2::Panel13Click},
    {&U::RadioButton3, &U::RadioButton4, &R::ExamPieds, nullptr},
};

namespace {
// The page's buttons with the spacing of the classic controls: the captions of
// the narrow "avant"/"après" and "oui"/"non" controls fit their boxes, and a
// glyph and its caption stand centred together on the tall buttons.
class StylePage : public QProxyStyle {
 public:
  StylePage() : QProxyStyle(new StyleEchelle) {}
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_CheckBoxLabelSpacing || m == PM_RadioButtonLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(m, o, w);
  }
  // A box without caption takes a click anywhere on its painted area, as a box
  // with one does on its caption.
  QRect subElementRect(SubElement e, const QStyleOption* o, const QWidget* w) const override {
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
    if (e == SE_CheckBoxClickRect && b && b->text.isEmpty()) return o->rect;
    return QProxyStyle::subElementRect(e, o, w);
  }
  void drawControl(ControlElement e, const QStyleOption* o, QPainter* p,
                   const QWidget* w) const override {
    const auto* b = qstyleoption_cast<const QStyleOptionToolButton*>(o);
    if (e == CE_ToolButtonLabel && b && b->toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
      QStyleOptionToolButton centre(*b);
      const int bloc = b->iconSize.height() + 4 + b->fontMetrics.height();
      const int marge = std::max(0, (b->rect.height() - bloc) / 2);
      centre.rect.adjust(0, marge, 0, -marge);
      QProxyStyle::drawControl(e, &centre, p, w);
      return;
    }
    QProxyStyle::drawControl(e, o, p, w);
  }
};
}  // namespace

TFIB2::TFIB2(Etat& etat, Ecrans& ecrans, QWidget* parent)
    : Formulaire(parent, {.degrade = &etat.FondDegrade, .place = true}),
      etat_(etat),
      ecrans_(ecrans) {
  setWindowIcon(IconeProgramme());
  // Created after the controls, so destroyed after them.
  auto* style = new StylePage;
  style->setParent(this);
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) b->setStyle(style);
  for (QToolButton* aide : {ui_->BitBtn3, ui_->BitBtn4, ui_->BitBtn2, ui_->BitBtn5, ui_->BitBtn6})
    aide->setIcon(IconeGlyphe(Glyphe::Aide));
  ui_->BitBtn1->setIcon(IconeGlyphe(Glyphe::Retour));
  // The number boxes' lengths limit typing only: a stored value is shown whole.
  // A decimal box takes a comma as the point.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    Limite::Pose(e, Parmi(e, DecimalesPage2()) ? CarDecimal : CarTexte);
  for (const BoiteTexte<Textes2>& b : BoitesPage2()) {
    QLineEdit* e = findChild<QLineEdit*>(QString::fromLatin1(b.nom));
    boites_.emplace_back(e, b.texte);
    if (!Parmi(e, DecimalesPage2())) entieres_.push_back(e);
  }
  LieReactions();
  SurF2(this, etat_, ecrans_);
}

TFIB2::~TFIB2() = default;

void FermeParCommande(QWidget* page, QCloseEvent* e, const std::function<void()>& commande) {
  if (page->isVisible()) Rapporte(commande);
  e->setAccepted(!page->isVisible());
}

void TFIB2::LieReactions() {
  for (const Paire& p : Paires) {
    SurClic((*ui_).*p.premier, [this, &p] { PaireClick(p, true); });
    SurClic((*ui_).*p.second, [this, &p] { PaireClick(p, false); });
  }
  for (const Examen& e : Examens) {
    // Qt also emits clicked for the button already selected: note its state at the press.
    for (QRadioButton* r : {(*ui_).*e.oui, (*ui_).*e.non})
      connect(r, &QAbstractButton::pressed, this, [this, r] { radioDejaChoisi_ = r->isChecked(); });
    SurClic((*ui_).*e.oui, [this, &e] { ExamenClick(e, true); });
    SurClic((*ui_).*e.non, [this, &e] { ExamenClick(e, false); });
  }

  ::Relie(ui_->Panel13, &Panneau::clicked, [this] { Panel13Click(); });
  ::Relie(ui_->Panel15, &Panneau::clicked, [this] { Panel15Click(); });
  ::Relie(ui_->Panel16, &Panneau::clicked, [this] { Panel16Click(); });
  ::Relie(ui_->Panel17, &Panneau::clicked, [this] { Panel17Click(); });
  ::Relie(ui_->Panel18, &Panneau::clicked, [this] { Panel18Click(); });
  SurClic(ui_->BitBtn1, [this] { BitBtn1Click(); });
  SurClic(ui_->Button2, [this] { Button2Click(); });

  SurClic(ui_->BitBtn3, [this] { Modal(ecrans_.TAide10); });
  SurClic(ui_->BitBtn4, [this] { Modal(ecrans_.TAide11); });
  SurClic(ui_->BitBtn2, [this] { Modal(ecrans_.TAide12); });
  SurClic(ui_->BitBtn5, [this] { Modal(ecrans_.TAide13); });
  SurClic(ui_->BitBtn6, [this] { Modal(ecrans_.TAide14); });
  SurClic(ui_->BImp, [this] { BImpClick(); });
}

QColor TFIB2::Pale(const QWidget* w) { return Fond(w->parentWidget()); }

void TFIB2::Marque(QAbstractButton* b, bool choisi) {
  if (b->isChecked() != choisi) {
    // A selected radio button only clears with its group's exclusion lifted.
    const bool exclusif = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(choisi);
    b->setAutoExclusive(exclusif);
  }
  Peint(b, choisi ? Couleur::Aqua : Pale(b));
}

// The box has toggled. Yes/no: its partner is cleared and the answer follows the
// box. Before/after: the other keeps its state and the answer is both boxes'.
void TFIB2::PaireClick(const Paire& p, bool clicPremier) {
  QCheckBox* b = (*ui_).*(clicPremier ? p.premier : p.second);
  if (p.regle == OuiNon) Marque((*ui_).*(clicPremier ? p.second : p.premier), false);
  Peint(b, b->isChecked() ? Couleur::Aqua : Pale(b));
  const int code =
      (((*ui_).*p.premier)->isChecked() ? 1 : 0) | (((*ui_).*p.second)->isChecked() ? 2 : 0);
  etat_.CurFib.*p.champ = code ? static_cast<uint8_t>(code) : 255;
}

// A button already selected when pressed changes nothing.
void TFIB2::ExamenClick(const Examen& e, bool clicOui) {
  if (radioDejaChoisi_) return;
  if (clicOui && e.avantOui) (this->*e.avantOui)();
  QRadioButton* choisi = (*ui_).*(clicOui ? e.oui : e.non);
  QRadioButton* autre = (*ui_).*(clicOui ? e.non : e.oui);
  Peint(choisi, Couleur::Aqua);
  Peint(autre, Pale(autre));
  etat_.CurFib.*e.champ = clicOui ? 1 : 2;
}
