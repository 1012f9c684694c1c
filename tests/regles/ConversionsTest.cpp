#include <gtest/gtest.h>

#include <optional>

#include "regles/Conversions.h"

TEST(Conversions, EntierDe) {
  const std::pair<const char*, std::optional<int32_t>> cas[] = {
      {"12", 12},           {"  12", 12},        {"+5", 5},
      {"-5", -5},           {"007", 7},          {"$1F", 31},
      {"$ff", 255},         {"-$10", -16},       {"$FFFFFFFF", -1},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", {}},   {"12a", {}},         {"", {}},
      {" ", {}},            {"1 2", {}},         {"12 ", {}},
      {"1.5", {}},          {"$", {}},           {"-", {}},
      {"$1G", {}},          {"\t3", {}},
  };
  for (auto [texte, attendu] : cas) {
    const QString t = QString::fromUtf8(texte);
    if (attendu) {
      EXPECT_EQ(EntierDe(t), *attendu) << texte;
      EXPECT_EQ(EntierOuZero(t), *attendu) << texte;
    } else {
      EXPECT_THROW(EntierDe(t), ErreurConv) << texte;
      EXPECT_EQ(EntierOuZero(t), 0) << texte;
    }
  }
}

TEST(Conversions, ConversionMessageNamesTheText) {
  try {
    EntierDe(QStringLiteral("12a"));
    FAIL();
  } catch (const ErreurConv& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("'12a' n'est pas une valeur entière correcte"));
  }
}

TEST(Conversions, ReelDe) {
  const std::pair<const char*, double> cas[] = {
      {"1.75", 1.75}, {" 3.6", 3.6}, {"-2.5", -2.5}, {"175", 175},  {"1e3", 1000},
      {"2.5E-1", 0.25}, {".5", 0.5}, {"5.", 5},      {"1,75", 0},   {"abc", 0},
      {"", 0},        {"1.2.3", 0},  {"1e", 0},      {"72.5kg", 0}, {"+4", 4},
  };
  for (auto [texte, attendu] : cas) EXPECT_DOUBLE_EQ(ReelDe(QString::fromUtf8(texte)), attendu) << texte;
}

TEST(Conversions, ArrondiPairTakesHalvesToEven) {
  const std::pair<double, int64_t> cas[] = {{72.5, 72}, {73.5, 74}, {2.5, 2},   {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.6, 3}, {518.75, 519}};
  for (auto [x, attendu] : cas) EXPECT_EQ(ArrondiPair(x), attendu) << x;
}

TEST(Conversions, FourByteRealsSitBesideTheirDecimal) {
  EXPECT_LT(static_cast<double>(Reel32(0.7)), 0.7);
  EXPECT_GT(static_cast<double>(Reel32(7.8)), 7.8);
  EXPECT_EQ(Reel32(3.0), 3.0f);
}

TEST(Conversions, RealsAreWrittenWithTheirDecimals) {
  EXPECT_EQ(TexteReel(Reel32(0.25), 3), "0.250");
  EXPECT_EQ(TexteReel(Reel32(7.5), 2), "7.50");
  EXPECT_EQ(TexteReel(Reel32(123.456), 2), "123.46");
  EXPECT_EQ(TexteReel(12345.0, 2), "12345.00");
}

TEST(Conversions, Windows1252) {
  const QString texte = QString::fromUtf8("é€œÿA");
  const QByteArray o = VersCp1252(texte);
  EXPECT_EQ(o, QByteArray("\xE9\x80\x9C\xFF" "A"));
  EXPECT_EQ(DeCp1252(o.constData(), o.size()), texte);
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(CarCp1252(DeCarCp1252(c)), c) << b;
  }
}
