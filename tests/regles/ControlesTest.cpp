// The section checks as rules: the findings in order, the texts read, the
// conversion failure in its place, and a stored record re-checked with no page.

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "Fiches.h"
#include "regles/Controles.h"

namespace {
const Contexte Ici{2026, {3, 3, 3, 3, 3, 3, 3}};

QStringList Textes(const Constats& c) {
  QStringList t;
  for (const Constat& k : c.liste) t << k.texte;
  return t;
}

// A record with nothing to report on either page.
FibRec Complete() { return AvecExamens(FicheSansRemarque(1, 0)); }
}  // namespace

// The month's finding comes before the year's box is read: the failure follows it,
// what was read before stays, what follows is not read.
TEST(Controles, AConversionFailureEndsTheFindingsAtItsBox) {
  FibRec f = Complete();
  Textes1 t = TextesPage1(f);
  t.Edit4.clear();
  t.Edit5 = "19x0";
  t.MaskEdit1 = "1991";
  const Constats c = Controle23(f, t, Ici);
  EXPECT_EQ(Textes(c), QStringList{"Pas de mois de naissance"});
  ASSERT_TRUE(c.echec.has_value());
  EXPECT_EQ(c.echec->Message(), "'19x0' n'est pas une valeur entière correcte");
  EXPECT_EQ(f.AnDiab, 1991);
  EXPECT_EQ(f.MoisNais, 255);
  EXPECT_EQ(f.AnNais, 1950);
}

TEST(Controles, FindingsCarryTheirKindPositionAndRise) {
  FibRec f = Complete();
  f.Sexe = 2;
  f.Anerection = 1;
  f.ODProlif = 1;  // implies ODRetino, then ODRetineVue
  f.OGRetino = 1;
  f.OGRetineVue = 2;  // answered "non": a finding
  f.Stylo = 1;
  f.AnInsul = -1;
  Textes2 t = TextesPage2(f);
  t.Edit1 = "12";
  t.Edit3 = "31";

  const Constats c13 = Controle13(f);
  ASSERT_EQ(c13.liste.size(), 1u);
  EXPECT_EQ(c13.liste[0], (Constat{Nature::Erreur, "Vérifiez le sexe !", {}, 2}));
  EXPECT_EQ(f.Anerection, 255);

  const Constats c15 = Controle15(f, &t);
  const std::vector<Constat> attendus15 = {
      {Nature::Implique, {}, {}, 0, &FibRec::ODRetino},
      {Nature::Implique, {}, {}, 0, &FibRec::ODRetineVue},
      {Nature::Erreur, "Rétine gauche vue oui ou non ?", QPoint(304, 120), 2},
      {Nature::Erreur, "Acuité droite > 10 ?", QPoint(304, 120), 2},
  };
  EXPECT_EQ(c15.liste, attendus15);
  EXPECT_EQ(f.ODRetino, 1);
  EXPECT_EQ(f.ODRetineVue, 1);
  EXPECT_EQ(f.ODAcuite, 12);

  const Constats c16 = Controle16(f, &t);
  const std::vector<Constat> attendus16 = {
      {Nature::Erreur, "Autant d'Hypoglycémies sévères ?", {}, 2},
      {Nature::Incomplet, "Vérifiez l'insuline ?", {}, 0},
  };
  EXPECT_EQ(c16.liste, attendus16);

  // Without texts the record's values are tested as they are.
  f.ODAcuite = 3;
  f.OGRetineVue = 1;
  EXPECT_TRUE(Controle15(f, nullptr).liste.empty());
  EXPECT_EQ(f.ODAcuite, 3);
}

TEST(Controles, WarningsRaiseToOneOrLeaveTheStateAsTheRowSays) {
  FibRec f = Complete();
  Textes1 t = TextesPage1(f);
  t.MaskEdit5.clear();   // waist: orange, state unchanged
  t.MaskEdit13 = "25";   // glycaemia out of range: orange, raised to 1
  t.MaskEdit17.clear();  // microalbuminuria empty with proteinuria empty: an error
  t.MaskEdit18.clear();
  const Constats c = Controle28(f, t, Ici);
  EXPECT_EQ(Textes(c), (QStringList{"Tour de taille non renseigné", "Glycémie : bonnes unités ?",
                                    "Microalbuminurie non renseignée"}));
  const uint8_t eleves[] = {0, 1, 2};
  for (std::size_t i = 0; i < c.liste.size(); ++i) EXPECT_EQ(c.liste[i].eleve, eleves[i]) << i;
  EXPECT_EQ(EtatApres(0, c), 2);
  EXPECT_EQ(EtatApres(255, c), 255);
  EXPECT_EQ(f.TourTaille, -1);
}

TEST(Controles, TheShownTextsReadBackGiveTheRecordAgain) {
  FibRec f = Complete();
  f.Poids = 73;
  f.HbA1c = 7.25f;
  f.Proteinurie = 0.125f;
  f.ODAcuite = 8;
  f.NbHypo = 2;
  f.AnBiguan = 1996;
  const FibRec avant = f;
  Controle23(f, TextesPage1(f), Ici);
  Controle24(f, TextesPage1(f));
  Controle28(f, TextesPage1(f), Ici);
  const Textes2 t2 = TextesPage2(f);
  Controle15(f, &t2);
  Controle16(f, &t2);
  Controle17(f, &t2);
  EXPECT_EQ(f, avant);
  EXPECT_EQ(TextesPage1(f).MaskEdit18, "0.125");
  EXPECT_EQ(TextesPage1(f).MaskEdit19, "05/03/2026");
  EXPECT_EQ(TextesPage2(f).Edit3, "2");
}

TEST(Controles, AStoredRecordIsRecheckedWithNoPage) {
  EXPECT_EQ(EtatFiche(ConstatsFiche(Complete(), Ici)), 0);

  FibRec f = Complete();
  f.EtatFib = 255;  // a cancelled mark is recomputed, as saving does
  f.AnNais = 2030;
  f.GlycSem = 45;
  f.Tabac = 2;
  f.NbCig = 5;  // implies "oui"
  f.ExamPieds = 255;
  const auto bandes = ConstatsFiche(f, Ici);
  ASSERT_EQ(bandes.size(), 13u);
  const char* noms[] = {"Panel23", "Panel22", "Panel24", "Panel25", "Panel26", "Panel27", "Panel28",
                        "Panel29", "Panel13", "Panel15", "Panel16", "Panel17", "Panel18"};
  for (std::size_t i = 0; i < 13; ++i) EXPECT_STREQ(bandes[i].bande, noms[i]);
  EXPECT_EQ(Textes(bandes[0].constats),
            (QStringList{"Erreur sur l'année de naissance", "Pas né et déjà diabétique !"}));
  EXPECT_EQ(bandes[3].constats.liste.front().champ, &FibRec::Tabac);
  EXPECT_EQ(Textes(bandes[4].constats), (QStringList{"Autant de contrôles ?"}));
  EXPECT_EQ(Textes(bandes[9].constats), (QStringList{"Pas d'examen récent des pieds ?"}));
  EXPECT_EQ(EtatFiche(bandes), 2);

  // The units decide the range: grams per litre make 7.0 a glycaemia out of range.
  Contexte gramme = Ici;
  gramme.unites[0] = 4;
  EXPECT_EQ(Textes(ConstatsFiche(Complete(), gramme)[6].constats),
            (QStringList{"Glycémie : bonnes unités ?"}));
  EXPECT_EQ(EtatFiche(ConstatsFiche(Complete(), gramme)), 1);
}

// A box left as shown keeps its stored value, and the check tests that value: the
// text it shows may read as another value (rounded, scaled as metres, or no number).
TEST(Controles, ABoxLeftAsShownIsCheckedOnItsStoredValue) {
  const struct {
    const char* nom;
    QString Textes1::*boite;
    void (*met)(FibRec&);
    bool (*garde)(const FibRec&);  // the stored value kept
    QStringList gardee, lue;       // findings left as shown, and read from the text
  } lignes[] = {
      {"height 1 cm, shown \"1\", read as 1 m",
       &Textes1::MaskEdit6,
       [](FibRec& f) { f.Taille = 1; },
       [](const FibRec& f) { return f.Taille == 1; },
       {"Taille hors limites"},
       {}},
      {"microalbuminuria 600.004, shown 600.00",
       &Textes1::MaskEdit17,
       [](FibRec& f) { f.Microalb = 600.004f; },
       [](const FibRec& f) { return f.Microalb == 600.004f; },
       {"Microalbuminurie hors limites"},
       {}},
      {"HbA1c 25.004, shown 25.00",
       &Textes1::MaskEdit14,
       [](FibRec& f) { f.HbA1c = 25.004f; },
       [](const FibRec& f) { return f.HbA1c == 25.004f; },
       {"HbA1C hors limites"},
       {}},
      {"cholesterol NaN, shown \"nan\", read as 0",
       &Textes1::MaskEdit11,
       [](FibRec& f) { f.Cholesterol = std::numeric_limits<float>::quiet_NaN(); },
       [](const FibRec& f) { return std::isnan(f.Cholesterol); },
       {},
       {"Cholestérol hors limites"}},
  };
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.nom);
    FibRec f = Complete();
    l.met(f);
    Textes1 t = TextesPage1(f);
    t.gardees.boites = {l.boite};
    FibRec gardee = f;
    EXPECT_EQ(Textes(Controle28(gardee, t, Ici)), l.gardee);
    EXPECT_TRUE(l.garde(gardee));
    FibRec lue = f;
    EXPECT_EQ(Textes(Controle28(lue, TextesPage1(f), Ici)), l.lue);
    EXPECT_FALSE(l.garde(lue));

    // A stored record is checked as saving it untouched would: on its values.
    FibRec apres;
    EXPECT_EQ(Textes(ConstatsFiche(f, Ici, &apres)[6].constats), l.gardee);
    EXPECT_TRUE(l.garde(apres));
  }

  // Every box of both pages: a record whose texts cannot be read back at all is
  // checked on its values, no box read.
  FibRec f = Complete();
  Textes1 t1 = TextesPage1(f);
  Textes2 t2 = TextesPage2(f);
  for (const auto& b : BoitesPage1()) t1.*b.texte = "x";
  for (const auto& b : BoitesPage2()) t2.*b.texte = "x";
  t1.gardees.toutes = t2.gardees.toutes = true;
  const FibRec avant = f;
  for (const Constats& c :
       {Controle23(f, t1, Ici), Controle24(f, t1), Controle25(f, t1), Controle26(f, t1),
        Controle28(f, t1, Ici), Controle15(f, &t2), Controle16(f, &t2), Controle17(f, &t2)})
    EXPECT_FALSE(c.echec.has_value()) << c.echec->Message().toStdString();
  EXPECT_EQ(f, avant);
}

TEST(Controles, RaisingTheStateNeverLowersIt) {
  uint8_t e = 1;
  Eleve(e, 2);
  EXPECT_EQ(e, 2);
  Eleve(e, 1);
  EXPECT_EQ(e, 2);
  e = 255;
  Eleve(e, 2);
  EXPECT_EQ(e, 255);
}
