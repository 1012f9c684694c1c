// Page 1: the form, the five families of choice reactions, the bands, the help
// buttons and the commands, clicked on the real page.

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <initializer_list>
#include <vector>

#include "BancPage1.h"
#include "ecrans/Aide1.h"
#include "entry/Saisie2.h"
#include "kit/Panneau.h"

namespace {
using namespace Questions1;

// Clicks, types and pastes on the real page 1, then compares the record f, the ticks, the
// background colours and the messages with expected values. The fixture displays the record
// through VisuFib1 before each test body, and Vierge does so again between cases so that one
// question's answers don't leak into the next. The tables in Questions1 drive the loops over radio
// groups, yes/no pairs and St-Vincent rows, and a few tests repeat single cases by control name.
// repondeur collects the messages shown and modal the dialogs opened; a reply or callback must be
// queued before the click that needs it.
class Saisie1 : public BancPage1 {
 protected:
  Saisie1() {
    // Both flags get a known value before the first display, because some tests below switch
    // AfficheMsg off or check that it is on again.
    etat.AfficheMsg = true;
    etat.LitSaisie2 = true;
    page->VisuFib1();
  }
  // A fresh blank record on the page.
  void Vierge() {
    // f is the very record the page writes to, so this replaces the current record. The controls
    // still show the old answers until VisuFib1 runs, hence the order.
    f = Initial();
    page->VisuFib1();
  }
};

// ------------------------------------------------------------------ the form

TEST_F(Saisie1, WindowCaptionSizeAndColours) {
  EXPECT_EQ(page->windowTitle(), "VFIB1");
  EXPECT_EQ(page->size(), QSize(634, 454));
  EXPECT_EQ(Fond(page), Couleur::Navy);
  EXPECT_EQ(page->font().family(), "Arial");
  // The flags are masked with the hint, so the expectation holds when that bit is clear: the
  // window offers no minimize button, nor a maximize button on the next line.
  EXPECT_FALSE(page->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(page->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Saisie1, SideLabelsBandsAndHelpButtonsStandInTheirColumns) {
  // One section of the page from left to right. The x positions and the widths of the label and
  // help button are the same in all rows and are written into the expectations; the vertical
  // numbers and the band's width vary.
  struct Ligne {
    QLabel* cote;
    QPushButton* aide;
    Panneau* bande;
    int y, h;           // section
    int yb, wb, hb;     // band
    int ya, ha;         // help button
    const char* bulle;  // the band's hint
  };
  // Band and help button have their own y and height because they don't always match the
  // section's. The second row has a section at y 78, 50 high, with band and button at y 80, 49
  // high.
  const Ligne lignes[] = {
      {Trouve<QLabel>(page, "Panel1"), Trouve<QPushButton>(page, "BitBtn2"),
       Trouve<Panneau>(page, "Panel23"), 4, 69, 4, 17, 69, 4, 69, "Contrôle"},
      {Trouve<QLabel>(page, "Panel3"), Trouve<QPushButton>(page, "BitBtn3"),
       Trouve<Panneau>(page, "Panel22"), 78, 50, 80, 17, 49, 80, 49, "Contrôle"},
      {Trouve<QLabel>(page, "Panel6"), Trouve<QPushButton>(page, "BitBtn4"),
       Trouve<Panneau>(page, "Panel24"), 132, 33, 132, 17, 35, 133, 32, "Contrôle"},
      {Trouve<QLabel>(page, "Panel7"), Trouve<QPushButton>(page, "BitBtn5"),
       Trouve<Panneau>(page, "Panel25"), 170, 41, 170, 18, 41, 170, 41, ""},
      {Trouve<QLabel>(page, "Panel8"), Trouve<QPushButton>(page, "BitBtn6"),
       Trouve<Panneau>(page, "Panel26"), 216, 33, 216, 18, 34, 216, 33, ""},
      {Trouve<QLabel>(page, "Panel9"), Trouve<QPushButton>(page, "BitBtn7"),
       Trouve<Panneau>(page, "Panel27"), 254, 57, 255, 18, 55, 254, 57, ""},
      {Trouve<QLabel>(page, "Panel14"), Trouve<QPushButton>(page, "BitBtn8"),
       Trouve<Panneau>(page, "Panel28"), 316, 79, 316, 18, 79, 316, 79, ""},
      {Trouve<QLabel>(page, "Panel15"), Trouve<QPushButton>(page, "BitBtn9"),
       Trouve<Panneau>(page, "Panel29"), 400, 52, 400, 18, 51, 400, 52, ""},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.bande->objectName().toStdString());
    EXPECT_EQ(l.cote->geometry(), QRect(0, l.y, 59, l.h));
    EXPECT_EQ(Fond(l.cote),
              l.cote == Trouve<QLabel>(page, "Panel15") ? Couleur::Rouge : Couleur::Bleu);
    // The button is 25 wide from x 544, so its last pixel column is 568, which is also the band's
    // first. This one shared column is what the overlap test further down tolerates.
    EXPECT_EQ(l.aide->geometry(), QRect(544, l.ya, 25, l.ha));
    EXPECT_TRUE(l.aide->text().isEmpty());
    EXPECT_FALSE(l.aide->icon().isNull());
    EXPECT_EQ(l.bande->geometry(), QRect(568, l.yb, l.wb, l.hb));
    // An empty hint in the table means that the band must have no tooltip, so those rows check
    // something too.
    EXPECT_EQ(l.bande->toolTip(), QString::fromUtf8(l.bulle));
  }
  EXPECT_EQ(Trouve<Panneau>(page, "Panel23")->text(), "C");
  EXPECT_TRUE(Trouve<Panneau>(page, "Panel23")->font().bold());
  EXPECT_EQ(Trouve<Panneau>(page, "Panel23")->font().pixelSize(), 16);
}

TEST_F(Saisie1, BandsAreDesignedLightAqua) {
  // A page never shown a record.
  TFIB1 neuve(etat, ecrans);
  // The fixture's own page would not do here: its constructor has already run VisuFib1, which
  // leaves the bands Aqua, while the designed colour is AquaClair.
  for (Panneau* b : {Trouve<Panneau>(&neuve, "Panel23"), Trouve<Panneau>(&neuve, "Panel22"),
                     Trouve<Panneau>(&neuve, "Panel24"), Trouve<Panneau>(&neuve, "Panel25"),
                     Trouve<Panneau>(&neuve, "Panel26"), Trouve<Panneau>(&neuve, "Panel27"),
                     Trouve<Panneau>(&neuve, "Panel28"), Trouve<Panneau>(&neuve, "Panel29")})
    EXPECT_EQ(Fond(b), Couleur::AquaClair) << b->objectName().toStdString();
  // Two blanks, a slash, two blanks, a slash and four blanks: an empty date still has its ten
  // characters.
  EXPECT_EQ(neuve.TexteDate(), "  /  /    ");
}

TEST_F(Saisie1, QuestionPanelsHaveTheirColours) {
  const std::pair<QWidget*, QColor> panneaux[] = {
      {Trouve<QFrame>(page, "Panel2"), Couleur::AquaPale},
      {Trouve<QFrame>(page, "Panel30"), Couleur::AquaPale},
      {Trouve<QFrame>(page, "Panel5"), Couleur::Bleu},
      {Trouve<QFrame>(page, "Panel4"), Couleur::AquaPale},
      {Trouve<QGroupBox>(page, "RadioGroup2"), Couleur::AquaPale},
      {Trouve<QFrame>(page, "Panel10"), Couleur::AquaGrossesse},
      {Trouve<QFrame>(page, "Panel11"), Couleur::AquaPale},
      {Trouve<QFrame>(page, "Panel12"), Couleur::AquaPale},
      {Trouve<QFrame>(page, "Panel13"), Couleur::AquaPale},
      {Trouve<QFrame>(page, "Panel16"), Couleur::JaunePale},
      {Trouve<QFrame>(page, "Panel18"), Couleur::AquaClair},
      {Trouve<QFrame>(page, "Panel20"), Couleur::JaunePale},
      {Trouve<QFrame>(page, "Panel21"), Couleur::JaunePale},
      {Trouve<QFrame>(page, "Panel19"), Couleur::JaunePale},
      {Trouve<QFrame>(page, "Panel17"), Couleur::AquaPale},
  };
  for (const auto& [w, c] : panneaux) EXPECT_EQ(Fond(w), c) << w->objectName().toStdString();
  EXPECT_EQ(Trouve<QFrame>(page, "Panel5")->toolTip(), "Au moins une date");
  // These three boxes lie in Panel5, whose own background is Bleu, so their pale colour has to be
  // set on the boxes themselves.
  for (QLineEdit* b : {Trouve<QLineEdit>(page, "MaskEdit1"), Trouve<QLineEdit>(page, "Edit1"),
                       Trouve<QLineEdit>(page, "Edit2")})
    EXPECT_EQ(Fond(b), Couleur::AquaPale) << b->objectName().toStdString();
}

// Every answer control where the section tables place it, in the coordinates of
// the panel they name (the page for the reasons of care); sizes where given.
TEST_F(Saisie1, AnswerControlsStandWhereTheSectionTablesPlaceThem) {
  // x and y are relative to the panel in "dans". A width of 0, the default, means that the size is
  // not checked, for rows which give a position alone.
  struct Place {
    QWidget* w;
    QWidget* dans;
    int x, y, l = 0, h = 0;
  };
  // Not const, because the St-Vincent boxes are appended below from the Rangees table. The group
  // frames and their radio buttons are both measured from the same panel, as with RadioGroup3 at
  // 400,1 and RadioButton10 at 401,11.
  std::vector<Place> places = {
      // 1 base data
      {Trouve<QLineEdit>(page, "Edit12"), Trouve<QFrame>(page, "Panel2"), 10, 4, 39, 22},
      {Trouve<QLineEdit>(page, "Edit13"), Trouve<QFrame>(page, "Panel2"), 56, 4, 33, 22},
      {Trouve<QLineEdit>(page, "MaskEdit19"), Trouve<QFrame>(page, "Panel2"), 96, 4},
      {Trouve<QLineEdit>(page, "Edit3"), Trouve<QFrame>(page, "Panel2"), 180, 5, 20, 22},
      {Trouve<QLineEdit>(page, "Edit4"), Trouve<QFrame>(page, "Panel2"), 272, 6, 25, 22},
      {Trouve<QLineEdit>(page, "Edit5"), Trouve<QFrame>(page, "Panel2"), 320, 6, 33, 22},
      {Trouve<QGroupBox>(page, "RadioGroup3"), Trouve<QFrame>(page, "Panel2"), 400, 1, 75, 30},
      {Trouve<QRadioButton>(page, "RadioButton10"), Trouve<QFrame>(page, "Panel2"), 401, 11},
      {Trouve<QRadioButton>(page, "RadioButton11"), Trouve<QFrame>(page, "Panel2"), 440, 11},
      {Trouve<QRadioButton>(page, "RadioButton12"), Trouve<QFrame>(page, "Panel30"), 8, 16},
      {Trouve<QRadioButton>(page, "RadioButton13"), Trouve<QFrame>(page, "Panel30"), 72, 16},
      {Trouve<QRadioButton>(page, "RadioButton14"), Trouve<QFrame>(page, "Panel30"), 136, 16},
      {Trouve<QLineEdit>(page, "MaskEdit1"), Trouve<QFrame>(page, "Panel5"), 48, 6, 33, 22},
      {Trouve<QLineEdit>(page, "Edit1"), Trouve<QFrame>(page, "Panel5"), 144, 6},
      {Trouve<QLineEdit>(page, "Edit2"), Trouve<QFrame>(page, "Panel5"), 224, 6},
      // 2 kind of care and reason
      {Trouve<QGroupBox>(page, "RadioGroup1"), Trouve<QFrame>(page, "Panel4"), 0, 0, 95, 49},
      {Trouve<QRadioButton>(page, "RadioButton1"), Trouve<QFrame>(page, "Panel4"), 2, 8},
      {Trouve<QRadioButton>(page, "RadioButton2"), Trouve<QFrame>(page, "Panel4"), 2, 24},
      {Trouve<QRadioButton>(page, "RadioButton3"), page, 168, 88},
      {Trouve<QRadioButton>(page, "RadioButton4"), page, 264, 88},
      {Trouve<QRadioButton>(page, "RadioButton5"), page, 360, 88},
      {Trouve<QRadioButton>(page, "RadioButton6"), page, 456, 88},
      {Trouve<QRadioButton>(page, "RadioButton7"), page, 168, 104},
      {Trouve<QRadioButton>(page, "RadioButton8"), page, 264, 104},
      {Trouve<QRadioButton>(page, "RadioButton9"), page, 360, 104},
      // 3 pregnancies
      {Trouve<QLineEdit>(page, "Edit9"), Trouve<QFrame>(page, "Panel10"), 160, 8, 20, 22},
      {Trouve<QLineEdit>(page, "Edit8"), Trouve<QFrame>(page, "Panel10"), 224, 8, 20, 22},
      {Trouve<QLineEdit>(page, "Edit7"), Trouve<QFrame>(page, "Panel10"), 328, 8, 20, 22},
      {Trouve<QLineEdit>(page, "Edit6"), Trouve<QFrame>(page, "Panel10"), 440, 8, 20, 22},
      // 4 risk factors
      {Trouve<QCheckBox>(page, "CheckBox1"), Trouve<QFrame>(page, "Panel11"), 0, 8},
      {Trouve<QCheckBox>(page, "CheckBox2"), Trouve<QFrame>(page, "Panel11"), 190, 10},
      {Trouve<QCheckBox>(page, "CheckBox4"), Trouve<QFrame>(page, "Panel11"), 224, 10},
      {Trouve<QCheckBox>(page, "CheckBox3"), Trouve<QFrame>(page, "Panel11"), 190, 24},
      {Trouve<QCheckBox>(page, "CheckBox5"), Trouve<QFrame>(page, "Panel11"), 224, 24},
      {Trouve<QLineEdit>(page, "Edit10"), Trouve<QFrame>(page, "Panel11"), 304, 4},
      {Trouve<QLineEdit>(page, "Edit11"), Trouve<QFrame>(page, "Panel11"), 304, 24},
      // 5 self-monitoring
      {Trouve<QGroupBox>(page, "RadioGroup5"), Trouve<QFrame>(page, "Panel12"), 8, -2, 90, 30},
      {Trouve<QRadioButton>(page, "RadioButton15"), Trouve<QFrame>(page, "Panel12"), 16, 6},
      {Trouve<QRadioButton>(page, "RadioButton16"), Trouve<QFrame>(page, "Panel12"), 56, 6},
      {Trouve<QLineEdit>(page, "MaskEdit2"), Trouve<QFrame>(page, "Panel12"), 168, 8, 33, 22},
      {Trouve<QLineEdit>(page, "MaskEdit3"), Trouve<QFrame>(page, "Panel12"), 384, 8, 33, 22},
      // 6 education
      {Trouve<QCheckBox>(page, "CheckBox6"), Trouve<QFrame>(page, "Panel13"), 96, 12},
      {Trouve<QCheckBox>(page, "CheckBox8"), Trouve<QFrame>(page, "Panel13"), 136, 12},
      {Trouve<QCheckBox>(page, "CheckBox7"), Trouve<QFrame>(page, "Panel13"), 96, 24},
      {Trouve<QCheckBox>(page, "CheckBox9"), Trouve<QFrame>(page, "Panel13"), 136, 24},
      {Trouve<QCheckBox>(page, "CheckBox10"), Trouve<QFrame>(page, "Panel13"), 248, 12},
      {Trouve<QCheckBox>(page, "CheckBox11"), Trouve<QFrame>(page, "Panel13"), 288, 12},
      {Trouve<QCheckBox>(page, "CheckBox12"), Trouve<QFrame>(page, "Panel13"), 248, 24},
      {Trouve<QCheckBox>(page, "CheckBox13"), Trouve<QFrame>(page, "Panel13"), 288, 24},
      {Trouve<QCheckBox>(page, "CheckBox14"), Trouve<QFrame>(page, "Panel13"), 400, 12},
      {Trouve<QCheckBox>(page, "CheckBox16"), Trouve<QFrame>(page, "Panel13"), 440, 12},
      {Trouve<QCheckBox>(page, "CheckBox15"), Trouve<QFrame>(page, "Panel13"), 400, 24},
      {Trouve<QCheckBox>(page, "CheckBox17"), Trouve<QFrame>(page, "Panel13"), 440, 24},
      {Trouve<QCheckBox>(page, "CheckBox18"), Trouve<QFrame>(page, "Panel13"), 248, 40},
      {Trouve<QCheckBox>(page, "CheckBox19"), Trouve<QFrame>(page, "Panel13"), 288, 40},
      // 7 measurements
      {Trouve<QLineEdit>(page, "MaskEdit7"), Trouve<QFrame>(page, "Panel16"), 46, 4, 30, 18},
      {Trouve<QLineEdit>(page, "MaskEdit6"), Trouve<QFrame>(page, "Panel16"), 46, 22, 30, 18},
      {Trouve<QLineEdit>(page, "MaskEdit5"), Trouve<QFrame>(page, "Panel16"), 46, 40, 30, 18},
      {Trouve<QLineEdit>(page, "MaskEdit4"), Trouve<QFrame>(page, "Panel16"), 46, 58, 30, 18},
      {Trouve<QLineEdit>(page, "MaskEdit8"), Trouve<QFrame>(page, "Panel18"), 96, 4, 30, 16},
      {Trouve<QLineEdit>(page, "MaskEdit9"), Trouve<QFrame>(page, "Panel18"), 144, 4, 30, 16},
      {Trouve<QLineEdit>(page, "MaskEdit13"), Trouve<QFrame>(page, "Panel20"), 43, 0, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit14"), Trouve<QFrame>(page, "Panel20"), 43, 18, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit15"), Trouve<QFrame>(page, "Panel20"), 43, 37, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit16"), Trouve<QFrame>(page, "Panel21"), 51, 0, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit17"), Trouve<QFrame>(page, "Panel21"), 51, 18, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit18"), Trouve<QFrame>(page, "Panel21"), 51, 37, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit11"), Trouve<QFrame>(page, "Panel19"), 64, 4, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit12"), Trouve<QFrame>(page, "Panel19"), 64, 22, 40, 18},
      {Trouve<QLineEdit>(page, "MaskEdit10"), Trouve<QFrame>(page, "Panel19"), 64, 40, 40, 18},
      {Trouve<QCheckBox>(page, "CheckBox20"), Trouve<QFrame>(page, "Panel19"), 48, 58},
      {Trouve<QCheckBox>(page, "CheckBox21"), Trouve<QFrame>(page, "Panel19"), 88, 58},
  };
  // 8 St-Vincent: two blocks of three columns, three rows.
  for (const Rangee& r : Rangees) {
    // The index comes from the element's address, which works because r refers into the vector's
    // contiguous storage. Looping over copies would make this subtraction meaningless.
    const int i = static_cast<int>(&r - Rangees.data());
    // Rows 0 to 2 fill the left block and 3 to 5 the right one, 13 pixels apart. AmputSup has
    // index 4, so x0 is 264 and y is 11 + 13 * 1 = 24; its "old" box is then expected at x 264 +
    // 128 = 392.
    const int x0 = i < 3 ? 0 : 264, y = 11 + 13 * (i % 3);
    const std::pair<Coche, int> colonnes[] = {{r.recent, 72}, {r.ancien, 128}, {r.non, 176}};
    for (const auto& [c, x] : colonnes)
      places.push_back({Trouve(page, c), Trouve<QFrame>(page, "Panel17"), x0 + x, y});
  }
  for (const Place& p : places) {
    SCOPED_TRACE(p.w->objectName().toStdString());
    // mapTo adds up the offsets of every widget in between, so the position is right even when the
    // control is not a direct child. Qt requires the second widget to be an ancestor of the first.
    const QPoint o = p.w->mapTo(p.dans, QPoint(0, 0));
    EXPECT_EQ(o.x(), p.x);
    EXPECT_EQ(o.y(), p.y);
    if (p.l) {
      EXPECT_EQ(p.w->width(), p.l);
      EXPECT_EQ(p.w->height(), p.h);
    }
  }
}

TEST_F(Saisie1, RedLabelsAreExactlyTheEssentialQuestions) {
  // "Oui < 12 mois" is listed twice on purpose: two labels carry that text and both must be red.
  const QStringList rouges = {"Sexe",         "An",          "achevée dans les", "12 derniers mois",
                              "Poids",        "Taille",      "TA Syst / diast",  "HbA1C",
                              "Microalb.",    "Cholestérol", "Triglycérides",    "Oui < 12 mois",
                              "Oui < 12 mois"};
  QStringList vus;
  for (QLabel* l : DePage1<QLabel>()) {
    if (l->objectName().startsWith("Panel")) continue;  // side labels and bands
    // The ink decides the branch. Red labels are collected for the list comparison, labels on the
    // blue Panel5 must be white to stand out, and the remaining ones must be blue.
    const QColor encre = l->palette().color(QPalette::WindowText);
    if (encre == Couleur::Rouge) vus << l->text();
    else if (l->parentWidget() == Trouve<QFrame>(page, "Panel5"))
      EXPECT_EQ(encre, Couleur::Blanc) << l->text().toStdString();
    else EXPECT_EQ(encre, Couleur::Bleu) << l->text().toStdString();
  }
  // findChildren returns labels in the order of the widget tree, not in that of the list above.
  // Sorting both sides removes the order but keeps duplicates, so a missing or an extra red label
  // still fails.
  vus.sort();
  QStringList attendus = rouges;
  attendus.sort();
  EXPECT_EQ(vus, attendus);
  // This heading is a group box title, not a QLabel, so the loop above can't see it and it is
  // checked apart.
  EXPECT_EQ(Trouve<QGroupBox>(page, "RadioGroup4")->title(), "Type de diabète");
  EXPECT_EQ(Trouve<QGroupBox>(page, "RadioGroup4")->palette().color(QPalette::WindowText),
            Couleur::Rouge);
  for (QLabel* l : DePage1<QLabel>())
    if (l->text() == "Sexe" || l->text() == "An") {
      EXPECT_EQ(l->toolTip(), "Saisie obligatoire");
    }
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit5")->toolTip(), "Saisie obligatoire");
}

TEST_F(Saisie1, TextBoxesHaveTheirLimits) {
  const std::pair<QLineEdit*, int> limites[] = {
      {Trouve<QLineEdit>(page, "Edit4"), 2},     {Trouve<QLineEdit>(page, "Edit5"), 4},
      {Trouve<QLineEdit>(page, "MaskEdit1"), 4}, {Trouve<QLineEdit>(page, "Edit1"), 4},
      {Trouve<QLineEdit>(page, "Edit2"), 4},     {Trouve<QLineEdit>(page, "Edit9"), 1},
      {Trouve<QLineEdit>(page, "Edit8"), 1},     {Trouve<QLineEdit>(page, "Edit7"), 1},
      {Trouve<QLineEdit>(page, "Edit6"), 1},     {Trouve<QLineEdit>(page, "Edit10"), 2},
      {Trouve<QLineEdit>(page, "Edit11"), 4},    {Trouve<QLineEdit>(page, "MaskEdit2"), 2},
      {Trouve<QLineEdit>(page, "MaskEdit3"), 2},
  };
  // Five digits are more than the largest limit in the table, 4, so the length that remains is the
  // limit itself. A box limited to 2 keeps "12".
  for (const auto& [b, n] : limites) {
    b->clear();
    b->setFocus();
    QTest::keyClicks(b, "12345");
    EXPECT_EQ(b->text().size(), n) << b->objectName().toStdString();
  }
  // Measurement boxes take any length.
  for (QLineEdit* b :
       {Trouve<QLineEdit>(page, "MaskEdit7"), Trouve<QLineEdit>(page, "MaskEdit13"),
        Trouve<QLineEdit>(page, "MaskEdit18"), Trouve<QLineEdit>(page, "MaskEdit10")}) {
    // The 13 characters must all survive, decimal point included, which shows that neither a
    // length limit nor a digits-only rule applies to these boxes.
    b->clear();
    QTest::keyClicks(b, "123456789.123");
    EXPECT_EQ(b->text(), "123456789.123");
  }
  EXPECT_TRUE(Trouve<QLineEdit>(page, "Edit12")->isReadOnly());
  EXPECT_TRUE(Trouve<QLineEdit>(page, "Edit13")->isReadOnly());
}

TEST_F(Saisie1, InitialIsOneUpperCaseLetter) {
  Trouve<QLineEdit>(page, "Edit3")->clear();
  // The "d" is turned into a capital and fills the box, so the "x" finds no room and is dropped.
  QTest::keyClicks(Trouve<QLineEdit>(page, "Edit3"), "dx");
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit3")->text(), "D");
  Trouve<QLineEdit>(page, "Edit3")->clear();
  // A letter outside A-Z is refused: the field holds one of the 26.
  QTest::sendKeyEvent(QTest::Click, Trouve<QLineEdit>(page, "Edit3"), Qt::Key_Eacute,
                      QStringLiteral("é"), Qt::NoModifier);
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit3")->text(), "");
}

// What is typed or pasted into the date and initial boxes reaches the record only
// as characters its fields hold: ASCII digits in the date, one letter A-Z.
TEST_F(Saisie1, DateAndInitialBoxesRefuseWhatTheirFieldsCannotHold) {
  // Pastes as a user would, with Ctrl+V through the box's own key handling. It replaces the
  // clipboard's content and, if text is selected, the selection.
  auto colle = [](QLineEdit* b, const QString& t) {
    QApplication::clipboard()->setText(t);
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
  };
  // Sends one key press that carries the text itself, for characters which have no key code of
  // their own. The text is read as UTF-8.
  auto touche = [](QLineEdit* b, const char* t) {
    QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, QString::fromUtf8(t), Qt::NoModifier);
  };
  auto* date = page->findChild<QLineEdit*>("MaskEdit19");
  auto* initiale = page->findChild<QLineEdit*>("Edit3");
  date->clear();
  // The separators stay in a cleared date box, so the cursor must be put back in front for typing
  // to begin with the day.
  date->setCursorPosition(0);
  touche(date, "\xef\xbc\x91");  // fullwidth 1
  touche(date, "\xd9\xa3");      // Arabic-Indic 3
  // The two digits refused before this must not have moved the cursor either: "05" still lands in
  // the day and gives "05/  /    ".
  QTest::keyClicks(date, "05");
  EXPECT_EQ(page->TexteDate(), "05/  /    ");
  // With everything selected, the paste replaces the whole date. Its first two digits are refused
  // and leave blanks, while "/03/2026" keeps its place and is not shifted to the left.
  date->selectAll();
  colle(date, QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92/03/2026"));
  EXPECT_EQ(page->TexteDate(), "  /03/2026");

  // Text entered, then what the box must show, empty when nothing is acceptable. The last case
  // mixes both: the tab is dropped and the "z" after it is still taken, as "Z".
  const struct {
    const char* entre;
    const char* montre;
  } initiales[] = {{"\t", ""},   {"\xc3\x9f", ""}, {"\xc4\x80", ""},
                   {"\x01", ""}, {"q", "Q"},       {"\tz", "Z"}};
  // Each text is tried twice, pasted whole and typed one character at a time, since the two reach
  // the box by different routes. The box is cleared in between so that a kept letter can't hide a
  // refused one.
  for (const auto& c : initiales) {
    initiale->clear();
    colle(initiale, QString::fromUtf8(c.entre));
    EXPECT_EQ(initiale->text(), QString::fromUtf8(c.montre)) << "pasted " << c.entre;
    initiale->clear();
    for (QChar k : QString::fromUtf8(c.entre)) touche(initiale, QString(k).toUtf8().constData());
    EXPECT_EQ(initiale->text(), QString::fromUtf8(c.montre)) << "typed " << c.entre;
  }
  // The check stores the initial only when the box holds one.
  f.InitNom = 'M';
  // The 'M' was written to the record and not to the box. If the check copied an empty box, the
  // letter would be lost, and the next expectation would show it.
  initiale->clear();
  colle(initiale, QStringLiteral("\t"));
  page->Panel23Click();
  EXPECT_EQ(f.InitNom, 'M');
  colle(initiale, QStringLiteral("w"));
  // Here the box holds a letter, already capitalized on entry, so the same check now replaces 'M'
  // by 'W'.
  page->Panel23Click();
  EXPECT_EQ(f.InitNom, 'W');

  // Every text box of both pages refuses control characters and characters
  // outside Windows-1252.
  for (QLineEdit* b :
       {page->findChild<QLineEdit*>("Edit5"), page->findChild<QLineEdit*>("MaskEdit7"),
        ecrans.FIB2->findChild<QLineEdit*>("Edit9")}) {
    b->clear();
    // The literal is cut in two because a hexadecimal escape takes in every hex digit that
    // follows: without the break the last 9 would become part of the escape. With the tab and the
    // three-byte character refused, "1", "9" and "9" remain.
    colle(b, QString::fromUtf8("1\t9\xef\xbc\x99"
                               "9"));
    EXPECT_EQ(b->text(), "199") << b->objectName().toStdString();
  }
}

TEST_F(Saisie1, DateBoxKeepsTenCharactersWithSpacesWhereNothingIsTyped) {
  QLineEdit* d = Trouve<QLineEdit>(page, "MaskEdit19");
  d->clear();
  EXPECT_EQ(page->TexteDate(), "  /  /    ");
  d->setCursorPosition(0);
  // Typing runs on over the separators: "20" fills the day, "12" the month, and the cursor is then
  // ready for the year, which the next keys complete.
  QTest::keyClicks(d, "2012");
  EXPECT_EQ(page->TexteDate(), "20/12/    ");
  QTest::keyClicks(d, "2026");
  EXPECT_EQ(page->TexteDate(), "20/12/2026");
  d->setCursorPosition(0);
  // The cursor stands on the first digit, so an accepted letter would overwrite the "20" and be
  // seen at once.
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
  const std::vector<std::pair<QString, QString>> voulus = {{"Panel2", "Panel30"},
                                                           {"Panel2", "Panel5"},
                                                           {"Panel30", "Panel5"},
                                                           {"Panel4", "RadioGroup2"}};
  // The pair is compared both ways round because the loops below meet two widgets in the order of
  // the parent's children, which need not be the order in the list.
  auto voulu = [&](QWidget* a, QWidget* b) {
    for (const auto& [x, y] : voulus)
      if ((a->objectName() == x && b->objectName() == y) ||
          (a->objectName() == y && b->objectName() == x))
        return true;
    return false;
  };
  // DePage1 leaves out controls of other windows, and the page is not its own descendant, so it is
  // added by hand. Without it, the panels and the buttons placed directly on the page would go
  // unchecked.
  QList<QWidget*> parents = DePage1<QWidget>();
  parents << page;
  for (QWidget* parent : parents) {
    QList<QWidget*> enfants;
    // Direct children alone are taken, since geometry() is relative to the parent and siblings can
    // then be compared. Child windows, nameless widgets and Qt's internal "qt_" helpers are not
    // part of the design.
    for (QObject* o : parent->children())
      if (auto* w = qobject_cast<QWidget*>(o);
          w && !w->isWindow() && w->objectName().size() > 0 && !w->objectName().startsWith("qt_"))
        enfants << w;
    for (QWidget* w : enfants) {
      // Column heads and the self-monitoring frame start just above their panel's edge.
      const QRect g = w->geometry().adjusted(0, 2, 0, 0);
      EXPECT_TRUE(parent->rect().contains(g))
          << w->objectName().toStdString() << " leaves " << parent->objectName().toStdString();
    }
    for (int i = 0; i < enfants.size(); ++i)
      for (int j = i + 1; j < enfants.size(); ++j) {
        // A shared edge of one pixel (panels against the help column) is allowed.
        const QRect a = enfants[i]->geometry().adjusted(0, 0, -1, -1);
        // Both rectangles lose their last row and column before the test. A help button covering
        // columns 544 to 568 shrinks to 567 and no longer meets the band that starts at 568, while
        // an overlap of two pixels is still reported.
        const QRect b = enfants[j]->geometry().adjusted(0, 0, -1, -1);
        if (voulu(enfants[i], enfants[j])) continue;
        EXPECT_FALSE(a.intersects(b)) << enfants[i]->objectName().toStdString() << " covers "
                                      << enfants[j]->objectName().toStdString();
      }
  }
  for (QLabel* l : DePage1<QLabel>()) {
    // The width of a plain line says nothing about text that Qt wraps or lays out as rich text, so
    // such labels are skipped.
    if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) || l->wordWrap())
      continue;
    for (const QString& ligne : l->text().split('\n'))
      EXPECT_LE(l->fontMetrics().horizontalAdvance(ligne), l->contentsRect().width())
          << l->objectName().toStdString() << " " << ligne.toStdString();
    // Each line break costs a full line height, and the last line is counted by its ascent alone.
    // A label of two lines needs height + ascent, with one pixel of tolerance.
    EXPECT_LE(l->fontMetrics().height() * l->text().count('\n') + l->fontMetrics().ascent(),
              l->contentsRect().height() + 1)
        << l->objectName().toStdString();
  }
  for (QAbstractButton* b : DePage1<QAbstractButton>()) {
    // Push buttons are measured after this loop, since they have no indicator in front of their
    // caption.
    if (b->text().isEmpty() || qobject_cast<QPushButton*>(b)) continue;
    // The caption starts after the indicator and must end inside the control.
    QStyleOptionButton opt;
    // The style needs the button's real state, font and size to tell where the caption begins, so
    // the option is filled from the widget before the rectangle is asked for.
    opt.initFrom(b);
    opt.text = b->text();
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const QRect texte = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    const int largeur = b->fontMetrics().horizontalAdvance(b->text());
    // In a right-to-left control the caption ends at the right edge of its area and grows to the
    // left, so its start must not fall below 0. The + 1 is there because QRect::right() is the
    // last pixel inside, not the one after it.
    if (b->layoutDirection() == Qt::RightToLeft) EXPECT_GE(texte.right() + 1 - largeur, 0);
    else EXPECT_LE(texte.left() + largeur, b->width()) << b->objectName().toStdString();
  }
  // A push button must keep at least 2 pixels of its width free beside the caption.
  for (QPushButton* b : DePage1<QPushButton>())
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2)
        << b->objectName().toStdString();
}

// ------------------------------------------------------------------ family 1

TEST_F(Saisie1, RadioButtonsStoreTheirCodeAndCannotGoBackToUnanswered) {
  for (const Groupe& g : Groupes) {
    SCOPED_TRACE(g.nom);
    Vierge();
    // Every button in turn, then backwards, then each one twice.
    std::vector<size_t> ordre;
    for (size_t i = 0; i < g.boutons.size(); ++i) ordre.push_back(i);
    // The index is unsigned, so it is tested before being lowered and the loop still reaches 0.
    // With two buttons the whole order is 0, 1, 1, 1, 0, 0: up, then down with each button
    // repeated.
    for (size_t i = g.boutons.size(); i-- > 0;) ordre.push_back(i), ordre.push_back(i);
    for (size_t k : ordre) {
      Trouve(page, g.boutons[k])->click();
      // Codes start at 1 and follow the order of the buttons, so button k stores k + 1. A second
      // click on the chosen button must change nothing, unlike a check box, which goes back to
      // 255.
      EXPECT_EQ(f.*g.champ, k + 1);
      for (size_t i = 0; i < g.boutons.size(); ++i)
        EXPECT_EQ(Trouve(page, g.boutons[i])->isChecked(), i == k)
            << Trouve(page, g.boutons[i])->objectName().toStdString();
    }
  }
}

TEST_F(Saisie1, RadioColours) {
  for (const Groupe& g : Groupes) {
    SCOPED_TRACE(g.nom);
    Vierge();
    // The page is not reset between buttons, so each click must also turn the button chosen before
    // it back to the pale colour.
    for (size_t k = 0; k < g.boutons.size(); ++k) {
      Trouve(page, g.boutons[k])->click();
      for (size_t i = 0; i < g.boutons.size(); ++i)
        EXPECT_EQ(Fond(Trouve(page, g.boutons[i])), i == k ? Couleur::Aqua : Couleur::AquaPale)
            << Trouve(page, g.boutons[i])->objectName().toStdString();
    }
  }
}

TEST_F(Saisie1, RadioButtonsRunTheirChecksSilentlyFirst) {
  struct Ligne {
    Radio bouton;
    std::vector<NomDe<Panneau>> recolores;  // the bands of the checks run
  };
  // Bands missing from a row must stay as they were, so the table also tells which checks a button
  // must not run. RadioButton16 differs from RadioButton15 in leaving Panel23 alone.
  const Ligne lignes[] = {
      {"RadioButton1", {"Panel23"}},
      {"RadioButton2", {"Panel23"}},
      {"RadioButton3", {}},
      {"RadioButton9", {}},
      {"RadioButton10", {}},
      {"RadioButton11", {}},
      {"RadioButton12", {}},
      {"RadioButton14", {}},
      {"RadioButton15", {"Panel23", "Panel22", "Panel24", "Panel25"}},
      {"RadioButton16", {"Panel22", "Panel24", "Panel25"}},
  };
  const std::vector<NomDe<Panneau>> bandes = {"Panel23", "Panel22", "Panel24", "Panel25",
                                              "Panel26", "Panel27", "Panel28", "Panel29"};
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(Trouve(page, l.bouton)->objectName().toStdString());
    // Showing the blank record puts the bands back to Aqua, which is how the loop below can tell a
    // band whose check ran from one left alone.
    Vierge();
    repondeur.Efface();
    etat.AfficheMsg = false;  // on again afterwards, whatever it was
    Trouve(page, l.bouton)->click();
    for (NomDe<Panneau> b : bandes) {
      const bool recolore =
          std::find(l.recolores.begin(), l.recolores.end(), b) != l.recolores.end();
      // A check's verdict doesn't matter here, only whether it ran: whatever colour it paints, it
      // is not Aqua. Comparing two booleans catches a missing check as well as an unexpected one.
      EXPECT_EQ(Fond(Trouve(page, b)) != Couleur::Aqua, recolore)
          << Trouve(page, b)->objectName().toStdString();
    }
    EXPECT_TRUE(repondeur.Vues().empty());
    // The flag was set to false before the click, so true can come only from the checks the button
    // ran. Buttons without checks are not held to it.
    if (!l.recolores.empty()) {
      EXPECT_TRUE(etat.AfficheMsg);
    }
  }
}

TEST_F(Saisie1, AFailingCheckLeavesTheQuestionAsTheRecordHasIt) {
  // RadioButton1 runs the base data check first, and that check has to convert this box. The
  // conversion fails, so the answer must not be stored.
  Trouve<QLineEdit>(page, "Edit4")->setText("x");  // the month of birth is not a whole number
  Trouve<QRadioButton>(page, "RadioButton1")->click();
  ASSERT_EQ(repondeur.Vues().size(), 1u);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Erreur);
  EXPECT_EQ(f.ModeSoin, 255);
  // Qt ticks a radio button before it reports the click, so the page has to take the tick and the
  // colour back for the button to agree with the record, still at 255.
  EXPECT_FALSE(Trouve<QRadioButton>(page, "RadioButton1")->isChecked());
  EXPECT_EQ(Fond(Trouve<QRadioButton>(page, "RadioButton1")), Couleur::AquaPale);
  EXPECT_TRUE(etat.AfficheMsg);
}

TEST_F(Saisie1, MaleDisablesThePregnancyPanelAndTheCountsStay) {
  Trouve<QLineEdit>(page, "Edit9")->setText("1");
  Trouve<QLineEdit>(page, "Edit6")->setText("2");
  page->show();
  // The panel is photographed while enabled, because isEnabled() alone would not show whether the
  // user can see a difference.
  const QImage actif = Trouve<QFrame>(page, "Panel10")->grab().toImage();
  Trouve<QRadioButton>(page, "RadioButton10")->click();  // "M"
  EXPECT_FALSE(Trouve<QFrame>(page, "Panel10")->isEnabled());
  EXPECT_NE(Trouve<QFrame>(page, "Panel10")->grab().toImage(),
            actif);  // the disabled panel looks it
  // The box was not disabled by itself: in Qt a widget counts as disabled when its parent is.
  // Enabling the panel brings all its boxes back with their texts, as the second half checks.
  EXPECT_FALSE(Trouve<QLineEdit>(page, "Edit9")->isEnabled());
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit9")->text(), "1");
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit6")->text(), "2");
  Trouve<QRadioButton>(page, "RadioButton11")->click();  // "F"
  EXPECT_TRUE(Trouve<QFrame>(page, "Panel10")->isEnabled());
  EXPECT_TRUE(Trouve<QLineEdit>(page, "Edit9")->isEnabled());
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit9")->text(), "1");
}

// ------------------------------------------------------------------ family 2

TEST_F(Saisie1, SingleBoxCodesAndColours) {
  // Three clicks on the same box: ticked stores 1, unticked stores 255 and not 0, and ticking it
  // again gives 1 once more.
  const std::pair<int, QColor> attendus[] = {
      {1, Couleur::Aqua}, {255, Couleur::AquaPale}, {1, Couleur::Aqua}};
  for (const auto& [code, couleur] : attendus) {
    Trouve<QCheckBox>(page, "CheckBox1")->click();
    EXPECT_EQ(f.DiabFamille, code);
    EXPECT_EQ(Trouve<QCheckBox>(page, "CheckBox1")->isChecked(), code == 1);
    EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox1")), couleur);
  }
}

// ------------------------------------------------------------------ family 3

// Which box is clicked, then the field and ticks expected.
struct Pas {
  // True for a click on "oui", false for one on "non".
  bool oui;
  int code;
  bool ouiCoche, nonCoche;
};
// The steps form one sequence on one page, so each starts from the ticks the step before left;
// moving or removing one changes what the following ones should give. Between them they cover
// every change from one of the three states by either box.
const Pas PasPaire[] = {
    {true, 1, true, false},      // "oui"
    {false, 2, false, true},     // "non" while "oui" is ticked: only "non" stays
    {false, 255, false, false},  // "non" again: unanswered
    {false, 2, false, true},    {true, 1, true, false},  // "oui" while "non" is ticked
    {true, 255, false, false},
};

// Ticks, field and colours (the answer not chosen in its panel's pale colour).
TEST_F(Saisie1, PairsTickOneBoxAndClearTheOther) {
  for (const Paire& p : Paires) {
    SCOPED_TRACE(p.nom);
    Vierge();
    for (const Pas& s : PasPaire) {
      Trouve(page, (s.oui ? p.oui : p.non))->click();
      EXPECT_EQ(f.*p.champ, s.code);
      EXPECT_EQ(Trouve(page, p.oui)->isChecked(), s.ouiCoche);
      EXPECT_EQ(Trouve(page, p.non)->isChecked(), s.nonCoche);
      // The pale colour comes from the pair's own row, since AJeun goes back to pale yellow where
      // the other pairs go back to pale aqua.
      EXPECT_EQ(Fond(Trouve(page, p.oui)), s.ouiCoche ? Couleur::Aqua : p.pale);
      EXPECT_EQ(Fond(Trouve(page, p.non)), s.nonCoche ? Couleur::Aqua : p.pale);
    }
  }
}

TEST_F(Saisie1, TabacNonWhileOuiIsTicked) {
  Trouve<QCheckBox>(page, "CheckBox2")->click();
  Trouve<QCheckBox>(page, "CheckBox4")->click();
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox2")->isChecked());
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox4")->isChecked());
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox2")), Couleur::AquaPale);
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox4")), Couleur::Aqua);
  EXPECT_EQ(f.Tabac, 2);
  // The second click on the ticked "non" brings the question back to unanswered, 255, and not to
  // "oui".
  Trouve<QCheckBox>(page, "CheckBox4")->click();
  EXPECT_EQ(f.Tabac, 255);
}

TEST_F(Saisie1, AJeunSwitchesBetweenAquaAndPaleYellowOnly) {
  // CheckBox21 and CheckBox20 each come twice in a row on purpose. The field goes through 1, 2,
  // 255, 1 and 255, so both boxes are chosen, released and, for CheckBox20, replaced by the other.
  for (QCheckBox* b : {Trouve<QCheckBox>(page, "CheckBox20"), Trouve<QCheckBox>(page, "CheckBox21"),
                       Trouve<QCheckBox>(page, "CheckBox21"), Trouve<QCheckBox>(page, "CheckBox20"),
                       Trouve<QCheckBox>(page, "CheckBox20")}) {
    b->click();
    for (QCheckBox* c :
         {Trouve<QCheckBox>(page, "CheckBox20"), Trouve<QCheckBox>(page, "CheckBox21")}) {
      // The pale aqua used by the other pairs is refused here, whichever of the two boxes was
      // clicked.
      EXPECT_TRUE(Fond(c) == Couleur::Aqua || Fond(c) == Couleur::JaunePale)
          << Fond(c).name().toStdString();
      EXPECT_EQ(Fond(c) == Couleur::Aqua, c->isChecked());
    }
  }
}

// ------------------------------------------------------------------ families 4 and 5

// The box clicked (0 recent, 1 old, 2 "non"), then the field and the three ticks.
struct PasRangee {
  int boite;
  int code;
  bool r, o, n;
};
// In these rows the three boxes exclude each other, so the code is that of the single ticked box,
// 1, 2 or 4, or 255 when the ticked box is clicked again.
const std::vector<PasRangee> PasExclusif = {
    {0, 1, true, false, false},    {1, 2, false, true, false},  // old while recent is ticked
    {2, 4, false, false, true},    {0, 1, true, false, false},    {0, 255, false, false, false},
    {1, 2, false, true, false},    {1, 255, false, false, false}, {2, 4, false, false, true},
    {2, 255, false, false, false},
};
// Recent and old add up: 1 and 2 ticked together give 3, and clicking old again leaves 1. "Non"
// stands alone with 4, and is dropped as soon as one of the others is chosen.
const std::vector<PasRangee> PasCombinable = {
    {0, 1, true, false, false},    {1, 3, true, true, false},  // old too: both
    {2, 4, false, false, true},                                // "non" clears both
    {2, 255, false, false, false}, {1, 2, false, true, false},
    {0, 3, true, true, false},     {1, 1, true, false, false},  // old off again
    {0, 255, false, false, false}, {2, 4, false, false, true},
    {0, 1, true, false, false},  // recent clears "non"
};

// Families 4 and 5, click by click: the field, the ticks and the colours.
TEST_F(Saisie1, StVincentRowsFollowTheirFamily) {
  for (const Rangee& r : Rangees) {
    SCOPED_TRACE(r.nom);
    Vierge();
    const Coche boites[] = {r.recent, r.ancien, r.non};
    // The row itself says which sequence applies. The same first two clicks, recent then old, end
    // in 2 with the exclusive steps and in 3 with the combinable ones.
    const std::vector<PasRangee>& pas = r.combinable ? PasCombinable : PasExclusif;
    for (size_t i = 0; i < pas.size(); ++i) {
      const PasRangee& s = pas[i];
      SCOPED_TRACE(i);
      Trouve(page, boites[s.boite])->click();
      EXPECT_EQ(f.*r.champ, s.code);
      const bool coches[] = {s.r, s.o, s.n};
      // All three boxes are looked at after each click, because a click may have to clear boxes
      // other than its own.
      for (int k = 0; k < 3; ++k) {
        QCheckBox* b = Trouve(page, boites[k]);
        EXPECT_EQ(b->isChecked(), coches[k]) << k;
        EXPECT_EQ(Fond(b), coches[k] ? Couleur::Aqua : Couleur::AquaPale) << k;
      }
    }
  }
}

TEST_F(Saisie1, InfarctusAndCecite) {
  Trouve<QCheckBox>(page, "CheckBox23")->click();
  EXPECT_EQ(f.Infarctus, 1);
  Trouve<QCheckBox>(page, "CheckBox26")->click();
  // Infarctus is a combinable row, so old joins recent: 1 + 2 = 3, and both boxes stay Aqua.
  EXPECT_EQ(f.Infarctus, 3);
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox23")), Couleur::Aqua);
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox26")), Couleur::Aqua);
  Trouve<QCheckBox>(page, "CheckBox29")->click();
  EXPECT_EQ(f.Infarctus, 4);
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox23")->isChecked());
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox26")->isChecked());
  Trouve<QCheckBox>(page, "CheckBox29")->click();
  EXPECT_EQ(f.Infarctus, 255);

  Trouve<QCheckBox>(page, "CheckBox22")->click();
  Trouve<QCheckBox>(page, "CheckBox25")->click();
  // Cecite is not combinable: the same two clicks leave 2, and the recent box loses its tick.
  EXPECT_EQ(f.Cecite, 2);
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox22")->isChecked());
}

// A click changes only its own question.
TEST_F(Saisie1, AClickTouchesNoOtherField) {
  // A copy, since f itself changes with the clicks. The expected record is built from it one field
  // at a time and compared as a whole, so a stray write to some other field would show.
  const FibRec avant = f;
  Trouve<QCheckBox>(page, "CheckBox26")->click();
  FibRec attendu = avant;
  attendu.Infarctus = 2;
  EXPECT_TRUE(f == attendu);
  Trouve<QCheckBox>(page, "CheckBox21")->click();
  attendu.AJeun = 2;
  EXPECT_TRUE(f == attendu);
}

// ------------------------------------------------------------------ silent changes

TEST_F(Saisie1, ChangesMadeByTheProgramRunNoReaction) {
  const FibRec avant = f;
  // setChecked changes the tick without the clicked signal that a user's click or click() sends. A
  // reaction tied to the tick's change instead would alter the record here.
  for (QCheckBox* b : DePage1<QCheckBox>()) b->setChecked(true);
  Trouve<QRadioButton>(page, "RadioButton2")->setChecked(true);
  Trouve<QRadioButton>(page, "RadioButton10")->setChecked(true);
  EXPECT_TRUE(f == avant);
  // RadioButton10 is the "M" that disables this panel when clicked. Ticked by the program, it must
  // leave the panel enabled.
  EXPECT_TRUE(Trouve<QFrame>(page, "Panel10")->isEnabled());

  // The second half looks at the display: VisuFib1 ticks boxes to show these answers, and doing so
  // must not write anything back to the record, not even the combined code 3.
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

// On the screen, each answer shows the colour it was painted over its whole control.
TEST_F(Saisie1, PaintedAnswersShowTheirColourOnScreen) {
  FibRec r = Initial();
  r.Sexe = 2, r.Motif = 3, r.AutoSurv = 1, r.DiabFamille = 1, r.Tabac = 1, r.EducAlim = 2;
  r.AJeun = 2, r.Infarctus = 3;
  f = r;
  page->VisuFib1();
  page->show();
  // One picture of the whole page, so the pixels include whatever might be drawn over an answer,
  // not just the colour the control was given.
  const QImage ecran = page->grab().toImage();
  QList<QAbstractButton*> reponses;
  for (QCheckBox* b : DePage1<QCheckBox>()) reponses << b;
  for (QRadioButton* b : DePage1<QRadioButton>()) reponses << b;
  int aqua = 0;
  for (QAbstractButton* b : reponses) {
    SCOPED_TRACE(b->objectName().toStdString());
    // The top right corner: neither the box or dot nor the caption.
    EXPECT_EQ(ecran.pixelColor(b->mapTo(page, QPoint(b->width() - 1, 0))), Fond(b));
    EXPECT_EQ(Fond(b) == Couleur::Aqua, b->isChecked());
    // The comparison counts as 1 or 0, so this adds up the answers shown as chosen.
    aqua += Fond(b) == Couleur::Aqua;
  }
  // Three radio buttons for Sexe, Motif and AutoSurv, four boxes for DiabFamille, Tabac, EducAlim
  // and AJeun, and two for Infarctus: 3 + 4 + 2 = 9.
  EXPECT_EQ(aqua, 9);  // Infarctus ticks two boxes
}

// ------------------------------------------------------------------ bands, help, commands

TEST_F(Saisie1, BandsRunTheirCheckWithMessages) {
  page->show();
  for (Panneau* b : {Trouve<Panneau>(page, "Panel23"), Trouve<Panneau>(page, "Panel22"),
                     Trouve<Panneau>(page, "Panel24"), Trouve<Panneau>(page, "Panel25"),
                     Trouve<Panneau>(page, "Panel26"), Trouve<Panneau>(page, "Panel27"),
                     Trouve<Panneau>(page, "Panel28"), Trouve<Panneau>(page, "Panel29")}) {
    SCOPED_TRACE(b->objectName().toStdString());
    // Each band starts from Aqua again, so its colour must come from its own click and not from a
    // check run earlier in the loop.
    Vierge();
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_NE(Fond(b), Couleur::Aqua);
  }
  // A blank record misses its base data: the first band tells it.
  Vierge();
  // The loop above has left messages of its own. They are erased so that what is found below comes
  // from the first band alone.
  repondeur.Efface();
  QTest::mouseClick(Trouve<Panneau>(page, "Panel23"), Qt::LeftButton);
  EXPECT_FALSE(repondeur.Vues().empty());
}

TEST_F(Saisie1, HelpButtonsOpenTheirSectionsHelp) {
  const std::pair<QPushButton*, QDialog*> aides[] = {
      {Trouve<QPushButton>(page, "BitBtn2"), static_cast<QDialog*>(ecrans.TAide1)},
      {Trouve<QPushButton>(page, "BitBtn3"), static_cast<QDialog*>(ecrans.TAide2)},
      {Trouve<QPushButton>(page, "BitBtn4"), static_cast<QDialog*>(ecrans.TAide3)},
      {Trouve<QPushButton>(page, "BitBtn5"), static_cast<QDialog*>(ecrans.TAide4)},
      {Trouve<QPushButton>(page, "BitBtn6"), static_cast<QDialog*>(ecrans.TAide5)},
      {Trouve<QPushButton>(page, "BitBtn7"), static_cast<QDialog*>(ecrans.TAide6)},
      {Trouve<QPushButton>(page, "BitBtn8"), static_cast<QDialog*>(ecrans.TAide7)},
      {Trouve<QPushButton>(page, "BitBtn9"), static_cast<QDialog*>(ecrans.TAide8)},
  };
  for (const auto& [bouton, ecran] : aides) {
    QDialog* vu = nullptr;
    // The callback must be queued before the click, since the dialog opens and closes inside it.
    // If no dialog opens, vu stays null and the comparison fails.
    modal.Puis([&vu](QDialog* d) { vu = d; });
    bouton->click();
    EXPECT_EQ(vu, ecran) << bouton->objectName().toStdString();
  }
  // The names pile up over the whole loop, so this also checks that each button opened exactly one
  // screen, in the order of the sections.
  EXPECT_EQ(modal.Ouverts(), QStringList({"TTAide1", "TTAide2", "TTAide3", "TTAide4", "TTAide5",
                                          "TTAide6", "TTAide7", "TTAide8"}));
}

// "SUITE" makes page 2 a child window of page 1; nothing page 1 does afterwards
// reaches page 2's controls.
TEST_F(Saisie1, PageTwoOpenOnTopIsLeftAlone) {
  page->show();
  Trouve<QPushButton>(page, "BitBtn1")->click();  // "SUITE"
  TFIB2* page2 = ecrans.FIB2;
  // The rest of the test makes sense only if page 2 really is a child of page 1 and on screen, so
  // it stops here otherwise.
  ASSERT_EQ(page2->parentWidget(), page);
  ASSERT_TRUE(page2->isVisible());
  // Page 2 in a state page 1 never leaves: every box ticked and red, every text "7".
  const QList<QCheckBox*> boites2 = page2->findChildren<QCheckBox*>();
  const QList<QRadioButton*> radios2 = page2->findChildren<QRadioButton*>();
  const QList<QLineEdit*> textes2 = page2->findChildren<QLineEdit*>();
  const QList<Panneau*> bandes2 = page2->findChildren<Panneau*>();
  // An empty list would let the loops at the end pass without checking anything.
  ASSERT_FALSE(boites2.isEmpty() || radios2.isEmpty() || textes2.isEmpty() || bandes2.isEmpty());
  // The boxes are ticked by program, which sends no click, then painted in a colour that page 1
  // does not give its answers. Any repainting by page 1 would therefore be seen.
  for (QCheckBox* b : boites2) b->setChecked(true), Peint(b, Couleur::Rouge);
  for (QRadioButton* b : radios2) Peint(b, Couleur::Rouge);
  for (QLineEdit* e : textes2) e->setText("7");
  for (Panneau* b : bandes2) Peint(b, Couleur::Orange);

  // What page 1 does once built: show records, react to clicks, check.
  FibRec r = Initial();
  r.Tabac = 1, r.Sexe = 1, r.Infarctus = 3, r.AutoSurv = 2;
  f = r;
  // Displaying a record is the widest change page 1 makes, touching all its answers, so it is done
  // twice: once with answers and once blank.
  page->VisuFib1();
  Vierge();
  // The list's type is spelled out because it mixes radio buttons and check boxes, from which the
  // compiler can't deduce a common pointer type.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           Trouve<QRadioButton>(page, "RadioButton10"), Trouve<QRadioButton>(page, "RadioButton15"),
           Trouve<QRadioButton>(page, "RadioButton1"), Trouve<QCheckBox>(page, "CheckBox1"),
           Trouve<QCheckBox>(page, "CheckBox2"), Trouve<QCheckBox>(page, "CheckBox21"),
           Trouve<QCheckBox>(page, "CheckBox22"), Trouve<QCheckBox>(page, "CheckBox23")})
    b->click();
  Trouve<QPushButton>(page, "Button2")->click();  // "CTRL"
  for (Panneau* b : {Trouve<Panneau>(page, "Panel23"), Trouve<Panneau>(page, "Panel22"),
                     Trouve<Panneau>(page, "Panel24"), Trouve<Panneau>(page, "Panel25"),
                     Trouve<Panneau>(page, "Panel26"), Trouve<Panneau>(page, "Panel27"),
                     Trouve<Panneau>(page, "Panel28"), Trouve<Panneau>(page, "Panel29")})
    QTest::mouseClick(b, Qt::LeftButton);

  // From here each kind of control is compared with the state it was put in before page 1 did
  // anything.
  for (QCheckBox* b : boites2) {
    EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(Fond(b), Couleur::Rouge) << b->objectName().toStdString();
  }
  for (QRadioButton* b : radios2)
    EXPECT_EQ(Fond(b), Couleur::Rouge) << b->objectName().toStdString();
  for (QLineEdit* e : textes2) EXPECT_EQ(e->text(), "7") << e->objectName().toStdString();
  for (Panneau* b : bandes2) EXPECT_EQ(Fond(b), Couleur::Orange) << b->objectName().toStdString();
  EXPECT_TRUE(page2->isEnabled());
  // The page's own controls leave page 2 out.
  EXPECT_EQ(DePage1<QCheckBox>().size(), 39);
  // The 39 boxes are CheckBox1, ten pairs and six rows of three: 1 + 20 + 18. A plain findChildren
  // also returns those of page 2, and this is why DePage1 filters by window.
  EXPECT_EQ(page->findChildren<QCheckBox*>().size(), 39 + boites2.size());
}

TEST_F(Saisie1, CommandsAreBound) {
  EXPECT_EQ(Trouve<QPushButton>(page, "BitBtn11")->text(), "Menu");
  EXPECT_EQ(Trouve<QPushButton>(page, "BitBtn11")->palette().color(QPalette::ButtonText),
            Couleur::Rouge);
  EXPECT_EQ(Trouve<QPushButton>(page, "BitBtn1")->text(), "SUITE");
  EXPECT_EQ(Trouve<QPushButton>(page, "BitBtn1")->palette().color(QPalette::ButtonText),
            Couleur::Bleu);
  EXPECT_EQ(Trouve<QPushButton>(page, "Button2")->text(), "CTRL");
  EXPECT_EQ(Trouve<QPushButton>(page, "Button3")->text(), "Risques");
  EXPECT_EQ(Trouve<QPushButton>(page, "BitBtn11")->geometry(), QRect(592, 8, 40, 49));
  EXPECT_EQ(Trouve<QPushButton>(page, "Button3")->geometry(), QRect(590, 72, 43, 41));
  EXPECT_EQ(Trouve<QPushButton>(page, "Button2")->geometry(), QRect(592, 360, 40, 41));
  EXPECT_EQ(Trouve<QPushButton>(page, "BitBtn1")->geometry(), QRect(592, 408, 41, 41));

  // "CTRL": the eight bands are checked.
  Trouve<QPushButton>(page, "Button2")->click();
  // Panel23 and Panel29 belong to the first and the last section. Both were Aqua after the
  // fixture's display, so a new colour shows that the button's check reached them.
  EXPECT_NE(Fond(Trouve<Panneau>(page, "Panel23")), Couleur::Aqua);
  EXPECT_NE(Fond(Trouve<Panneau>(page, "Panel29")), Couleur::Aqua);

  // "Menu": the save question, answered "Interrompre".
  repondeur.Efface();
  // The reply has to be queued before the click, because the question is asked and answered while
  // the click is being handled.
  repondeur.Repond(Bouton::Interrompre);
  Trouve<QPushButton>(page, "BitBtn11")->click();
  // Stops if no message came, since back() on an empty list is undefined. The last message is read
  // because others may come before the save question.
  ASSERT_FALSE(repondeur.Vues().empty());
  EXPECT_EQ(repondeur.Vues().back().texte, "Sauvegarde de la Fiche ?");
}
}  // namespace

// In a Qt dialog, Return typed in a text box can press a default or auto-default button. This
// presses it in a box of page 1 and expects no dialog to have opened and the page to be still
// there.
TEST_F(Saisie1, EnterInABoxPressesNoButton) {
  TFIB1* p = ecrans.FIB1;
  p->show();
  Trouve<QLineEdit>(p, "Edit4")->setFocus();
  QTest::keyClick(Trouve<QLineEdit>(p, "Edit4"), Qt::Key_Return);
  EXPECT_TRUE(modal.Ouverts().isEmpty());  // no help screen, no command
  EXPECT_TRUE(p->isVisible());
}
