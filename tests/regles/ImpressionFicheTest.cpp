/*
 * Lays records out with FicheImprimee and compares the page's texts and separator lines with
 * tables of coordinates. Many tests go through Imprime, which flattens a page into sorted "y x
 * text" strings; A then picks out what stands at one place, and Tries puts hand-written tables
 * into the same form. Records come from Initial, which is blank, or from Complete, which answers
 * the sections, and a test changes only the fields it studies. Because the strings are sorted,
 * these comparisons say nothing about printing order. The last tests cover unit captions, the PDF
 * name and the job title.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <array>

#include "regles/ImpressionFiche.h"

namespace {
// Code 3 on the seven laboratory rows selects the first unit of those that have two, such as
// mmol/l rather than g/l.
const std::array<uint16_t, 7> Reference{3, 3, 3, 3, 3, 3, 3};

// Every text as "y x text", sorted, so that a page reads like the tables.
QStringList Textes(const Feuille& f) {
  // Coordinates are padded to four characters so that sorting as text equals sorting by number;
  // unpadded, "1000" would come before "200". The printed text is substituted last, so a percent
  // sign in it is not taken for a placeholder.
  QStringList l;
  for (const TexteImprime& t : f.textes)
    l << QStringLiteral("%1 %2 %3").arg(t.y, 4).arg(t.x, 4).arg(t.texte);
  l.sort();
  return l;
}
// Pads tables written by hand without alignment: "450 100 Tabac" becomes " 450  100 Tabac".
// Exactly one space must separate the two numbers and the text, since a second one belongs to the
// text. In "900 1630   à Jeun" the printed text therefore starts with two spaces.
QStringList Tries(QStringList l) {
  for (QString& s : l) {
    const QStringList p = s.split(QLatin1Char(' '));
    s = QStringLiteral("%1 %2 %3")
            .arg(p[0].toInt(), 4)
            .arg(p[1].toInt(), 4)
            .arg(s.section(QLatin1Char(' '), 2));
  }
  l.sort();
  return l;
}
// Units default to the reference codes and the date is fixed, so only the record and any units
// passed in can change the result.
QStringList Imprime(const FibRec& f, const std::array<uint16_t, 7>& unites = Reference) {
  return Textes(FicheImprimee(f, QStringLiteral("05/03/2026"), unites));
}
// The texts printed at one place.
QStringList A(const QStringList& textes, int y, int x) {
  // Must use the same padding as Textes, or nothing would match. The trailing space ends the x
  // column and is cut off with the prefix, so leading spaces of the text survive.
  const QString lieu = QStringLiteral("%1 %2 ").arg(y, 4).arg(x, 4);
  QStringList l;
  for (const QString& t : textes)
    if (t.startsWith(lieu)) l << t.mid(lieu.size());
  // An empty list means nothing was printed there. Several texts at one place come back in sorted
  // order, not in printing order.
  return l;
}

// The texts every record prints, whatever its answers.
const QStringList Toujours = {
    "100 100 VIGIGLUCO",
    "100 1900 05/03/2026",
    "450 100 Facteurs de risque:",
    "500 100 Autosurveillance :",
    "550 100 Education :",
    "700 100 Données :",
    "1000 100 St-Vincent :",
    "1350 100 Symptômes :",
    "1500 100 YEUX :",
    "1550 430 Oeil droit :",
    "1550 1230 Oeil gauche :",
    "2000 100 PIEDS :",
    "2050 430 Pied gauche :",
    "2050 1230 Pied droit :",
    "2400 100 Qualité de vie :",
    "2550 100 Trait. diabète :",
    "2550 430 Régime :",
    "2600 430 Biguanides :",
    "2650 430 Sulfamides :",
    "2700 430 Inib. Gluco :",
    "2750 430 Thiazo :",
    "2550 1630 Analogue :",
    "2600 1630 Rapide :",
    "2650 1630 NPH :",
    "2700 1630 Mel :",
    "2750 1630 Lent :",
    "2800 1630 Pompe :",
    "2900 100 Trait. associés :",
    "2900 430 HTA :",
    "2950 430 Insuf.Card. :",
    "3000 430 Cardio.Isch. :",
    "3050 430 Dyslipidémie :",
    "2900 1230 Néphropathie :",
    "2950 1230 Neuropathie :",
    "3000 1230 Autre :",
};

// A woman's record with every section answered.
FibRec Complete() {
  FibRec f = Initial();
  // The expected table in the complete-record test spells out these values, so a change here must
  // be carried over there.
  f.NumCentre = 42, f.NumFib = 7, f.InitNom = 'D', f.AnNais = 1950, f.Sexe = 2;
  f.TypeDiab = 2, f.AnDiab = 1990, f.AnCompr = 1995, f.AnInsul = 2005, f.ModeSoin = 1, f.Motif = 2;
  // Two zero counts are included because zero is an answer and prints, unlike an empty count.
  f.GrossNormal = 2, f.GrossFC = 1, f.GrossMalf = 0, f.GrossMort = 0;
  f.DiabFamille = 1, f.Tabac = 1, f.NbCig = 10, f.Alcool = 1, f.AlcoolSem = 70;
  f.AutoSurv = 1, f.GlycSem = 14, f.UrineSem = 0;
  f.EducAlim = f.EducPieds = f.EducCompl = f.EducAutoSurv = f.EducHypo = f.EducInsul = 1;
  f.Association = 1;
  f.Poids = 72, f.Taille = 165, f.TourTaille = 90, f.TourHanches = 100, f.TASyst = 135,
  f.TADiast = 85;
  // Laboratory values print as stored and are not converted: 1.25 appears as "1.25 g/l" under unit
  // code 4. The unit code changes only the caption.
  f.GlyJeun = 1.25f, f.HbA1c = 7.5f, f.Fructosamine = 2.8f, f.Creatinine = 90, f.Microalb = 25;
  f.Proteinurie = 0.15f, f.Cholesterol = 2.1f, f.HDL = 0.5f, f.Triglycerides = 1.2f, f.AJeun = 1;
  // For these codes 1 is recent, 2 old, 3 both and 4 an explicit no, which prints its own "Pas de"
  // text. The values are spread so that the four cases occur.
  f.Cecite = 4, f.Infarctus = 1, f.AVC = 2, f.InsufRenale = 4, f.AmputSup = 3, f.AmputInf = 4;
  f.HypoTAOrtho = 1, f.Angor = 2, f.NeuroPeri = 1, f.Claudication = 1;
  f.ExamYeux = 1, f.ODPhotocoag = 1, f.OGCataracte = 1, f.ODRetineVue = 1, f.OGRetineVue = 1;
  // A 2 in a yes-or-no field such as ODMaculo or OGRetino prints nothing, so the expected table
  // has no line for it. The acuities are plain numbers.
  f.ODMaculo = 2, f.ODRetino = 1, f.ODNonProlif = 1, f.OGRetino = 2, f.ODAcuite = 8,
  f.OGAcuite = 10;
  // PGPontage is 2 for the same reason: it must leave no text under the left foot.
  f.ExamPieds = 1, f.PGVibra = 1, f.PDVibra = 1, f.PGPouls = 1, f.PDUlcAigu = 1, f.PGPontage = 2;
  f.NbHypo = 2, f.NbHyper = 0, f.JHosp = 5, f.JHorsHosp = 12, f.InjAvant = 2, f.InjApres = 4,
  f.Stylo = 1;
  // Treatment codes read 1 before, 2 after, 3 both. AnThiazo is set without a treatment code to
  // show that the year prints on its own.
  f.Regime = 3, f.Biguan = 1, f.AnBiguan = 1996, f.Sulfam = 2, f.AnThiazo = 2001;
  f.InsAnalogue = 2, f.InsRapide = 3, f.InsNPH = 1;
  f.TrHTA = 3, f.TrCardIsch = 1, f.TrDyslip = 2, f.TrNeuro = 1;
  return f;
}
}  // namespace

TEST(ImpressionFiche, ACompleteRecordPrintsEveryBlockAtItsPlace) {
  // The whole page is compared, so an unexpected extra text fails as surely as a missing one. Rows
  // may be added in any order because Tries sorts them.
  QStringList attendu = Toujours;
  attendu << "100 800 Centre : 42   Fiche : 7   Nom : D"
          << "200 100 Données de base : Naissance : 1950          Sexe : Femme"
          << "250 430 Type 2"
          << "250 830 Début en 1990"
          << "250 1230 Comprimés en 1995"
          << "250 1630 Insuline en 2005"
          << "300 100 Consultation :"
          << "300 430 Déséquilibre"
          << "350 100 Grossesse :"
          << "350 430 Enfant normal : 2"
          << "350 830 Fausse couche : 1"
          << "350 1230 Malformation : 0"
          << "350 1630 Mort périnatale : 0"
          << "450 430 Diabète familial"
          << "450 830 Tabac  10 cig/j"
          << "450 1230 Alcool  70 gr/s"
          << "500 430 Oui"
          << "500 830 Glycémie  14 /s"
          << "500 1230 Glycosurie  0 /s"
          << "550 430 Alimentation"
          << "550 830 Soins pieds"
          << "550 1230 Complications"
          << "550 1630 Autosurveillance"
          << "600 430 Hypoglycémie"
          << "600 830 Ajustement insuline"
          << "600 1630 Association"
          << "700 430 Poids  72 Kg"
          << "700 830 Taille  165 cm"
          << "700 1230 Tour Taille  90 cm"
          << "700 1630 Tour hanches  100 cm"
          << "750 430 Tension  135 / 85 mmHg"
          << "800 430 Glycém. 1.25 g/l"
          << "800 830 HbA1C  7.50 %"
          << "800 1230 Fructose  2.80"
          << "850 430 Créatin.  90.00 µmol/l"
          << "850 830 Microalb.  25.00 mg/j"
          << "850 1230 Protéinurie  0.150 g/j"
          << "900 430 Cholest.   2.10 g/l"
          << "900 830 HDL  0.50 mmol/l"
          << "900 1230 Trigly.  1.20 g/l"
          << "900 1630   à Jeun"
          << "1000 1230 Pas de Cécité"
          << "1050 430 Infarctus récent"
          << "1100 830 AVC ancienne"
          << "1150 1230 Pas d'Insuf. rénale"
          << "1200 430 Amput.sup. récente et ancienne"
          << "1250 1230 Pas d'Amput.inf. cheville"
          << "1350 430 Hypotension"
          << "1400 430 Neuropéri"
          << "1400 830 Claudication"
          << "1500 430 Examen des yeux fait"
          << "1550 830 Photocoag"
          << "1650 1630 Cataracte"
          << "1700 830 Rétine vue"
          << "1700 1630 Rétine vue"
          << "1800 830 Rétino"
          << "1850 830 Non Prolif."
          << "1900 830 Acuité : 8"
          << "1900 1630 Acuité : 10"
          << "2000 430 Examen des pieds fait"
          << "2050 830 Sensibilité vibr."
          << "2050 1630 Sensibilité vibr."
          << "2150 830 Pouls présent"
          << "2250 1630 Ulcère aigu"
          << "2400 430 Nb.Hypo  2"
          << "2400 830 Nb.Hyper  0"
          << "2400 1230 Nb.JHosp.  5"
          << "2400 1630 Nb.JHors Hosp.  12"
          << "2450 430 Inj.Ins.Av.  2"
          << "2450 830 Inj.Ins.Ap.  4"
          << "2450 1230 Stylo"
          << "2550 1230 Avant et Après"
          << "2600 830 1996"
          << "2600 1230 Avant"
          << "2650 1230 Après"
          << "2750 830 2001"
          << "2550 1930 Après"
          << "2600 1930 Avant et Après"
          << "2650 1930 Avant"
          << "2900 830 Avant et Après"
          << "3000 830 Avant"
          << "3050 830 Après"
          << "2950 1630 Avant";
  // Glycaemia, cholesterol and triglycerides in the second unit, the others in the first.
  EXPECT_EQ(Imprime(Complete(), {4, 3, 3, 3, 4, 3, 4}), Tries(attendu));
}

TEST(ImpressionFiche, ABlankRecordPrintsItsLabelsAndNoValue) {
  QStringList attendu = Toujours;
  // Even when blank, the identity, birth and blood pressure lines keep their fixed words, with
  // gaps where values would go. Centre and record numbers are the exception, printing as 0.
  attendu << "100 800 Centre : 0   Fiche : 0   Nom : "
          << "200 100 Données de base : Naissance :           Sexe : inconnu"
          << "750 430 Tension   /  mmHg";
  // Laboratory captions are absent too: an empty measurement removes its label and unit together
  // with the number.
  EXPECT_EQ(Imprime(Initial()), Tries(attendu));
}

TEST(ImpressionFiche, OnlyTheTitleIsBoldAndEverythingIsArialNine) {
  const Feuille page = FicheImprimee(Complete(), "05/03/2026", Reference);
  // Stops here if the page is empty; otherwise the loop below would run zero times and the test
  // would pass without checking anything.
  ASSERT_FALSE(page.textes.empty());
  for (const TexteImprime& t : page.textes) {
    SCOPED_TRACE(t.texte.toStdString());
    EXPECT_EQ(t.police.nom, "Arial");
    EXPECT_EQ(t.police.points, 9);
    EXPECT_FALSE(t.police.italique);
    // Comparing the flag with the title test covers both directions: the title must be bold and no
    // other text may be.
    EXPECT_EQ(t.police.gras, t.texte == "VIGIGLUCO");
  }
}

TEST(ImpressionFiche, NineSeparatorLinesAcrossTheContent) {
  const Feuille page = FicheImprimee(Initial(), "", Reference);
  std::vector<TraitImprime> attendu;
  // The lines are horizontal, from x 100 to x 2200. They are compared as a vector, so unlike the
  // texts their order counts.
  for (int y : {420, 670, 970, 1320, 1470, 1970, 2370, 2520, 2870})
    attendu.push_back({100, y, 2200, y, 1});
  EXPECT_EQ(page.traits, attendu);
}

TEST(ImpressionFiche, AMansRecordPrintsNoPregnancyBlock) {
  FibRec f = Complete();
  f.Sexe = 1;  // the counts stay stored
  const QStringList t = Imprime(f);
  // The five columns of the row are checked, the block's label at 100 and its four counts, since
  // Complete still holds values for them.
  for (int x : {100, 430, 830, 1230, 1630}) EXPECT_TRUE(A(t, 350, x).isEmpty()) << x;
  EXPECT_EQ(A(t, 200, 100),
            QStringList{"Données de base : Naissance : 1950          Sexe : Homme"});
}

TEST(ImpressionFiche, LaboratoryValuesOfZeroPrintAndEmptyOnesDoNot) {
  FibRec f = Initial();
  // Zero is a measured result and differs from the empty value that Initial leaves. The second
  // record below shows that the same places stay bare when nothing was entered.
  f.GlyJeun = f.HbA1c = f.Fructosamine = f.Creatinine = f.Microalb = 0.0f;
  f.Proteinurie = f.Cholesterol = f.HDL = f.Triglycerides = 0.0f;
  const QStringList zero = Imprime(f);
  const struct {
    int y, x;
    const char* texte;
  } lignes[] = {
      {800, 430, "Glycém. 0.00 mmol/l"},    {800, 830, "HbA1C  0.00 %"},
      {800, 1230, "Fructose  0.00"},        {850, 430, "Créatin.  0.00 µmol/l"},
      {850, 830, "Microalb.  0.00 mg/j"},   {850, 1230, "Protéinurie  0.000 g/j"},
      {900, 430, "Cholest.   0.00 mmol/l"}, {900, 830, "HDL  0.00 mmol/l"},
      {900, 1230, "Trigly.  0.00 mmol/l"},
  };
  const QStringList vide = Imprime(Initial());
  for (const auto& l : lignes) {
    // Comparing with a one-element list also proves that nothing else was printed at that place.
    EXPECT_EQ(A(zero, l.y, l.x), QStringList{QString::fromUtf8(l.texte)});
    EXPECT_TRUE(A(vide, l.y, l.x).isEmpty()) << l.texte;
  }
  // Rounded half away from zero like the other screens' numbers; a large value keeps its digits.
  f.GlyJeun = 0.125f, f.Proteinurie = 0.0625f, f.Creatinine = 1234.5f;
  // 0.125 and 0.0625 are exact in binary, so they are true halves: they give 0.13 and 0.063, where
  // rounding to even would give 0.12 and 0.062. 1234.5 prints without a thousands separator.
  const QStringList t = Imprime(f, {4, 4, 3, 3, 3, 3, 3});
  EXPECT_EQ(A(t, 800, 430), QStringList{"Glycém. 0.13 g/l"});
  EXPECT_EQ(A(t, 850, 1230), QStringList{"Protéinurie  0.063 g/j"});
  EXPECT_EQ(A(t, 850, 430), QStringList{"Créatin.  1234.50 mg/l"});
}

TEST(ImpressionFiche, StVincentCodesChooseTheirTextAndColumn) {
  const struct {
    // A pointer to member lets one loop set a different field for each row of the table.
    uint8_t FibRec::*champ;
    uint8_t code;
    // x is where the text must stand: codes 1 and 3 print at 430, code 2 at 830 and code 4 at
    // 1230. It is 0 and unused on rows that print nothing.
    int y, x;
    const char* texte;  // null: nothing printed on the row
  } lignes[] = {
      {&FibRec::Infarctus, 3, 1050, 430, "Infarctus récent et ancien"},
      {&FibRec::Cecite, 3, 1000, 0, nullptr},
      {&FibRec::InsufRenale, 3, 1150, 0, nullptr},
      {&FibRec::Cecite, 1, 1000, 430, "Cécité récente"},
      {&FibRec::Cecite, 2, 1000, 830, "Cécité ancienne"},
      {&FibRec::AVC, 3, 1100, 430, "AVC récente et ancienne"},
      {&FibRec::AVC, 4, 1100, 1230, "Pas d'AVC"},
      {&FibRec::AmputInf, 2, 1250, 830, "Amput.inf. ancienne"},
      {&FibRec::AmputSup, 5, 1200, 0, nullptr},
      {&FibRec::Infarctus, 255, 1050, 0, nullptr},
  };
  for (const auto& l : lignes) {
    // The cast makes the trace show a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << l.y << " code " << int(l.code));
    FibRec f = Initial();
    f.*l.champ = l.code;
    const QStringList t = Imprime(f);
    QStringList rangee;
    // Gathers the row's three columns, so a text in the wrong column, or a second one beside the
    // right one, is caught. Code 3 shows why: it prints for Infarctus and AVC but nothing for
    // Cecite and InsufRenale.
    for (int x : {430, 830, 1230}) rangee << A(t, l.y, x);
    if (l.texte) {
      EXPECT_EQ(rangee, QStringList{QString::fromUtf8(l.texte)});
      EXPECT_EQ(A(t, l.y, l.x), QStringList{QString::fromUtf8(l.texte)});
    } else {
      EXPECT_TRUE(rangee.isEmpty()) << rangee.join('|').toStdString();
    }
  }
}

TEST(ImpressionFiche, RetinopathiesOfOneEyeShareOnePlace) {
  FibRec f = Initial();
  f.ODNonProlif = f.ODProlif = 1;
  f.OGPreProlif = f.OGProlif = f.OGNonProlif = 1;
  const QStringList t = Imprime(f);
  // Both texts are printed at the same coordinates, and neither replaces the other.
  EXPECT_EQ(A(t, 1850, 830), (QStringList{"Non Prolif.", "Prolif."}));
  // The order is that of the sort: "Pré" follows "Pro" because é has a higher code than o. It does
  // not show which was printed first.
  EXPECT_EQ(A(t, 1850, 1630), (QStringList{"Non Prolif.", "Prolif.", "PréProlif."}));
}

TEST(ImpressionFiche, AnAcuityOfZeroPrintsAndAnEmptyOneDoesNot) {
  FibRec f = Initial();
  f.ODAcuite = 0;
  // 255 is the empty acuity, so it is the one byte tested here that hides the line. 254, which
  // AcuiteDe gives for "-2", still prints as a number.
  f.OGAcuite = 255;
  QStringList t = Imprime(f);
  EXPECT_EQ(A(t, 1900, 830), QStringList{"Acuité : 0"});
  EXPECT_TRUE(A(t, 1900, 1630).isEmpty());
  f.ODAcuite = 255;
  f.OGAcuite = 254;
  t = Imprime(f);
  EXPECT_TRUE(A(t, 1900, 830).isEmpty());
  EXPECT_EQ(A(t, 1900, 1630), QStringList{"Acuité : 254"});
}

TEST(ImpressionFiche, EmptyValuesPrintedWithoutTestArePrintedAsNothing) {
  FibRec f = Initial();
  // These lines print as soon as the yes-or-no field is 1, without testing the count that goes
  // with it, so an empty count must turn into no characters rather than "-1".
  f.Sexe = 2, f.Tabac = 1, f.Alcool = 1;  // counts, years and pressures stay -1; InitNom 0
  const QStringList t = Imprime(f);
  EXPECT_EQ(A(t, 100, 800), QStringList{"Centre : 0   Fiche : 0   Nom : "});
  EXPECT_EQ(A(t, 200, 100), QStringList{"Données de base : Naissance :           Sexe : Femme"});
  EXPECT_EQ(A(t, 450, 830), QStringList{"Tabac   cig/j"});
  EXPECT_EQ(A(t, 450, 1230), QStringList{"Alcool   gr/s"});
  EXPECT_EQ(A(t, 750, 430), QStringList{"Tension   /  mmHg"});
  const QString tout = t.join('\n');
  // Searches the whole page, so a -1 or a null character from a field not checked above would be
  // found as well.
  EXPECT_FALSE(tout.contains("-1"));
  EXPECT_FALSE(tout.contains(QChar(0)));
  // A name's Windows-1252 letter, and other negative numbers as they are.
  f.InitNom = static_cast<char>(0xC9), f.AnNais = -5, f.TASyst = -2, f.TADiast = 0, f.NbCig = -3;
  const QStringList n = Imprime(f);
  EXPECT_EQ(A(n, 100, 800), QStringList{"Centre : 0   Fiche : 0   Nom : É"});
  EXPECT_EQ(A(n, 200, 100), QStringList{"Données de base : Naissance : -5          Sexe : Femme"});
  // Only -1 stands for empty; -2 prints as it is, and a pressure of 0 prints as 0.
  EXPECT_EQ(A(n, 750, 430), QStringList{"Tension  -2 / 0 mmHg"});
  EXPECT_EQ(A(n, 450, 830), QStringList{"Tabac  -3 cig/j"});
}

TEST(ImpressionFiche, CodesOutsideTheirListPrintNothing) {
  FibRec f = Initial();
  // Values just past the end of their lists, plus a 0 for TrHTA. An unknown Sexe drops the whole
  // birth line, whereas a blank record still prints it with "inconnu"; ModeSoin 3 likewise drops
  // its heading.
  f.Sexe = 3, f.TypeDiab = 4, f.ModeSoin = 3, f.Motif = 8, f.Regime = 4, f.TrHTA = 0;
  const QStringList t = Imprime(f);
  EXPECT_TRUE(A(t, 200, 100).isEmpty());
  EXPECT_TRUE(A(t, 250, 430).isEmpty());
  EXPECT_TRUE(A(t, 300, 100).isEmpty());
  EXPECT_TRUE(A(t, 300, 430).isEmpty());
  EXPECT_TRUE(A(t, 2550, 1230).isEmpty());
  EXPECT_TRUE(A(t, 2900, 830).isEmpty());
  // The last valid codes of the three lists, to fix the upper bound: one more and nothing prints,
  // as shown above. The text "Autre " for the diabetes type ends with a space, while the one for
  // the reason does not.
  f.TypeDiab = 3, f.Motif = 7, f.ModeSoin = 2;
  const QStringList u = Imprime(f);
  EXPECT_EQ(A(u, 250, 430), QStringList{"Autre "});
  EXPECT_EQ(A(u, 300, 430), QStringList{"Autre"});
  EXPECT_EQ(A(u, 300, 100), QStringList{"Hospitalisation :"});
}

TEST(ImpressionFiche, UnitCaptionsFollowTheUnitCodes) {
  // Rows 3 and 4 have a single unit whatever the code, and codes such as 0 or 6 fall back to the
  // first unit. The export differs: UniteExportee gives an empty text for code 0 and "inconnue"
  // for code 4 on row 3.
  const struct {
    int ligne;
    uint16_t code;
    const char* unite;
  } lignes[] = {
      {1, 3, "mmol/l"}, {1, 4, "g/l"},    {2, 3, "µmol/l"}, {2, 4, "mg/l"},
      {5, 4, "g/l"},    {6, 4, "g/l"},    {7, 4, "g/l"},    {7, 3, "mmol/l"},
      {1, 0, "mmol/l"}, {2, 6, "µmol/l"}, {3, 4, "mg/j"},   {4, 4, "g/j"},
  };
  for (const auto& l : lignes)
    EXPECT_EQ(UniteAffichee(l.ligne, l.code), QString::fromUtf8(l.unite))
        << l.ligne << " " << l.code;
}

TEST(ImpressionFiche, ThePdfIsNamedAfterTheCentreAndTheRecord) {
  FibRec f = Initial();
  f.NumCentre = 42, f.NumFib = 107;
  // The number parts are not padded with zeros, so such file names do not sort by record number.
  EXPECT_EQ(NomPdfFiche(f), "FIB42-107.pdf");
}

TEST(ImpressionFiche, AByteWindows1252LeavesUndefinedPrintsAsAQuestionMark) {
  // Five bytes have no character in Windows-1252 and print as a question mark, although CarCp1252
  // and DeCarCp1252 carry them through unchanged. The last three rows are defined bytes that must
  // not be replaced.
  const struct {
    char octet;
    const char* nom;
  } cas[] = {{'\x81', "?"}, {'\x8D', "?"}, {'\x8F', "?"}, {'\x90', "?"},
             {'\x9D', "?"}, {'\x80', "€"}, {'\x9C', "œ"}, {'W', "W"}};
  for (const auto& c : cas) {
    FibRec f = Initial();
    f.NumCentre = 42, f.NumFib = 7, f.InitNom = c.octet;
    EXPECT_EQ(
        A(Imprime(f), 100, 800),
        QStringList{QStringLiteral("Centre : 42   Fiche : 7   Nom : ") + QString::fromUtf8(c.nom)});
  }
}

TEST(ImpressionFiche, TheJobIsTitledWithTheCentreAndTheRecord) {
  FibRec f = Initial();
  f.NumCentre = 42, f.NumFib = 16;
  // Uses the same two numbers as the PDF name, in the same order and joined by a hyphen, but with
  // a different prefix and no extension.
  EXPECT_EQ(TitreFiche(f), "VIGIGLUCO Fiche 42-16");
}
