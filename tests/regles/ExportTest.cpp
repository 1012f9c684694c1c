#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "regles/Export.h"

TEST(Champs, TheFieldsCoverTheRecordOnceInFileOrder) {
  std::size_t suivant = 0;
  for (const Champ& c : ChampsFib()) {
    EXPECT_EQ(c.position, suivant) << c.nom;
    suivant = c.position + c.taille;
  }
  EXPECT_EQ(suivant, FibRec::Taille192);
  EXPECT_EQ(ChampsFib().size(), 128u);
  EXPECT_STREQ(ChampsFib()[0].nom, "CodeFib");
}

TEST(Export, RealsAreWrittenInTheirShortestText) {
  const std::pair<float, const char*> cas[] = {{0.1f, "0.1"}, {7.1f, "7.1"},   {6.5f, "6.5"},
                                               {-0.0f, "-0"}, {350.0f, "350"}, {1e-07f, "1e-07"}};
  for (auto [x, texte] : cas) EXPECT_EQ(TexteCourt(x), texte);
}

TEST(Export, ALineHoldsTheSlotThenEveryFieldWithEmptyValuesEmpty) {
  FibRec r = Initial();
  std::memcpy(r.DateFib, "1,2\"3;4\xE9\0\0", 10);
  r.InitNom = 'D';
  r.HbA1c = 7.25f;
  r.EtatFib = 255;  // cancelled: a state, kept
  r.AnNais = 1950;
  std::string csv, excel;
  ExportTexte(Dialecte::Csv).Ligne(csv, 7, r);
  ExportTexte(Dialecte::Excel).Ligne(excel, 7, r);
  EXPECT_EQ(csv.rfind("7,33,0,0,\"1,2\"\"3;4\xC3\xA9\",D,,1950,", 0), 0u) << csv;
  EXPECT_EQ(excel.rfind("7;33;0;0;\"1,2\"\"3;4\xC3\xA9\";D;;1950;", 0), 0u) << excel;
  EXPECT_NE(csv.find(",7.25,"), std::string::npos);
  EXPECT_NE(excel.find(";7,25;"), std::string::npos);
  EXPECT_NE(csv.find(",255,"), std::string::npos);
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
  // 1 slot + 128 fields: 128 separators, outside the quoted date.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), ','), 128 + 1);
}
