// Page 2's form and its choice rules, clicked on the real page: yes/no pairs,
// before/after pairs, the two examination frames, the number boxes, the help
// buttons and the commands.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include "BancPage2.h"
#include "kit/Panneau.h"

using page2::Aq;
using page2::Ja;

// Drives the page with simulated clicks and keys, then compares the record behind f(), the ticks
// and background colours, and the messages and screens that repondeur and modal have collected.
// Many tests loop over the page2 tables, whose rows name two controls, the record field they share
// and the colour an unselected control shows. The base SetUp has to come before VisuFib2, which
// puts the record's values on the page. A loop works on one page and one record throughout, so
// what a step leaves behind is the starting point of the next.
class Saisie2 : public BancPage2 {
 protected:
  void SetUp() override {
    BancPage2::SetUp();
    page->VisuFib2();
  }
  QStringList Ouverts() const { return modal.Ouverts(); }
};

// ---------------------------------------------------------------------------
// Yes/no pairs: a click moves the tick and the answer; a second click clears it.

TEST_F(Saisie2, EveryYesNoPairKeepsAtMostOneTickAndItsCode) {
  // Pins the table size, because a loop over an emptied or shortened table would pass without
  // checking anything. Adding or removing a pair means changing this number too.
  ASSERT_EQ(page2::OuiNon.size(), 36u);
  // champ is a pointer to member, so f().*champ reads the field belonging to this row. A
  // structured binding has to name each member of the row, which is why regle appears although the
  // loop does not read it.
  for (const auto& [noms, nomn, champ, pale, regle] : page2::OuiNon) {
    SCOPED_TRACE(noms);
    auto* oui = C<QCheckBox>(noms);
    auto* non = C<QCheckBox>(nomn);

    // The field holds 1 for "oui", 2 for "non" and 255 for no answer. This sequence takes it
    // through 1, 2, 255, then 1 and back to 255.
    oui->click();
    EXPECT_EQ(f().*champ, 1);
    EXPECT_TRUE(oui->isChecked());
    EXPECT_FALSE(non->isChecked());

    non->click();  // "non" after "oui": one click moves the answer
    EXPECT_EQ(f().*champ, 2);
    EXPECT_FALSE(oui->isChecked());
    EXPECT_TRUE(non->isChecked());

    // Clicking the ticked box clears it without handing the tick back to "oui", and the empty pair
    // is coded 255, not 0.
    non->click();
    EXPECT_EQ(f().*champ, 255);
    EXPECT_FALSE(oui->isChecked());
    EXPECT_FALSE(non->isChecked());

    // The same clearing from the "oui" side: the first click gives 1, the second 255.
    oui->click();
    oui->click();
    EXPECT_EQ(f().*champ, 255);
    EXPECT_FALSE(non->isChecked());
  }
}

TEST_F(Saisie2, EveryYesNoPairPaintsTheChosenBoxAquaAndTheOtherItsPanelColour) {
  for (const auto& [noms, nomn, champ, pale, regle] : page2::OuiNon) {
    SCOPED_TRACE(noms);
    auto* oui = C<QCheckBox>(noms);
    auto* non = C<QCheckBox>(nomn);
    oui->click();
    EXPECT_EQ(Fond(oui), Couleur::Aqua);
    // The resting colour comes from the row because it differs with the panel the pair sits on; a
    // single constant would not do for the whole table.
    EXPECT_EQ(Fond(non), pale);
    non->click();
    EXPECT_EQ(Fond(oui), pale);
    EXPECT_EQ(Fond(non), Couleur::Aqua);
    non->click();
    EXPECT_EQ(Fond(oui), pale);
    EXPECT_EQ(Fond(non), pale);
  }
}

TEST_F(Saisie2, AngorNonAfterOuiGivesTwoInOneClick) {
  Trouve<QCheckBox>(page, "CheckBox5")->click();
  Trouve<QCheckBox>(page, "CheckBox7")->click();
  EXPECT_EQ(f().Angor, 2);
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox5")->isChecked());
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox5")), Couleur::AquaPale);
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox7")->isChecked());
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox7")), Couleur::Aqua);
  // The other answers of the record are untouched.
  FibRec attendu = Initial();
  // The table loops look at one field per pair. Comparing the whole record here also catches a
  // rule that writes to a second field.
  attendu.Angor = 2;
  EXPECT_EQ(f(), attendu);
}

// ---------------------------------------------------------------------------
// Before/after pairs: independent boxes, the field follows both.

TEST_F(Saisie2, EveryBeforeAfterPairCodesOneTwoThreeOrNone) {
  ASSERT_EQ(page2::AvantApres.size(), 18u);
  for (const auto& [noma, nomp, champ, pale, regle] : page2::AvantApres) {
    SCOPED_TRACE(noma);
    auto* avant = C<QCheckBox>(noma);
    auto* apres = C<QCheckBox>(nomp);
    // Unlike a yes/no pair, the code adds up: 1 for before, 2 for after. The clicks give 1, then 1
    // + 2 = 3, then 3 - 1 = 2 once "avant" is off, and 255 instead of 0 when neither is left.
    avant->click();
    EXPECT_EQ(f().*champ, 1);
    apres->click();
    EXPECT_EQ(f().*champ, 3);
    EXPECT_TRUE(avant->isChecked());
    avant->click();
    EXPECT_EQ(f().*champ, 2);
    EXPECT_TRUE(apres->isChecked());
    apres->click();
    EXPECT_EQ(f().*champ, 255);
    EXPECT_FALSE(avant->isChecked());
    EXPECT_FALSE(apres->isChecked());
  }
}

TEST_F(Saisie2, EveryBeforeAfterBoxPaintsOnlyItselfTheOtherKeepsItsColour) {
  const QColor marque = Couleur::Rouge;  // shows whether the other box was repainted
  for (const auto& [noma, nomp, champ, pale, regle] : page2::AvantApres) {
    SCOPED_TRACE(noma);
    auto* avant = C<QCheckBox>(noma);
    auto* apres = C<QCheckBox>(nomp);
    // The box about to be left alone is painted red before each click, a colour neither state
    // uses. If the rule repainted it, even with the colour it already had, the red would be gone.
    Peint(apres, marque);
    avant->click();  // avant on
    EXPECT_EQ(Fond(avant), Couleur::Aqua);
    EXPECT_EQ(Fond(apres), marque);
    // The roles swap for the next click, so the mark moves to the box that was just clicked.
    Peint(avant, marque);
    apres->click();  // après on
    EXPECT_EQ(Fond(apres), Couleur::Aqua);
    EXPECT_EQ(Fond(avant), marque);
    Peint(apres, marque);
    avant->click();  // avant off
    EXPECT_EQ(Fond(avant), pale);
    EXPECT_EQ(Fond(apres), marque);
    Peint(avant, marque);
    apres->click();  // après off
    EXPECT_EQ(Fond(apres), pale);
    EXPECT_EQ(Fond(avant), marque);
  }
}

// ---------------------------------------------------------------------------
// The two "Examen < 12 mois" frames.

TEST_F(Saisie2, EveryExaminationButtonSetsItsCodeAndColours) {
  for (const auto& [nomo, nomn, champ, pale, regle] : page2::Examens) {
    SCOPED_TRACE(nomo);
    auto* oui = C<QRadioButton>(nomo);
    auto* non = C<QRadioButton>(nomn);
    QTest::mouseClick(oui, Qt::LeftButton);
    EXPECT_EQ(f().*champ, 1);
    EXPECT_TRUE(oui->isChecked());
    EXPECT_EQ(Fond(oui), Couleur::Aqua);
    EXPECT_EQ(Fond(non), pale);

    QTest::mouseClick(non, Qt::LeftButton);
    EXPECT_EQ(f().*champ, 2);
    EXPECT_FALSE(oui->isChecked());
    EXPECT_TRUE(non->isChecked());
    EXPECT_EQ(Fond(oui), pale);
    EXPECT_EQ(Fond(non), Couleur::Aqua);

    // The button is already selected, so this click must leave both the tick and the code 2 as
    // they are; 255 cannot be reached again from the buttons.
    non->click();  // an answer can be changed, not cleared
    EXPECT_EQ(f().*champ, 2);
    EXPECT_TRUE(non->isChecked());
  }
}

TEST_F(Saisie2, TheEyesOuiFirstRunsTheSymptomsCheck) {
  // Sexe 2 together with Anerection 1 is the contradiction the symptoms check reacts to. Writing
  // it straight into the record means no other rule runs before the click.
  f().Sexe = 2;
  f().Anerection = 1;
  QTest::mouseClick(Trouve<QRadioButton>(page, "RadioButton1"), Qt::LeftButton);
  EXPECT_EQ(f().Anerection, 255);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Rouge);
  EXPECT_EQ(repondeur.Textes(), QStringList{QStringLiteral("Vérifiez le sexe !")});
  // The message does not cancel the click: the contradictory answer is reset to 255, yet the eye
  // examination is still recorded as 1.
  EXPECT_EQ(f().ExamYeux, 1);
  EXPECT_EQ(Fond(Trouve<QRadioButton>(page, "RadioButton1")), Couleur::Aqua);
  EXPECT_EQ(Fond(Trouve<QRadioButton>(page, "RadioButton2")), Couleur::JauneClair);
}

TEST_F(Saisie2, NoOtherExaminationButtonRunsTheSymptomsCheck) {
  f().Sexe = 2;
  f().Anerection = 1;
  // Starts the band from a known colour. Had the check run, the band would turn red and Anerection
  // would drop to 255, as in the test above.
  Peint(Trouve<Panneau>(page, "Panel13"), Couleur::Aqua);
  for (QRadioButton* b :
       {Trouve<QRadioButton>(page, "RadioButton2"), Trouve<QRadioButton>(page, "RadioButton3"),
        Trouve<QRadioButton>(page, "RadioButton4")}) {
    SCOPED_TRACE(b->objectName().toStdString());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(f().Anerection, 1);
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Aqua);
  }
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(Saisie2, ClickingTheSelectedButtonChangesNothing) {
  for (const auto& [nomo, nomn, champ, pale, regle] : page2::Examens) {
    for (const char* nom : {nomo, nomn}) {
      SCOPED_TRACE(nom);
      auto* b = C<QRadioButton>(nom);
      // This first click only selects the button. The test proper begins once the marks below are
      // in place.
      QTest::mouseClick(b, Qt::LeftButton);
      ASSERT_TRUE(b->isChecked());
      // Marks: a rule run again would rewrite the field and the colours.
      f().*champ = 255;
      // Sets up the contradiction again, so that a repeated symptoms check would leave a trace in
      // Anerection, on the band and in the messages.
      f().Sexe = 2;
      f().Anerection = 1;
      Peint(C<QRadioButton>(nomo), Couleur::Rouge);
      Peint(C<QRadioButton>(nomn), Couleur::Rouge);
      Peint(Trouve<Panneau>(page, "Panel13"), Couleur::Aqua);
      // Drops whatever the selecting click may have reported, so the empty list expected below
      // speaks for the repeated clicks alone.
      repondeur.Efface();

      // Tries both routes, a mouse event and a direct click() call, since either could set the
      // rule off again.
      QTest::mouseClick(b, Qt::LeftButton);
      b->click();

      EXPECT_TRUE(b->isChecked());
      EXPECT_EQ(f().*champ, 255);
      EXPECT_EQ(f().Anerection, 1);
      EXPECT_EQ(Fond(C<QRadioButton>(nomo)), Couleur::Rouge);
      EXPECT_EQ(Fond(C<QRadioButton>(nomn)), Couleur::Rouge);
      EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Aqua);
      EXPECT_TRUE(repondeur.Vues().empty());
      // Restores the record for the next button. The tick on the page stays, so the "non" turn
      // starts with "oui" selected and its first click is a real change.
      f() = Initial();
    }
  }
}

// ---------------------------------------------------------------------------
// Number boxes: no event of their own, and their length limits.

// The number boxes and how many characters the user may type in each.
const struct {
  const char* nom;
  // Serves as the typing limit and, in the layout test, as the number of digits that must fit in
  // the box. A line edit absent from this table fails there with a length of 0.
  int longueur;
} Boites[] = {{"Edit1", 3},     {"Edit2", 3},     {"Edit3", 3},     {"Edit4", 3},
              {"Edit5", 3},     {"Edit6", 3},     {"Edit7", 2},     {"Edit8", 2},
              {"MaskEdit1", 4}, {"MaskEdit2", 4}, {"MaskEdit3", 4}, {"Edit9", 4}};

TEST_F(Saisie2, TypingInANumberBoxChangesNothingInTheRecordAndStopsAtItsLength) {
  const FibRec avant = f();
  for (const auto& b : Boites) {
    SCOPED_TRACE(b.nom);
    auto* e = C<QLineEdit>(b.nom);
    // The limit counts the characters already in the box, so typing has to start from an empty
    // one.
    e->clear();
    // Nine digits exceed the longest limit, 4. Edit7 keeps "12", Edit1 "123" and MaskEdit1 "1234".
    QTest::keyClicks(e, "123456789");
    EXPECT_EQ(e->text(), QString("123456789").left(b.longueur));
    // The limit must not come from an input mask, not even in the MaskEdit boxes; a mask would
    // change what text() returns and how the cursor moves.
    EXPECT_TRUE(e->inputMask().isEmpty());
  }
  EXPECT_EQ(f(), avant);
}

TEST_F(Saisie2, AShownValueLongerThanTheTypingLimitIsShownWhole) {
  // Four digits for a box that accepts three typed ones. A plain QLineEdit maximum length of 3
  // would also cut text set by the program, and show "123".
  f().NbHypo = 1234;
  page->VisuFib2();
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit3")->text(), "1234");
  // Once the user brings it within the limit, the limit holds again.
  QTest::keyClick(Trouve<QLineEdit>(page, "Edit3"), Qt::Key_End);
  // Removing the last digit leaves "123", which is exactly the limit, so the "5" that follows is
  // refused.
  QTest::keyClick(Trouve<QLineEdit>(page, "Edit3"), Qt::Key_Backspace);
  QTest::keyClicks(Trouve<QLineEdit>(page, "Edit3"), "5");
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit3")->text(), "123");
  // Editing the box does not write to the record, which still holds the full 1234.
  EXPECT_EQ(f().NbHypo, 1234);
}

// ---------------------------------------------------------------------------
// Help buttons, bands and commands.

TEST_F(Saisie2, EachHelpButtonOpensItsHelpScreen) {
  const struct {
    NomDe<QToolButton> bouton;
    const char* ecran;
  } aides[] = {{"BitBtn3", "TTAide10"},
               {"BitBtn4", "TTAide11"},
               {"BitBtn2", "TTAide12"},
               {"BitBtn5", "TTAide13"},
               {"BitBtn6", "TTAide14"}};
  QStringList attendus;
  for (const auto& a : aides) {
    QToolButton* b = Trouve(page, a.bouton);
    EXPECT_EQ(b->text(), "&Aide");
    EXPECT_EQ(b->palette().color(QPalette::ButtonText), Couleur::Bleu);
    QTest::mouseClick(b, Qt::LeftButton);
    attendus << a.ecran;
  }
  // The expected list grows in click order, so this catches a wrong screen, a wrong order and a
  // screen opened twice.
  EXPECT_EQ(Ouverts(), attendus);
  EXPECT_EQ(f(), Initial());
}

TEST_F(Saisie2, EachBandClickRunsItsSectionCheck) {
  const struct {
    NomDe<Panneau> bande;
    QColor apres;  // a blank record: only the examinations are missing
  } bandes[] = {{"Panel13", Couleur::Navy},
                {"Panel15", Couleur::Rouge},
                {"Panel16", Couleur::Navy},
                {"Panel17", Couleur::Navy},
                {"Panel18", Couleur::Navy}};
  for (const auto& b : bandes) {
    Panneau* p = Trouve(page, b.bande);
    SCOPED_TRACE(p->objectName().toStdString());
    // Checks the colour before the click, so the change seen afterwards can only come from this
    // band's own check.
    EXPECT_EQ(Fond(p), Couleur::Aqua);
    QTest::mouseClick(p, Qt::LeftButton);
    EXPECT_EQ(Fond(p), b.apres);
  }
  // Compares the complete list: both messages come from Panel15, eyes before feet, and the four
  // other bands must stay silent on a blank record.
  EXPECT_EQ(repondeur.Textes(), (QStringList{QStringLiteral("Pas d'examen récent des yeux ?"),
                                             QStringLiteral("Pas d'examen récent des pieds ?")}));
}

TEST_F(Saisie2, AConversionFailureUnderABandOrCtrlIsReportedNotThrown) {
  // setText puts in letters that the integer conversion cannot read. The band click and then
  // "CTRL" each have to turn that into one message, because an exception must not escape through
  // Qt's event handling.
  Trouve<QLineEdit>(page, "Edit3")->setText("abc");
  QTest::mouseClick(Trouve<Panneau>(page, "Panel16"), Qt::LeftButton);
  Trouve<QPushButton>(page, "Button2")->click();
  EXPECT_EQ(repondeur.Textes(),
            (QStringList{QStringLiteral("'abc' n'est pas une valeur entière correcte"),
                         QStringLiteral("'abc' n'est pas une valeur entière correcte")}));
  // Message display must still be on after the failures, or later checks would have no way to
  // report.
  EXPECT_TRUE(etat.AfficheMsg);
}

TEST_F(Saisie2, EnterInANumberBoxPressesNoButton) {
  for (const auto& b : Boites) {
    SCOPED_TRACE(b.nom);
    auto* e = C<QLineEdit>(b.nom);
    e->setFocus();
    QTest::keyClicks(e, "5");
    // Return and the keypad's Enter are distinct key codes, so both are tried. In a Qt dialog
    // either one can press a default button while a line edit has the focus.
    QTest::keyClick(e, Qt::Key_Return);
    QTest::keyClick(e, Qt::Key_Enter);
    e->clear();
  }
  // No check read the boxes and no command ran.
  EXPECT_EQ(f(), Initial());
  for (QWidget* bande : {Trouve<Panneau>(page, "Panel13"), Trouve<Panneau>(page, "Panel15"),
                         Trouve<Panneau>(page, "Panel16"), Trouve<Panneau>(page, "Panel17"),
                         Trouve<Panneau>(page, "Panel18")})
    EXPECT_EQ(Fond(bande), Couleur::Aqua) << bande->objectName().toStdString();
  EXPECT_TRUE(page->isVisible());
  EXPECT_TRUE(Ouverts().isEmpty());
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(Saisie2, AFocusedCommandButtonTakesEnter) {
  // The counterpart of the test above: with the focus on the button itself, Return does run the
  // command.
  Trouve<QPushButton>(page, "Button2")->setFocus();
  QTest::keyClick(Trouve<QPushButton>(page, "Button2"), Qt::Key_Return);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel13")), Couleur::Navy);  // "CTRL" ran
}

TEST_F(Saisie2, DebutLeavesThePage) {
  // Without this, a page that was never shown would pass the final check.
  ASSERT_TRUE(page->isVisible());
  Trouve<QToolButton>(page, "BitBtn1")->click();
  EXPECT_FALSE(page->isVisible());
}

// ---------------------------------------------------------------------------
// The form.

TEST_F(Saisie2, TheWindowIsTheNavyPageOfItsSize) {
  EXPECT_EQ(page->windowTitle(), "VFIB2");
  EXPECT_EQ(page->size(), QSize(638, 452));
  // A missing property would convert to QPoint(0, 0), so this fails if the property is absent as
  // well as if it is wrong.
  EXPECT_EQ(page->property("place").toPoint(), QPoint(-1, -2));
  EXPECT_EQ(Fond(page), Couleur::Navy);
  EXPECT_EQ(Trouve<QToolButton>(page, "BitBtn1")->text(), "DEBUT");
  EXPECT_EQ(Trouve<QPushButton>(page, "Button2")->text(), "CTRL");
  EXPECT_EQ(Trouve<QPushButton>(page, "BImp")->text(), "Imprim.");
  EXPECT_EQ(Trouve<Panneau>(page, "Panel13")->text(), "C");
  EXPECT_EQ(Trouve<QGroupBox>(page, "GroupBox1")->title(), "Examen < 12 mois");
  EXPECT_EQ(Trouve<QGroupBox>(page, "GroupBox2")->title(), "Examen < 12 mois");
}

TEST_F(Saisie2, TheSectionsHaveTheirColours) {
  const struct {
    const char* nom;
    QColor fond;
  } cas[] = {
      {"Panel1", Couleur::Bleu},
      {"Panel2", Couleur::Bleu},
      {"Panel3", Couleur::Rouge},
      {"Panel4", Couleur::Bleu},
      {"Panel5", Couleur::Bleu},
      {"Panel6", Aq},
      {"Panel7", Ja},
      {"Panel8", Aq},
      {"Panel9", Aq},
      {"Panel10", Aq},
      {"Panel11", Aq},
      {"Panel12", Ja},
      {"Panel13", Couleur::Aqua},
      {"Panel15", Couleur::Aqua},
      {"Panel16", Couleur::Aqua},
      {"Panel17", Couleur::Aqua},
      {"Panel18", Couleur::Aqua},
  };
  for (const auto& c : cas) EXPECT_EQ(Fond(C<QWidget>(c.nom)), c.fond) << c.nom;
  // The colour loop finds the bands as plain widgets, so their type is checked separately; the
  // section checks are started by clicking a Panneau.
  for (const char* bande : {"Panel13", "Panel15", "Panel16", "Panel17", "Panel18"})
    EXPECT_NE(qobject_cast<Panneau*>(C<QWidget>(bande)), nullptr) << bande;
}

// Every control lies inside its parent and apart from its siblings, and every
// caption fits its control, at 640 x 480.
TEST_F(Saisie2, NothingOnThePageIsClippedOrOverlaps) {
  // The search is recursive, so a control inside a panel or group box is measured against that
  // container and not against the page.
  const QList<QWidget*> controles = page->findChildren<QWidget*>();
  for (QWidget* w : controles) {
    // A window's geometry is not relative to its parent, and names starting with "qt_" belong to
    // Qt's internal widgets.
    if (w->isWindow() || w->objectName().startsWith("qt_")) continue;
    QWidget* parent = w->parentWidget();
    if (qobject_cast<QLineEdit*>(parent)) continue;  // the box's own parts
    const std::string nom = w->objectName().toStdString();
    EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(w->geometry())) << nom;
    for (QObject* o : parent->children()) {
      auto* autre = qobject_cast<QWidget*>(o);
      if (!autre || autre == w || autre->objectName().startsWith("qt_")) continue;
      // Touching edges are allowed: a box at x = 0 with width 25 covers pixels 0 to 24, so a
      // neighbour starting at 25 does not intersect it.
      EXPECT_FALSE(w->geometry().intersects(autre->geometry()))
          << nom << " / " << autre->objectName().toStdString();
    }
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const QStringList lignes = l->text().split('\n');
      // The frame takes room on both sides, hence twice its width. Spaces around a line are
      // padding and may be cut.
      for (const QString& ligne : lignes)
        EXPECT_LE(fm.horizontalAdvance(ligne.trimmed()) + 2 * l->frameWidth(), l->width()) << nom;
      // One pixel of slack is accepted: two lines of 15 pixels need 30 and pass in a label 29
      // high.
      EXPECT_LE(lignes.size() * fm.height(), l->height() + 1) << nom;
    } else if (auto* b = qobject_cast<QCheckBox*>(w); b || qobject_cast<QRadioButton*>(w)) {
      // One of the two casts above succeeded, so the common base class is certain. b is null for a
      // radio button, and that picks the style element below.
      auto* a = static_cast<QAbstractButton*>(w);
      if (a->text().trimmed().isEmpty()) continue;
      QStyleOptionButton opt;
      opt.initFrom(a);
      opt.text = a->text();
      const QRect texte = a->style()->subElementRect(
          b ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, a);
      // The contents start to the right of the tick mark, so its width counts too: contents
      // starting at 20 with a caption of 60 need a control at least 80 wide.
      EXPECT_LE(texte.left() + fm.horizontalAdvance(a->text().trimmed()), a->width()) << nom;
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // The widest number the box takes shows whole.
      QStyleOptionFrame opt;
      opt.initFrom(e);
      // initFrom does not fill in the frame width; without it the contents rectangle would be
      // computed as if there were no frame.
      opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
      const QRect dedans = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
      int longueur = 0;
      for (const auto& b : Boites)
        if (e->objectName() == b.nom) longueur = b.longueur;
      EXPECT_GT(longueur, 0) << nom;
      // Measures a row of eights, "888" for a limit of 3, and keeps 4 pixels of the contents width
      // free: contents 30 wide leave 26 for the digits.
      EXPECT_LE(fm.horizontalAdvance(QString(longueur, '8')), dedans.width() - 4) << nom;
    }
  }
}

// A box without caption answers a click anywhere on its painted area, not only on
// its tick mark; the click then runs its rule as any click does.
TEST_F(Saisie2, ACaptionlessBoxTakesAClickAnywhereOnItsArea) {
  int vues = 0;
  for (const auto& [noms, nomn, champ, pale, regle] : page2::OuiNon) {
    SCOPED_TRACE(noms);
    for (const char* nom : {noms, nomn}) {
      auto* b = C<QCheckBox>(nom);
      if (!b->text().isEmpty()) continue;
      ++vues;
      EXPECT_TRUE(b->width() == 25 || b->width() == 20) << b->width();
      // Two points near the right edge, away from the tick mark: in a box 25 wide, x = 24 on the
      // bottom row and x = 23 near the top.
      const QPoint coins[] = {{b->width() - 1, b->height() - 1}, {b->width() - 2, 1}};
      for (const QPoint p : coins) {
        // Each click is judged against the state just before it. With two points per box, the
        // first click turns a blank box on and the second turns it off again.
        const bool avant = b->isChecked();
        QTest::mouseClick(b, Qt::LeftButton, {}, p);
        EXPECT_NE(b->isChecked(), avant) << nom << " at " << p.x() << "," << p.y();
      }
    }
    // The last click left the "non" box ticked; the field follows the boxes.
    EXPECT_EQ(f().*champ,
              C<QCheckBox>(nomn)->isChecked() ? 2 : (C<QCheckBox>(noms)->isChecked() ? 1 : 255));
  }
  // Boxes with a caption are skipped above, so this makes sure the loop really tried most of the
  // 72 boxes in the 36 pairs.
  EXPECT_GE(vues, 60);
  // Outside its area nothing happens.
  auto* b = C<QCheckBox>("CheckBox1");
  const bool avant = b->isChecked();
  // The event is still sent to this box, but at a point 2 pixels past its last column, so the box
  // itself has to turn it down.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() + 2, 2));
  EXPECT_EQ(b->isChecked(), avant);
}
