// VisuFib1: CurFib shown on page 1, rule by rule, on the real page.

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <cstring>
#include <vector>

#include "BancPage1.h"
#include "kit/Panneau.h"

namespace {
using namespace Questions1;
using Zone = NomDe<QLineEdit>;

// Gives the tests two tools: a full sample record, and one call that displays a record and checks
// it. Successive calls within a test go to the same page, so whatever the previous record left on
// the controls is still there when the next is shown. Several tests below depend on that and on
// the order of their values.
class Visu1 : public BancPage1 {
 protected:
  // The comparison after VisuFib1 catches a control that writes back into the record while it is
  // being set. It is an EXPECT, so a difference is reported and the calling test goes on to its
  // own checks of the page.
  void Montre(const FibRec& r) {
    f = r;
    page->VisuFib1();
    EXPECT_TRUE(f == r) << "showing a record changes it";
  }
  // A record with every question answered and every box filled.
  static FibRec Plein() {
    FibRec r = Initial();
    // Ten characters fill the date exactly; the literal's closing zero is left out of the copy.
    std::memcpy(r.DateFib, "20/12/2026", 10);
    r.InitNom = 'D';
    r.MoisNais = 12, r.AnNais = 1950, r.Sexe = 2, r.TypeDiab = 2;
    r.AnDiab = 1990, r.AnCompr = 1995, r.AnInsul = 2005, r.ModeSoin = 2, r.Motif = 5;
    r.GrossNormal = 1, r.GrossFC = 0, r.GrossMalf = 0, r.GrossMort = 0;
    r.DiabFamille = 1, r.Tabac = 1, r.Alcool = 2, r.AutoSurv = 1;
    r.NbCig = 20, r.AlcoolSem = 100, r.GlycSem = 14, r.UrineSem = 7;
    r.EducAlim = 1, r.EducPieds = 2, r.EducCompl = 1, r.EducAutoSurv = 2, r.EducHypo = 1;
    r.EducInsul = 2, r.Association = 1, r.AJeun = 1;
    r.Poids = 80, r.Taille = 175, r.TourTaille = 90, r.TourHanches = 100, r.TASyst = 130,
    r.TADiast = 80;
    r.GlyJeun = 6.5f, r.HbA1c = 7.5f, r.Fructosamine = 300, r.Creatinine = 90, r.Microalb = 20,
    r.Proteinurie = 0.25f, r.Cholesterol = 5.2f, r.HDL = 1.2f, r.Triglycerides = 1.5f;
    // The six event rows hold all four codes between them. 1 is a recent event, 2 an old one, 4
    // "non", and 3 means both on the rows that can combine them.
    r.Cecite = 1, r.Infarctus = 3, r.AVC = 2, r.InsufRenale = 4, r.AmputSup = 1, r.AmputInf = 4;
    return r;
  }
};

// ------------------------------------------------------------------ text boxes

TEST_F(Visu1, WholeNumbersShowTheirValueOrNothing) {
  // The setter is a function pointer because the fields have two widths, uint8_t and int16_t,
  // which no single pointer to member could cover. The lambdas capture nothing, so they convert to
  // it.
  struct Ligne {
    Zone boite;
    void (*met)(FibRec&, int);
    int valeur;
    const char* texte;
  };
// The cast matters for the empty code: a byte field holds 255 for "no answer", while the signed
// 16-bit fields below hold -1.
#define OCTET(c) [](FibRec& r, int v) { r.c = static_cast<uint8_t>(v); }
#define MOT(c) [](FibRec& r, int v) { r.c = static_cast<int16_t>(v); }
  // Only the exact empty code blanks a box. MoisNais 255 and AnNais -1 give "", but MoisNais 0
  // gives "0" and AnNais -2 gives "-2", so neither zero nor negative numbers in general count as
  // missing.
  const Ligne lignes[] = {
      {"Edit4", OCTET(MoisNais), 12, "12"},
      {"Edit4", OCTET(MoisNais), 255, ""},
      {"Edit4", OCTET(MoisNais), 0, "0"},
      {"Edit5", MOT(AnNais), 1950, "1950"},
      {"Edit5", MOT(AnNais), -1, ""},
      {"Edit5", MOT(AnNais), -2, "-2"},
      {"MaskEdit1", MOT(AnDiab), 1990, "1990"},
      {"MaskEdit1", MOT(AnDiab), -1, ""},
      {"Edit1", MOT(AnCompr), 1995, "1995"},
      {"Edit1", MOT(AnCompr), -1, ""},
      {"Edit2", MOT(AnInsul), 2005, "2005"},
      {"Edit2", MOT(AnInsul), -1, ""},
      {"Edit9", OCTET(GrossNormal), 0, "0"},
      {"Edit9", OCTET(GrossNormal), 255, ""},
      {"Edit8", OCTET(GrossFC), 1, "1"},
      {"Edit8", OCTET(GrossFC), 255, ""},
      {"Edit7", OCTET(GrossMalf), 2, "2"},
      {"Edit7", OCTET(GrossMalf), 255, ""},
      {"Edit6", OCTET(GrossMort), 3, "3"},
      {"Edit6", OCTET(GrossMort), 255, ""},
      {"Edit10", MOT(NbCig), 20, "20"},
      {"Edit10", MOT(NbCig), -1, ""},
      {"Edit11", MOT(AlcoolSem), 1000, "1000"},
      {"Edit11", MOT(AlcoolSem), -1, ""},
      {"MaskEdit2", MOT(GlycSem), 14, "14"},
      {"MaskEdit2", MOT(GlycSem), -1, ""},
      {"MaskEdit3", MOT(UrineSem), 0, "0"},
      {"MaskEdit3", MOT(UrineSem), -1, ""},
      {"MaskEdit7", MOT(Poids), 80, "80"},
      {"MaskEdit7", MOT(Poids), -1, ""},
      {"MaskEdit6", MOT(Taille), 175, "175"},
      {"MaskEdit6", MOT(Taille), -1, ""},
      {"MaskEdit5", MOT(TourTaille), 90, "90"},
      {"MaskEdit5", MOT(TourTaille), -1, ""},
      {"MaskEdit4", MOT(TourHanches), 100, "100"},
      {"MaskEdit4", MOT(TourHanches), -1, ""},
      {"MaskEdit8", MOT(TASyst), 130, "130"},
      {"MaskEdit8", MOT(TASyst), -1, ""},
      {"MaskEdit9", MOT(TADiast), 80, "80"},
      {"MaskEdit9", MOT(TADiast), -1, ""},
  };
#undef OCTET
#undef MOT
  for (const Ligne& l : lignes) {
    // Text put in beforehand makes the rows expecting "" meaningful: a box that VisuFib1 never
    // wrote would still show it and fail.
    Trouve(page, l.boite)->setText("avant");
    // Starting from a blank record leaves the field under test as the only one that row changes.
    FibRec r = Initial();
    l.met(r, l.valeur);
    Montre(r);
    EXPECT_EQ(Trouve(page, l.boite)->text(), l.texte)
        << Trouve(page, l.boite)->objectName().toStdString();
  }
}

TEST_F(Visu1, RealsShowTwoDecimalsAndThreeForProteinuria) {
  struct Ligne {
    Zone boite;
    // All these fields are float, so a plain pointer to member is enough here, without the setters
    // of the whole-number test.
    float FibRec::*champ;
    float valeur;
    const char* texte;
  };
  // -1.0 is the empty code for reals. 123.456 must come out as "123.46", which shows that the
  // second decimal is rounded, not cut, and 1234.5 that large values get no thousands separator.
  const Ligne lignes[] = {
      {"MaskEdit18", &FibRec::Proteinurie, 0.25f, "0.250"},
      {"MaskEdit18", &FibRec::Proteinurie, -1.0f, ""},
      {"MaskEdit14", &FibRec::HbA1c, 7.5f, "7.50"},
      {"MaskEdit16", &FibRec::Creatinine, 123.456f, "123.46"},
      {"MaskEdit13", &FibRec::GlyJeun, -1.0f, ""},
      {"MaskEdit13", &FibRec::GlyJeun, 0.0f, "0.00"},  // a real measurement
      {"MaskEdit13", &FibRec::GlyJeun, 1234.5f, "1234.50"},
      {"MaskEdit15", &FibRec::Fructosamine, 300.0f, "300.00"},
      {"MaskEdit15", &FibRec::Fructosamine, -1.0f, ""},
      {"MaskEdit17", &FibRec::Microalb, 20.0f, "20.00"},
      {"MaskEdit17", &FibRec::Microalb, -1.0f, ""},
      {"MaskEdit11", &FibRec::Cholesterol, 5.2f, "5.20"},
      {"MaskEdit11", &FibRec::Cholesterol, -1.0f, ""},
      {"MaskEdit12", &FibRec::HDL, 1.25f, "1.25"},
      {"MaskEdit12", &FibRec::HDL, -1.0f, ""},
      {"MaskEdit10", &FibRec::Triglycerides, 1.5f, "1.50"},
      {"MaskEdit10", &FibRec::Triglycerides, -1.0f, ""},
  };
  for (const Ligne& l : lignes) {
    Trouve(page, l.boite)->setText("avant");
    FibRec r = Initial();
    r.*l.champ = l.valeur;
    Montre(r);
    EXPECT_EQ(Trouve(page, l.boite)->text(), l.texte)
        << Trouve(page, l.boite)->objectName().toStdString();
  }
}

TEST_F(Visu1, DateAndInitial) {
  FibRec r = Initial();
  std::memcpy(r.DateFib, "20/12/2026", 10);
  r.InitNom = 'D';
  Montre(r);
  // TexteDate is read rather than the box's own text because it keeps the blanks of positions not
  // filled in, which the next cases compare.
  EXPECT_EQ(page->TexteDate(), "20/12/2026");
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit3")->text(), "D");

  // The date stops at a zero byte; a zero initial empties the box.
  std::memcpy(r.DateFib, "05/06\0\0\0\0\0", 10);
  // The box shows "D" from the display before, so the empty text expected below proves that a zero
  // initial clears it. For the date, five characters are followed by five zero bytes: the day and
  // month stay, the second slash comes back and the year is four blanks.
  r.InitNom = 0;
  Montre(r);
  EXPECT_EQ(page->TexteDate(), "05/06/    ");
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit3")->text(), "");

  // A date saved untouched: spaces and slashes.
  std::memcpy(r.DateFib, "  /  /    ", 10);
  Montre(r);
  EXPECT_EQ(page->TexteDate(), "  /  /    ");

  // The cast is needed because 0xC9 does not fit a signed char. One byte of the record must become
  // one accented letter in the box.
  r.InitNom = static_cast<char>(0xC9);  // "É" in the record's code page
  Montre(r);
  EXPECT_EQ(Trouve<QLineEdit>(page, "Edit3")->text(), "É");
}

// ------------------------------------------------------------------ choice controls

TEST_F(Visu1, RadioButtonsShowTheChosenCode) {
  for (const Groupe& g : Groupes) {
    const size_t n = g.boutons.size();
    SCOPED_TRACE(Trouve(page, g.boutons[0])->objectName().toStdString());
    // Each code, then 255, then a value outside the list after the last code.
    std::vector<int> valeurs;
    for (size_t k = 1; k <= n; ++k) valeurs.push_back(static_cast<int>(k));
    valeurs.push_back(255);
    // Code 2 comes just before the two values outside the list so that a known button is chosen
    // when they arrive. With three buttons the sequence is 1, 2, 3, 255, 2, 0, 4, and both 0 and 4
    // must leave the second button chosen.
    valeurs.push_back(2);
    valeurs.push_back(0);
    valeurs.push_back(static_cast<int>(n) + 1);
    for (int v : valeurs) {
      FibRec r = Initial();
      r.*g.champ = static_cast<uint8_t>(v);
      Montre(r);
      // `||` binds tighter than `?:`, so a valid code or 255 is expected as itself and anything
      // else as 2. 255 matches no button number, which means none is chosen.
      const int montre =
          (v >= 1 && v <= static_cast<int>(n)) || v == 255 ? v : 2;  // else as before
      for (size_t i = 0; i < n; ++i) {
        QRadioButton* b = Trouve(page, g.boutons[i]);
        // Codes count from 1 and the button list from 0.
        const bool choisi = static_cast<int>(i) + 1 == montre;
        EXPECT_EQ(b->isChecked(), choisi) << "value " << v << " button " << i;
        EXPECT_EQ(Fond(b), choisi ? Couleur::Aqua : Couleur::AquaPale) << "value " << v;
      }
    }
  }
}

TEST_F(Visu1, PairsShowTheRecordsAnswer) {
  // Value shown, then what the pair shows: 0 none, 1 "oui", 2 "non".
  const std::pair<int, int> pas[] = {{1, 1}, {2, 2}, {1, 1},   {255, 0}, {2, 2},
                                     {3, 2}, {0, 2}, {255, 0}, {3, 0}};
  for (const Paire& p : Paires) {
    SCOPED_TRACE(Trouve(page, p.oui)->objectName().toStdString());
    // Value 3 appears twice on purpose. After 2 the pair still shows "non", after 255 it still
    // shows nothing, so an unknown value keeps the previous state instead of standing for an
    // answer.
    for (const auto& [valeur, montre] : pas) {
      FibRec r = Initial();
      r.*p.champ = static_cast<uint8_t>(valeur);
      Montre(r);
      EXPECT_EQ(Trouve(page, p.oui)->isChecked(), montre == 1) << valeur;
      EXPECT_EQ(Trouve(page, p.non)->isChecked(), montre == 2) << valeur;
      // The unchosen colour belongs to the pair because the page has two of them: the blank-record
      // test expects JaunePale on CheckBox20 and CheckBox21, AquaPale on the other check boxes.
      EXPECT_EQ(Fond(Trouve(page, p.oui)), montre == 1 ? Couleur::Aqua : p.pale) << valeur;
      EXPECT_EQ(Fond(Trouve(page, p.non)), montre == 2 ? Couleur::Aqua : p.pale) << valeur;
    }
  }
}

// Goes straight from one answer to the other with no blank record between, so showing 2 has to
// remove the tick left by 1 as well as set its own. The last check makes sure that this swap did
// not alter the field.
TEST_F(Visu1, TabacTwoAfterOne) {
  FibRec r = Initial();
  r.Tabac = 1;
  Montre(r);
  r.Tabac = 2;
  Montre(r);
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox4")->isChecked());
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox4")), Couleur::Aqua);
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox2")->isChecked());
  EXPECT_EQ(f.Tabac, 2);
}

TEST_F(Visu1, SingleBox) {
  // 2 after 1 keeps the tick and 0 after 255 keeps the box empty: only 1 and 255 act on it.
  const std::pair<int, bool> pas[] = {{1, true}, {255, false}, {1, true},
                                      {2, true}, {255, false}, {0, false}};
  for (const auto& [valeur, coche] : pas) {
    FibRec r = Initial();
    r.DiabFamille = static_cast<uint8_t>(valeur);
    Montre(r);
    EXPECT_EQ(Trouve<QCheckBox>(page, "CheckBox1")->isChecked(), coche) << valeur;
    EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox1")), coche ? Couleur::Aqua : Couleur::AquaPale)
        << valeur;
  }
}

TEST_F(Visu1, StVincentRowsShowTheirEvents) {
  struct Pas {
    int valeur;
    const char* exclusive;  // ticks shown after it: recent, old, "non"
    const char* combinable;
  };
  // The order carries the test. 3 follows 2, so an exclusive row stays at "010" while a combinable
  // one becomes "110"; 0 and 5 then change neither, and 255 clears both.
  const Pas pas[] = {
      {1, "100", "100"},   {2, "010", "010"}, {4, "001", "001"},
      {255, "000", "000"}, {2, "010", "010"}, {3, "010", "110"},  // 3: both, or the row as it was
      {0, "010", "110"},   {5, "010", "110"}, {255, "000", "000"},
  };
  for (const Rangee& ra : Rangees) {
    SCOPED_TRACE(Trouve(page, ra.recent)->objectName().toStdString());
    for (const Pas& s : pas) {
      FibRec r = Initial();
      r.*ra.champ = static_cast<uint8_t>(s.valeur);
      Montre(r);
      const char* attendu = ra.combinable ? s.combinable : s.exclusive;
      // Must stay in the order of the characters in the expected strings, since the same index
      // reads both.
      const Coche boites[] = {ra.recent, ra.ancien, ra.non};
      for (int k = 0; k < 3; ++k) {
        QCheckBox* b = Trouve(page, boites[k]);
        EXPECT_EQ(b->isChecked(), attendu[k] == '1') << s.valeur << " box " << k;
        EXPECT_EQ(Fond(b), attendu[k] == '1' ? Couleur::Aqua : Couleur::AquaPale) << s.valeur;
      }
    }
  }
}

TEST_F(Visu1, ThePregnancyPanelFollowsTheSexShown) {
  FibRec r = Initial();
  r.Sexe = 1;
  Montre(r);
  EXPECT_FALSE(Trouve<QFrame>(page, "Panel10")->isEnabled());
  r.Sexe = 2;
  Montre(r);
  EXPECT_TRUE(Trouve<QFrame>(page, "Panel10")->isEnabled());
  // Sex 1 is shown again to disable the panel first; otherwise it would still be enabled from sex
  // 2 and the check after 255 would prove nothing.
  r.Sexe = 1;
  Montre(r);
  r.Sexe = 255;
  Montre(r);
  EXPECT_TRUE(Trouve<QFrame>(page, "Panel10")->isEnabled());
}

// ------------------------------------------------------------------ whole page

TEST_F(Visu1, ABlankRecordEmptiesAndUnticksEverything) {
  // The full record goes first so that the blank one has something to erase on the page.
  FibRec plein = Plein();
  Montre(plein);
  ASSERT_TRUE(Trouve<QCheckBox>(page, "CheckBox20")->isChecked());  // the full record did tick
  Montre(Initial());
  for (QLineEdit* b : DePage1<QLineEdit>()) {
    if (b == Trouve<QLineEdit>(page, "Edit12") || b == Trouve<QLineEdit>(page, "Edit13"))
      continue;  // filled by the callers
    // The date is the exception among the boxes: a blank record carries 01/04/1998, not an empty
    // date.
    if (b == Trouve<QLineEdit>(page, "MaskEdit19")) EXPECT_EQ(page->TexteDate(), "01/04/1998");
    else EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
  }
  for (QCheckBox* b : DePage1<QCheckBox>()) {
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    const QColor pale =
        (b == Trouve<QCheckBox>(page, "CheckBox20") || b == Trouve<QCheckBox>(page, "CheckBox21"))
            ? Couleur::JaunePale
            : Couleur::AquaPale;
    EXPECT_EQ(Fond(b), pale) << b->objectName().toStdString();
    // The unchosen colour is the background of the panel the box stands on.
    EXPECT_EQ(Fond(b), Fond(b->parentWidget())) << b->objectName().toStdString();
  }
  for (QRadioButton* b : DePage1<QRadioButton>()) {
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_EQ(Fond(b), Couleur::AquaPale) << b->objectName().toStdString();
  }
}

TEST_F(Visu1, UnitLabelsShowTheAlternativeUnitForCodeFour) {
  struct Ligne {
    int rangee;
    NomDe<QLabel> etiquette;
    const char* code3;
    const char* code4;
  };
  const Ligne lignes[] = {
      {1, "Label81", "mmol/l", "g/l"}, {2, "Label87", "µmol/l", "mg/l"},
      {5, "Label86", "mmol/l", "g/l"}, {6, "Label90", "mmol/l", "g/l"},
      {7, "Label91", "mmol/l", "g/l"},
  };
  // All rows at code 3 must be shown before any code 4, because a label that has changed to its
  // alternative unit stays there for the rest of the test.
  for (int r = 1; r <= 7; ++r) etat.Unite(r) = 3;
  Montre(Initial());
  for (const Ligne& l : lignes)
    EXPECT_EQ(Trouve(page, l.etiquette)->text(), QString::fromUtf8(l.code3));
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.rangee);
    for (int r = 1; r <= 7; ++r) etat.Unite(r) = 3;
    // Only one row gets code 4 at a time, so a label tied to the wrong row would not change when
    // its own turn comes.
    etat.Unite(l.rangee) = 4;
    Montre(Initial());
    EXPECT_EQ(Trouve(page, l.etiquette)->text(), QString::fromUtf8(l.code4));
    // Code 3 later does not turn it back.
    etat.Unite(l.rangee) = 3;
    Montre(Initial());
    EXPECT_EQ(Trouve(page, l.etiquette)->text(), QString::fromUtf8(l.code4));
  }
  // The other unit labels never change.
  for (int r = 1; r <= 7; ++r) etat.Unite(r) = 4;
  Montre(Initial());
  int restes = 0;
  // Each comparison adds 0 or 1. With code 4 on all seven rows, exactly three labels must still
  // read "mg/j", "g/j" or "%".
  for (QLabel* l : DePage1<QLabel>())
    restes += l->text() == "mg/j" || l->text() == "g/j" || l->text() == "%";
  EXPECT_EQ(restes, 3);
}

TEST_F(Visu1, BandsTurnAquaLast) {
  const std::vector<Panneau*> bandes = {
      Trouve<Panneau>(page, "Panel22"), Trouve<Panneau>(page, "Panel23"),
      Trouve<Panneau>(page, "Panel24"), Trouve<Panneau>(page, "Panel25"),
      Trouve<Panneau>(page, "Panel26"), Trouve<Panneau>(page, "Panel27"),
      Trouve<Panneau>(page, "Panel28"), Trouve<Panneau>(page, "Panel29")};
  const QColor avant[] = {Couleur::Rouge, Couleur::Orange, Couleur::Navy};
  // None of the three starting colours is Aqua, so a band that was skipped would show. They repeat
  // in turn: the first band is Rouge, the fourth Rouge again, the eighth Orange.
  for (size_t i = 0; i < bandes.size(); ++i) Peint(bandes[i], avant[i % 3]);
  Montre(Plein());
  for (Panneau* b : bandes) EXPECT_EQ(Fond(b), Couleur::Aqua) << b->objectName().toStdString();
}

TEST_F(Visu1, ShowingARecordRunsNoReaction) {
  // Every control changes, yet no click reaction runs: the record stays as it is,
  // no box is shown and no band is checked.
  Montre(Plein());
  FibRec r = Plein();
  // Six answers differ from the record already on the page, for example Infarctus from 3 to 4 and
  // AJeun from 1 to 255, so controls are both switched on and switched off during the second
  // display.
  r.Tabac = 2, r.Infarctus = 4, r.Sexe = 1, r.ModeSoin = 1, r.AutoSurv = 2, r.AJeun = 255;
  Montre(r);
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel23")), Couleur::Aqua);
  // These two ticks confirm that the second record really reached the page; without them, the
  // absence of reactions could simply mean that nothing had changed.
  EXPECT_TRUE(Trouve<QRadioButton>(page, "RadioButton1")->isChecked());
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox29")->isChecked());
}
}  // namespace
