#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Fiches.h"
#include "regles/Synthese.h"
#include "store/Donnees.h"
#include "store/FibFile.h"

#include <unistd.h>

#include "Bornes.h"

// Failures show the texts.

namespace {

// Builds and fills a counter set; the member Compte(block, class) of the same name reads one
// counter.
Decompte Compte(const std::vector<FibRec>& fiches, ParamSynthese p) {
  Decompte d(p);
  for (const FibRec& r : fiches) d.Ajoute(r);
  return d;
}

// Type 0 takes in every type of diabetes. The cholesterol unit is the one thing the cases vary, 3
// by default and 4 for g/l.
ParamSynthese Global(uint16_t uniteChol = 3) { return {0, An, uniteChol, 3}; }

const std::string Zero = "          0          0.0%      ";

// Records with answers drawn around every threshold, some cancelled.
std::vector<FibRec> Variees(int nombre, unsigned graine) {
  std::mt19937 g(graine);
  const uint8_t octets[] = {0, 1, 2, 3, 4, 5, 7, 254, 255};
  const int16_t entiers[] = {-1,  0,   1,   2,   3,   9,   10,  30,   31,   35,   36,   90,   91,
                             100, 101, 140, 141, 160, 161, 180, 1899, 1900, 1991, 2021, 2026, 2027};
  const float reels[] = {-1.0f, 0.0f,  1.8f,  2.5f,  2.6f,   6.5f,  7.5f,
                         8.0f,  12.0f, 12.1f, 30.0f, 300.0f, 301.0f};
  auto tire = [&](const auto& valeurs) { return valeurs[g() % std::size(valeurs)]; };
  std::vector<FibRec> fiches;
  for (int i = 0; i < nombre; ++i) {
    FibRec r = Initial();
    auto* b = reinterpret_cast<unsigned char*>(&r);
    for (int pos : {17, 20, 21, 28, 29, 34, 35, 36, 37}) b[pos] = tire(octets);
    for (int pos = 46; pos <= 53; ++pos) b[pos] = tire(octets);
    for (int pos = 104; pos <= 186; ++pos)
      if (pos < 150 || pos > 157) b[pos] = tire(octets);
    for (int pos : {18, 22, 24, 26, 54, 56, 58, 60, 62, 64, 150, 152, 154, 156}) {
      const int16_t v = tire(entiers);
      std::memcpy(b + pos, &v, 2);
    }
    for (int pos = 68; pos <= 100; pos += 4) {
      const float v = tire(reels);
      std::memcpy(b + pos, &v, 4);
    }
    // Some cancelled: the synthesis weighs every record by its inclusion.
    r.EtatFib = static_cast<uint8_t>(g() % 10 == 0 ? 255 : g() % 3);
    fiches.push_back(r);
  }
  return fiches;
}

}  // namespace

TEST(Synthese, TheListHasItsTitlesAndSeparatorsAtTheirPositions) {
  const int titres[NbBlocs] = {2,   9,   14,  19,  24,  29,  34,  39,  43,  49,  54,  59,  63,
                               69,  73,  82,  90,  98,  104, 117, 123, 126, 137, 148, 151, 159,
                               167, 172, 177, 183, 189, 195, 202, 209, 216, 224, 232, 241, 250};
  const std::vector<std::string> l = Compte(Bornes(), Global()).Lignes(42);
  ASSERT_EQ(l.size(), NbLignes);
  EXPECT_EQ(l[0], " SYNTHESE des 6 FIB du Centre 42");
  EXPECT_EQ(l[1], " ");
  for (int b = 0; b < NbBlocs; ++b) {
    EXPECT_EQ(TitreDe(b), titres[b]);
    EXPECT_EQ(RoleDe(titres[b]), Role::Titre);
    EXPECT_EQ(BlocDe(titres[b]), b);
    // The separator that ends the block before it.
    if (b > 0) {
      EXPECT_EQ(l[titres[b] - 1], " ");
      EXPECT_EQ(RoleDe(titres[b] - 1), Role::Inerte) << titres[b] - 1;
    }
  }
  EXPECT_EQ(l[2], "      HbA1C      ");
  EXPECT_EQ(l[183], " Journées d'incapacité Hors hospitalisation ");
  EXPECT_EQ(l[114], " ");
  EXPECT_EQ(l[DerniereLigne], " ");
  EXPECT_EQ(l[115], Zero + "Membre d'une association");
  for (int pos : {114, 115, 263, 3, 262}) EXPECT_EQ(RoleDe(pos), Role::Resultat) << pos;
  EXPECT_EQ(BlocDe(114), 18);
  EXPECT_EQ(BlocDe(263), 38);
  for (int pos : {0, 1, 264, -1}) EXPECT_EQ(RoleDe(pos), Role::Inerte) << pos;
}

TEST(Synthese, BoundaryRecordsGiveTheExpectedLinesByteForByte) {
  const Decompte d = Compte(Bornes(), Global());
  EXPECT_EQ(d.Nombre(), 6u);  // never the cancelled one
  EXPECT_EQ(d.Etats(0), 4u);
  EXPECT_EQ(d.Etats(1), 1u);
  EXPECT_EQ(d.Etats(2), 1u);

  const std::string un = ("          1        16.7%      ");
  const std::string deux = ("          2        33.3%      ");
  const std::string cinq = ("          5        83.3%      ");
  const std::string six = ("          6      100.0%      ");
  const std::map<int, std::string> attendu = {
      {3, Zero + "Hb <6.5"},
      {4, un + "Hb 6.5 à <8"},
      {5, un + "Hb 8 à <10"},
      {6, un + "Hb 10 à <12"},
      {7, un + "Hb >=12"},
      {10, un + "TA <140/90"},
      {11, deux + "TA <160/100"},
      {12, un + "TA >160/100"},
      {15, Zero + "BMI <25"},  // a height and no weight counts nowhere
      {20, un + "Chol. <6.5"},
      {21, Zero + "Chol. 6.5 à 7.5"},
      {25, un + "Trigly <1.8"},
      {26, Zero + "Trigly 1.8 à 2.5"},
      {30, un + "Micro <30"},
      {40, un + "Homme"},
      {44, un + "Age <=35"},
      {45, Zero + "Age 36 à 55"},
      {50, un + "Type 1"},
      {51, deux + "Type 2"},
      {52, un + "Autre"},
      {64, un + "Durée <5 ans"},
      {65, Zero + "Durée 6 à 10 ans"},
      {107, un + "Examen des yeux"},
      {124, un + "Examen des Yeux"},
      {251, cinq + "Pas d'année de naissance"},
      {252, cinq + "Pas de sexe"},
      {253, deux + "Pas de type de diabète"},
      {254, cinq + "Pas d'année de début diabète"},
      {255, cinq + "Les 3 dates vides"},
      {256, cinq + "Pas de taille"},
      {257, six + "Pas de tour de hanches"},
      {258, un + "Pas de HbA1C"},
      {259, cinq + "Pas de Cholestérol"},
      {260, cinq + "Pas de triglycérides"},
      {261, deux + "Pas de Tension"},
      {262, cinq + "Pas de Microalbuminurie"},
  };
  const std::vector<std::string> l = d.Lignes(42);
  for (const auto& [pos, ligne] : attendu) EXPECT_EQ(l[pos], ligne) << pos;
  // Every other result line counts nobody.
  for (int pos = 3; pos < DerniereLigne; ++pos) {
    if (RoleDe(pos) == Role::Resultat && l[pos] != " " && !attendu.count(pos)) {
      EXPECT_TRUE(l[pos].starts_with(Zero)) << pos << " " << l[pos];
    }
  }

  // The g/l cholesterol unit makes the same 2.6 about 6.71.
  const std::vector<std::string> gl = Compte(Bornes(), Global(4)).Lignes(42);
  EXPECT_EQ(gl[20], Zero + "Chol. <6.5");
  EXPECT_EQ(gl[21], un + "Chol. 6.5 à 7.5");
}

TEST(Synthese, LinesSpaceTheCountAndThePercentageByTheirWidth) {
  const struct {
    uint32_t c, n;
    const char* ligne;
  } cas[] = {
      {1, 5, "          1        20.0%      X"},   {3, 3, "          3      100.0%      X"},
      {12, 80, "        12        15.0%      X"},  {150, 150, "      150      100.0%      X"},
      {1, 16, "          1          6.3%      X"},  // 6.25: a half goes up
      {19, 200, "        19        9.5%      X"},   // 9.5 rounds to 10: two spaces only
      {199, 200, "      199      99.5%      X"},    // 99.5 rounds to 100: none
  };
  for (const auto& k : cas) EXPECT_EQ(LigneResultat(k.c, k.n, "X"), k.ligne) << k.c << "/" << k.n;
}

TEST(Synthese, PercentagesOfExactTiesAreRoundedFromWholeNumbers) {
  // Ties a double makes fall short: 28.75 is 28.749999... as c / n * 100.
  const struct {
    uint32_t c, n;
    const char* texte;
    int64_t entier;
  } cas[] = {
      {23, 80, "28.8", 29}, {1, 80, "1.3", 1},    {41, 80, "51.3", 51},   {51, 80, "63.8", 64},
      {23, 40, "57.5", 58}, {17, 40, "42.5", 42}, {109, 200, "54.5", 54}, {0, 7, "0.0", 0},
      {7, 7, "100.0", 100}, {1, 3, "33.3", 33},   {2, 3, "66.7", 67},     {0, 0, "0.0", 0},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(TextePourcent(k.c, k.n), k.texte) << k.c << "/" << k.n;
    EXPECT_EQ(PourcentEntier(k.c, k.n), k.entier) << k.c << "/" << k.n;
  }
  EXPECT_EQ(LigneResultat(23, 80, "X"), "        23        28.8%      X");

  // Every count of every size: within a half of the exact value, a tie up for the
  // tenths and to the even neighbour for the whole number.
  for (int64_t n = 1; n <= 600; ++n)
    for (int64_t c = 0; c <= n; ++c) {
      const std::string t = TextePourcent(c, n);
      const int64_t dixiemes = std::stoll(t.substr(0, t.size() - 2)) * 10 + (t.back() - '0');
      const int64_t ecart = 2 * (dixiemes * n - 1000 * c);  // 2n times the error, in tenths
      ASSERT_TRUE(ecart <= n && -ecart < n) << c << "/" << n << " " << t;
      const int64_t q = PourcentEntier(c, n), e = 2 * (q * n - 100 * c);
      ASSERT_TRUE(e <= n && -e <= n && (std::abs(e) < n || q % 2 == 0)) << c << "/" << n;
    }
}

TEST(Synthese, ATypeEvaluationCountsOnlyThatTypeAndNothingWhenNoneIsStored) {
  const Decompte t2 = Compte(Bornes(), {2, An, 3, 3});
  EXPECT_EQ(t2.Nombre(), 2u);
  EXPECT_EQ(t2.Compte(0, 2), 1u);  // 8.0
  EXPECT_EQ(t2.Compte(0, 3), 1u);  // 12.0
  EXPECT_EQ(t2.Compte(9, 1), 2u);

  std::vector<FibRec> sansType1 = Bornes();
  sansType1.erase(sansType1.begin());  // the only type-1 record still counted
  const Decompte t1 = Compte(sansType1, {1, An, 3, 3});
  EXPECT_EQ(t1.Nombre(), 0u);  // the cancelled type-1 record is left out too
  EXPECT_FALSE(Incluse(Bornes()[6], 0));
}

TEST(Synthese, TheObjectivesCellsComeFromTheirLines) {
  std::vector<FibRec> v(40, Initial());
  for (int i = 0; i < 40; ++i) {
    v[i].TypeDiab = 2;
    v[i].Tabac = i < 10 ? 1 : 2;            // 25.0 %
    v[i].HbA1c = i < 4 ? 5.0f : 7.0f;       // "Hb 6.5 à <8" alone: 90.0 %
    v[i].Microalb = i < 3 ? -1.0f : 10.0f;  // 7.5 % without: 92.5, to 92
    v[i].ExamPieds = i == 0 ? 1 : 2;        // 2.5 %
  }
  const Decompte::Objectifs o = Compte(v, {2, An, 3, 3}).CellulesObjectifs();
  EXPECT_EQ(o.realite[1], "    25.0 %");
  EXPECT_EQ(o.realite[2], "    0.0 %");
  EXPECT_EQ(o.realite[5], "    90.0 %");
  EXPECT_EQ(o.realite[7], "  92 %");
  EXPECT_EQ(o.realite[8], "    0.0 %");
  EXPECT_EQ(o.realite[9], "    2.5 %");
  EXPECT_EQ(o.suivis, "  Type 2");
  EXPECT_EQ(o.realite[10], "         40");

  // Every record with its microalbuminuria: 100, no spaces; none: 0, four.
  EXPECT_EQ(Compte(std::vector<FibRec>(3, v[5]), Global()).CellulesObjectifs().realite[7], "100 %");
  const Decompte::Objectifs tous =
      Compte(std::vector<FibRec>(3, v[0]), Global()).CellulesObjectifs();
  EXPECT_EQ(tous.realite[7], "    0 %");
  EXPECT_EQ(tous.suivis, "Tous Diabètes");

  // 23 of 40 without: 42.5 exactly, to the even 42 (a double gives 42.500000000000007).
  for (int i = 0; i < 40; ++i) v[i].Microalb = i < 23 ? -1.0f : 10.0f;
  EXPECT_EQ(Compte(v, {2, An, 3, 3}).CellulesObjectifs().realite[7], "  42 %");
}

TEST(Synthese, CountersOfSeveralFilesAddUp) {
  Decompte a = Compte(Bornes(), Global());
  a += Compte(Bornes(), Global());
  EXPECT_EQ(a.Nombre(), 12u);
  EXPECT_EQ(a.Etats(0), 8u);
  EXPECT_EQ(a.Compte(1, 1), 4u);
  // The percentage is worked out from the summed counters, 4 of 12.
  EXPECT_EQ(a.Lignes(7)[11], "          4        33.3%      TA <160/100");
}

TEST(Synthese, ClassListsPutEachBoundaryRecordInItsClass) {
  const std::vector<FibRec> v = Bornes();
  const ParamSynthese p = Global();
  const struct {
    int position;
    std::vector<uint32_t> classes;  // per record of Bornes(), bit k for class k + 1
  } cas[] = {
      {3, {0b10, 0b100, 0b1000, 0b10000, 0, 0, 0b10}},           // HbA1C
      {10, {0b1, 0b10, 0b10, 0b100, 0, 0, 0}},                   // blood pressure
      {44, {0b1, 0, 0, 0, 0, 0, 0}},                             // age 35
      {50, {0b1, 0b10, 0b10, 0b100, 0, 0, 0b1}},                 // type of diabetes
      {64, {0b1, 0, 0, 0, 0, 0, 0}},                             // duration 5
      {25, {0b1, 0, 0, 0, 0, 0, 0}},                             // triglycerides 1.8
      {30, {0b1, 0, 0, 0, 0, 0, 0}},                             // microalbuminuria 0
      {124, {0b1, 0b10, 0b10, 0b10, 0b10, 0b10, 0b10}},          // eyes: the others under " Non "
      {256, {0x060, 0xB5B, 0xB7B, 0xB7B, 0xF7F, 0xFFF, 0xF7B}},  // answers' quality
      {263, {0, 0, 0, 0, 0, 0, 0}},
      {8, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& k : cas)
    for (std::size_t i = 0; i < v.size(); ++i)
      EXPECT_EQ(ClassesDe(k.position, v[i], p), k.classes[i]) << k.position << " record " << i + 1;

  // The lists show the same classes for every line of a block.
  FibRec r = Initial();
  r.Cecite = 1, r.AVC = 3, r.AmputInf = 2;
  for (int pos = 83; pos <= 88; ++pos) EXPECT_EQ(ClassesDe(pos, r, p), 0b000101u) << pos;
  EXPECT_EQ(ClassesDe(91, r, p), 0b100100u);

  // A type 0 is "Autre" in the lists only.
  r.TypeDiab = 0;
  EXPECT_EQ(ClassesDe(51, r, p), 0b100u);
  EXPECT_EQ(Compte({r}, p).Compte(9, 2), 0u);

  // Cholesterol in g/l.
  EXPECT_EQ(ClassesDe(20, v[0], Global(4)), 0b10u);
}

// The index is compared with its bounds in whole numbers; it must class every
// height and weight as the 4-byte real of the extended-precision quotient does.
TEST(Synthese, BodyMassClassesFollowTheIndexAsAFourByteReal) {
  FibRec r = Initial();
  int bornes = 0;
  for (int16_t taille = 1; taille <= 260; ++taille)
    for (int16_t poids = 1; poids <= 400; ++poids) {
      r.Taille = taille;
      r.Poids = poids;
      // The reference divides in long double and rounds to float once. At 100 cm, 25 kg gives
      // exactly 25 and 30 kg exactly 30, and both belong to the middle class.
      const long double t = taille / 100.0L;
      const float bmi = static_cast<float>(poids / (t * t));
      bornes += bmi == 25.0f || bmi == 30.0f;
      const uint32_t attendu = bmi < 25.0f ? 0b001u : bmi <= 30.0f ? 0b010u : 0b100u;
      ASSERT_EQ(ClassesDe(15, r, Global()), attendu) << taille << " cm, " << poids << " kg";
    }
  EXPECT_GT(bornes, 0);  // the bounds themselves were met
}

TEST(Synthese, ClassListHeadingsSayNonForTheExaminations) {
  EXPECT_EQ(EnteteListe(1, 3), "   C1 ");
  EXPECT_EQ(EnteteListe(2, 3), "  C2 ");
  // Positions 124 and 149 are in blocks 20 and 23, the examinations, where class 2 reads " Non "
  // in place of its number.
  EXPECT_EQ(EnteteListe(2, 124), " Non ");
  EXPECT_EQ(EnteteListe(2, 149), " Non ");
  EXPECT_EQ(EnteteListe(1, 149), "   C1 ");
  EXPECT_EQ(EnteteListe(9, 3), "   C9 ");
  EXPECT_EQ(EnteteListe(12, 3), "  C12 ");
}

// The synthesis counts with unrolled tests and a census of the record's bytes,
// the class lists test the table one record at a time: on records with answers
// drawn around every threshold, both agree class for class.
TEST(Synthese, CountsAgreeWithTheClassListsOnVariedRecords) {
  const std::vector<FibRec> fiches = Variees(3000, 5);
  for (const ParamSynthese p : {ParamSynthese{0, An, 3, 3}, ParamSynthese{0, An, 4, 4},
                                ParamSynthese{1, An, 3, 4}, ParamSynthese{2, An, 4, 3}}) {
    const Decompte d = Compte(fiches, p);
    for (int pos = 3; pos < DerniereLigne; ++pos) {
      if (RoleDe(pos) != Role::Resultat) continue;
      const int bloc = BlocDe(pos);
      if (pos != TitreDe(bloc) + 1) continue;  // each block once
      std::array<uint32_t, 12> listes{};
      for (const FibRec& r : fiches)
        if (Incluse(r, p.typeEval))
          for (int k = 0; k < 12; ++k) listes[k] += (ClassesDe(pos, r, p) >> k) & 1;
      for (int k = 0; k < NbClassesDe(bloc); ++k) {
        // The lists' own classes: type 0 among the others, waists, the examinations' "Non".
        if ((bloc == 9 && k == 2) || (bloc == 38 && k == 5) ||
            ((bloc == 20 || bloc == 23) && k == 1))
          continue;
        EXPECT_EQ(d.Compte(bloc, k), listes[k]) << "block " << bloc << " class " << k + 1;
      }
    }
  }
}

// A large file is counted in parts by several threads: every counter, every line of
// the list and the objectives are those of one walk, record by record.
TEST(Synthese, AFileCountedInPartsGivesTheCountsOfOneWalk) {
  const std::vector<FibRec> fiches = Variees(40000, 9);
  const auto chemin = std::filesystem::temp_directory_path() /
                      ("vigigluco-synthese-" + std::to_string(::getpid()) + ".DAT");
  EcritFichier(chemin, EnteteCentre(42, static_cast<uint16_t>(fiches.size())), fiches);
  for (const ParamSynthese p :
       {ParamSynthese{0, An, 3, 3}, ParamSynthese{1, An, 4, 4}, ParamSynthese{2, An, 3, 4}}) {
    const Decompte un = Compte(fiches, p);
    Decompte parts(p);
    FibRec cur = Initial();
    FibFile f(cur);
    Donnees d(f, cur, chemin, false);
    ASSERT_TRUE(d.Ouvert());
    ASSERT_EQ(d.LitEntete(), 40000);
    parts.AjouteFichier(d);
    d.Ferme();
    EXPECT_EQ(cur.EnOctets(), fiches.back().EnOctets());  // as a walk leaves it
    ASSERT_EQ(parts.Nombre(), un.Nombre());
    for (int e = 0; e < 3; ++e) EXPECT_EQ(parts.Etats(e), un.Etats(e));
    for (int b = 0; b < NbBlocs; ++b) {
      for (int k = 0; k < NbClassesDe(b); ++k)
        EXPECT_EQ(parts.Compte(b, k), un.Compte(b, k)) << "block " << b << " class " << k;
      EXPECT_EQ(parts.NonClasses(b), un.NonClasses(b));
    }
    EXPECT_EQ(parts.Lignes(42), un.Lignes(42));
    EXPECT_EQ(parts.CellulesObjectifs().realite, un.CellulesObjectifs().realite);
  }
  std::filesystem::remove(chemin);
}
