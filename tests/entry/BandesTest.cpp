// The reporter of the section checks: on the pages, a stored record shows on each
// band the findings its rules give for it with no page at all.

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

#include "Banc.h"
#include "ecrans/AppelFib.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "regles/Controles.h"

namespace {
// The band's colour after the findings: navy, then red for an error, orange for a
// warning unless red, orange for an incomplete section.
QColor CouleurDe(const Constats& c) {
  QColor b = Couleur::Navy;
  for (const Constat& k : c.liste) {
    if (k.nature == Nature::Erreur) b = Couleur::Rouge;
    else if (k.nature == Nature::Incomplet ||
             (k.nature == Nature::Avertissement && b != Couleur::Rouge))
      b = Couleur::Orange;
  }
  return b;
}
QStringList Messages(const Constats& c) {
  QStringList t;
  for (const Constat& k : c.liste)
    if (k.nature != Nature::Implique) t << k.texte;
  return t;
}

FibRec Complete() { return AvecExamens(FicheSansRemarque(1, 0)); }
}  // namespace

class Bandes : public Banc {};

TEST_F(Bandes, AStoredRecordShowsOnEachBandTheFindingsOfItsRules) {
  std::vector<FibRec> fiches(5, Complete());
  fiches[1].EtatFib = 255;
  fiches[1].AnNais = 1890;
  fiches[1].Tabac = 2;
  fiches[1].NbCig = 4;
  fiches[1].Poids = 250;
  fiches[2].TypeDiab = 1;
  fiches[2].TourTaille = -1;
  fiches[2].Sexe = 2;
  fiches[2].Anerection = 1;
  fiches[2].ODProlif = 1;
  fiches[2].ExamYeux = 255;
  fiches[2].NbHypo = 40;
  fiches[2].Stylo = 1;
  fiches[3] = FicheNumero(1, 0);  // almost nothing answered
  fiches[4].Taille = 1;           // values the boxes cannot show as they are
  fiches[4].Microalb = 600.004f;
  fiches[4].HDL = std::numeric_limits<float>::quiet_NaN();
  fiches[4].InitNom = '\x81';

  for (std::size_t n = 0; n < fiches.size(); ++n) {
    SCOPED_TRACE(n);
    Prepare(EnteteCentre(Centre42, 1), {fiches[n]});
    const auto attendus = ConstatsFiche(fiches[n], {etat.AnCour, etat.UniteCode});
    ASSERT_EQ(attendus.size(), 13u);
    modal.Puis([&](QDialog*) {
      for (const ConstatsBande& b : attendus) {
        SCOPED_TRACE(b.bande);
        if (QString(b.bande) == "Panel13") ecrans.FIB2->show();
        QWidget* page = b.bande[5] == '1' ? static_cast<QWidget*>(ecrans.FIB2) : ecrans.FIB1;
        auto* bande = Trouve<Panneau>(page, b.bande);
        repondeur.Efface();
        QTest::mouseClick(bande, Qt::LeftButton);
        EXPECT_EQ(repondeur.Textes(), Messages(b.constats));
        EXPECT_EQ(Fond(bande), CouleurDe(b.constats));
      }
      repondeur.Repond(Bouton::Oui);
      Trouve(ecrans.FIB1, "BitBtn11")->click();  // "Menu", saved
    });
    etat.FibCour = 1;
    AppelFib(etat, ecrans);
    EXPECT_EQ(Emplacement(Octets(Fib()), 1).EtatFib, EtatFiche(attendus));
  }
}

// F2 on either page shows, in one box, the findings of the record as it is being
// typed; the record is not changed.
TEST_F(Bandes, F2ShowsTheFindingsOfTheRecordBeingTypedInOneBox) {
  Prepare(EnteteCentre(Centre42, 1), {Complete()});
  etat.AnCour = 2026;
  etat.FibCour = 1;
  etat.FibSauve = 1;
  std::vector<BoiteVue> vues;
  FibRec avant;
  modal.Puis([&](QDialog*) {
    avant = etat.CurFib;
    auto* an = Trouve<QLineEdit>(ecrans.FIB1, "Edit5");
    // Nothing to report on the record as opened.
    QTest::keyClick(an, Qt::Key_F2);
    // The year of birth erased on page 1, too many injections on page 2.
    an->selectAll();
    QTest::keyClick(an, Qt::Key_Delete);
    QTest::keyClick(an, Qt::Key_F2);
    ecrans.FIB2->show();
    auto* injections = Trouve<QLineEdit>(ecrans.FIB2, "Edit7");
    QTest::keyClicks(injections, "12");
    QTest::keyClick(injections, Qt::Key_F2);
    // A box that is no number stops the checks, as it stops a save.
    QTest::keyClicks(an, "19x0");
    QTest::keyClick(Trouve<QCheckBox>(ecrans.FIB1, "CheckBox2"), Qt::Key_F2);
    vues = repondeur.Vues();
    EXPECT_EQ(etat.CurFib, avant);
    ecrans.FIB2->hide();
    repondeur.Repond(Bouton::Non);
    Trouve(ecrans.FIB1, "BitBtn11")->click();
  });
  AppelFib(etat, ecrans);

  ASSERT_EQ(vues.size(), 4u);
  for (const BoiteVue& v : vues) {
    EXPECT_EQ(v.genre, Genre::Information);
    EXPECT_EQ(v.boutons, QList<Bouton>({Bouton::OK}));
    EXPECT_EQ(v.sinon, Bouton::OK);  // Escape closes it
  }
  EXPECT_EQ(vues[0].texte, QStringLiteral("Fiche 1 : état 0 complète"));
  EXPECT_EQ(vues[1].texte, QStringLiteral("Fiche 1 : état 2 à réviser\n"
                                          "  Données de base — erreur : Pas d'année de naissance"));
  EXPECT_EQ(vues[2].texte,
            QStringLiteral("Fiche 1 : état 2 à réviser\n"
                           "  Données de base — erreur : Pas d'année de naissance\n"
                           "  Qualité de vie — erreur : Injections avant: Est-ce exact ?\n"
                           "  Qualité de vie — incomplet : Vérifiez l'insuline ?"));
  EXPECT_EQ(
      vues[3].texte,
      QStringLiteral("Fiche 1 : contrôles arrêtés, état 0 gardé\n"
                     "  Données de base — erreur : '19x0' n'est pas une valeur entière correcte"));
}
