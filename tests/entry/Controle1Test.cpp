// The eight section checks of page 1 and "CTRL", on the real page.

#include "kit/Panneau.h"
#include <QFrame>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "BancPage1.h"
#include "regles/Plages.h"
#include "regles/Conversions.h"
#include "kit/Couleurs.h"
#include "kit/Reaction.h"

// ---------------------------------------------------------------- the page

namespace {

// One row of a check's table: what is typed and answered, what must follow.
struct Cas {
  const char* nom;
  std::vector<std::pair<const char*, const char*>> textes;  // box, text typed
  std::function<void(FibRec&)> reponses;                    // choice answers in CurFib
  std::vector<VueBoite> vues;                               // boxes shown, in order
  QColor bande;
  int etatFib;  // from EtatFib 0
  std::function<void(const FibRec&, TFIB1&)> verifie = nullptr;
};

class Controle1 : public Banc {
 protected:
  Controle1() : page(ecrans.FIB1) {
    etat.AnCour = 2026;
    etat.AfficheMsg = true;
    etat.LitSaisie2 = true;
    for (int r = 1; r <= 7; ++r) etat.Unite(r) = 3;
    Complete();
  }

  QLineEdit* Boite(const char* nom) {
    auto* b = page->findChild<QLineEdit*>(QString::fromLatin1(nom));
    EXPECT_NE(b, nullptr) << nom;
    return b;
  }
  void Tape(const char* nom, const char* texte) {
    if (QLineEdit* b = Boite(nom)) b->setText(QString::fromUtf8(texte));
  }

  // A complete, consistent page: every check finds nothing.
  void Complete() {
    const std::pair<const char*, const char*> textes[] = {
        {"Edit3", "D"},        {"Edit4", "5"},       {"Edit5", "1960"},    {"MaskEdit1", "2000"},
        {"Edit1", ""},         {"Edit2", ""},        {"Edit9", ""},        {"Edit8", ""},
        {"Edit7", ""},         {"Edit6", ""},        {"Edit10", ""},       {"Edit11", ""},
        {"MaskEdit2", ""},     {"MaskEdit3", ""},    {"MaskEdit7", "70"},  {"MaskEdit6", "175"},
        {"MaskEdit5", "90"},   {"MaskEdit4", "100"}, {"MaskEdit8", "130"}, {"MaskEdit9", "80"},
        {"MaskEdit13", "6"},   {"MaskEdit14", "7"},  {"MaskEdit15", ""},   {"MaskEdit16", "80"},
        {"MaskEdit17", "20"},  {"MaskEdit18", ""},   {"MaskEdit11", "5"},  {"MaskEdit12", "1.2"},
        {"MaskEdit10", "1.5"},
    };
    for (auto [nom, texte] : textes) Tape(nom, texte);
    // The choice controls the checks may tick, as an unanswered record shows them.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             Trouve<QCheckBox>(page, "CheckBox2"), Trouve<QCheckBox>(page, "CheckBox3"),
             Trouve<QCheckBox>(page, "CheckBox4"), Trouve<QCheckBox>(page, "CheckBox5"),
             Trouve<QRadioButton>(page, "RadioButton15"),
             Trouve<QRadioButton>(page, "RadioButton16")}) {
      Decoche(b, Couleur::AquaPale);
    }
    FibRec& f = etat.CurFib;
    f = Initial();
    f.AnDiab = 2000;  // as MaskEdit1 holds it
    // A woman of type 2 in consultation for surveillance, no self-monitoring, no
    // St-Vincent event.
    for (auto [c, v] : {std::pair{&FibRec::Sexe, 2},
                        {&FibRec::TypeDiab, 2},
                        {&FibRec::ModeSoin, 1},
                        {&FibRec::Motif, 1},
                        {&FibRec::AutoSurv, 2},
                        {&FibRec::Cecite, 4},
                        {&FibRec::Infarctus, 4},
                        {&FibRec::AVC, 4},
                        {&FibRec::InsufRenale, 4},
                        {&FibRec::AmputSup, 4},
                        {&FibRec::AmputInf, 4}})
      f.*c = static_cast<uint8_t>(v);
    f.EtatFib = 0;
  }

  std::vector<VueBoite> Vues() const { return VuesDe(repondeur); }

  // Runs a row with messages, then again without: the same band, EtatFib and
  // fields, no box at all.
  void Joue(const std::vector<Cas>& table, void (TFIB1::*controle)(), QWidget* bande) {
    for (const Cas& c : table) {
      for (bool messages : {true, false}) {
        SCOPED_TRACE(testing::Message() << c.nom << (messages ? "" : " (silent)"));
        Complete();
        for (auto [nom, texte] : c.textes) Tape(nom, texte);
        if (c.reponses) c.reponses(etat.CurFib);
        Peint(bande, Couleur::Aqua);
        repondeur.Efface();
        etat.AfficheMsg = messages;
        (page->*controle)();
        etat.AfficheMsg = true;
        EXPECT_EQ(Vues(), messages ? c.vues : std::vector<VueBoite>{});
        EXPECT_EQ(Fond(bande), c.bande);
        EXPECT_EQ(etat.CurFib.EtatFib, c.etatFib);
        if (c.verifie) c.verifie(etat.CurFib, *page);
      }
    }
  }

  // The eight bands in the order of the checks.
  std::array<QWidget*, 8> Bandes() const {
    return {Trouve<Panneau>(page, "Panel23"), Trouve<Panneau>(page, "Panel22"),
            Trouve<Panneau>(page, "Panel24"), Trouve<Panneau>(page, "Panel25"),
            Trouve<Panneau>(page, "Panel26"), Trouve<Panneau>(page, "Panel27"),
            Trouve<Panneau>(page, "Panel28"), Trouve<Panneau>(page, "Panel29")};
  }
  void BandesAqua() {
    for (QWidget* b : Bandes()) Peint(b, Couleur::Aqua);
  }

  TFIB1* page;
};

const QColor& Navy = Couleur::Navy;
const QColor& Orange = Couleur::Orange;
const QColor& Rouge = Couleur::Rouge;

}  // namespace

TEST_F(Controle1, BaseData) {
  Joue(
      {
          {"complete",
           {},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.InitNom, 'D');
             EXPECT_EQ(f.MoisNais, 5);
             EXPECT_EQ(f.AnNais, 1960);
             EXPECT_EQ(f.AnDiab, 2000);
             EXPECT_EQ(f.AnCompr, -1);
             EXPECT_EQ(f.AnInsul, -1);
           }},
          {"birth year = AnCour", {{"Edit5", "2026"}, {"MaskEdit1", "2026"}}, nullptr, {}, Navy, 0},
          {"birth year AnCour + 1",
           {{"Edit5", "2027"}, {"MaskEdit1", "2026"}},
           nullptr,
           {Err("Erreur sur l'année de naissance"), Err("Pas né et déjà diabétique !")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.AnNais, 2027); }},
          {"birth year 1900", {{"Edit5", "1900"}}, nullptr, {}, Navy, 0},
          {"birth year 1899",
           {{"Edit5", "1899"}},
           nullptr,
           {Err("Erreur sur l'année de naissance")},
           Rouge,
           2},
          {"no birth year",
           {{"Edit5", ""}},
           nullptr,
           {Err("Pas d'année de naissance")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.AnNais, -1); }},
          {"no month",
           {{"Edit4", ""}},
           nullptr,
           {Avt("Pas de mois de naissance")},
           Orange,
           1,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.MoisNais, 255); }},
          {"month 12", {{"Edit4", "12"}}, nullptr, {}, Navy, 0},
          {"month 13",
           {{"Edit4", "13"}},
           nullptr,
           {Avt("Erreur sur le mois de naissance")},
           Orange,
           1},
          {"month 0",
           {{"Edit4", "0"}},
           nullptr,
           {Avt("Erreur sur le mois de naissance")},
           Orange,
           1},
          {"month -1 kept as its low byte",
           {{"Edit4", "-1"}},
           nullptr,
           {Avt("Erreur sur le mois de naissance")},
           Orange,
           1,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.MoisNais, 255); }},
          {"month with leading space",
           {{"Edit4", " 7"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.MoisNais, 7); }},
          {"empty initial leaves the field",
           {{"Edit3", ""}},
           [](FibRec& f) { f.InitNom = 'Q'; },
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.InitNom, 'Q'); }},
          {"a space is not empty",
           {{"Edit3", " "}},
           [](FibRec& f) { f.InitNom = 'Q'; },
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.InitNom, ' '); }},
          {"no sex, no type",
           {},
           [](FibRec& f) {
             f.Sexe = 255;
             f.TypeDiab = 255;
           },
           {Err("Pas de Sexe"), Err("Pas de Type de Diabète")},
           Rouge,
           2},
          {"three dates empty",
           {{"MaskEdit1", ""}},
           nullptr,
           {Err("Les 3 dates laissées vierges")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.AnDiab, -1); }},
          {"only the insulin year", {{"MaskEdit1", ""}, {"Edit2", "2001"}}, nullptr, {}, Navy, 0},
          {"onset after AnCour",
           {{"MaskEdit1", "2027"}},
           nullptr,
           {Err("Erreur sur l'année de début du diabète")},
           Rouge,
           2},
          {"onset 1850, before birth",
           {{"MaskEdit1", "1850"}},
           nullptr,
           {Err("Erreur sur l'année de début du diabète"), Err("Pas né et déjà diabétique !")},
           Rouge,
           2},
          {"tablets before birth",
           {{"Edit1", "1950"}},
           nullptr,
           {Err("Pas né et déjà diabétique !")},
           Rouge,
           2},
          {"year 0 is not a date", {{"MaskEdit1", "0"}}, nullptr, {}, Navy, 0},
          {"type 1 complete",
           {{"Edit5", "1990"}, {"MaskEdit1", "2010"}, {"Edit2", "2011"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {},
           Navy,
           0},
          {"type 1 at 35",
           {{"Edit5", "1965"}, {"MaskEdit1", "2000"}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {},
           Navy,
           0},
          {"type 1 at 36",
           {{"Edit5", "1964"}, {"MaskEdit1", "2000"}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 après 35 ans ?")},
           Orange,
           1},
          {"type 1: late, no insulin, tablets",
           {{"Edit1", "2001"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 après 35 ans ?"), Err("Type 1 sans Insuline !"),
            Avt("Type 1 traité par comprimés ???")},
           Rouge,
           2},
          {"type 1, insulin two years after onset",
           {{"Edit5", "1990"}, {"MaskEdit1", "2010"}, {"Edit2", "2012"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 plus d'un an sans insuline ?")},
           Orange,
           1},
          {"type 1 with onset, no birth year",
           {{"Edit5", ""}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Err("Pas d'année de naissance"), Avt("Type 1 après 35 ans ?")},
           Rouge,
           2},
          {"type 1, insulin but no onset (-1 in the difference)",
           {{"Edit5", "1990"}, {"MaskEdit1", ""}, {"Edit2", "2000"}},
           [](FibRec& f) { f.TypeDiab = 1; },
           {Avt("Type 1 plus d'un an sans insuline ?")},
           Orange,
           1},
          {"type 2 skips the type-1 tests", {{"Edit1", "2001"}}, nullptr, {}, Navy, 0},
      },
      &TFIB1::Panel23Click, Trouve<Panneau>(page, "Panel23"));
}

TEST_F(Controle1, KindOfCareAndReason) {
  Joue(
      {
          {"complete", {}, nullptr, {}, Navy, 0},
          {"nothing answered",
           {},
           [](FibRec& f) {
             f.ModeSoin = 255;
             f.Motif = 255;
           },
           {Err("Type de soins non renseigné"), Err("Motif de soins non renseigné")},
           Rouge,
           2},
          {"pregnancy of a man",
           {},
           [](FibRec& f) {
             f.Sexe = 1;
             f.Motif = 6;
           },
           {Err("Grossesse masculine !")},
           Rouge,
           2},
          {"pregnancy of a woman", {}, [](FibRec& f) { f.Motif = 6; }, {}, Navy, 0},
          {"recent diagnosis, onset AnCour - 1",
           {},
           [](FibRec& f) {
             f.Motif = 5;
             f.AnDiab = 2025;
           },
           {},
           Navy,
           0},
          {"recent diagnosis, onset AnCour",
           {},
           [](FibRec& f) {
             f.Motif = 5;
             f.AnDiab = 2026;
           },
           {},
           Navy,
           0},
          {"recent diagnosis, onset AnCour - 2",
           {},
           [](FibRec& f) {
             f.Motif = 5;
             f.AnDiab = 2024;
           },
           {Err("Est-ce bien un diagnostic récent ?")},
           Rouge,
           2},
          {"recent diagnosis, no onset",
           {},
           [](FibRec& f) {
             f.Motif = 5;
             f.AnDiab = -1;
           },
           {Err("Est-ce bien un diagnostic récent ?")},
           Rouge,
           2},
          {"old onset, other reason",
           {},
           [](FibRec& f) {
             f.Motif = 7;
             f.AnDiab = 1990;
           },
           {},
           Navy,
           0},
      },
      &TFIB1::Panel22Click, Trouve<Panneau>(page, "Panel22"));
}

TEST_F(Controle1, Pregnancies) {
  Joue(
      {
          {"none typed",
           {},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.GrossNormal, 255);
             EXPECT_EQ(f.GrossFC, 255);
             EXPECT_EQ(f.GrossMalf, 255);
             EXPECT_EQ(f.GrossMort, 255);
           }},
          {"a woman, one of each",
           {{"Edit9", "1"}, {"Edit8", "2"}, {"Edit7", "0"}, {"Edit6", "5"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.GrossNormal, 1);
             EXPECT_EQ(f.GrossFC, 2);
             EXPECT_EQ(f.GrossMalf, 0);
             EXPECT_EQ(f.GrossMort, 5);
           }},
          {"a man",
           {{"Edit8", "1"}},
           [](FibRec& f) { f.Sexe = 1; },
           {Err("Grossesse masculine !")},
           Rouge,
           2},
          {"sex unanswered, a zero count",
           {{"Edit7", "0"}},
           [](FibRec& f) { f.Sexe = 255; },
           {Err("Grossesse masculine !")},
           Rouge,
           2},
          {"a man, nothing typed", {}, [](FibRec& f) { f.Sexe = 1; }, {}, Navy, 0},
          {"six", {{"Edit6", "6"}}, nullptr, {Err("Valeurs peu vraisemblables !")}, Rouge, 2},
          {"a man with nine",
           {{"Edit9", "9"}},
           [](FibRec& f) { f.Sexe = 1; },
           {Err("Grossesse masculine !"), Err("Valeurs peu vraisemblables !")},
           Rouge,
           2},
      },
      &TFIB1::Panel24Click, Trouve<Panneau>(page, "Panel24"));
}

TEST_F(Controle1, RiskFactors) {
  auto tabacOui = [](const FibRec& f, TFIB1& u) {
    EXPECT_EQ(f.Tabac, 1);
    EXPECT_EQ(f.NbCig, 10);
    EXPECT_TRUE(Trouve<QCheckBox>(&u, "CheckBox2")->isChecked());
    EXPECT_FALSE(Trouve<QCheckBox>(&u, "CheckBox4")->isChecked());
    EXPECT_EQ(Fond(Trouve<QCheckBox>(&u, "CheckBox2")), Couleur::Aqua);
    EXPECT_EQ(Fond(Trouve<QCheckBox>(&u, "CheckBox4")), Couleur::AquaPale);
  };
  Joue(
      {
          {"nothing typed",
           {},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.NbCig, -1);
             EXPECT_EQ(f.AlcoolSem, -1);
             EXPECT_EQ(f.Tabac, 255);
           }},
          {"cigarettes, tobacco unanswered", {{"Edit10", "10"}}, nullptr, {}, Navy, 0, tabacOui},
          {"cigarettes, tobacco \"non\"",
           {{"Edit10", "10"}},
           [](FibRec& f) { f.Tabac = 2; },
           {},
           Navy,
           0,
           tabacOui},
          {"zero cigarettes",
           {{"Edit10", "0"}},
           [](FibRec& f) { f.Tabac = 2; },
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1& u) {
             EXPECT_EQ(f.Tabac, 2);
             EXPECT_EQ(f.NbCig, 0);
             EXPECT_FALSE(Trouve<QCheckBox>(&u, "CheckBox2")->isChecked());
           }},
          {"2000 g of alcohol",
           {{"Edit11", "2000"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1& u) {
             EXPECT_EQ(f.Alcool, 1);
             EXPECT_EQ(f.AlcoolSem, 2000);
             EXPECT_TRUE(Trouve<QCheckBox>(&u, "CheckBox3")->isChecked());
             EXPECT_FALSE(Trouve<QCheckBox>(&u, "CheckBox5")->isChecked());
             EXPECT_EQ(Fond(Trouve<QCheckBox>(&u, "CheckBox3")), Couleur::Aqua);
             EXPECT_EQ(Fond(Trouve<QCheckBox>(&u, "CheckBox5")), Couleur::AquaPale);
           }},
          {"2001 g of alcohol",
           {{"Edit11", "2001"}},
           [](FibRec& f) { f.Alcool = 2; },
           {Avt("Autant d'alcool ?")},
           Orange,
           1,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Alcool, 1); }},
      },
      &TFIB1::Panel25Click, Trouve<Panneau>(page, "Panel25"));
}

TEST_F(Controle1, SelfMonitoring) {
  auto ouiChoisi = [](const FibRec& f, TFIB1& u) {
    EXPECT_EQ(f.AutoSurv, 1);
    EXPECT_TRUE(Trouve<QRadioButton>(&u, "RadioButton15")->isChecked());
    EXPECT_FALSE(Trouve<QRadioButton>(&u, "RadioButton16")->isChecked());
    EXPECT_EQ(Fond(Trouve<QRadioButton>(&u, "RadioButton15")), Couleur::Aqua);
    EXPECT_EQ(Fond(Trouve<QRadioButton>(&u, "RadioButton16")), Couleur::AquaPale);
  };
  Joue(
      {
          {"\"Non\", nothing typed",
           {},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.AutoSurv, 2);
             EXPECT_EQ(f.GlycSem, -1);
             EXPECT_EQ(f.UrineSem, -1);
           }},
          {"unanswered, nothing typed",
           {},
           [](FibRec& f) { f.AutoSurv = 255; },
           {Err("Autosurveillance non renseignée ?")},
           Rouge,
           2},
          {"unanswered, glycaemias typed",
           {{"MaskEdit2", "7"}},
           [](FibRec& f) { f.AutoSurv = 255; },
           {},
           Navy,
           0,
           ouiChoisi},
          {"\"Non\", urine tests typed", {{"MaskEdit3", "3"}}, nullptr, {}, Navy, 0, ouiChoisi},
          {"zero tests",
           {{"MaskEdit2", "0"}},
           [](FibRec& f) { f.AutoSurv = 255; },
           {Err("Autosurveillance non renseignée ?")},
           Rouge,
           2},
          {"30 a week", {{"MaskEdit2", "30"}}, nullptr, {}, Navy, 0},
          {"31 a week, unanswered",
           {{"MaskEdit3", "31"}},
           [](FibRec& f) { f.AutoSurv = 255; },
           {Avt("Autant de contrôles ?")},
           Orange,
           1,
           ouiChoisi},
      },
      &TFIB1::Panel26Click, Trouve<Panneau>(page, "Panel26"));
}

TEST_F(Controle1, Education) {
  Joue(
      {
          {"nothing answered", {}, nullptr, {}, Navy, 0},
          {"insulin adjustment, no insulin year",
           {},
           [](FibRec& f) { f.EducInsul = 1; },
           {Avt("Patient insulino-traité ?")},
           Orange,
           1},
          {"insulin adjustment with insulin",
           {},
           [](FibRec& f) {
             f.EducInsul = 1;
             f.AnInsul = 2001;
           },
           {},
           Navy,
           0},
          {"no insulin adjustment", {}, [](FibRec& f) { f.EducInsul = 2; }, {}, Navy, 0},
      },
      &TFIB1::Panel27Click, Trouve<Panneau>(page, "Panel27"));
}

TEST_F(Controle1, Measurements) {
  Joue(
      {
          {"complete",
           {},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.Poids, 70);
             EXPECT_EQ(f.Taille, 175);
             EXPECT_EQ(f.TourTaille, 90);
             EXPECT_EQ(f.TourHanches, 100);
             EXPECT_EQ(f.TASyst, 130);
             EXPECT_EQ(f.TADiast, 80);
             EXPECT_EQ(f.GlyJeun, 6.0f);
             EXPECT_EQ(f.HbA1c, 7.0f);
             EXPECT_EQ(f.Fructosamine, -1.0f);
             EXPECT_EQ(f.Creatinine, 80.0f);
             EXPECT_EQ(f.Microalb, 20.0f);
             EXPECT_EQ(f.Proteinurie, -1.0f);
             EXPECT_EQ(f.Cholesterol, 5.0f);
             EXPECT_EQ(f.HDL, 1.2f);
             EXPECT_EQ(f.Triglycerides, 1.5f);
           }},
          // body measurements
          {"height in metres",
           {{"MaskEdit6", "1.75"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Taille, 175); }},
          {"height with a comma",
           {{"MaskEdit6", "1,75"}},
           nullptr,
           {Err("Taille hors limites")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Taille, 0); }},
          {"height empty",
           {{"MaskEdit6", ""}},
           nullptr,
           {Err("Taille non renseignée")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Taille, -1); }},
          {"height 250.5 rounds to 250",
           {{"MaskEdit6", "250.5"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Taille, 250); }},
          {"height 251", {{"MaskEdit6", "251"}}, nullptr, {Err("Taille hors limites")}, Rouge, 2},
          {"weight 72.5",
           {{"MaskEdit7", "72.5"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Poids, 72); }},
          {"weight 73.5",
           {{"MaskEdit7", "73.5"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Poids, 74); }},
          {"weight is never scaled",
           {{"MaskEdit7", "1.5"}},
           nullptr,
           {Err("Poids hors limites")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Poids, 2); }},
          {"weight \"abc\"",
           {{"MaskEdit7", "abc"}},
           nullptr,
           {Err("Poids hors limites")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Poids, 0); }},
          {"weight empty",
           {{"MaskEdit7", ""}},
           nullptr,
           {Err("Poids non renseigné")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Poids, -1); }},
          {"weight of a million",
           {{"MaskEdit7", "1e6"}},
           nullptr,
           {Err("Poids hors limites")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Poids, 32767); }},
          {"waist in metres",
           {{"MaskEdit5", "0.9"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.TourTaille, 90); }},
          {"waist empty: EtatFib unchanged",
           {{"MaskEdit5", ""}},
           nullptr,
           {Avt("Tour de taille non renseigné")},
           Orange,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.TourTaille, -1); }},
          {"waist 181",
           {{"MaskEdit5", "181"}},
           nullptr,
           {Avt("Tour de taille hors limites")},
           Orange,
           1},
          {"hips 0.5 m",
           {{"MaskEdit4", "0.5"}},
           nullptr,
           {Avt("Tour de hanches hors limites")},
           Orange,
           1,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.TourHanches, 50); }},
          {"hips empty",
           {{"MaskEdit4", ""}},
           nullptr,
           {Avt("Tour de hanches non renseigné")},
           Orange,
           0},
          // blood pressures
          {"pressures empty",
           {{"MaskEdit8", ""}, {"MaskEdit9", ""}},
           nullptr,
           {Err("TA non renseignée"), Err("TA non renseignée")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.TASyst, -1);
             EXPECT_EQ(f.TADiast, -1);
           }},
          {"pressures at their bounds",
           {{"MaskEdit8", "300"}, {"MaskEdit9", "20"}},
           nullptr,
           {},
           Navy,
           0},
          {"systolic 69, diastolic 151",
           {{"MaskEdit8", "69"}, {"MaskEdit9", "151"}},
           nullptr,
           {Err("TA hors limites"), Err("TA hors limites")},
           Rouge,
           2},
          {"systolic beyond 16 bits",
           {{"MaskEdit8", "99999"}},
           nullptr,
           {Err("TA hors limites")},
           Rouge,
           2,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.TASyst, 32767); }},
          // laboratory values, mmol/l
          {"glycaemia 3.9 mmol/l",
           {{"MaskEdit13", "3.9"}},
           nullptr,
           {Avt("Glycémie : bonnes unités ?")},
           Orange,
           1},
          {"glycaemia empty: EtatFib unchanged",
           {{"MaskEdit13", ""}},
           nullptr,
           {Avt("Glycémie non renseignée")},
           Orange,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.GlyJeun, -1.0f); }},
          {"HbA1c empty", {{"MaskEdit14", ""}}, nullptr, {Err("HbA1C non renseignée")}, Rouge, 2},
          {"HbA1c 25.1", {{"MaskEdit14", "25.1"}}, nullptr, {Err("HbA1C hors limites")}, Rouge, 2},
          {"HbA1c 2", {{"MaskEdit14", "2"}}, nullptr, {}, Navy, 0},
          {"fructosamine is copied only",
           {{"MaskEdit15", "abc"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) { EXPECT_EQ(f.Fructosamine, 0.0f); }},
          {"creatinine 1001",
           {{"MaskEdit16", "1001"}},
           nullptr,
           {Avt("Créatinine : bonnes unités ?")},
           Orange,
           1},
          {"creatinine empty",
           {{"MaskEdit16", ""}},
           nullptr,
           {Avt("Créatinine non renseignée")},
           Orange,
           0},
          {"microalbuminuria empty, proteinuria typed",
           {{"MaskEdit17", ""}, {"MaskEdit18", "0.3"}},
           nullptr,
           {},
           Navy,
           0,
           [](const FibRec& f, TFIB1&) {
             EXPECT_EQ(f.Microalb, -1.0f);
             EXPECT_EQ(f.Proteinurie, 0.3f);
           }},
          {"microalbuminuria and proteinuria empty",
           {{"MaskEdit17", ""}},
           nullptr,
           {Err("Microalbuminurie non renseignée")},
           Rouge,
           2},
          {"microalbuminuria 0", {{"MaskEdit17", "0"}}, nullptr, {}, Navy, 0},
          {"microalbuminuria 600.5",
           {{"MaskEdit17", "600.5"}},
           nullptr,
           {Err("Microalbuminurie hors limites")},
           Rouge,
           2},
          {"cholesterol 7.8 mmol/l", {{"MaskEdit11", "7.8"}}, nullptr, {}, Navy, 0},
          {"cholesterol empty",
           {{"MaskEdit11", ""}},
           nullptr,
           {Err("Cholestérol non renseigné")},
           Rouge,
           2},
          {"HDL 0.4 mmol/l",
           {{"MaskEdit12", "0.4"}},
           nullptr,
           {Avt("HDL : bonnes unités ?")},
           Orange,
           1},
          {"HDL empty", {{"MaskEdit12", ""}}, nullptr, {Avt("HDL non renseigné")}, Orange, 0},
          {"triglycerides 10.5 mmol/l",
           {{"MaskEdit10", "10.5"}},
           nullptr,
           {Err("Triglycérides hors limites")},
           Rouge,
           2},
          {"triglycerides empty",
           {{"MaskEdit10", ""}},
           nullptr,
           {Err("Triglycérides non renseignés")},
           Rouge,
           2},
          // several findings
          {"only the five tolerated boxes empty",
           {{"MaskEdit5", ""},
            {"MaskEdit4", ""},
            {"MaskEdit13", ""},
            {"MaskEdit16", ""},
            {"MaskEdit12", ""}},
           nullptr,
           {Avt("Tour de taille non renseigné"), Avt("Tour de hanches non renseigné"),
            Avt("Glycémie non renseignée"), Avt("Créatinine non renseignée"),
            Avt("HDL non renseigné")},
           Orange,
           0},
          {"an error, then warnings: stays red",
           {{"MaskEdit7", ""}, {"MaskEdit5", ""}, {"MaskEdit13", "30"}},
           nullptr,
           {Err("Poids non renseigné"), Avt("Tour de taille non renseigné"),
            Avt("Glycémie : bonnes unités ?")},
           Rouge,
           2},
          {"a warning, then an error",
           {{"MaskEdit4", "200"}, {"MaskEdit9", ""}},
           nullptr,
           {Avt("Tour de hanches hors limites"), Err("TA non renseignée")},
           Rouge,
           2},
      },
      &TFIB1::Panel28Click, Trouve<Panneau>(page, "Panel28"));
}

// Laboratory values in the second unit, and unit codes that were never saved.
TEST_F(Controle1, MeasurementsByUnitCode) {
  struct Ligne {
    const char* nom;
    int ligne;  // unit row given the code
    uint16_t code;
    const char* boite;
    const char* texte;
    std::vector<VueBoite> vues;
    QColor bande;
    int etatFib;
  };
  const Ligne lignes[] = {
      {"glycaemia 0.7 g/l",
       1,
       4,
       "MaskEdit13",
       "0.7",
       {Avt("Glycémie : bonnes unités ?")},
       Orange,
       1},
      {"glycaemia 0.71 g/l", 1, 4, "MaskEdit13", "0.71", {}, Navy, 0},
      {"glycaemia 3.6 g/l", 1, 4, "MaskEdit13", "3.6", {}, Navy, 0},
      {"glycaemia 6 g/l", 1, 4, "MaskEdit13", "6", {Avt("Glycémie : bonnes unités ?")}, Orange, 1},
      {"glycaemia, code 0", 1, 0, "MaskEdit13", "99", {}, Navy, 0},
      {"glycaemia empty, code 0",
       1,
       0,
       "MaskEdit13",
       "",
       {Avt("Glycémie non renseignée")},
       Orange,
       0},
      {"creatinine 113 mg/l", 2, 4, "MaskEdit16", "113", {}, Navy, 0},
      {"creatinine 0.45 mg/l",
       2,
       4,
       "MaskEdit16",
       "0.45",
       {Avt("Créatinine : bonnes unités ?")},
       Orange,
       1},
      {"creatinine 113.5 mg/l",
       2,
       4,
       "MaskEdit16",
       "113.5",
       {Avt("Créatinine : bonnes unités ?")},
       Orange,
       1},
      {"cholesterol 7.8 g/l",
       5,
       4,
       "MaskEdit11",
       "7.8",
       {Err("Cholestérol hors limites")},
       Rouge,
       2},
      {"cholesterol 7.79 g/l", 5, 4, "MaskEdit11", "7.79", {}, Navy, 0},
      {"cholesterol 0.79 g/l", 5, 4, "MaskEdit11", "0.79", {}, Navy, 0},
      {"cholesterol, code 7", 5, 7, "MaskEdit11", "99", {}, Navy, 0},
      {"cholesterol empty, code 7",
       5,
       7,
       "MaskEdit11",
       "",
       {Err("Cholestérol non renseigné")},
       Rouge,
       2},
      {"HDL 2.7 g/l", 6, 4, "MaskEdit12", "2.7", {Avt("HDL : bonnes unités ?")}, Orange, 1},
      {"HDL 0.2 g/l (0.2f lies just above 0.2)", 6, 4, "MaskEdit12", "0.2", {}, Navy, 0},
      {"HDL 0.19 g/l", 6, 4, "MaskEdit12", "0.19", {Avt("HDL : bonnes unités ?")}, Orange, 1},
      {"HDL 0.25 g/l", 6, 4, "MaskEdit12", "0.25", {}, Navy, 0},
      {"triglycerides 8.8 g/l (8.8f lies just above 8.8)",
       7,
       4,
       "MaskEdit10",
       "8.8",
       {Err("Triglycérides hors limites")},
       Rouge,
       2},
      {"triglycerides 8.79 g/l", 7, 4, "MaskEdit10", "8.79", {}, Navy, 0},
      {"triglycerides 9 g/l",
       7,
       4,
       "MaskEdit10",
       "9",
       {Err("Triglycérides hors limites")},
       Rouge,
       2},
      {"triglycerides, code 255", 7, 255, "MaskEdit10", "99", {}, Navy, 0},
      {"another row keeps code 3",
       1,
       4,
       "MaskEdit11",
       "0.9",
       {Err("Cholestérol hors limites")},
       Rouge,
       2},
  };
  // Plausible values in the second unit for the row given code 4.
  const std::pair<const char*, const char*> secondeUnite[8] = {
      {}, {"MaskEdit13", "1"}, {"MaskEdit16", "10"},  {},
      {}, {"MaskEdit11", "2"}, {"MaskEdit12", "0.5"}, {"MaskEdit10", "1"}};
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.nom);
    Complete();
    for (int r = 1; r <= 7; ++r) etat.Unite(r) = 3;
    etat.Unite(l.ligne) = l.code;
    if (l.code == 4) Tape(secondeUnite[l.ligne].first, secondeUnite[l.ligne].second);
    Tape(l.boite, l.texte);
    repondeur.Efface();
    page->Panel28Click();
    EXPECT_EQ(Vues(), l.vues);
    EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel28")), l.bande);
    EXPECT_EQ(etat.CurFib.EtatFib, l.etatFib);
  }
}

TEST_F(Controle1, StVincent) {
  Joue(
      {
          {"all answered \"non\"", {}, nullptr, {}, Navy, 0},
          {"blindness unanswered",
           {},
           [](FibRec& f) { f.Cecite = 255; },
           {Err("St Vincent non complètement renseigné")},
           Rouge,
           2},
          {"amputation below the ankle unanswered",
           {},
           [](FibRec& f) { f.AmputInf = 255; },
           {Err("St Vincent non complètement renseigné")},
           Rouge,
           2},
          {"old and recent infarction",
           {},
           [](FibRec& f) { f.Infarctus = 3; },
           {Avt("Complications anciennes et récentes ?")},
           Orange,
           1},
          {"blindness coded 3 is not tested",
           {},
           [](FibRec& f) {
             f.Cecite = 3;
             f.InsufRenale = 3;
           },
           {},
           Navy,
           0},
          {"stroke unanswered, amputation old and recent",
           {},
           [](FibRec& f) {
             f.AVC = 255;
             f.AmputSup = 3;
           },
           {Err("St Vincent non complètement renseigné"),
            Avt("Complications anciennes et récentes ?")},
           Rouge,
           2},
          {"recent and old events",
           {},
           [](FibRec& f) {
             f.Cecite = 1;
             f.Infarctus = 2;
             f.AVC = 1;
             f.InsufRenale = 2;
           },
           {},
           Navy,
           0},
      },
      &TFIB1::Panel29Click, Trouve<Panneau>(page, "Panel29"));
}

// ---------------------------------------------------------------- the frame

TEST_F(Controle1, EtatFibIsOnlyRaised) {
  struct Ligne {
    uint8_t avant;
    const char* boite;  // emptied
    uint8_t apres;
  };
  const Ligne lignes[] = {
      {255, "MaskEdit7", 255},   // an error
      {255, "MaskEdit13", 255},  // an empty glycaemia
      {255, "MaskEdit17", 255}, {1, "MaskEdit7", 2},
      {2, "MaskEdit5", 2},  // empty waist leaves EtatFib alone
      {1, "MaskEdit5", 1},      {2, "MaskEdit6", 2},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(testing::Message() << int(l.avant) << " " << l.boite);
    Complete();
    Tape(l.boite, "");
    etat.CurFib.EtatFib = l.avant;
    page->Panel28Click();
    EXPECT_EQ(etat.CurFib.EtatFib, l.apres);
  }
  // A warning that raises: 255 and 2 survive it, 1 stays 1.
  for (uint8_t avant : {uint8_t{255}, uint8_t{2}, uint8_t{1}}) {
    Complete();
    Tape("MaskEdit5", "300");
    etat.CurFib.EtatFib = avant;
    page->Panel28Click();
    EXPECT_EQ(etat.CurFib.EtatFib, avant);
  }
  // 255 survives every check, and a whole silent run of them.
  Complete();
  etat.CurFib.EtatFib = 255;
  etat.CurFib.Sexe = 255;
  etat.CurFib.Cecite = 255;
  {
    SansMessages silence(etat);
    page->Controles();
  }
  EXPECT_EQ(etat.CurFib.EtatFib, 255);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel23")), Rouge);
}

TEST_F(Controle1, CtrlRunsTheEightSilently) {
  Complete();
  BandesAqua();
  etat.CurFib.EtatFib = 2;
  page->Button2Click();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Fond(Bandes()[i]), Navy) << i;
  EXPECT_EQ(etat.CurFib.EtatFib, 0);  // recomputed from 0
  EXPECT_TRUE(repondeur.Vues().empty());

  // Findings everywhere: bands and EtatFib, never a box; the switch on again.
  Tape("Edit4", "");          // 1 warning
  etat.CurFib.Motif = 255;    // 2 error
  Tape("Edit9", "7");         // 3 error
  Tape("Edit11", "3000");     // 4 warning
  Tape("MaskEdit2", "40");    // 5 warning
  etat.CurFib.EducInsul = 1;  // 6 warning
  Tape("MaskEdit13", "");     // 7 warning, EtatFib unchanged
  etat.CurFib.AVC = 3;        // 8 warning
  page->Button2Click();
  const QColor attendu[8] = {Orange, Rouge, Rouge, Orange, Orange, Orange, Orange, Orange};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Fond(Bandes()[i]), attendu[i]) << i;
  EXPECT_EQ(etat.CurFib.EtatFib, 2);
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_TRUE(etat.AfficheMsg);
  EXPECT_EQ(etat.CurFib.Alcool, 1);  // the silent corrections happen too
  EXPECT_EQ(etat.CurFib.AutoSurv, 1);

  // Warnings only: EtatFib 1.
  Complete();
  Tape("Edit4", "");
  page->Button2Click();
  EXPECT_EQ(etat.CurFib.EtatFib, 1);
}

TEST_F(Controle1, CtrlTakesTheOnsetBeforeTheReasonIsTested) {
  // "Diag. récent" is tested on the onset year that the base-data check copied.
  etat.CurFib.Motif = 5;
  etat.CurFib.AnDiab = 1990;
  Tape("MaskEdit1", "2025");
  page->Button2Click();
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel22")), Navy);
  Tape("MaskEdit1", "2024");
  page->Button2Click();
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel22")), Rouge);
}

// A box that is not a whole number ends the check and the command that ran it.
TEST_F(Controle1, ConversionFailureStopsTheRun) {
  struct Ligne {
    std::vector<std::pair<const char*, const char*>> textes;  // the last one fails
    int arret;                                                // the check that stops, 0..7
    QColor couleurArret;                                      // its band at that moment
    std::vector<VueBoite> avant;                              // its findings before the failure
  };
  const Ligne lignes[] = {
      {{{"Edit5", "12a"}}, 0, Navy, {}},
      {{{"Edit4", ""}, {"Edit5", "12a"}}, 0, Orange, {Avt("Pas de mois de naissance")}},
      {{{"MaskEdit1", "x"}}, 0, Navy, {}},
      {{{"Edit2", "20 1"}}, 0, Navy, {}},
      {{{"Edit4", "x5"}}, 0, Navy, {}},
      {{{"Edit7", "a"}}, 2, Navy, {}},
      {{{"Edit10", "1-"}}, 3, Navy, {}},
      {{{"MaskEdit3", "?"}}, 4, Navy, {}},
      {{{"MaskEdit7", ""}, {"MaskEdit9", "8O"}}, 6, Rouge, {Err("Poids non renseigné")}},
      {{{"MaskEdit8", "1.5"}}, 6, Navy, {}},
  };
  void (TFIB1::*const controles[8])() = {
      &TFIB1::Panel23Click, &TFIB1::Panel22Click, &TFIB1::Panel24Click, &TFIB1::Panel25Click,
      &TFIB1::Panel26Click, &TFIB1::Panel27Click, &TFIB1::Panel28Click, &TFIB1::Panel29Click};
  for (const Ligne& l : lignes) {
    const auto [fautive, texte] = l.textes.back();
    SCOPED_TRACE(testing::Message() << fautive << " " << texte);
    const VueBoite conversion{
        Genre::Erreur,
        QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(QString::fromUtf8(texte))};
    int niveau = 0;
    for (const VueBoite& v : l.avant) niveau = std::max(niveau, v.genre == Genre::Erreur ? 2 : 1);
    auto prepare = [&] {
      Complete();
      for (auto [nom, t] : l.textes) Tape(nom, t);
      ASSERT_EQ(Boite(fautive)->text(), QString::fromUtf8(texte)) << "the box cuts the text";
      BandesAqua();
      repondeur.Efface();
    };

    // Under "CTRL": no box but the conversion's, the later bands untouched.
    prepare();
    etat.CurFib.EtatFib = 2;
    Rapporte([&] { page->Button2Click(); });
    EXPECT_EQ(Vues(), std::vector<VueBoite>{conversion});
    EXPECT_TRUE(etat.AfficheMsg);
    EXPECT_EQ(etat.CurFib.EtatFib, niveau);
    for (int i = 0; i < 8; ++i) {
      const QColor attendu = i < l.arret ? Navy : i == l.arret ? l.couleurArret : Couleur::Aqua;
      EXPECT_EQ(Fond(Bandes()[i]), attendu) << i;
    }

    // Under a band click: the findings before it, then the conversion.
    prepare();
    etat.CurFib.EtatFib = 0;
    Rapporte([&] { std::invoke(controles[l.arret], page); });
    std::vector<VueBoite> attendues = l.avant;
    attendues.push_back(conversion);
    EXPECT_EQ(Vues(), attendues);
    EXPECT_EQ(Fond(Bandes()[l.arret]), l.couleurArret);
    EXPECT_EQ(etat.CurFib.EtatFib, niveau);
  }

  // What was copied before the failing box stays; what follows is not read.
  Complete();
  Tape("Edit4", "11");
  Tape("Edit5", "12a");
  etat.CurFib.AnNais = 1234;
  Rapporte([&] { page->Panel23Click(); });
  EXPECT_EQ(etat.CurFib.AnDiab, 2000);
  EXPECT_EQ(etat.CurFib.MoisNais, 11);
  EXPECT_EQ(etat.CurFib.AnNais, 1234);

  Complete();
  Tape("MaskEdit7", "80");
  Tape("MaskEdit9", "abc");
  etat.CurFib.TADiast = 77;
  etat.CurFib.GlyJeun = 9.0f;
  Rapporte([&] { page->Panel28Click(); });
  EXPECT_EQ(etat.CurFib.Poids, 80);
  EXPECT_EQ(etat.CurFib.TASyst, 130);
  EXPECT_EQ(etat.CurFib.TADiast, 77);
  EXPECT_EQ(etat.CurFib.GlyJeun, 9.0f);
}

// ---------------------------------------------------------------- the real page

TEST_F(Controle1, ClickingABandRunsItsCheckWithMessages) {
  page->show();
  Tape("Edit5", "2027");
  QTest::mouseClick(Trouve<Panneau>(page, "Panel23"), Qt::LeftButton);
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Erreur sur l'année de naissance"),
                                           Err("Pas né et déjà diabétique !")}));
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel23")), Rouge);
  EXPECT_EQ(etat.CurFib.EtatFib, 2);

  repondeur.Efface();
  Tape("MaskEdit6", "1,75");
  QTest::mouseClick(Trouve<Panneau>(page, "Panel28"), Qt::LeftButton);
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Taille hors limites")}));
  EXPECT_EQ(etat.CurFib.Taille, 0);

  // A conversion failure under a band click is reported, not thrown.
  repondeur.Efface();
  Tape("Edit5", "12a");
  QTest::mouseClick(Trouve<Panneau>(page, "Panel23"), Qt::LeftButton);
  EXPECT_EQ(Vues(),
            (std::vector<VueBoite>{
                {Genre::Erreur, QStringLiteral("'12a' n'est pas une valeur entière correcte")}}));
}

TEST_F(Controle1, CtrlButtonRunsTheChecks) {
  page->show();
  BandesAqua();
  Tape("Edit5", "12a");
  Trouve<QPushButton>(page, "Button2")->click();
  EXPECT_EQ(Vues(),
            (std::vector<VueBoite>{
                {Genre::Erreur, QStringLiteral("'12a' n'est pas une valeur entière correcte")}}));
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel29")), Couleur::Aqua);
  EXPECT_TRUE(etat.AfficheMsg);

  repondeur.Efface();
  Tape("Edit5", "1960");
  Trouve<QPushButton>(page, "Button2")->click();
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel29")), Navy);
}

TEST_F(Controle1, PregnancyOfAManEvenWithThePanelDisabled) {
  page->show();
  Tape("Edit9", "2");
  Trouve<QRadioButton>(page, "RadioButton10")->click();  // "M": disables the pregnancy panel
  EXPECT_EQ(etat.CurFib.Sexe, 1);
  EXPECT_FALSE(Trouve<QFrame>(page, "Panel10")->isEnabled());
  QTest::mouseClick(Trouve<Panneau>(page, "Panel24"), Qt::LeftButton);
  EXPECT_EQ(Vues(), (std::vector<VueBoite>{Err("Grossesse masculine !")}));
  EXPECT_EQ(etat.CurFib.GrossNormal, 2);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel24")), Rouge);
}

TEST_F(Controle1, CigarettesTickTobaccoSilently) {
  page->show();
  Trouve<QCheckBox>(page, "CheckBox4")->click();  // "non", by the user
  ASSERT_EQ(etat.CurFib.Tabac, 2);
  Tape("Edit10", "15");
  QSignalSpy clics2(Trouve<QCheckBox>(page, "CheckBox2"), &QAbstractButton::clicked),
      clics4(Trouve<QCheckBox>(page, "CheckBox4"), &QAbstractButton::clicked);
  QTest::mouseClick(Trouve<Panneau>(page, "Panel25"), Qt::LeftButton);
  EXPECT_TRUE(Vues().empty());
  EXPECT_EQ(clics2.count() + clics4.count(), 0);  // ticked from the program: no reaction
  EXPECT_EQ(etat.CurFib.Tabac, 1);
  EXPECT_TRUE(Trouve<QCheckBox>(page, "CheckBox2")->isChecked());
  EXPECT_FALSE(Trouve<QCheckBox>(page, "CheckBox4")->isChecked());
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox2")), Couleur::Aqua);
  EXPECT_EQ(Fond(Trouve<QCheckBox>(page, "CheckBox4")), Couleur::AquaPale);
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel25")), Navy);
}

TEST_F(Controle1, TestsPerWeekChooseSelfMonitoring) {
  page->show();
  etat.CurFib.AutoSurv = 255;
  Tape("MaskEdit2", "14");
  QSignalSpy clics(Trouve<QRadioButton>(page, "RadioButton15"), &QAbstractButton::clicked);
  QTest::mouseClick(Trouve<Panneau>(page, "Panel26"), Qt::LeftButton);
  EXPECT_TRUE(Vues().empty());  // no "Autosurveillance non renseignée ?"
  EXPECT_EQ(clics.count(), 0);
  EXPECT_EQ(etat.CurFib.AutoSurv, 1);
  EXPECT_TRUE(Trouve<QRadioButton>(page, "RadioButton15")->isChecked());
  EXPECT_EQ(Fond(Trouve<Panneau>(page, "Panel26")), Navy);
}
