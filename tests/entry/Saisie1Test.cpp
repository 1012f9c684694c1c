// Page 1: the form, the five families of choice reactions, the bands, the help
// buttons and the commands, clicked on the real page.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <vector>

#include "Banc.h"
#include "app/Aide1.h"
#include "entry/Saisie1.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "ui_TFIB1.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

namespace {
using U = Ui::TFIB1;
using Radio = QRadioButton* U::*;
using Coche = QCheckBox* U::*;
using Champ = uint8_t FibRec::*;

class Saisie1 : public Banc {
 protected:
  Saisie1() : page(ecrans.FIB1), ui(ecrans.FIB1->ui), f(etat.CurFib) {
    etat.AfficheMsg = true;
    etat.LitSaisie2 = true;
    f = Initial();
    page->VisuFib1();
  }
  // A fresh blank record on the page.
  void Vierge() {
    f = Initial();
    page->VisuFib1();
  }
  TFIB1* page;
  Ui::TFIB1* ui;
  FibRec& f;
};

// ------------------------------------------------------------------ the form

TEST_F(Saisie1, WindowCaptionSizeAndColours) {
  EXPECT_EQ(page->windowTitle(), "VFIB1");
  EXPECT_EQ(page->size(), QSize(634, 454));
  EXPECT_EQ(Fond(page), Couleur::Navy);
  EXPECT_EQ(page->font().family(), "Arial");
  EXPECT_FALSE(page->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(page->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Saisie1, SideLabelsBandsAndHelpButtonsStandInTheirColumns) {
  struct Ligne {
    QLabel* cote;
    QPushButton* aide;
    Panneau* bande;
    int y, h;        // section
    int yb, wb, hb;  // band
  };
  const Ligne lignes[] = {
      {ui->Panel1, ui->BitBtn2, ui->Panel23, 4, 69, 4, 17, 69},
      {ui->Panel3, ui->BitBtn3, ui->Panel22, 78, 50, 80, 17, 49},
      {ui->Panel6, ui->BitBtn4, ui->Panel24, 132, 33, 132, 17, 35},
      {ui->Panel7, ui->BitBtn5, ui->Panel25, 170, 41, 170, 18, 41},
      {ui->Panel8, ui->BitBtn6, ui->Panel26, 216, 33, 216, 18, 34},
      {ui->Panel9, ui->BitBtn7, ui->Panel27, 254, 57, 255, 18, 55},
      {ui->Panel14, ui->BitBtn8, ui->Panel28, 316, 79, 316, 18, 79},
      {ui->Panel15, ui->BitBtn9, ui->Panel29, 400, 52, 400, 18, 51},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.bande->objectName().toStdString());
    EXPECT_EQ(l.cote->geometry(), QRect(0, l.y, 59, l.h));
    EXPECT_EQ(Fond(l.cote), l.cote == ui->Panel15 ? Couleur::Rouge : Couleur::Bleu);
    EXPECT_EQ(l.aide->x(), 544);
    EXPECT_EQ(l.aide->width(), 25);
    EXPECT_TRUE(l.aide->text().isEmpty());
    EXPECT_FALSE(l.aide->icon().isNull());
    EXPECT_EQ(l.bande->geometry(), QRect(568, l.yb, l.wb, l.hb));
    EXPECT_EQ(l.bande->toolTip(), "Contrôle");
  }
  EXPECT_EQ(ui->Panel23->text(), "C");
  EXPECT_TRUE(ui->Panel23->font().bold());
  EXPECT_EQ(ui->Panel23->font().pixelSize(), 16);
}

TEST_F(Saisie1, BandsAreDesignedLightAqua) {
  // A page never shown a record.
  TFIB1 neuve(etat, ecrans);
  for (Panneau* b : {neuve.ui->Panel23, neuve.ui->Panel22, neuve.ui->Panel24, neuve.ui->Panel25,
                     neuve.ui->Panel26, neuve.ui->Panel27, neuve.ui->Panel28, neuve.ui->Panel29})
    EXPECT_EQ(Fond(b), Couleur::AquaClair) << b->objectName().toStdString();
  EXPECT_EQ(neuve.TexteDate(), "  /  /    ");
}

TEST_F(Saisie1, QuestionPanelsHaveTheirColours) {
  const std::pair<QWidget*, QColor> panneaux[] = {
      {ui->Panel2, Couleur::AquaPale},     {ui->Panel30, Couleur::AquaPale},
      {ui->Panel5, Couleur::Bleu},         {ui->Panel4, Couleur::AquaPale},
      {ui->RadioGroup2, Couleur::AquaPale}, {ui->Panel10, Couleur::AquaGrossesse},
      {ui->Panel11, Couleur::AquaPale},    {ui->Panel12, Couleur::AquaPale},
      {ui->Panel13, Couleur::AquaPale},    {ui->Panel16, Couleur::JaunePale},
      {ui->Panel18, Couleur::AquaClair},   {ui->Panel20, Couleur::JaunePale},
      {ui->Panel21, Couleur::JaunePale},   {ui->Panel19, Couleur::JaunePale},
      {ui->Panel17, Couleur::AquaPale},
  };
  for (const auto& [w, c] : panneaux) EXPECT_EQ(Fond(w), c) << w->objectName().toStdString();
  EXPECT_EQ(ui->Panel5->toolTip(), "Au moins une date");
  for (QLineEdit* b : {ui->MaskEdit1, ui->Edit1, ui->Edit2})
    EXPECT_EQ(Fond(b), Couleur::AquaPale) << b->objectName().toStdString();
}

TEST_F(Saisie1, RedLabelsAreExactlyTheEssentialQuestions) {
  const QStringList rouges = {"Sexe", "An", "achevée dans les", "12 derniers mois", "Poids",
                              "Taille", "TA Syst / diast", "HbA1C", "Microalb.", "Cholestérol",
                              "Triglycérides", "Oui < 12 mois", "Oui < 12 mois"};
  QStringList vus;
  for (QLabel* l : page->findChildren<QLabel*>()) {
    if (l->objectName().startsWith("Panel")) continue;  // side labels and bands
    const QColor encre = l->palette().color(QPalette::WindowText);
    if (encre == Couleur::Rouge) vus << l->text();
    else if (l->parentWidget() == ui->Panel5) EXPECT_EQ(encre, Couleur::Blanc) << l->text().toStdString();
    else EXPECT_EQ(encre, Couleur::Bleu) << l->text().toStdString();
  }
  vus.sort();
  QStringList attendus = rouges;
  attendus.sort();
  EXPECT_EQ(vus, attendus);
  EXPECT_EQ(ui->RadioGroup4->title(), "Type de diabète");
  EXPECT_EQ(ui->RadioGroup4->palette().color(QPalette::WindowText), Couleur::Rouge);
  for (QLabel* l : page->findChildren<QLabel*>())
    if (l->text() == "Sexe" || l->text() == "An") EXPECT_EQ(l->toolTip(), "Saisie obligatoire");
  EXPECT_EQ(ui->Edit5->toolTip(), "Saisie obligatoire");
}

TEST_F(Saisie1, TextBoxesHaveTheirLimits) {
  const std::pair<QLineEdit*, int> limites[] = {
      {ui->Edit3, 1},     {ui->Edit4, 2},     {ui->Edit5, 4},  {ui->MaskEdit1, 4},
      {ui->Edit1, 4},     {ui->Edit2, 4},     {ui->Edit9, 1},  {ui->Edit8, 1},
      {ui->Edit7, 1},     {ui->Edit6, 1},     {ui->Edit10, 2}, {ui->Edit11, 4},
      {ui->MaskEdit2, 2}, {ui->MaskEdit3, 2},
  };
  for (const auto& [b, n] : limites) {
    b->clear();
    b->setFocus();
    QTest::keyClicks(b, "12345");
    EXPECT_EQ(b->text().size(), n) << b->objectName().toStdString();
  }
  // Measurement boxes take any length.
  for (QLineEdit* b : {ui->MaskEdit7, ui->MaskEdit13, ui->MaskEdit18, ui->MaskEdit10}) {
    b->clear();
    QTest::keyClicks(b, "123456789.123");
    EXPECT_EQ(b->text(), "123456789.123");
  }
  EXPECT_TRUE(ui->Edit12->isReadOnly());
  EXPECT_TRUE(ui->Edit13->isReadOnly());
}

TEST_F(Saisie1, InitialIsOneUpperCaseLetter) {
  ui->Edit3->clear();
  QTest::keyClicks(ui->Edit3, "dx");
  EXPECT_EQ(ui->Edit3->text(), "D");
  ui->Edit3->clear();
  QTest::sendKeyEvent(QTest::Click, ui->Edit3, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
  EXPECT_EQ(ui->Edit3->text(), "É");
}

TEST_F(Saisie1, DateBoxKeepsTenCharactersWithSpacesWhereNothingIsTyped) {
  QLineEdit* d = ui->MaskEdit19;
  d->clear();
  EXPECT_EQ(page->TexteDate(), "  /  /    ");
  d->setCursorPosition(0);
  QTest::keyClicks(d, "2012");
  EXPECT_EQ(page->TexteDate(), "20/12/    ");
  QTest::keyClicks(d, "2026");
  EXPECT_EQ(page->TexteDate(), "20/12/2026");
  d->setCursorPosition(0);
  QTest::keyClicks(d, "ab");  // letters are refused
  EXPECT_EQ(page->TexteDate(), "20/12/2026");
}

// Nothing lies outside its panel, no two controls of a panel cover each other,
// and every caption fits its control.
TEST_F(Saisie1, NothingClippedOrOverlapping) {
  page->show();
  ASSERT_LE(page->width(), 640);
  ASSERT_LE(page->height(), 480);
  // Overlaps that the design makes on purpose.
  const std::vector<std::pair<QString, QString>> voulus = {
      {"Panel2", "Panel30"}, {"Panel2", "Panel5"}, {"Panel30", "Panel5"}, {"Panel4", "RadioGroup2"}};
  auto voulu = [&](QWidget* a, QWidget* b) {
    for (const auto& [x, y] : voulus)
      if ((a->objectName() == x && b->objectName() == y) || (a->objectName() == y && b->objectName() == x))
        return true;
    return false;
  };
  QList<QWidget*> parents = page->findChildren<QWidget*>();
  parents << page;
  for (QWidget* parent : parents) {
    QList<QWidget*> enfants;
    for (QObject* o : parent->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->objectName().size() > 0 &&
                                               !w->objectName().startsWith("qt_"))
        enfants << w;
    for (QWidget* w : enfants) {
      // Column heads and the self-monitoring frame start just above their panel's edge.
      const QRect g = w->geometry().adjusted(0, 2, 0, 0);
      EXPECT_TRUE(parent->rect().contains(g)) << w->objectName().toStdString() << " leaves "
                                              << parent->objectName().toStdString();
    }
    for (int i = 0; i < enfants.size(); ++i)
      for (int j = i + 1; j < enfants.size(); ++j) {
        // A shared edge of one pixel (panels against the help column) is allowed.
        const QRect a = enfants[i]->geometry().adjusted(0, 0, -1, -1);
        const QRect b = enfants[j]->geometry().adjusted(0, 0, -1, -1);
        if (voulu(enfants[i], enfants[j])) continue;
        EXPECT_FALSE(a.intersects(b)) << enfants[i]->objectName().toStdString() << " covers "
                                      << enfants[j]->objectName().toStdString();
      }
  }
  for (QLabel* l : page->findChildren<QLabel*>()) {
    if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) || l->wordWrap()) continue;
    for (const QString& ligne : l->text().split('\n'))
      EXPECT_LE(l->fontMetrics().horizontalAdvance(ligne), l->contentsRect().width())
          << l->objectName().toStdString() << " " << ligne.toStdString();
    EXPECT_LE(l->fontMetrics().height() * l->text().count('\n') + l->fontMetrics().ascent(),
              l->contentsRect().height() + 1)
        << l->objectName().toStdString();
  }
  for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
    if (b->text().isEmpty() || qobject_cast<QPushButton*>(b)) continue;
    // The caption starts after the indicator and must end inside the control.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const QRect texte = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    const int largeur = b->fontMetrics().horizontalAdvance(b->text());
    if (b->layoutDirection() == Qt::RightToLeft) EXPECT_GE(texte.right() + 1 - largeur, 0);
    else EXPECT_LE(texte.left() + largeur, b->width()) << b->objectName().toStdString();
  }
  for (QPushButton* b : page->findChildren<QPushButton*>())
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2)
        << b->objectName().toStdString();
}

// ------------------------------------------------------------------ family 1

struct Groupe {
  const char* nom;
  Champ champ;
  std::vector<Radio> boutons;  // codes 1, 2, ... in order
};
const Groupe Groupes[] = {
    {"ModeSoin", &FibRec::ModeSoin, {&U::RadioButton1, &U::RadioButton2}},
    {"Motif", &FibRec::Motif,
     {&U::RadioButton3, &U::RadioButton4, &U::RadioButton5, &U::RadioButton6, &U::RadioButton7,
      &U::RadioButton8, &U::RadioButton9}},
    {"Sexe", &FibRec::Sexe, {&U::RadioButton10, &U::RadioButton11}},
    {"TypeDiab", &FibRec::TypeDiab, {&U::RadioButton12, &U::RadioButton13, &U::RadioButton14}},
    {"AutoSurv", &FibRec::AutoSurv, {&U::RadioButton15, &U::RadioButton16}},
};

TEST_F(Saisie1, RadioButtonsStoreTheirCodeAndCannotGoBackToUnanswered) {
  for (const Groupe& g : Groupes) {
    SCOPED_TRACE(g.nom);
    Vierge();
    // Every button in turn, then backwards, then each one twice.
    std::vector<size_t> ordre;
    for (size_t i = 0; i < g.boutons.size(); ++i) ordre.push_back(i);
    for (size_t i = g.boutons.size(); i-- > 0;) ordre.push_back(i), ordre.push_back(i);
    for (size_t k : ordre) {
      (ui->*g.boutons[k])->click();
      EXPECT_EQ(f.*g.champ, k + 1);
      for (size_t i = 0; i < g.boutons.size(); ++i)
        EXPECT_EQ((ui->*g.boutons[i])->isChecked(), i == k)
            << (ui->*g.boutons[i])->objectName().toStdString();
    }
  }
}

TEST_F(Saisie1, RadioColours) {
  for (const Groupe& g : Groupes) {
    SCOPED_TRACE(g.nom);
    Vierge();
    for (size_t k = 0; k < g.boutons.size(); ++k) {
      (ui->*g.boutons[k])->click();
      for (size_t i = 0; i < g.boutons.size(); ++i)
        EXPECT_EQ(Fond(ui->*g.boutons[i]), i == k ? Couleur::Aqua : Couleur::AquaPale)
            << (ui->*g.boutons[i])->objectName().toStdString();
    }
  }
}

TEST_F(Saisie1, RadioButtonsRunTheirChecksSilentlyFirst) {
  struct Ligne {
    Radio bouton;
    std::vector<Panneau* U::*> recolores;  // the bands of the checks run
  };
  const Ligne lignes[] = {
      {&U::RadioButton1, {&U::Panel23}},
      {&U::RadioButton2, {&U::Panel23}},
      {&U::RadioButton3, {}},
      {&U::RadioButton9, {}},
      {&U::RadioButton10, {}},
      {&U::RadioButton11, {}},
      {&U::RadioButton12, {}},
      {&U::RadioButton14, {}},
      {&U::RadioButton15, {&U::Panel23, &U::Panel22, &U::Panel24, &U::Panel25}},
      {&U::RadioButton16, {&U::Panel22, &U::Panel24, &U::Panel25}},
  };
  const std::vector<Panneau* U::*> bandes = {&U::Panel23, &U::Panel22, &U::Panel24, &U::Panel25,
                                             &U::Panel26, &U::Panel27, &U::Panel28, &U::Panel29};
  for (const Ligne& l : lignes) {
    SCOPED_TRACE((ui->*l.bouton)->objectName().toStdString());
    Vierge();
    repondeur.Efface();
    etat.AfficheMsg = false;  // on again afterwards, whatever it was
    (ui->*l.bouton)->click();
    for (Panneau* U::*b : bandes) {
      const bool recolore = std::find(l.recolores.begin(), l.recolores.end(), b) != l.recolores.end();
      EXPECT_EQ(Fond(ui->*b) != Couleur::Aqua, recolore) << (ui->*b)->objectName().toStdString();
    }
    EXPECT_TRUE(repondeur.Vues().empty());
    if (!l.recolores.empty()) EXPECT_TRUE(etat.AfficheMsg);
  }
}

TEST_F(Saisie1, AFailingCheckLeavesTheQuestionAsTheRecordHasIt) {
  ui->Edit4->setText("x");  // the month of birth is not a whole number
  ui->RadioButton1->click();
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Erreur);
  EXPECT_EQ(f.ModeSoin, 255);
  EXPECT_FALSE(ui->RadioButton1->isChecked());
  EXPECT_EQ(Fond(ui->RadioButton1), Couleur::AquaPale);
  EXPECT_TRUE(etat.AfficheMsg);
}

TEST_F(Saisie1, MaleDisablesThePregnancyPanelAndTheCountsStay) {
  ui->Edit9->setText("1");
  ui->Edit6->setText("2");
  page->show();
  const QImage actif = ui->Panel10->grab().toImage();
  ui->RadioButton10->click();  // "M"
  EXPECT_FALSE(ui->Panel10->isEnabled());
  EXPECT_NE(ui->Panel10->grab().toImage(), actif);  // the disabled panel looks it
  EXPECT_FALSE(ui->Edit9->isEnabled());
  EXPECT_EQ(ui->Edit9->text(), "1");
  EXPECT_EQ(ui->Edit6->text(), "2");
  ui->RadioButton11->click();  // "F"
  EXPECT_TRUE(ui->Panel10->isEnabled());
  EXPECT_TRUE(ui->Edit9->isEnabled());
  EXPECT_EQ(ui->Edit9->text(), "1");
}

// ------------------------------------------------------------------ family 2

TEST_F(Saisie1, SingleBoxCodesAndColours) {
  const std::pair<int, QColor> attendus[] = {{1, Couleur::Aqua}, {255, Couleur::AquaPale},
                                             {1, Couleur::Aqua}};
  for (const auto& [code, couleur] : attendus) {
    ui->CheckBox1->click();
    EXPECT_EQ(f.DiabFamille, code);
    EXPECT_EQ(ui->CheckBox1->isChecked(), code == 1);
    EXPECT_EQ(Fond(ui->CheckBox1), couleur);
  }
}

// ------------------------------------------------------------------ family 3

struct Paire {
  const char* nom;
  Champ champ;
  Coche oui, non;
  QColor pale;
};
const Paire Paires[] = {
    {"Tabac", &FibRec::Tabac, &U::CheckBox2, &U::CheckBox4, Couleur::AquaPale},
    {"Alcool", &FibRec::Alcool, &U::CheckBox3, &U::CheckBox5, Couleur::AquaPale},
    {"EducAlim", &FibRec::EducAlim, &U::CheckBox6, &U::CheckBox8, Couleur::AquaPale},
    {"EducAutoSurv", &FibRec::EducAutoSurv, &U::CheckBox7, &U::CheckBox9, Couleur::AquaPale},
    {"EducPieds", &FibRec::EducPieds, &U::CheckBox10, &U::CheckBox11, Couleur::AquaPale},
    {"EducHypo", &FibRec::EducHypo, &U::CheckBox12, &U::CheckBox13, Couleur::AquaPale},
    {"EducCompl", &FibRec::EducCompl, &U::CheckBox14, &U::CheckBox16, Couleur::AquaPale},
    {"EducInsul", &FibRec::EducInsul, &U::CheckBox15, &U::CheckBox17, Couleur::AquaPale},
    {"Association", &FibRec::Association, &U::CheckBox18, &U::CheckBox19, Couleur::AquaPale},
    {"AJeun", &FibRec::AJeun, &U::CheckBox20, &U::CheckBox21, Couleur::JaunePale},
};

// Which box is clicked, then the field and ticks expected.
struct Pas {
  bool oui;
  int code;
  bool ouiCoche, nonCoche;
};
const Pas PasPaire[] = {
    {true, 1, true, false},    // "oui"
    {false, 2, false, true},   // "non" while "oui" is ticked: only "non" stays
    {false, 255, false, false},  // "non" again: unanswered
    {false, 2, false, true},
    {true, 1, true, false},    // "oui" while "non" is ticked
    {true, 255, false, false},
};

TEST_F(Saisie1, PairsTickOneBoxAndClearTheOther) {
  for (const Paire& p : Paires) {
    SCOPED_TRACE(p.nom);
    Vierge();
    for (const Pas& s : PasPaire) {
      (ui->*(s.oui ? p.oui : p.non))->click();
      EXPECT_EQ(f.*p.champ, s.code);
      EXPECT_EQ((ui->*p.oui)->isChecked(), s.ouiCoche);
      EXPECT_EQ((ui->*p.non)->isChecked(), s.nonCoche);
    }
  }
}

TEST_F(Saisie1, PairColoursUseThePanelsPaleColour) {
  for (const Paire& p : Paires) {
    SCOPED_TRACE(p.nom);
    Vierge();
    for (const Pas& s : PasPaire) {
      (ui->*(s.oui ? p.oui : p.non))->click();
      EXPECT_EQ(Fond(ui->*p.oui), s.ouiCoche ? Couleur::Aqua : p.pale);
      EXPECT_EQ(Fond(ui->*p.non), s.nonCoche ? Couleur::Aqua : p.pale);
    }
  }
}

TEST_F(Saisie1, TabacNonWhileOuiIsTicked) {
  ui->CheckBox2->click();
  ui->CheckBox4->click();
  EXPECT_FALSE(ui->CheckBox2->isChecked());
  EXPECT_TRUE(ui->CheckBox4->isChecked());
  EXPECT_EQ(Fond(ui->CheckBox2), Couleur::AquaPale);
  EXPECT_EQ(Fond(ui->CheckBox4), Couleur::Aqua);
  EXPECT_EQ(f.Tabac, 2);
  ui->CheckBox4->click();
  EXPECT_EQ(f.Tabac, 255);
}

TEST_F(Saisie1, AJeunSwitchesBetweenAquaAndPaleYellowOnly) {
  for (QCheckBox* b : {ui->CheckBox20, ui->CheckBox21, ui->CheckBox21, ui->CheckBox20, ui->CheckBox20}) {
    b->click();
    for (QCheckBox* c : {ui->CheckBox20, ui->CheckBox21}) {
      EXPECT_TRUE(Fond(c) == Couleur::Aqua || Fond(c) == Couleur::JaunePale) << Fond(c).name().toStdString();
      EXPECT_EQ(Fond(c) == Couleur::Aqua, c->isChecked());
    }
  }
}

// ------------------------------------------------------------------ families 4 and 5

struct Rangee {
  const char* nom;
  Champ champ;
  Coche recent, ancien, non;
};
const Rangee Exclusives[] = {
    {"Cecite", &FibRec::Cecite, &U::CheckBox22, &U::CheckBox25, &U::CheckBox28},
    {"InsufRenale", &FibRec::InsufRenale, &U::CheckBox31, &U::CheckBox34, &U::CheckBox37},
};
const Rangee Combinables[] = {
    {"Infarctus", &FibRec::Infarctus, &U::CheckBox23, &U::CheckBox26, &U::CheckBox29},
    {"AVC", &FibRec::AVC, &U::CheckBox24, &U::CheckBox27, &U::CheckBox30},
    {"AmputSup", &FibRec::AmputSup, &U::CheckBox32, &U::CheckBox35, &U::CheckBox38},
    {"AmputInf", &FibRec::AmputInf, &U::CheckBox33, &U::CheckBox36, &U::CheckBox39},
};

// The box clicked (0 recent, 1 old, 2 "non"), then the field and the three ticks.
struct PasRangee {
  int boite;
  int code;
  bool r, o, n;
};
const PasRangee PasExclusif[] = {
    {0, 1, true, false, false},
    {1, 2, false, true, false},  // old while recent is ticked
    {2, 4, false, false, true},
    {0, 1, true, false, false},
    {0, 255, false, false, false},
    {1, 2, false, true, false},
    {1, 255, false, false, false},
    {2, 4, false, false, true},
    {2, 255, false, false, false},
};
const PasRangee PasCombinable[] = {
    {0, 1, true, false, false},
    {1, 3, true, true, false},   // old too: both
    {2, 4, false, false, true},  // "non" clears both
    {2, 255, false, false, false},
    {1, 2, false, true, false},
    {0, 3, true, true, false},
    {1, 1, true, false, false},  // old off again
    {0, 255, false, false, false},
    {2, 4, false, false, true},
    {0, 1, true, false, false},  // recent clears "non"
};

void Joue(const Rangee& r, const PasRangee* pas, size_t n, Ui::TFIB1* ui, FibRec& f, bool couleurs) {
  for (size_t i = 0; i < n; ++i) {
    const PasRangee& s = pas[i];
    SCOPED_TRACE(i);
    const Coche boites[] = {r.recent, r.ancien, r.non};
    (ui->*boites[s.boite])->click();
    const bool coches[] = {s.r, s.o, s.n};
    if (!couleurs) EXPECT_EQ(f.*r.champ, s.code);
    for (int k = 0; k < 3; ++k) {
      QCheckBox* b = ui->*boites[k];
      if (couleurs) EXPECT_EQ(Fond(b), coches[k] ? Couleur::Aqua : Couleur::AquaPale) << k;
      else EXPECT_EQ(b->isChecked(), coches[k]) << k;
    }
  }
}

TEST_F(Saisie1, ExclusiveRowsKeepOneBox) {
  for (const Rangee& r : Exclusives) {
    SCOPED_TRACE(r.nom);
    Vierge();
    Joue(r, PasExclusif, std::size(PasExclusif), ui, f, false);
  }
}

TEST_F(Saisie1, ExclusiveRowColours) {
  for (const Rangee& r : Exclusives) {
    SCOPED_TRACE(r.nom);
    Vierge();
    Joue(r, PasExclusif, std::size(PasExclusif), ui, f, true);
  }
}

TEST_F(Saisie1, CombinableRowsAddRecentAndOld) {
  for (const Rangee& r : Combinables) {
    SCOPED_TRACE(r.nom);
    Vierge();
    Joue(r, PasCombinable, std::size(PasCombinable), ui, f, false);
  }
}

TEST_F(Saisie1, CombinableRowColours) {
  for (const Rangee& r : Combinables) {
    SCOPED_TRACE(r.nom);
    Vierge();
    Joue(r, PasCombinable, std::size(PasCombinable), ui, f, true);
  }
}

TEST_F(Saisie1, InfarctusAndCecite) {
  ui->CheckBox23->click();
  EXPECT_EQ(f.Infarctus, 1);
  ui->CheckBox26->click();
  EXPECT_EQ(f.Infarctus, 3);
  EXPECT_EQ(Fond(ui->CheckBox23), Couleur::Aqua);
  EXPECT_EQ(Fond(ui->CheckBox26), Couleur::Aqua);
  ui->CheckBox29->click();
  EXPECT_EQ(f.Infarctus, 4);
  EXPECT_FALSE(ui->CheckBox23->isChecked());
  EXPECT_FALSE(ui->CheckBox26->isChecked());
  ui->CheckBox29->click();
  EXPECT_EQ(f.Infarctus, 255);

  ui->CheckBox22->click();
  ui->CheckBox25->click();
  EXPECT_EQ(f.Cecite, 2);
  EXPECT_FALSE(ui->CheckBox22->isChecked());
}

// A click changes only its own question.
TEST_F(Saisie1, AClickTouchesNoOtherField) {
  const FibRec avant = f;
  ui->CheckBox26->click();
  FibRec attendu = avant;
  attendu.Infarctus = 2;
  EXPECT_TRUE(f == attendu);
  ui->CheckBox21->click();
  attendu.AJeun = 2;
  EXPECT_TRUE(f == attendu);
}

// ------------------------------------------------------------------ silent changes

TEST_F(Saisie1, ChangesMadeByTheProgramRunNoReaction) {
  const FibRec avant = f;
  for (QCheckBox* b : page->findChildren<QCheckBox*>()) b->setChecked(true);
  ui->RadioButton2->setChecked(true);
  ui->RadioButton10->setChecked(true);
  EXPECT_TRUE(f == avant);
  EXPECT_TRUE(ui->Panel10->isEnabled());

  FibRec plein = Initial();
  plein.Tabac = 1;
  plein.Sexe = 2;
  plein.Infarctus = 3;
  plein.AJeun = 2;
  plein.DiabFamille = 1;
  f = plein;
  page->VisuFib1();
  EXPECT_TRUE(f == plein);
}

// ------------------------------------------------------------------ bands, help, commands

TEST_F(Saisie1, BandsRunTheirCheckWithMessages) {
  page->show();
  for (Panneau* b : {ui->Panel23, ui->Panel22, ui->Panel24, ui->Panel25, ui->Panel26, ui->Panel27,
                     ui->Panel28, ui->Panel29}) {
    SCOPED_TRACE(b->objectName().toStdString());
    Vierge();
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_NE(Fond(b), Couleur::Aqua);
  }
  // A blank record misses its base data: the first band tells it.
  Vierge();
  repondeur.Efface();
  QTest::mouseClick(ui->Panel23, Qt::LeftButton);
  EXPECT_FALSE(repondeur.Vues().empty());
}

TEST_F(Saisie1, HelpButtonsOpenTheirSectionsHelp) {
  const std::pair<QPushButton*, QDialog*> aides[] = {
      {ui->BitBtn2, static_cast<QDialog*>(ecrans.TAide1)},
      {ui->BitBtn3, static_cast<QDialog*>(ecrans.TAide2)},
      {ui->BitBtn4, static_cast<QDialog*>(ecrans.TAide3)},
      {ui->BitBtn5, static_cast<QDialog*>(ecrans.TAide4)},
      {ui->BitBtn6, static_cast<QDialog*>(ecrans.TAide5)},
      {ui->BitBtn7, static_cast<QDialog*>(ecrans.TAide6)},
      {ui->BitBtn8, static_cast<QDialog*>(ecrans.TAide7)},
      {ui->BitBtn9, static_cast<QDialog*>(ecrans.TAide8)},
  };
  for (const auto& [bouton, ecran] : aides) {
    QDialog* vu = nullptr;
    modal.Puis([&vu](QDialog* d) { vu = d; });
    bouton->click();
    EXPECT_EQ(vu, ecran) << bouton->objectName().toStdString();
  }
  EXPECT_EQ(modal.Ouverts(), QStringList({"TTAide1", "TTAide2", "TTAide3", "TTAide4", "TTAide5",
                                          "TTAide6", "TTAide7", "TTAide8"}));
}

TEST_F(Saisie1, CommandsAreBound) {
  EXPECT_EQ(ui->BitBtn11->text(), "Menu");
  EXPECT_EQ(ui->BitBtn11->palette().color(QPalette::ButtonText), Couleur::Rouge);
  EXPECT_EQ(ui->BitBtn1->text(), "SUITE");
  EXPECT_EQ(ui->BitBtn1->palette().color(QPalette::ButtonText), Couleur::Bleu);
  EXPECT_EQ(ui->Button2->text(), "CTRL");
  EXPECT_EQ(ui->Button3->text(), "Risques");
  EXPECT_EQ(ui->BitBtn11->geometry(), QRect(592, 8, 40, 49));
  EXPECT_EQ(ui->Button3->geometry(), QRect(590, 72, 43, 41));
  EXPECT_EQ(ui->Button2->geometry(), QRect(592, 360, 40, 41));
  EXPECT_EQ(ui->BitBtn1->geometry(), QRect(592, 408, 41, 41));

  // "CTRL": the eight bands are checked.
  ui->Button2->click();
  EXPECT_NE(Fond(ui->Panel23), Couleur::Aqua);
  EXPECT_NE(Fond(ui->Panel29), Couleur::Aqua);

  // "Menu": the save question, answered "Interrompre".
  repondeur.Efface();
  repondeur.Repond(Bouton::Interrompre);
  ui->BitBtn11->click();
  ASSERT_FALSE(repondeur.Vues().empty());
  EXPECT_EQ(repondeur.Vues().back().texte, "Sauvegarde de la Fiche ?");
}
}  // namespace
