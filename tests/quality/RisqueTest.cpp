// The risk profile screen: its form, the profile of the record on page 1 and the
// walk through every stored record from the evaluation menu.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Banc.h"
#include "app/Menu2.h"
#include "app/Sauv.h"
#include "kit/Reaction.h"
#include "entry/Saisie1.h"
#include "eval/Peval.h"
#include "kit/Couleurs.h"
#include "kit/Forme.h"
#include "kit/Jauge.h"
#include "quality/Risque.h"
#include "regles/Risques.h"

namespace {

// What the risk screen shows.
struct Vue {
  QString numero;
  QStringList labels;  // visible factor labels, in table order
  int jauge;
  bool suivant;  // "FIB Suivant" enabled
  bool operator==(const Vue&) const = default;
};

// GoogleTest calls this to print a view when a comparison fails. The word "suivant" appears only
// if the button was enabled.
void PrintTo(const Vue& v, std::ostream* os) {
  *os << v.numero.toStdString() << " [" << v.labels.join(',').toStdString() << "] " << v.jauge
      << (v.suivant ? " suivant" : "");
}

// Fixture for the risk screen, which is reached in two ways. Profil puts a record on page 1 and
// opens the screen once; Parcours starts the walk through FIB.DAT from the evaluation menu, one
// screen per record. Both queue their readings with Lis before the click, because the click
// returns only when the last screen has closed. An empty result means no screen was read.
class Risque : public Banc {
 protected:
  TFRisque* r() { return ecrans.FRisque; }
  template <class T = QWidget>
  T* C(QWidget* ecran, const char* nom) {
    return Trouve<T>(ecran, nom);
  }

  // Must run while the screen is open: Qt reports a label as not visible when its window is
  // hidden, so a later call would find no factor.
  Vue Lit() {
    Vue v{C<QLineEdit>(r(), "Edit1")->text(),
          {},
          C<Jauge>(r(), "Gauge1")->Valeur(),
          C<QPushButton>(r(), "BitBtn2")->isEnabled()};
    for (const FacteurRisque& f : Facteurs)
      if (C<QLabel>(r(), f.label)->isVisible()) v.labels << f.label;
    return v;
  }
  // Each modal risk screen is read, then left with the button named.
  void Lis(std::vector<Vue>& vues, const char* bouton = "BitBtn2") {
    // The reading comes before the click, which closes the screen. vues is held by reference and
    // has to outlive the action; bouton is kept as a pointer, so it must stay valid too, as a
    // literal does.
    modal.Puis([this, &vues, bouton](QDialog*) {
      vues.push_back(Lit());
      C<QPushButton>(r(), bouton)->click();
    });
  }
  // Counts from the start of the test, so a test with several walks expects running totals or
  // takes a difference.
  int RisquesOuverts() const { return static_cast<int>(modal.Ouverts().count("TFRisque")); }

  // Page 1 showing `fiche`, then its "Risques" button clicked; the screen's view.
  std::vector<Vue> Profil(const FibRec& fiche, const std::function<void()>& saisie = {}) {
    etat.CurFib = fiche;
    TFIB1* page = ecrans.FIB1;
    page->VisuFib1();
    // Typed after VisuFib1, which shows CurFib in the boxes and would replace anything typed
    // earlier.
    if (saisie) saisie();
    std::vector<Vue> vues;
    Lis(vues, "BitBtn1");
    C<QPushButton>(page, "Button3")->click();
    return vues;
  }
  void Tape(const char* boite, const QString& texte) {
    C<QLineEdit>(ecrans.FIB1, boite)->setText(texte);
  }
  // The evaluation menu's "RISQUES INDIVIDUELS": the first `lus` screens are read
  // and left with `bouton`; any further one closes at once.
  std::vector<Vue> Parcours(int lus, const char* bouton = "BitBtn2") {
    std::vector<Vue> vues;
    for (int i = 0; i < lus; ++i) Lis(vues, bouton);
    C<QPushButton>(ecrans.FPeval, "Button7")->click();
    return vues;
  }
};

// The labels of a record fresh from Initial(), in the order of Facteurs; the comparison of lists
// depends on that order.
const QStringList Vierge = {"Label16", "Label17", "Label14", "Label13", "Label12",
                            "Label15", "Label19", "Label8",  "Label10"};

// ------------------------------------------------------------------ the form

TEST_F(Risque, TheFormPlacesEveryControlAsDesigned) {
  EXPECT_EQ(r()->windowTitle(), "VRisque");
  EXPECT_EQ(r()->size(), QSize(632, 453));
  EXPECT_EQ(r()->pos(), QPoint(0, 0));
  EXPECT_EQ(Fond(r()), Couleur::Navy);
  EXPECT_FALSE(r()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  // One y per factor, in the order of Facteurs; a factor added there needs its entry here. Equal
  // values mean that two labels share one place: entries 1 and 2 both sit at (80, 112).
  const int ys[] = {80,  112, 112, 144, 144, 184, 184, 216, 216,
                    248, 248, 280, 280, 312, 312, 344, 376};
  for (std::size_t i = 0; i < NombreFacteurs; ++i) {
    QLabel* l = C<QLabel>(r(), Facteurs[i].label);
    SCOPED_TRACE(Facteurs[i].label);
    EXPECT_EQ(l->pos(), QPoint(80, ys[i]));
    EXPECT_EQ(l->text(), QString::fromUtf8(Facteurs[i].texte));
    EXPECT_EQ(Fond(l), Couleur::Sarcelle);
    EXPECT_EQ(l->palette().color(QPalette::WindowText),
              Facteurs[i].encre == Encre::Rouge ? Couleur::Rouge : Couleur::Blanc);
    EXPECT_TRUE(l->font().bold());
    EXPECT_EQ(l->font().pixelSize(), 13);
    EXPECT_EQ(l->font().family(), "Arial");
    // The label holds its caption whole and stays left of the gauge.
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    EXPECT_GE(l->height(), l->fontMetrics().height());
    EXPECT_LT(l->geometry().right(), 448);
    // The closest rows are 32 apart: the label at 80 must end above 112, where the next one
    // begins.
    EXPECT_LT(l->geometry().bottom(), ys[i] + 32);
  }
  auto* jauge = C<Jauge>(r(), "Gauge1");
  EXPECT_EQ(jauge->geometry(), QRect(448, 80, 44, 321));
  EXPECT_TRUE(jauge->font().bold());
  EXPECT_EQ(jauge->font().pixelSize(), 13);

  const struct {
    const char* nom;
    QRect place;  // an empty size: only the place
    QString texte;
  } controles[] = {
      {"Label9", {320, 424, 0, 0}, "FACTEURS de RISQUES du PATIENT"},
      {"Label18", {520, 155, 0, 0}, "  FIB n°  "},
      {"Edit1", {573, 152, 40, 21}, ""},
      {"BitBtn1", {520, 88, 89, 33}, "Retour"},
      {"BitBtn2", {520, 192, 89, 33}, "FIB Suivant"},
  };
  for (const auto& c : controles) {
    QWidget* w = C(r(), c.nom);
    SCOPED_TRACE(c.nom);
    // Labels are given with size 0, since their width follows the font; for them the position
    // counts and, below, that the text fits.
    if (c.place.width() > 0) EXPECT_EQ(w->geometry(), c.place);
    else EXPECT_EQ(w->pos(), c.place.topLeft());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(l->text(), c.texte);
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(b->text(), c.texte);
    }
  }
  // Three characters typed at most.
  QLineEdit* numero = C<QLineEdit>(r(), "Edit1");
  numero->clear();
  QTest::keyClicks(numero, "12345");
  EXPECT_EQ(numero->text(), "123");
  EXPECT_EQ(Fond(C(r(), "Edit1")), Couleur::Aqua);
  EXPECT_EQ(Fond(C(r(), "Label18")), Couleur::Aqua);
  EXPECT_EQ(C(r(), "Label9")->font().pixelSize(), 16);
  // Outside a walk there is no next record to go to.
  EXPECT_FALSE(C(r(), "BitBtn2")->isEnabled());
  EXPECT_EQ(C(r(), "BitBtn2")->layoutDirection(), Qt::RightToLeft);  // glyph right of the caption
}

TEST_F(Risque, ScaledTwiceEveryCaptionStaysWholeLeftOfTheGauge) {
  Echelle(r(), 2.0);
  r()->show();
  for (QLabel* l : r()->findChildren<QLabel*>()) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    EXPECT_TRUE(r()->rect().contains(l->geometry()));
  }
  for (const FacteurRisque& f : Facteurs)
    EXPECT_LT(C(r(), f.label)->geometry().right(), 448 * 2) << f.label;
  EXPECT_EQ(C(r(), "Gauge1")->geometry(), QRect(896, 160, 88, 642));
  EXPECT_EQ(C(r(), "BitBtn2")->geometry(), QRect(1040, 384, 178, 66));
  EXPECT_EQ(C(r(), "Label1")->font().pixelSize(), 26);
  r()->hide();
}

TEST_F(Risque, TheShadedBackgroundShowsUnderTheTitleWhenChosen) {
  const QPoint vide(20, 70);  // below the title panel, left of every label
  const Degrade d = DegradeEchelle(1.0);
  for (bool degrade : {false, true}) {
    etat.FondDegrade = degrade;
    const QImage im = r()->grab().toImage();
    EXPECT_EQ(QColor(im.pixel(vide)), degrade ? CouleurLigne(vide.y() - d.haut) : Couleur::Navy)
        << degrade;
  }
}

// ------------------------------------------------------------------ profile from page 1

TEST_F(Risque, ABlankNewRecordShowsNineFactorsAndTheNumberItWillGet) {
  Prepare(EnteteCentre(Centre42, 5), FichesNumeros(5, 0));
  // A record not yet in the file takes the number after the count: 5 + 1 = 6.
  etat.FibExistante = false;
  const auto vues = Profil(Initial());
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0], (Vue{"6", Vierge, 9, false}));
  EXPECT_EQ(etat.NbRisques, 9);
  EXPECT_EQ(etat.NumRisque, 5);       // "Retour"
  EXPECT_EQ(etat.CurFib.EtatFib, 2);  // the silent checks ran
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(Risque, AStoredCompleteRecordShowsNoFactorAndItsOwnNumber) {
  Prepare(EnteteCentre(Centre42, 5), FichesNumeros(5, 0));
  etat.FibExistante = true;
  etat.FibCour = 3;
  // Given state 2 although it has nothing to report, so the 0 expected below can only come from
  // the checks.
  FibRec fiche = AvecExamens(FicheSansRemarque(3, 2));
  const auto vues = Profil(fiche);
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0], (Vue{"3", {}, 0, false}));
  EXPECT_EQ(etat.CurFib.EtatFib, 0);  // recomputed from 0: nothing found on page 1
}

TEST_F(Risque, TypedValuesReachTheProfileThroughThePageChecks) {
  Prepare(EnteteCentre(Centre42, 0), {});
  struct Ligne {
    const char* quoi;
    uint16_t unite;  // cholesterol unit code
    std::vector<std::pair<const char*, QString>> boites;
    QStringList labels;
  };
  // Each row starts from a record that shows no factor, so the labels come from the typed values
  // alone. 6.5/6.6 and 2.6/2.7 stand on either side of the limit in their unit, and the lower of
  // each pair gives nothing. With unit 0 even 9 gives nothing. Heights 180 and 1.80 lead to the
  // same label. An emptied box has a label of its own: Label14 for cholesterol, where a high value
  // gives Label4.
  const Ligne lignes[] = {
      {"cholesterol 6.5 mmol/l", 3, {{"MaskEdit11", "6.5"}}, {}},
      {"cholesterol 6.6 mmol/l", 3, {{"MaskEdit11", "6.6"}}, {"Label4"}},
      {"cholesterol 2.6 g/l", 4, {{"MaskEdit11", "2.6"}}, {}},
      {"cholesterol 2.7 g/l", 4, {{"MaskEdit11", "2.7"}}, {"Label4"}},
      {"cholesterol with no unit saved", 0, {{"MaskEdit11", "9"}}, {}},
      {"cholesterol empty", 3, {{"MaskEdit11", ""}}, {"Label14"}},
      {"triglycerides 2.5", 3, {{"MaskEdit10", "2.5"}}, {"Label5"}},
      {"90 kg, 180 cm", 3, {{"MaskEdit7", "90"}, {"MaskEdit6", "180"}}, {"Label7"}},
      {"90 kg, 1.80 m", 3, {{"MaskEdit7", "90"}, {"MaskEdit6", "1.80"}}, {"Label7"}},
      {"height 0", 3, {{"MaskEdit6", "0"}}, {"Label15"}},
      {"weight empty", 3, {{"MaskEdit7", ""}}, {"Label15"}},
      {"microalbuminuria 350, no proteinuria",
       3,
       {{"MaskEdit17", "350"}, {"MaskEdit18", ""}},
       {"Label11"}},
      {"both empty", 3, {{"MaskEdit17", ""}, {"MaskEdit18", ""}}, {"Label19"}},
      {"systolic 170", 3, {{"MaskEdit8", "170"}}, {"Label2"}},
      {"diastolic empty", 3, {{"MaskEdit9", ""}}, {"Label17"}},
      {"HbA1c 9.5", 3, {{"MaskEdit14", "9.5"}}, {"Label6"}},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.quoi);
    // Set before the page is filled and checked, since the unit in force decides how a number is
    // judged: 2.7 counts in g/l but not in mmol/l.
    etat.Unite(5) = l.unite;
    const auto vues = Profil(AvecExamens(FicheSansRemarque(1, 0)), [&] {
      for (const auto& [boite, texte] : l.boites) Tape(boite, texte);
    });
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].labels, l.labels);
    EXPECT_EQ(vues[0].jauge, l.labels.size());
  }
}

TEST_F(Risque, AWholeNumberThatDoesNotReadStopsBeforeTheScreen) {
  Prepare(EnteteCentre(Centre42, 0), {});
  const auto vues = Profil(AvecExamens(FicheSansRemarque(1, 0)), [&] { Tape("MaskEdit8", "12a"); });
  EXPECT_TRUE(vues.empty());
  EXPECT_EQ(RisquesOuverts(), 0);
  EXPECT_EQ(repondeur.Textes(), QStringList{"'12a' n'est pas une valeur entière correcte"});
  // The checks on the way to the screen run silently; stopping halfway must still leave messages
  // switched on.
  EXPECT_TRUE(etat.AfficheMsg);
}

// The record's number is shown whole, past the three characters its box takes typed.
TEST_F(Risque, TheRecordNumberIsShownWholeOnTheProfileAndTheWalk) {
  Prepare(EnteteCentre(Centre42, 5), FichesNumeros(5, 0));
  etat.FibExistante = false;
  etat.FibCour = 999;
  // A new record shows 999 + 1; the existing one below shows FibCour as it is.
  EXPECT_EQ(Profil(Initial()).at(0).numero, "1000");
  etat.FibExistante = true;
  etat.FibCour = 12345;
  EXPECT_EQ(Profil(Initial()).at(0).numero, "12345");

  Prepare(EnteteCentre(Centre42, 1000), FichesNumeros(1000, 0));
  const auto vues = Parcours(1000);
  ASSERT_EQ(vues.size(), 1000u);
  EXPECT_EQ(vues[99].numero, "100");
  EXPECT_EQ(vues[999].numero, "1000");
}

// ------------------------------------------------------------------ the walk

TEST_F(Risque, TheWalkShowsEveryStoredRecordInTurnAsStored) {
  // Three kinds of record: blank, complete with exams, and cancelled (255) without exams. The walk
  // skips none of them.
  std::vector<FibRec> fiches = {Initial(), AvecExamens(FicheSansRemarque(2, 0)),
                                FicheSansRemarque(3, 255)};
  fiches[0].NumFib = 1;
  fiches[1].Tabac = 1;  // factors as stored: no check runs
  fiches[1].TASyst = 0;
  Prepare(EnteteCentre(Centre42, 3), fiches);
  const auto vues = Parcours(3);
  ASSERT_EQ(vues.size(), 3u);
  EXPECT_EQ(vues[0], (Vue{"1", Vierge, 9, true}));
  EXPECT_EQ(vues[1], (Vue{"2", {"Label1"}, 1, true}));
  EXPECT_EQ(vues[2], (Vue{"3", {"Label8", "Label10"}, 2, true}));  // cancelled, shown
  EXPECT_EQ(RisquesOuverts(), 3);
  // Disabled again once the walk is over, as a profile opened from page 1 expects it.
  EXPECT_FALSE(C(r(), "BitBtn2")->isEnabled());
  EXPECT_EQ(etat.FibCour, 3);
  // The walk leaves the last record read in CurFib, even a cancelled one.
  EXPECT_EQ(etat.CurFib, fiches[2]);
  EXPECT_FALSE(etat.Fichier.Ouvert());
  EXPECT_TRUE(repondeur.Vues().empty());
}

TEST_F(Risque, RetourEndsTheWalkAfterTheRecordShown) {
  Prepare(EnteteCentre(Centre42, 3), FichesNumeros(3, 0));
  // One screen is read and left with "Retour". Had the walk gone on, further screens would have
  // closed by themselves and been counted in RisquesOuverts.
  const auto vues = Parcours(1, "BitBtn1");
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0].numero, "1");
  EXPECT_EQ(RisquesOuverts(), 1);
  // "Retour" leaves NumRisque at the last record, 3, though the screen showed 1, and no other
  // screen follows.
  EXPECT_EQ(etat.NumRisque, 3);
  EXPECT_FALSE(C(r(), "BitBtn2")->isEnabled());
}

TEST_F(Risque, ClosingTheScreenGoesOnLikeFibSuivant) {
  Prepare(EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  QStringList numeros;
  for (int i = 0; i < 2; ++i)
    modal.Puis([&](QDialog* d) {
      numeros << C<QLineEdit>(r(), "Edit1")->text();
      d->close();
    });
  C<QPushButton>(ecrans.FPeval, "Button7")->click();
  EXPECT_EQ(numeros, (QStringList{"1", "2"}));
}

TEST_F(Risque, EnterGoesOnWithTheWalkAndReturnsFromAProfile) {
  Prepare(EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  for (int i = 0; i < 2; ++i)
    modal.Puis([&](QDialog* d) {
      // Sent to the dialog, not to a button: Enter has to act according to how the screen was
      // opened, next record in a walk, return in a profile.
      QTest::keyClick(d, Qt::Key_Return);
      EXPECT_FALSE(d->isVisible());
    });
  C<QPushButton>(ecrans.FPeval, "Button7")->click();
  EXPECT_EQ(RisquesOuverts(), 2);
  EXPECT_EQ(etat.NumRisque, 2);

  // The steps of Profil written out, because Profil leaves the screen by a click and this test
  // needs the key.
  etat.FibExistante = false;
  etat.FibCour = 2;
  etat.CurFib = Initial();
  ecrans.FIB1->VisuFib1();
  modal.Puis([&](QDialog* d) {
    // While the screen is open NumRisque is the number of the new record, 2 + 1 = 3.
    EXPECT_EQ(etat.NumRisque, 3);
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
  });
  C<QPushButton>(ecrans.FIB1, "Button3")->click();
  EXPECT_EQ(RisquesOuverts(), 3);
  EXPECT_EQ(etat.NumRisque, 2);  // "Retour" set it
}

TEST_F(Risque, AnEmptyFileShowsNothing) {
  Prepare(EnteteCentre(Centre42, 0), {});
  // With 0 no reading is queued; a screen that opened all the same would close at once and be
  // caught by the count below.
  EXPECT_TRUE(Parcours(0).empty());
  EXPECT_EQ(RisquesOuverts(), 0);
  EXPECT_TRUE(repondeur.Vues().empty());
  EXPECT_FALSE(C(r(), "BitBtn2")->isEnabled());
}

TEST_F(Risque, CholesterolInGramsCountsAgainstSixAndAHalfInTheWalkOnly) {
  FibRec a = AvecExamens(FicheSansRemarque(1, 0)), b = AvecExamens(FicheSansRemarque(2, 0));
  // Both values are over the g/l limit used on page 1, which lies between 2.6 and 2.7. The walk
  // compares the stored number with 6.5 whatever the unit: 7.0 gives Label4, 3.0 does not.
  a.Cholesterol = 7.0f;
  b.Cholesterol = 3.0f;
  Prepare(EnteteCentre(Centre42, 2), {a, b});
  etat.Unite(5) = 4;
  const auto walk = Parcours(2);
  ASSERT_EQ(walk.size(), 2u);
  EXPECT_EQ(walk[0].labels, QStringList{"Label4"});
  EXPECT_EQ(walk[1].labels, QStringList{});

  etat.FibExistante = true;
  for (const FibRec& f : {a, b}) {
    etat.FibCour = f.NumFib;
    const auto profil = Profil(f);
    ASSERT_EQ(profil.size(), 1u);
    EXPECT_EQ(profil[0].labels, QStringList{"Label4"}) << f.Cholesterol;
  }
}

TEST_F(Risque, AFileThatDoesNotOpenShowsNothingAndReportsTheClose) {
  Prepare(EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  etat.NomFichier = "ABSENT.DAT";
  EXPECT_TRUE(Parcours(0).empty());
  EXPECT_EQ(RisquesOuverts(), 0);
  EXPECT_EQ(repondeur.Textes(), QStringList{"Erreur E/S 103"});
  EXPECT_FALSE(C(r(), "BitBtn2")->isEnabled());
}

TEST_F(Risque, AReadFailureEndsTheWalkAtThatRecord) {
  Prepare(EnteteCentre(Centre42, 3), FichesNumeros(3, 0));
  // Reads: the header, record 1, then record 2 fails.
  etat.Fichier.FixePanne({.lecture = 3, .code = 100});
  const auto vues = Parcours(1);
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(RisquesOuverts(), 1);
  EXPECT_EQ(vues[0].numero, "1");
  EXPECT_EQ(repondeur.Textes(), QStringList{"Lecture au delà de la fin de fichier"});
  // The file is closed on the failing path too, and the next walk can open it again.
  EXPECT_FALSE(etat.Fichier.Ouvert());
  EXPECT_FALSE(C(r(), "BitBtn2")->isEnabled());
  // The next walk runs whole.
  EXPECT_EQ(Parcours(3).size(), 3u);
  // 1 screen before the failure plus 3 now: the fault struck once and is spent.
  EXPECT_EQ(RisquesOuverts(), 4);
}

// ------------------------------------------------------------------ the count walked

// The numbers the walk shows, every screen left with "FIB Suivant".
QStringList Numeros(const std::vector<Vue>& vues) {
  // Keeps just the numbers, in the order shown, for tests where the factors do not matter.
  QStringList n;
  for (const Vue& v : vues) n << v.numero;
  return n;
}

TEST_F(Risque, AfterTrainingTheWalkShowsEveryRecordOfTheCentresFile) {
  // Counts on both sides of the 5 in FIB.DAT: 2 would end the walk early, 7 would read past the
  // end and raise a message.
  for (uint16_t essais : {2, 7}) {
    SCOPED_TRACE(essais);
    Prepare(EnteteCentre(Centre42, 5), FichesNumeros(5, 0));
    EcritFichier(Dir() / "ESSAIFIB.DAT", EnteteCentre(0, essais), FichesNumeros(essais, 0));
    modal.Puis([](QDialog*) {});  // the training's record management screen, left at once
    Trouve(ecrans.TMenu2, "Button6")->click();
    ASSERT_EQ(etat.FibCour, essais);
    repondeur.Efface();
    // The openings of the first pass are still counted during the second.
    const int avant = RisquesOuverts();
    EXPECT_EQ(Numeros(Parcours(5)), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(RisquesOuverts() - avant, 5);
    EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join('|').toStdString();
    EXPECT_EQ(etat.FibCour, 5);
  }
}

TEST_F(Risque, AfterANewCentreOrOneBroughtBackTheWalkCountsTheFileAsItIsNow) {
  Prepare(EnteteCentre(Centre42, 5), FichesNumeros(5, 0));
  // A new centre: FIB.DAT holds a blank header, the count of centre 42 still held.
  for (Bouton b : {Bouton::Oui, Bouton::Oui}) repondeur.Repond(b);
  Rapporte([this] { ecrans.FSauv->BLdyClick(); });
  // The old count of 5 is still in memory while the file on disk is blank; the walk must go by the
  // file.
  ASSERT_EQ(etat.FibCour, 5);
  repondeur.Efface();
  EXPECT_TRUE(Parcours(0).empty());
  EXPECT_EQ(RisquesOuverts(), 0);
  EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join('|').toStdString();
  // The walk itself has replaced the 5 by the count it read.
  EXPECT_EQ(etat.FibCour, 0);

  // Centre 42 brought back, the blank file not kept.
  for (Bouton b : {Bouton::Non, Bouton::Oui, Bouton::Non}) repondeur.Repond(b);
  modal.Puis([](QDialog* d) {
    QTest::keyClicks(d->findChild<QLineEdit*>("NEdit"), "42");
    d->findChild<QPushButton*>("OKBtn")->click();
  });
  Rapporte([this] { ecrans.FSauv->BLdyClick(); });
  repondeur.Efface();
  EXPECT_EQ(Numeros(Parcours(5)), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join('|').toStdString();
}

}  // namespace
