// The reporter of the section checks: on the pages, a stored record shows on each
// band the findings its rules give for it with no page at all.

#include <QTest>
#include <gtest/gtest.h>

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
  std::vector<FibRec> fiches(4, Complete());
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
