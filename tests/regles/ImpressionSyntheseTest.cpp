#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "regles/ImpressionSynthese.h"

namespace {
// A synthesis list: its title, the separator, then lines "L2" ... "Ln".
QStringList Liste(int derLigne) {
  QStringList l{QStringLiteral("SYNTHESE Centre 42"), QStringLiteral("----")};
  for (int j = 2; j <= derLigne; ++j) l << QStringLiteral("L%1").arg(j);
  return l;
}
// The number of list lines on each sheet (the title apart).
std::vector<int> Lignes(const Document& d) {
  std::vector<int> n;
  for (const Feuille& f : d) n.push_back(static_cast<int>(f.textes.size()) - 1);
  return n;
}
}  // namespace

TEST(ImpressionSynthese, SheetsHoldOneHundredAndTwoLinesEach) {
  const struct {
    int derLigne;
    std::vector<int> feuilles;
  } cas[] = {
      {263, {102, 102, 58}},  // a full list: 262 lines
      {103, {102, 0}},        // exactly 102: a last sheet with the title only
      {205, {102, 102, 0}},
      {104, {102, 1}},
      {102, {101}},
      {2, {1}},
      {1, {0}},  // nothing after the separator: the title alone
      {0, {0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.derLigne);
    EXPECT_EQ(Lignes(SyntheseImprimee(Liste(c.derLigne), c.derLigne)), c.feuilles);
  }
}

TEST(ImpressionSynthese, EverySheetStartsWithTheTitleInItalicTwelve) {
  const Document d = SyntheseImprimee(Liste(263), 263);
  ASSERT_EQ(d.size(), 3u);
  Police titre;
  titre.points = 12;
  titre.italique = true;
  for (const Feuille& f : d) {
    ASSERT_FALSE(f.textes.empty());
    EXPECT_EQ(f.textes.front(), (TexteImprime{700, 150, "SYNTHESE Centre 42", titre}));
    for (std::size_t i = 1; i < f.textes.size(); ++i) EXPECT_EQ(f.textes[i].police, Police{});
    EXPECT_TRUE(f.traits.empty());
  }
}

// Line k of a sheet (0..101): left at 300 + 55k while k <= 50, then right at
// 300 + 55(k - 50), so the right column runs from 355 to 3105.
TEST(ImpressionSynthese, TwoColumnsOfFiftyOneTheRightOneLineLower) {
  const Document d = SyntheseImprimee(Liste(263), 263);
  const struct {
    std::size_t feuille, rang;  // rang 1 is the first line under the title
    int x, y;
    const char* texte;
  } cas[] = {
      {0, 1, 200, 300, "L2"},     {0, 2, 200, 355, "L3"},       {0, 51, 200, 3050, "L52"},
      {0, 52, 1200, 355, "L53"},  {0, 102, 1200, 3105, "L103"}, {1, 1, 200, 300, "L104"},
      {2, 1, 200, 300, "L206"},   {2, 51, 200, 3050, "L256"},   {2, 52, 1200, 355, "L257"},
      {2, 58, 1200, 685, "L263"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const TexteImprime& t = d[c.feuille].textes.at(c.rang);
    EXPECT_EQ(t.texte, c.texte);
    EXPECT_EQ(t.x, c.x);
    EXPECT_EQ(t.y, c.y);
  }
}

TEST(ImpressionSynthese, StopsAtTheEndOfTheListAndKeepsEmptyLines) {
  QStringList l = Liste(5);
  l[3] = QString();
  const Document d = SyntheseImprimee(l, 40);  // a last line past the list
  ASSERT_EQ(d.size(), 1u);
  ASSERT_EQ(d[0].textes.size(), 5u);
  EXPECT_EQ(d[0].textes[2].texte, QString());
  EXPECT_EQ(d[0].textes[4].texte, "L5");
  EXPECT_EQ(Lignes(SyntheseImprimee(l, 3)), std::vector<int>{2});
  EXPECT_EQ(NomPdfSynthese(42), "SYNTHESE42.pdf");
}

TEST(ImpressionSynthese, TheJobsAreTitledWithTheCentreAndControlCharactersPrintAsQuestionMarks) {
  EXPECT_EQ(TitreSynthese(42), "VIGIGLUCO Synthèse centre 42");
  const QStringList l{QStringLiteral("Titre") + QChar(0x81), "----",
                      QStringLiteral("a") + QChar(0x9D) + "b"};
  const Document d = SyntheseImprimee(l, 2);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].textes.at(0).texte, "Titre?");
  EXPECT_EQ(d[0].textes.at(1).texte, "a?b");
}
