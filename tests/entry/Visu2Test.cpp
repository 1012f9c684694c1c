// VisuFib2: CurFib put on page 2, every family of controls, without changing the
// record, running a rule or touching the bands.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "BancPage2.h"
#include "kit/Panneau.h"

// Each step: the value shown, then what the pair shows (a value outside the
// family's list leaves the pair as the step before).
struct Etape {
  uint8_t valeur;
  bool premier, second;
};

// Parcourt writes a code into one field, Visu displays the record and checks that it is unchanged,
// and Attendu reads the two controls back. The same page serves for a whole test, so each display
// starts from the controls as the previous one left them; the expected values in the tables rely
// on this.
class Visu2 : public BancPage2 {
 protected:
  // Shows the record and checks that the display left it as it was.
  void Visu() {
    // A copy, not a reference: a reference would compare the record with itself and pass whatever
    // the display did.
    const FibRec avant = etat.CurFib;
    page->VisuFib2();
    EXPECT_EQ(etat.CurFib, avant);
  }
  // Both controls of a pair: ticked or not, aqua when ticked, else the pale colour.
  void Attendu(const page2::Paire& p, bool premier, bool second) {
    QAbstractButton* a = C(p.premier);
    QAbstractButton* b = C(p.second);
    EXPECT_EQ(a->isChecked(), premier) << p.premier;
    EXPECT_EQ(b->isChecked(), second) << p.second;
    // The two colours are judged separately, so with both ticked (code 3 of AvantApres) both must
    // be aqua, and an unticked one must go back to the pale colour of its own pair.
    EXPECT_EQ(Fond(a), premier ? Couleur::Aqua : p.pale) << p.premier;
    EXPECT_EQ(Fond(b), second ? Couleur::Aqua : p.pale) << p.second;
  }
  // Every question of the family shown through the steps, one after the other.
  void Parcourt(const std::vector<page2::Paire>& famille, const std::vector<Etape>& etapes) {
    // The steps restart for each pair. A table must therefore open with a code from the family's
    // list, as all three do with 1, or its first line would depend on what the page showed before.
    for (const page2::Paire& p : famille) {
      SCOPED_TRACE(p.premier);
      for (const Etape& e : etapes) {
        SCOPED_TRACE(e.valeur);
        // champ is a pointer to member, so only this question's field changes; the fields of the
        // pairs already done keep their last step's code.
        etat.CurFib.*p.champ = e.valeur;
        Visu();
        Attendu(p, e.premier, e.second);
      }
    }
  }
};

TEST_F(Visu2, YesNoPairsShowOuiNonOrNothingAndIgnoreOtherCodes) {
  // Code 3 comes twice on purpose: after 1 it leaves the first control ticked, after 255 it leaves
  // both unticked. An unlisted code thus changes nothing, rather than standing for an answer of
  // its own.
  Parcourt(page2::OuiNon, {{1, true, false},
                           {2, false, true},
                           {255, false, false},
                           {2, false, true},
                           {1, true, false},
                           {3, true, false},
                           {0, true, false},
                           {255, false, false},
                           {3, false, false}});
}

TEST_F(Visu2, BeforeAfterPairsShowThreeAsBothTicked) {
  // Here 3 is in the list, and the unlisted codes are 4 and 0, which keep both ticked after 3. The
  // 2 that follows must untick the first control while the second stays.
  Parcourt(page2::AvantApres, {{1, true, false},
                               {3, true, true},
                               {2, false, true},
                               {255, false, false},
                               {3, true, true},
                               {4, true, true},
                               {0, true, true},
                               {2, false, true},
                               {255, false, false}});
}

TEST_F(Visu2, ExaminationFramesShowTheChosenButtonOrNone) {
  // Going from a choice to 255 is the delicate step: Qt ignores setChecked(false) on the checked
  // button of an exclusive group, so clearing such a button takes more than that call.
  Parcourt(page2::Examens, {{1, true, false},
                            {2, false, true},
                            {255, false, false},
                            {1, true, false},
                            {3, true, false},
                            {0, true, false},
                            {255, false, false}});
}

TEST_F(Visu2, NumberBoxesShowTheValueOrNothing) {
  using Ecrit = std::function<void(FibRec&, int)>;
  const struct {
    const char* boite;
    // The fields are of two integer types, which one pointer-to-member type cannot cover; a
    // function taking an int lets a single table serve both.
    Ecrit ecrit;
    bool octet;  // one byte, 255 empty; else 16 bits, -1 empty
  } boites[] = {
      {"Edit1", [](FibRec& f, int v) { f.ODAcuite = static_cast<uint8_t>(v); }, true},
      {"Edit2", [](FibRec& f, int v) { f.OGAcuite = static_cast<uint8_t>(v); }, true},
      {"Edit7", [](FibRec& f, int v) { f.InjAvant = static_cast<uint8_t>(v); }, true},
      {"Edit8", [](FibRec& f, int v) { f.InjApres = static_cast<uint8_t>(v); }, true},
      {"Edit3", [](FibRec& f, int v) { f.NbHypo = static_cast<int16_t>(v); }, false},
      {"Edit4", [](FibRec& f, int v) { f.NbHyper = static_cast<int16_t>(v); }, false},
      {"Edit5", [](FibRec& f, int v) { f.JHosp = static_cast<int16_t>(v); }, false},
      {"Edit6", [](FibRec& f, int v) { f.JHorsHosp = static_cast<int16_t>(v); }, false},
      {"MaskEdit1", [](FibRec& f, int v) { f.AnBiguan = static_cast<int16_t>(v); }, false},
      {"MaskEdit2", [](FibRec& f, int v) { f.AnSulfam = static_cast<int16_t>(v); }, false},
      {"MaskEdit3", [](FibRec& f, int v) { f.AnInibGluco = static_cast<int16_t>(v); }, false},
      {"Edit9", [](FibRec& f, int v) { f.AnThiazo = static_cast<int16_t>(v); }, false},
  };
  // 128 and 254 would come out negative if the byte were read as signed, and 0 must show as a
  // number, not as an empty box.
  const std::vector<std::pair<int, QString>> octets = {
      {255, ""}, {0, "0"}, {7, "7"}, {254, "254"}, {128, "128"}};
  // Only -1 means empty: -5 is shown as it stands, as are both ends of the 16-bit range.
  const std::vector<std::pair<int, QString>> mots = {
      {-1, ""}, {0, "0"}, {1995, "1995"}, {-5, "-5"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const auto& b : boites) {
    SCOPED_TRACE(b.boite);
    auto* e = page->findChild<QLineEdit*>(b.boite);
    ASSERT_NE(e, nullptr);
    for (const auto& [valeur, texte] : b.octet ? octets : mots) {
      // Without this mark, a box the display never wrote could pass the empty case, which comes
      // first in both lists.
      e->setText("x");
      b.ecrit(etat.CurFib, valeur);
      Visu();
      EXPECT_EQ(e->text(), texte) << valeur;
    }
  }
}

TEST_F(Visu2, ABlankRecordAfterAFilledOneClearsEveryControl) {
  // A reference to the current record, so the later assignment from Initial() replaces the record
  // that the page displays.
  FibRec& f = etat.CurFib;
  for (const auto& p : page2::OuiNon) f.*p.champ = 1;
  for (const auto& p : page2::AvantApres) f.*p.champ = 3;
  for (const auto& p : page2::Examens) f.*p.champ = 2;
  f.ODAcuite = f.OGAcuite = 9;
  f.InjAvant = f.InjApres = 3;
  f.NbHypo = f.NbHyper = f.JHosp = f.JHorsHosp = 4;
  f.AnBiguan = f.AnSulfam = f.AnInibGluco = f.AnThiazo = 2001;
  // This first display is needed: without it the blank record would have nothing to clear.
  Visu();

  f = Initial();
  Visu();
  for (const auto* famille : {&page2::OuiNon, &page2::AvantApres, &page2::Examens})
    for (const page2::Paire& p : *famille) Attendu(p, false, false);
  // findChildren goes down through all descendants, so a text box added to the page later must be
  // empty here too.
  for (QLineEdit* e : page->findChildren<QLineEdit*>())
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

TEST_F(Visu2, TheBandsKeepTheirColoursAndNoCheckRuns) {
  const std::pair<Panneau*, QColor> bandes[] = {{Trouve<Panneau>(page, "Panel13"), Couleur::Rouge},
                                                {Trouve<Panneau>(page, "Panel15"), Couleur::Orange},
                                                {Trouve<Panneau>(page, "Panel16"), Couleur::Navy},
                                                {Trouve<Panneau>(page, "Panel17"), Couleur::Aqua},
                                                {Trouve<Panneau>(page, "Panel18"), Couleur::Rouge}};
  // The bands are coloured before the display and compared with the same table after it.
  for (const auto& [bande, couleur] : bandes) Peint(bande, couleur);
  // A woman with "Anérection" answered and the eyes examined: the symptoms check
  // (run by the eyes' "oui" rule) would clear the answer.
  etat.CurFib.Sexe = 2;
  etat.CurFib.Anerection = 1;
  etat.CurFib.ExamYeux = 1;
  etat.AfficheMsg = true;
  Visu();
  for (const auto& [bande, couleur] : bandes)
    EXPECT_EQ(Fond(bande), couleur) << bande->objectName().toStdString();
  EXPECT_TRUE(Trouve<QRadioButton>(page, "RadioButton1")->isChecked());
  // Still ticked, so the answer was displayed and not cleared; Visu has already checked the field
  // itself.
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox9")->isChecked());
  EXPECT_TRUE(repondeur.Vues().empty());
}
