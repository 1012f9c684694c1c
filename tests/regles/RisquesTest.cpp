/*
 * Checks which risk factors hold for a record, and the table of labels, texts and inks they are
 * shown with. FacteursDe returns one flag for each row of Facteurs, and Labels turns the flags
 * into names, so expected lists must follow the table's order. Most tests start from Sain, which
 * has no factor, change a few fields and compare the whole list, so an extra label fails as surely
 * as a missing one. The unit passed along affects cholesterol only.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "regles/Risques.h"

namespace {

// The labels that hold, in table order.
std::vector<std::string> Labels(const FibRec& f, UniteCholesterol u) {
  // Flag i belongs to row i of Facteurs, so the two must keep the same order and length.
  const auto tient = FacteursDe(f, u);
  std::vector<std::string> l;
  for (std::size_t i = 0; i < NombreFacteurs; ++i)
    if (tient[i]) l.push_back(Facteurs[i].label);
  return l;
}

// Present and within every limit, eyes and feet examined, non-smoker.
FibRec Sain() {
  // Fields not set below keep their blank value. Proteinurie is one of them; it raises no label
  // because Microalb is present.
  FibRec f = Initial();
  f.Tabac = 2;
  f.TASyst = 130;
  f.TADiast = 80;
  f.Cholesterol = 5.0f;
  f.Triglycerides = 1.5f;
  f.HbA1c = 7.5f;
  // 70 kg at 175 cm is an index of about 22.9, under the limit of 27.
  f.Poids = 70;
  f.Taille = 175;
  f.Microalb = 20.0f;
  f.ExamYeux = 1;
  f.ExamPieds = 1;
  return f;
}

using V = std::vector<std::string>;

}  // namespace

TEST(Risques, TheTableListsTheSeventeenLabelsInScreenOrder) {
  // The label numbers do not follow the rows: Label16 is third. A row cannot be worked out from
  // its label.
  const char* labels[] = {"Label1",  "Label2",  "Label16", "Label3", "Label17", "Label4",
                          "Label14", "Label5",  "Label13", "Label6", "Label12", "Label15",
                          "Label7",  "Label19", "Label11", "Label8", "Label10"};
  const char* textes[] = {" FUMEUR ",
                          " TA systolique > 160 ",
                          " Tension systolique non surveillée ",
                          " TA diastolique > 90 ",
                          " Tension diastolique non surveillée ",
                          " CHOLESTEROL > 6.5  mmol/l ",
                          " CHOLESTEROL non surveillé ",
                          " TRIGLYCERIDES > 2  mmol/l ",
                          " TRIGLYCERIDES non surveillés ",
                          " HbA1C > 8  ",
                          " HbA1C non surveillée ",
                          " BMI non surveillé ",
                          " BMI > 27 ",
                          " Microalbuminurie non dosée ",
                          " ATTEINTE RENALE ",
                          " Examen des YEUX  non fait ",
                          " Examen des PIEDS non fait "};
  // Red for a value beyond its limit, white for a check not done.
  const std::set<std::size_t> rouges = {1, 2, 4, 6, 8, 10, 13, 15};
  // rouges counts rows from 1 and Facteurs from 0, hence i + 1. Row 1, FUMEUR, is red although it
  // rests on an answer and not on a measure.
  for (std::size_t i = 0; i < NombreFacteurs; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_STREQ(Facteurs[i].label, labels[i]);
    EXPECT_STREQ(Facteurs[i].texte, textes[i]);
    EXPECT_EQ(Facteurs[i].encre, rouges.count(i + 1) ? Encre::Rouge : Encre::Blanc);
  }
}

TEST(Risques, ABlankRecordHasTheNineMissingChecks) {
  // A missing value raises only its "not done" label: the blank markers must not be compared with
  // the limits. Unanswered smoking raises nothing, while unanswered eye and foot examinations
  // count as not done.
  const V attendu = {"Label16", "Label17", "Label14", "Label13", "Label12",
                     "Label15", "Label19", "Label8",  "Label10"};
  EXPECT_EQ(Labels(Initial(), 3), attendu);
  EXPECT_EQ(Labels(Initial(), QuelleQueSoitLUnite), attendu);
}

TEST(Risques, AHealthyExaminedNonSmokerHasNone) {
  EXPECT_EQ(FacteursDe(Sain(), 3).count(), 0u);
  EXPECT_EQ(FacteursDe(Sain(), QuelleQueSoitLUnite).count(), 0u);
}

TEST(Risques, EachConditionAtItsLimit) {
  struct Ligne {
    const char* quoi;
    // The lambdas capture nothing, so they convert to this plain function pointer; one with a
    // capture would not compile here.
    void (*change)(FibRec&);
    V labels;
  };
  const Ligne lignes[] = {
      {"smoker", [](FibRec& f) { f.Tabac = 1; }, {"Label1"}},
      {"smoking unanswered", [](FibRec& f) { f.Tabac = 255; }, {}},
      {"systolic 160", [](FibRec& f) { f.TASyst = 160; }, {}},
      {"systolic 161", [](FibRec& f) { f.TASyst = 161; }, {"Label2"}},
      {"systolic missing", [](FibRec& f) { f.TASyst = -1; }, {"Label16"}},
      {"diastolic 90", [](FibRec& f) { f.TADiast = 90; }, {}},
      {"diastolic 91", [](FibRec& f) { f.TADiast = 91; }, {"Label3"}},
      {"diastolic missing", [](FibRec& f) { f.TADiast = -1; }, {"Label17"}},
      {"cholesterol missing", [](FibRec& f) { f.Cholesterol = -1.0f; }, {"Label14"}},
      {"triglycerides 2", [](FibRec& f) { f.Triglycerides = 2.0f; }, {}},
      {"triglycerides 2.5 in g/l counts against 2",
       [](FibRec& f) { f.Triglycerides = 2.5f; },
       {"Label5"}},
      {"triglycerides missing", [](FibRec& f) { f.Triglycerides = -1.0f; }, {"Label13"}},
      {"HbA1c 8", [](FibRec& f) { f.HbA1c = 8.0f; }, {}},
      {"HbA1c 8.1", [](FibRec& f) { f.HbA1c = 8.1f; }, {"Label6"}},
      {"HbA1c missing", [](FibRec& f) { f.HbA1c = -1.0f; }, {"Label12"}},
      {"90 kg 180 cm: about 27.8",
       [](FibRec& f) {
         // 90 / (1.8 * 1.8) is about 27.8, above 27.
         f.Poids = 90;
         f.Taille = 180;
       },
       {"Label7"}},
      {"27 kg 100 cm: exactly 27",
       [](FibRec& f) {
         // 27 / (1.0 * 1.0) is 27, and the limit itself is still allowed.
         f.Poids = 27;
         f.Taille = 100;
       },
       {}},
      {"weight missing",
       [](FibRec& f) {
         f.Poids = -1;
         f.Taille = 100;
       },
       {"Label15"}},
      {"height missing with a heavy weight",
       [](FibRec& f) {
         // The height must be seen as missing before any division: squared, -0.01 m turns positive
         // and would give an index of 2,000,000 and Label7.
         f.Poids = 200;
         f.Taille = -1;
       },
       {"Label15"}},
      {"height 0",
       [](FibRec& f) {
         // A height of 0 counts as missing, since dividing by it would give an infinite index,
         // also above 27.
         f.Poids = 90;
         f.Taille = 0;
       },
       {"Label15"}},
      {"weight and height 0",
       [](FibRec& f) {
         // 0 / 0 is not a number and fails every "greater than" test, so a bare comparison with 27
         // would raise no label at all.
         f.Poids = 0;
         f.Taille = 0;
       },
       {"Label15"}},
      {"microalbuminuria 300", [](FibRec& f) { f.Microalb = 300.0f; }, {}},
      {"microalbuminuria 350, proteinuria missing",
       [](FibRec& f) { f.Microalb = 350.0f; },
       {"Label11"}},
      {"proteinuria 0.5",
       [](FibRec& f) {
         // One of the two kidney measures is enough to keep Label19 away, and 0.5 is still within
         // the limit.
         f.Microalb = -1.0f;
         f.Proteinurie = 0.5f;
       },
       {}},
      {"proteinuria 0.6",
       [](FibRec& f) {
         // Proteinuria alone can raise Label11, as microalbuminuria alone does in the row at 350.
         f.Microalb = -1.0f;
         f.Proteinurie = 0.6f;
       },
       {"Label11"}},
      {"both missing",
       [](FibRec& f) {
         // Label19 needs both measures to be missing.
         f.Microalb = -1.0f;
         f.Proteinurie = -1.0f;
       },
       {"Label19"}},
      {"eyes not examined", [](FibRec& f) { f.ExamYeux = 2; }, {"Label8"}},
      {"eyes unanswered", [](FibRec& f) { f.ExamYeux = 255; }, {"Label8"}},
      {"feet not examined", [](FibRec& f) { f.ExamPieds = 2; }, {"Label10"}},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.quoi);
    // A fresh record for each row, so that changes do not add up.
    FibRec f = Sain();
    l.change(f);
    EXPECT_EQ(Labels(f, 3), l.labels);
    // The list is the same without a unit: the cholesterol of Sain, 5.0, is under 6.5 in both
    // cases, and no row raises it.
    EXPECT_EQ(Labels(f, QuelleQueSoitLUnite), l.labels);
  }
}

TEST(Risques, CholesterolFollowsTheUnitOnlyWithAUnit) {
  struct Ligne {
    float cholesterol;
    UniteCholesterol unite;
    bool facteur;
  };
  // Unit 3 has the limit 6.5, itself allowed; unit 4 a lower one, which 2.6 respects and 2.7
  // exceeds. So 3.0 is a factor in unit 4 and not in unit 3. Codes 0 and 7 raise nothing even at
  // 9.0, whereas QuelleQueSoitLUnite applies 6.5.
  const Ligne lignes[] = {
      {6.5f, 3, false},
      {6.6f, 3, true},
      {2.6f, 4, false},
      {2.7f, 4, true},
      {7.0f, 4, true},
      {3.0f, 4, true},
      {3.0f, 3, false},
      {9.0f, 0, false},
      {9.0f, 7, false},
      {6.5f, QuelleQueSoitLUnite, false},
      {6.6f, QuelleQueSoitLUnite, true},
      {7.0f, QuelleQueSoitLUnite, true},
      {3.0f, QuelleQueSoitLUnite, false},
  };
  for (const Ligne& l : lignes) {
    FibRec f = Sain();
    f.Cholesterol = l.cholesterol;
    // The trace shows -1 when the optional unit is empty.
    SCOPED_TRACE(testing::Message() << l.cholesterol << " unit " << (l.unite ? int(*l.unite) : -1));
    EXPECT_EQ(Labels(f, l.unite), l.facteur ? V{"Label4"} : V{});
  }
}

TEST(Risques, TheBodyMassIndexIsAFourByteReal) {
  FibRec f = Sain();
  f.Poids = 90;
  f.Taille = 180;
  ASSERT_TRUE(IndiceMasse(f));
  // The comparison is exact: the index is worked out in double and narrowed to float once. Working
  // in float throughout could change the last bit.
  EXPECT_EQ(*IndiceMasse(f), static_cast<float>(90 / (1.8 * 1.8)));
  EXPECT_NEAR(*IndiceMasse(f), 27.78f, 0.01f);
  f.Taille = 0;
  // A height of 0 gives an empty result, so callers must test it before reading the value.
  EXPECT_FALSE(IndiceMasse(f));
}

TEST(Risques, AtMostOneLabelOfAPairHolds) {
  // Records over the values that decide each pair.
  const int16_t tensions[] = {-1, 0, 161};
  // For each measure the three values stand for missing, present and low, and beyond the limit.
  const float reels[] = {-1.0f, 0.0f, 400.0f};
  for (int16_t t : tensions)
    for (float r : reels) {
      FibRec f = Sain();
      f.TASyst = f.TADiast = t;
      f.Cholesterol = f.Triglycerides = f.HbA1c = f.Microalb = f.Proteinurie = r;
      // The weight takes the same values: at 175 cm, 161 kg is an index of about 52.6, 0 kg is 0,
      // and -1 is missing.
      f.Poids = t;
      const auto tient = FacteursDe(f, 3);
      // The pairs that share a place: rows 2-3, 4-5, ..., 14-15.
      for (std::size_t i = 1; i < 15; i += 2)
        EXPECT_FALSE(tient[i] && tient[i + 1]) << t << " " << r;
      // Smoking, one row from each of the seven pairs, and the two examinations make ten at the
      // most.
      EXPECT_LE(tient.count(), 10u);
    }
}
