// Finding a record in the chooser: which records a typed text matches, in which
// order, and the line each shows.

#include <gtest/gtest.h>

#include <cstring>

#include "Fiches.h"
#include "regles/Recherche.h"

namespace {

FibRec Fiche(char initiale, int16_t an, uint8_t sexe, const char* date, uint8_t etat = 0) {
  FibRec r = Initial();
  r.InitNom = initiale;
  r.AnNais = an;
  r.Sexe = sexe;
  r.EtatFib = etat;
  std::memcpy(r.DateFib, date, 10);
  return r;
}

// Slot n holds fiches[n - 1].
Recherche Index(const std::vector<FibRec>& fiches) {
  std::vector<Resume> r;
  for (std::size_t i = 0; i < fiches.size(); ++i) r.push_back(ResumeDe(long(i + 1), fiches[i]));
  return Recherche(std::move(r));
}

std::vector<int> Numeros(const Recherche& r, const char* texte) {
  std::vector<int> n;
  for (uint32_t i : r.Cherche(QString::fromUtf8(texte))) n.push_back(r.Fiches()[i].numero);
  return n;
}

// Twelve records of a centre; slot numbers in the comments.
const std::vector<FibRec> Centre = {
    Fiche('D', 1950, 2, "15/03/2024", 2),     // 1
    Fiche('M', 1962, 1, "02/11/2023", 0),     // 2
    Fiche('D', 1971, 1, "20/01/2025", 1),     // 3
    Fiche('F', 1950, 1, "15/03/2022", 0),     // 4
    Fiche('L', 1988, 2, "01/04/1998", 0),     // 5
    Fiche(0, -1, 255, "  /  /    ", 0),       // 6: nothing typed
    Fiche('d', 1912, 2, "07/07/2012", 255),   // 7: a lower-case initial, cancelled
    Fiche('\xC9', 1945, 2, "30/06/2024", 0),  // 8: É in Windows-1252
    Fiche('B', 1912, 1, "15/03/2024", 0),     // 9
    Fiche('C', 1999, 2, "01/01/2021", 0),     // 10
    Fiche('C', 2001, 1, "31/12/2020", 0),     // 11
    Fiche('K', 1960, 2, "12/05/2019", 0),     // 12
};

struct Cas {
  const char* texte;
  std::vector<int> trouves;  // in order
};

class RechercheCas : public ::testing::TestWithParam<Cas> {};

TEST_P(RechercheCas, FindsTheRecordsMostRecentReviewFirst) {
  const Recherche r = Index(Centre);
  EXPECT_EQ(Numeros(r, GetParam().texte), GetParam().trouves) << GetParam().texte;
}

INSTANTIATE_TEST_SUITE_P(
    Recherche, RechercheCas,
    ::testing::Values(
        // Every record, most recent review first; two on one day: the higher number
        // first; a date that is none last.
        Cas{"", {3, 8, 9, 1, 2, 4, 10, 11, 12, 7, 5, 6}},
        Cas{"   ", {3, 8, 9, 1, 2, 4, 10, 11, 12, 7, 5, 6}},
        // The initial, in either case; a whole name by its first letter.
        Cas{"D", {3, 1, 7}}, Cas{"d", {3, 1, 7}}, Cas{"Dupont", {3, 1, 7}}, Cas{"é", {8}},
        Cas{"Z", {}},
        // M and F alone are the initial or the sex; "homme", "femme" the sex only.
        Cas{"F", {8, 1, 4, 10, 12, 7, 5}}, Cas{"femme", {8, 1, 10, 12, 7, 5}},
        Cas{"fe", {8, 1, 10, 12, 7, 5}}, Cas{"HOM", {3, 9, 2, 4, 11}},
        // A year: the year of birth or of the review, as it is typed.
        Cas{"1950", {1, 4}}, Cas{"195", {1, 4}}, Cas{"2024", {8, 9, 1}},
        Cas{"19", {3, 8, 9, 1, 2, 4, 10, 12, 7, 5}},
        // A date, or a part of one; '.' and '-' stand for '/'.
        Cas{"15/03/2024", {9, 1}}, Cas{"15/03", {9, 1, 4}}, Cas{"15.03", {9, 1, 4}},
        Cas{"03-2024", {9, 1}}, Cas{"/12/", {11}},
        Cas{"/", {3, 8, 9, 1, 2, 4, 10, 11, 12, 7, 5, 6}},
        // Every word must match: initial and year, typed together or apart.
        Cas{"D 1950", {1}}, Cas{"D1950", {1}}, Cas{"D, F", {1, 7}}, Cas{"C femme", {10}},
        Cas{"D 1950 homme", {}},
        // A number: the record of that number first, then what else it begins.
        Cas{"1", {1, 3, 8, 9, 2, 4, 10, 11, 12, 7, 5}}, Cas{"12", {12}}, Cas{"012", {12}},
        Cas{" 4 ", {4}}, Cas{"10", {10}}, Cas{"13", {}}, Cas{"0", {}}, Cas{"70000", {}}),
    [](const auto& info) { return "cas" + std::to_string(info.index); });

TEST(Recherche, ARecordNumberPutsThatRecordFirstAmongMoreRecentOnes) {
  std::vector<FibRec> fiches;
  for (int i = 1; i <= 130; ++i) fiches.push_back(Fiche('A', 1950, 1, "01/01/2020"));
  fiches[119] = Fiche('A', 1950, 1, "01/01/2026");  // 120, the most recent
  const Recherche r = Index(fiches);
  // 12, then 120 (the most recent), then 129 down to 121.
  EXPECT_EQ(Numeros(r, "12"),
            (std::vector<int>{12, 120, 129, 128, 127, 126, 125, 124, 123, 122, 121}));
  EXPECT_EQ(Numeros(r, "120").front(), 120);
}

TEST(Recherche, TheWholeFileAtTheMostAHeaderCountsIsSearchedAndItsLastNumberFound) {
  std::vector<Resume> r;
  for (long i = 1; i <= 65535; ++i) r.push_back(ResumeDe(i, Fiche('A', 1950, 1, "01/01/2020")));
  const Recherche index(std::move(r));
  EXPECT_EQ(index.Cherche(u"").size(), 65535u);
  const auto trouves = index.Cherche(u"65535");
  ASSERT_EQ(trouves.size(), 1u);
  EXPECT_EQ(index.Fiches()[trouves[0]].numero, 65535);
}

TEST(Recherche, ALineGivesNumberInitialYearSexDateAndState) {
  const struct {
    long numero;
    FibRec fiche;
    const char* ligne;
  } cas[] = {
      {12, Fiche('D', 1950, 2, "15/03/2024", 2), "   12  D  1950  F  15/03/2024  à réviser"},
      {65535, Fiche('M', 1962, 1, "02/11/2023", 1), "65535  M  1962  M  02/11/2023  incomplète"},
      {3, Fiche(0, -1, 255, "  /  /    ", 0), "    3  -     -  -    /  /      complète"},
      {7, Fiche('\xC9', 1945, 2, "30/06/2024", 255), "    7  É  1945  F  30/06/2024  annulée"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(LigneFiche(ResumeDe(c.numero, c.fiche)), QString::fromUtf8(c.ligne)) << c.ligne;
}

}  // namespace
