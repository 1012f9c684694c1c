#include "entry/Saisie2.h"

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include "app/Aide1.h"
#include "app/Ecrans.h"
#include "kit/Couleurs.h"
#include "kit/Dessins.h"
#include "kit/Forme.h"
#include "kit/Modal.h"
#include "kit/Reaction.h"
#include "store/Etat.h"
#include "ui_TFIB2.h"

using U = Ui::TFIB2;
using R = FibRec;

// The 36 yes/no pairs: symptoms, right eye, left eye, left foot, right foot, pen.
const TFIB2::OuiNon TFIB2::PairesOuiNon[36] = {
    {&U::CheckBox1, &U::CheckBox3, &R::HypoTAOrtho},
    {&U::CheckBox5, &U::CheckBox7, &R::Angor},
    {&U::CheckBox9, &U::CheckBox10, &R::Anerection},
    {&U::CheckBox2, &U::CheckBox4, &R::NeuroPeri},
    {&U::CheckBox6, &U::CheckBox8, &R::Claudication},

    {&U::CheckBox15, &U::CheckBox16, &R::ODPhotocoag},
    {&U::CheckBox19, &U::CheckBox11, &R::ODVitrectomie},
    {&U::CheckBox20, &U::CheckBox12, &R::ODCataracte},
    {&U::CheckBox21, &U::CheckBox49, &R::ODRetineVue},
    {&U::CheckBox22, &U::CheckBox50, &R::ODMaculo},
    {&U::CheckBox23, &U::CheckBox51, &R::ODRetino},
    {&U::CheckBox24, &U::CheckBox52, &R::ODNonProlif},
    {&U::CheckBox25, &U::CheckBox53, &R::ODPreProlif},
    {&U::CheckBox26, &U::CheckBox54, &R::ODProlif},

    {&U::CheckBox17, &U::CheckBox18, &R::OGPhotocoag},
    {&U::CheckBox55, &U::CheckBox63, &R::OGVitrectomie},
    {&U::CheckBox56, &U::CheckBox64, &R::OGCataracte},
    {&U::CheckBox57, &U::CheckBox65, &R::OGRetineVue},
    {&U::CheckBox58, &U::CheckBox66, &R::OGMaculo},
    {&U::CheckBox59, &U::CheckBox67, &R::OGRetino},
    {&U::CheckBox60, &U::CheckBox68, &R::OGNonProlif},
    {&U::CheckBox61, &U::CheckBox69, &R::OGPreProlif},
    {&U::CheckBox62, &U::CheckBox70, &R::OGProlif},

    {&U::CheckBox13, &U::CheckBox75, &R::PGVibra},
    {&U::CheckBox14, &U::CheckBox76, &R::PGDoul},
    {&U::CheckBox71, &U::CheckBox77, &R::PGPouls},
    {&U::CheckBox72, &U::CheckBox78, &R::PGUlcCicat},
    {&U::CheckBox73, &U::CheckBox79, &R::PGUlcAigu},
    {&U::CheckBox74, &U::CheckBox80, &R::PGPontage},

    {&U::CheckBox81, &U::CheckBox87, &R::PDVibra},
    {&U::CheckBox82, &U::CheckBox88, &R::PDDoul},
    {&U::CheckBox83, &U::CheckBox89, &R::PDPouls},
    {&U::CheckBox84, &U::CheckBox90, &R::PDUlcCicat},
    {&U::CheckBox85, &U::CheckBox91, &R::PDUlcAigu},
    {&U::CheckBox86, &U::CheckBox92, &R::PDPontage},

    {&U::CheckBox93, &U::CheckBox94, &R::Stylo},
};

// The 18 before/after pairs: diet and tablets, insulin types, associated treatments.
const TFIB2::AvantApres TFIB2::PairesAvantApres[18] = {
    {&U::CheckBox27, &U::CheckBox28, &R::Regime},
    {&U::CheckBox29, &U::CheckBox30, &R::Biguan},
    {&U::CheckBox31, &U::CheckBox32, &R::Sulfam},
    {&U::CheckBox33, &U::CheckBox34, &R::InibGluco},
    {&U::CheckBox95, &U::CheckBox96, &R::Thiazo},

    {&U::CheckBox97, &U::CheckBox103, &R::InsAnalogue},
    {&U::CheckBox98, &U::CheckBox104, &R::InsRapide},
    {&U::CheckBox99, &U::CheckBox105, &R::InsNPH},
    {&U::CheckBox100, &U::CheckBox106, &R::InsMelange},
    {&U::CheckBox101, &U::CheckBox107, &R::InsLente},
    {&U::CheckBox102, &U::CheckBox108, &R::InsPompe},

    {&U::CheckBox35, &U::CheckBox36, &R::TrHTA},
    {&U::CheckBox37, &U::CheckBox38, &R::TrInsufCard},
    {&U::CheckBox39, &U::CheckBox40, &R::TrCardIsch},
    {&U::CheckBox41, &U::CheckBox42, &R::TrDyslip},
    {&U::CheckBox43, &U::CheckBox44, &R::TrNephro},
    {&U::CheckBox45, &U::CheckBox46, &R::TrNeuro},
    {&U::CheckBox47, &U::CheckBox48, &R::TrAutre},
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
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_CheckBoxLabelSpacing || m == PM_RadioButtonLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(m, o, w);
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
    : Ecran(parent), ui(new Ui::TFIB2), etat_(etat), ecrans_(ecrans) {
  ui->setupUi(this);
  AppliqueForme(this);
  FixeBordure(Bordure::Systeme);
  FixeDegrade(&etat_.FondDegrade);
  setWindowIcon(IconeProgramme());
  move(property("place").toPoint());
  // Created after the controls, so destroyed after them.
  auto* style = new StylePage;
  style->setParent(this);
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
    b->setStyle(style);
    // Boxes and radio buttons fill with the colour Peint gives them, not the button colour.
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
      b->setBackgroundRole(QPalette::Window);
  }
  for (QToolButton* aide : {ui->BitBtn3, ui->BitBtn4, ui->BitBtn2, ui->BitBtn5, ui->BitBtn6})
    aide->setIcon(IconeGlyphe(Glyphe::Aide));
  ui->BitBtn1->setIcon(IconeGlyphe(Glyphe::Retour));
  // The number boxes' lengths limit typing only: a length limit on the box would
  // cut a longer stored value when it is shown, and the check would store the cut.
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    const int longueur = e->maxLength();
    if (longueur >= 32767) continue;
    const QRegularExpression jusqua(QStringLiteral(".{0,%1}").arg(longueur));
    e->setValidator(new QRegularExpressionValidator(jusqua, e));
    e->setMaxLength(32767);
  }
  LieReactions();
}

TFIB2::~TFIB2() { delete ui; }

void TFIB2::LieReactions() {
  for (const OuiNon& p : PairesOuiNon) {
    SurClic(ui->*p.oui, [this, &p] { OuiNonClick(p, true); });
    SurClic(ui->*p.non, [this, &p] { OuiNonClick(p, false); });
  }
  for (const AvantApres& p : PairesAvantApres) {
    SurClic(ui->*p.avant, [this, &p] { AvantApresClick(p, true); });
    SurClic(ui->*p.apres, [this, &p] { AvantApresClick(p, false); });
  }
  for (const Examen& e : Examens) {
    // Qt also emits clicked for the button already selected: note its state at the press.
    for (QRadioButton* r : {ui->*e.oui, ui->*e.non})
      connect(r, &QAbstractButton::pressed, this, [this, r] { radioDejaChoisi_ = r->isChecked(); });
    SurClic(ui->*e.oui, [this, &e] { ExamenClick(e, true); });
    SurClic(ui->*e.non, [this, &e] { ExamenClick(e, false); });
  }

  ::Relie(ui->Panel13, &Panneau::clicked, [this] { Panel13Click(); });
  ::Relie(ui->Panel15, &Panneau::clicked, [this] { Panel15Click(); });
  ::Relie(ui->Panel16, &Panneau::clicked, [this] { Panel16Click(); });
  ::Relie(ui->Panel17, &Panneau::clicked, [this] { Panel17Click(); });
  ::Relie(ui->Panel18, &Panneau::clicked, [this] { Panel18Click(); });
  SurClic(ui->BitBtn1, [this] { BitBtn1Click(); });
  SurClic(ui->Button2, [this] { Button2Click(); });

  SurClic(ui->BitBtn3, [this] { Modal(ecrans_.TAide10); });
  SurClic(ui->BitBtn4, [this] { Modal(ecrans_.TAide11); });
  SurClic(ui->BitBtn2, [this] { Modal(ecrans_.TAide12); });
  SurClic(ui->BitBtn5, [this] { Modal(ecrans_.TAide13); });
  SurClic(ui->BitBtn6, [this] { Modal(ecrans_.TAide14); });
  // BImp prints the record: bound with the printout.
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

// The box has toggled: its partner is cleared, the answer follows the box.
void TFIB2::OuiNonClick(const OuiNon& p, bool clicOui) {
  QCheckBox* b = ui->*(clicOui ? p.oui : p.non);
  Marque(ui->*(clicOui ? p.non : p.oui), false);
  Peint(b, b->isChecked() ? Couleur::Aqua : Pale(b));
  etat_.CurFib.*p.champ = b->isChecked() ? (clicOui ? 1 : 2) : 255;
}

// The box has toggled: the other keeps its state; the answer is both boxes'.
void TFIB2::AvantApresClick(const AvantApres& p, bool clicAvant) {
  QCheckBox* b = ui->*(clicAvant ? p.avant : p.apres);
  Peint(b, b->isChecked() ? Couleur::Aqua : Pale(b));
  const int code = ((ui->*p.avant)->isChecked() ? 1 : 0) | ((ui->*p.apres)->isChecked() ? 2 : 0);
  etat_.CurFib.*p.champ = code ? static_cast<uint8_t>(code) : 255;
}

// A button already selected when pressed changes nothing.
void TFIB2::ExamenClick(const Examen& e, bool clicOui) {
  if (radioDejaChoisi_) return;
  if (clicOui && e.avantOui) (this->*e.avantOui)();
  QRadioButton* choisi = ui->*(clicOui ? e.oui : e.non);
  QRadioButton* autre = ui->*(clicOui ? e.non : e.oui);
  Peint(choisi, Couleur::Aqua);
  Peint(autre, Pale(autre));
  etat_.CurFib.*e.champ = clicOui ? 1 : 2;
}
