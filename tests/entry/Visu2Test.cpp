// VisuFib2: CurFib put on page 2, every family of controls, without changing the
// record, running a rule or touching the bands.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "Banc.h"
#include "entry/Saisie2.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "ui_TFIB2.h"

// The families' tables, defined in Saisie2Test.cpp.
namespace page2 {
using Paire = std::tuple<const char*, const char*, uint8_t FibRec::*, QColor>;
extern const std::vector<Paire> OuiNon;
extern const std::vector<Paire> AvantApres;
extern const std::vector<Paire> Examens;
}  // namespace page2

class Visu2 : public Banc {
 protected:
  void SetUp() override {
    etat.CurFib = Initial();
    page = ecrans.FIB2;
    ui = page->ui;
  }
  QAbstractButton* C(const char* nom) {
    auto* c = page->findChild<QAbstractButton*>(QString::fromLatin1(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
  }
  // Shows the record and checks that the display left it as it was.
  void Visu() {
    const FibRec avant = etat.CurFib;
    page->VisuFib2();
    EXPECT_EQ(etat.CurFib, avant);
  }
  // Both controls of a pair: ticked or not, aqua when ticked, else the pale colour.
  void Attendu(const page2::Paire& p, bool premier, bool second) {
    const auto& [n1, n2, champ, pale] = p;
    QAbstractButton* a = C(n1);
    QAbstractButton* b = C(n2);
    EXPECT_EQ(a->isChecked(), premier) << n1;
    EXPECT_EQ(b->isChecked(), second) << n2;
    EXPECT_EQ(Fond(a), premier ? Couleur::Aqua : pale) << n1;
    EXPECT_EQ(Fond(b), second ? Couleur::Aqua : pale) << n2;
  }

  TFIB2* page = nullptr;
  Ui::TFIB2* ui = nullptr;
};

// Each step: the value shown, then what the pair shows (a value outside the
// family's list leaves the pair as the step before).
struct Etape {
  uint8_t valeur;
  bool premier, second;
};

TEST_F(Visu2, YesNoPairsShowOuiNonOrNothingAndIgnoreOtherCodes) {
  const Etape etapes[] = {{1, true, false}, {2, false, true}, {255, false, false},
                          {2, false, true}, {1, true, false}, {3, true, false},
                          {0, true, false}, {255, false, false}, {3, false, false}};
  for (const page2::Paire& p : page2::OuiNon) {
    SCOPED_TRACE(std::get<0>(p));
    for (const Etape& e : etapes) {
      SCOPED_TRACE(e.valeur);
      etat.CurFib.*std::get<2>(p) = e.valeur;
      Visu();
      Attendu(p, e.premier, e.second);
    }
  }
}

TEST_F(Visu2, BeforeAfterPairsShowThreeAsBothTicked) {
  const Etape etapes[] = {{1, true, false},    {3, true, true},   {2, false, true},
                          {255, false, false}, {3, true, true},   {4, true, true},
                          {0, true, true},     {2, false, true},  {255, false, false}};
  for (const page2::Paire& p : page2::AvantApres) {
    SCOPED_TRACE(std::get<0>(p));
    for (const Etape& e : etapes) {
      SCOPED_TRACE(e.valeur);
      etat.CurFib.*std::get<2>(p) = e.valeur;
      Visu();
      Attendu(p, e.premier, e.second);
    }
  }
}

TEST_F(Visu2, ExaminationFramesShowTheChosenButtonOrNone) {
  const Etape etapes[] = {{1, true, false},  {2, false, true}, {255, false, false},
                          {1, true, false},  {3, true, false}, {0, true, false},
                          {255, false, false}};
  for (const page2::Paire& p : page2::Examens) {
    SCOPED_TRACE(std::get<0>(p));
    for (const Etape& e : etapes) {
      SCOPED_TRACE(e.valeur);
      etat.CurFib.*std::get<2>(p) = e.valeur;
      Visu();
      Attendu(p, e.premier, e.second);
    }
  }
}

TEST_F(Visu2, NumberBoxesShowTheValueOrNothing) {
  using Ecrit = std::function<void(FibRec&, int)>;
  const struct {
    const char* boite;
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
  const std::vector<std::pair<int, QString>> octets = {
      {255, ""}, {0, "0"}, {7, "7"}, {254, "254"}, {128, "128"}};
  const std::vector<std::pair<int, QString>> mots = {
      {-1, ""}, {0, "0"}, {1995, "1995"}, {-5, "-5"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const auto& b : boites) {
    SCOPED_TRACE(b.boite);
    auto* e = page->findChild<QLineEdit*>(b.boite);
    ASSERT_NE(e, nullptr);
    for (const auto& [valeur, texte] : b.octet ? octets : mots) {
      e->setText("x");
      b.ecrit(etat.CurFib, valeur);
      Visu();
      EXPECT_EQ(e->text(), texte) << valeur;
    }
  }
}

TEST_F(Visu2, ABlankRecordAfterAFilledOneClearsEveryControl) {
  FibRec& f = etat.CurFib;
  for (const auto& p : page2::OuiNon) f.*std::get<2>(p) = 1;
  for (const auto& p : page2::AvantApres) f.*std::get<2>(p) = 3;
  for (const auto& p : page2::Examens) f.*std::get<2>(p) = 2;
  f.ODAcuite = f.OGAcuite = 9;
  f.InjAvant = f.InjApres = 3;
  f.NbHypo = f.NbHyper = f.JHosp = f.JHorsHosp = 4;
  f.AnBiguan = f.AnSulfam = f.AnInibGluco = f.AnThiazo = 2001;
  Visu();

  f = Initial();
  Visu();
  for (const auto* famille : {&page2::OuiNon, &page2::AvantApres, &page2::Examens})
    for (const page2::Paire& p : *famille) Attendu(p, false, false);
  for (QLineEdit* e : page->findChildren<QLineEdit*>())
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

TEST_F(Visu2, TheBandsKeepTheirColoursAndNoCheckRuns) {
  const std::pair<Panneau*, QColor> bandes[] = {
      {ui->Panel13, Couleur::Rouge}, {ui->Panel15, Couleur::Orange}, {ui->Panel16, Couleur::Navy},
      {ui->Panel17, Couleur::Aqua},  {ui->Panel18, Couleur::Rouge}};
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
  EXPECT_TRUE(ui->RadioButton1->isChecked());
  EXPECT_TRUE(ui->CheckBox9->isChecked());
  EXPECT_TRUE(repondeur.Vues().empty());
}
