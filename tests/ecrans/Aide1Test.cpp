// The help screens: their windows, their texts, and "Retour".

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <utility>
#include <vector>

#include "Banc.h"
#include "ecrans/Aide1.h"
#include "kit/Couleurs.h"

namespace {

// Borders and title bar of a captioned window: its outer size less its client area.
const QSize Cadre{6, 25};

// One row of expectations for a help screen. `nom` is the object name the screen is looked up by.
// `fenetre` includes the borders and title bar, while `memo` and `retour` are places inside the
// window, so the first row leaves a client area of 435 - 6 by 215 - 25, that is 429 by 190.
// `lignes` counts the empty lines too.
struct CasAide {
  const char* nom;
  const char* titre;
  QRect fenetre;  // place and outer size
  const char* fonte;
  const char* fonteMemo;
  QRect memo, retour;
  int lignes;
  // Lines checked one by one (numbered from 1): the first that is not empty, the
  // texts' own spellings and spacing, the last ones.
  std::vector<std::pair<int, QString>> extraits;
};

const char* const SS = "MS Sans Serif";
const char* const AR = "Arial";
// Kept as a QString so that a row can append the trailing space its screen carries (`Orange + "
// "`). Rows whose text is spelled differently write their own literal.
const QString Orange = QStringLiteral("Bandeau orange : zone incomplète");

// The table is built at the first call and shared by the three tests. Its texts are compared
// character for character, odd spellings and trailing spaces included, so tidying a string here
// changes what is expected of the screen. The names go from TTAide8 to TTAide10, which is why
// there are 13 rows.
const std::vector<CasAide>& Cas() {
  static const std::vector<CasAide> cas = {
      {"TTAide1",
       "Données de base",
       {90, 98, 435, 215},
       SS,
       SS,
       {16, 16, 393, 137},
       {360, 160, 51, 25},
       10,
       {{1, ""},
        {2, Orange},
        {3, "Bandeau rouge   : incohérence détectée"},
        {10, "Autre    : Diabète secondaire à une autre maladie. Diabète gestationnel"}}},
      {"TTAide2",
       "Consultation / Hospitalisation",
       {92, 150, 435, 228},
       SS,
       SS,
       {16, 16, 393, 137},
       {352, 168, 59, 25},
       8,
       {{2, Orange},
        {7,
         "Motif : Ne choisir qu'une seule réponse pour le motif, celle qui est "
         "prioritaire pour la "},
        {8, "prise en charge"}}},
      {"TTAide3",
       "Grossesse",
       {94, 191, 435, 228},
       SS,
       SS,
       {16, 16, 393, 137},
       {352, 168, 59, 25},
       9,
       {{2, Orange + " "},
        {8, "Malformation    : si anomalies cardio-vasculaires ou neurologiques"},
        {9, "Mort périnatale : de la 28ème semaine au 6ème jour après l'accouchement"}}},
      {"TTAide4",
       "Facteurs de risques",
       {95, 231, 435, 247},
       SS,
       AR,
       {16, 8, 393, 177},
       {336, 192, 75, 25},
       11,
       {{1, Orange},
        {2, "Bandeau rouge   : données essentielles manquantes ou  incohérence détectée"},
        {10, "Pour Alcool, inscrivez une moyenne hebdomadaire "},
        {11, "Approximativement, un verre de vin, une bière ou un apéritif = 10 g d'alcool"}}},
      {"TTAide5",
       "Autosurveillance",
       {96, 271, 435, 194},
       SS,
       AR,
       {16, 16, 393, 105},
       {344, 136, 75, 25},
       6,
       {{2, Orange},
        {5, "Estimez le nombre de tests d'après une semaine Type durant les 3 mois "},
        {6, "précédents"}}},
      {"TTAide6",
       "Education",
       {94, 66, 435, 207},
       AR,
       AR,
       {16, 16, 393, 129},
       {344, 152, 70, 25},
       8,
       {{2, "Bandeau orange : zone"},
        {3, "Bandeau rouge   : "},
        {8,
         "Il doit s'agir pour chaque sujet de plus de 45 mn au cours des 12 derniers "
         "mois."}}},
      {"TTAide7",
       "Données",
       {95, 105, 435, 229},
       AR,
       AR,
       {16, 16, 401, 161},
       {352, 176, 65, 25},
       13,
       {{2, Orange},
        {6, "Glycémie à jeun  : après 12 heures de jeune au laboratoire en mmol/l"},
        {8, " Si résultats en µg/mn alors X 1.5  (20µg/mn=30mg/j)"},
        {11, "A jeun concerne les données lipidiques"},
        {12, ""},
        {13, ""}}},
      {"TTAide8",
       "St-Vincent",
       {94, 165, 435, 254},
       AR,
       AR,
       {16, 16, 401, 177},
       {344, 200, 73, 25},
       14,
       {{2, Orange},
        {3, "Baudeau rouge   : donnée essentielle manquante ou incohérence détectée"},
        {10,
         "Insuffissance rénale : si dialyse en cours ou inclusion dans un protocole "
         "de "},
        {12, "Amputation : si pratiquées à cause du diabète"},
        {13, ""},
        {14, ""}}},
      {"TTAide10",
       "Symptômes",
       {97, 80, 435, 210},
       AR,
       AR,
       {8, 16, 409, 137},
       {344, 157, 73, 25},
       10,
       {{1, Orange},
        {5, "Neuropathie périphérique  : si symptômes"},
        {9, "permettre une pénétration"},
        {10, ""}}},
      {"TTAide11",
       "Observations",
       {97, 293, 435, 191},
       AR,
       AR,
       {16, 8, 401, 129},
       {344, 136, 73, 25},
       9,
       {{1, Orange + " "},
        {8, "éventuellement associés au Doppler et à l'examen électrophysiologique"},
        {9, ""}}},
      {"TTAide12",
       "Qualité de vie",
       {95, 73, 435, 220},
       AR,
       AR,
       {16, 8, 401, 145},
       {344, 160, 73, 25},
       8,
       {{2, Orange}, {7, "La période couverte est toujours celle des 12 derniers mois "}, {8, ""}}},
      {"TTAide13",
       "Traitement",
       {97, 125, 435, 210},
       AR,
       AR,
       {8, 8, 409, 137},
       {344, 152, 73, 25},
       10,
       {{2, "Bandeau orange : zone imcomplète"},
        {9, "      Avant ce bilan annuel <<             >> Après ce bilan annuel"},
        {10, ""}}},
      {"TTAide14",
       "Traitements associés",
       {97, 227, 435, 212},
       AR,
       AR,
       {16, 8, 401, 145},
       {344, 160, 73, 25},
       9,
       {{2, Orange},
        {8, "Dyslipidémie : hypolipidémiant ou régime restreint en graisse"},
        {9, ""}}},
  };
  return cas;
}

class Aide1 : public Banc {
 protected:
  // The help screen of that name among the program's screens.
  Ecran* Nomme(const char* nom) const {
    const auto tous = ecrans.Tous();
    // The predicate dereferences the entries it meets, so the array may hold no null screen up to
    // the one found.
    auto* e = std::find_if(tous, tous + Ecrans::Nombre,
                           [nom](const Ecran* s) { return s->objectName() == nom; });
    // The end of the range means no screen has that name; it becomes a null pointer, so that a
    // caller can assert on it rather than read past the array.
    return e == tous + Ecrans::Nombre ? nullptr : *e;
  }
};

QString Ligne(const QPlainTextEdit* memo, int n) {
  return memo->document()->findBlockByNumber(n - 1).text();
}

TEST_F(Aide1, EveryHelpScreenHasItsWindowAndItsText) {
  // The loops run over this table, so a lost row would make them pass while checking less. The
  // fixed count catches that.
  ASSERT_EQ(Cas().size(), 13u);
  for (const CasAide& c : Cas()) {
    SCOPED_TRACE(c.nom);
    Ecran* ecran = Nomme(c.nom);
    // A missing screen ends the whole test here, since the checks below dereference it; the rows
    // after it are then not examined.
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->windowTitle(), QString::fromUtf8(c.titre));
    EXPECT_EQ(ecran->pos(), c.fenetre.topLeft());
    // `size()` leaves out the window frame and `pos()` does not, so the frame is added to the size
    // alone: 429 by 190 plus 6 by 25 gives the 435 by 215 of the first row.
    EXPECT_EQ(ecran->size() + Cadre, c.fenetre.size());
    // No border icon: only "Retour" closes it.
    const Qt::WindowFlags f = ecran->windowFlags();
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_FALSE(f & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(ecran->font().family(), c.fonte);
    // `pixelSize()` is -1 for a font set in points, so this also requires the size to have been
    // given in pixels.
    EXPECT_EQ(ecran->font().pixelSize(), 11);

    auto* memo = ecran->findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry(), c.memo);
    EXPECT_EQ(Fond(memo), Couleur::JaunePale);
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->font().family(), c.fonteMemo);
    EXPECT_EQ(memo->font().pixelSize(), 11);
    // Blocks are paragraphs, not wrapped rows, so the count does not depend on the width of the
    // box.
    EXPECT_EQ(memo->document()->blockCount(), c.lignes);
    for (const auto& [n, texte] : c.extraits) EXPECT_EQ(Ligne(memo, n), texte) << "ligne " << n;

    auto* retour = ecran->findChild<QPushButton*>("Button1");
    ASSERT_NE(retour, nullptr);
    EXPECT_EQ(retour->text(), "Retour");
    EXPECT_EQ(retour->geometry(), c.retour);
  }
}

// The click on "Retour" is queued before the screen is opened, because `Modal` returns only once
// the dialog has ended. Its return value then tells who closed the screen.
TEST_F(Aide1, RetourClosesTheScreenShownModally) {
  for (const CasAide& c : Cas()) {
    SCOPED_TRACE(c.nom);
    Ecran* ecran = Nomme(c.nom);
    // Starts false, so a queued action that is not run fails the check after `Modal` instead of
    // passing unnoticed.
    bool ouvert = false;
    modal.Puis([&](QDialog* d) {
      ouvert = d->isVisible();
      QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
      EXPECT_FALSE(d->isVisible());
    });
    // The bench closes a screen left open with Rejected: Accepted comes from "Retour".
    EXPECT_EQ(Modal(ecran), QDialog::Accepted);
    EXPECT_TRUE(ouvert);
    EXPECT_FALSE(ecran->isVisible());
  }
  // One dialog per row was opened and no message box appeared on the way.
  EXPECT_EQ(modal.Ouverts().size(), 13);
  EXPECT_TRUE(repondeur.Vues().empty());
}

// Shown at its size, each text fits its box: only trailing empty lines may fall below.
TEST_F(Aide1, TheWholeTextShows) {
  for (const CasAide& c : Cas()) {
    SCOPED_TRACE(c.nom);
    Ecran* ecran = Nomme(c.nom);
    auto* memo = ecran->findChild<QPlainTextEdit*>("Memo1");
    // The scroll bar ranges depend on the laid-out size of the box, so the screen has to be shown
    // before they are read.
    ecran->show();
    int videsALaFin = 0;
    for (int n = c.lignes; n > 0 && Ligne(memo, n).isEmpty(); --n) ++videsALaFin;
    // The vertical bar of a QPlainTextEdit counts in lines, so its maximum is the number of lines
    // that do not fit and can be compared directly with the count of empty ones.
    EXPECT_LE(memo->verticalScrollBar()->maximum(), videsALaFin);
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
    ecran->hide();
  }
}

}  // namespace
