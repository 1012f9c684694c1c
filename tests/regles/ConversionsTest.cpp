/*
 * Pins down how typed text becomes numbers, how numbers are narrowed to the widths a record
 * stores, and how text passes through Windows-1252. Most tests walk a table of inputs with
 * expected results, so a new rule is usually one more row. Integers are read strictly, either
 * throwing ErreurConv or yielding zero, while reals yield zero for bad text. The narrowing tests
 * then separate helpers that wrap from helpers that saturate.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "regles/Conversions.h"

TEST(Conversions, WholeNumbersReadAsDecimalOrDollarHexadecimalOrFail) {
  // Leading spaces are skipped, but a trailing space or a leading tab makes the text fail.
  // $FFFFFFFF sets the 32 bits and reads as -1, whereas decimal 2147483648, one above the int32_t
  // maximum, fails.
  const std::pair<const char*, std::optional<int32_t>> cas[] = {
      {"12", 12},
      {"  12", 12},
      {"+5", 5},
      {"-5", -5},
      {"007", 7},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", {}},
      {"12a", {}},
      {"", {}},
      {" ", {}},
      {"1 2", {}},
      {"12 ", {}},
      {"1.5", {}},
      {"$", {}},
      {"-", {}},
      {"$1G", {}},
      {"\t3", {}},
  };
  for (auto [texte, attendu] : cas) {
    const QString t = QString::fromUtf8(texte);
    if (attendu) {
      EXPECT_EQ(EntierDe(t), *attendu) << texte;
      EXPECT_EQ(EntierOuZero(t), *attendu) << texte;
    } else {
      EXPECT_THROW(EntierDe(t), ErreurConv) << texte;
      // The same text that makes EntierDe throw gives zero here, so a caller of EntierOuZero
      // cannot tell a bad text from "0".
      EXPECT_EQ(EntierOuZero(t), 0) << texte;
    }
  }
}

TEST(Conversions, ConversionMessageNamesTheText) {
  try {
    EntierDe(QStringLiteral("12a"));
    // Reached only when nothing was thrown; without it a successful read would pass unnoticed.
    FAIL();
  } catch (const ErreurConv& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("'12a' n'est pas une valeur entière correcte"));
  }
}

TEST(Conversions, RealsReadGiveZeroForATextThatIsNotANumber) {
  const std::pair<const char*, double> cas[] = {
      {"1.75", 1.75},   {" 3.6", 3.6}, {"-2.5", -2.5}, {"175", 175},  {"1e3", 1000},
      {"2.5E-1", 0.25}, {".5", 0.5},   {"5.", 5},      {"1,75", 0},   {"abc", 0},
      {"", 0},          {"1.2.3", 0},  {"1e", 0},      {"72.5kg", 0}, {"+4", 4},
  };
  for (auto [texte, attendu] : cas)
    EXPECT_DOUBLE_EQ(ReelDe(QString::fromUtf8(texte)), attendu) << texte;
}

TEST(Conversions, ArrondiPairTakesHalvesToEven) {
  const std::pair<double, int64_t> cas[] = {{72.5, 72}, {73.5, 74},  {2.5, 2}, {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.6, 3}, {518.75, 519}};
  for (auto [x, attendu] : cas) EXPECT_EQ(ArrondiPair(x), attendu) << x;
}

TEST(Conversions, FourByteRealsSitBesideTheirDecimal) {
  // 0.7 has no exact float: the nearest lies just below it and the nearest to 7.8 just above, so
  // comparing a stored real with a double literal can go either way. 3.0 is exact.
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

TEST(Conversions, TextsGoToWindows1252AndBack) {
  const QString texte = QString::fromUtf8("é€œÿA");
  const QByteArray o = VersCp1252(texte);
  // The literal is split because A is a hexadecimal digit and would otherwise be absorbed into the
  // \xFF escape.
  EXPECT_EQ(o, QByteArray("\xE9\x80\x9C\xFF"
                          "A"));
  EXPECT_EQ(DeCp1252(o.constData(), o.size()), texte);
  // The loop includes the bytes that Windows-1252 leaves undefined; they too must come back
  // unchanged.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(CarCp1252(DeCarCp1252(c)), c) << b;
  }
}

TEST(Conversions, BodyMeasurementsAreStoredAsTheirFieldsHoldThem) {
  struct Ligne {
    double lu;
    bool metres;
    int16_t stocke;
  };
  // With metres set, a value under 2 is multiplied by 100: 1.99 gives 199, but 2.0 stays 2.
  // Rounding takes halves to even, and results beyond int16_t saturate.
  const Ligne lignes[] = {
      {1.75, true, 175},   {175.0, true, 175},    {1.7, true, 170},     {0.0, true, 0},
      {1.99, true, 199},   {2.0, true, 2},        {1.5, false, 2},      {72.5, false, 72},
      {73.5, false, 74},   {72.4999, false, 72},  {-0.5, true, -50},    {0.005, true, 0},
      {0.015, true, 2},  // 0.015f * 100 = 1.5000000 as a float: half to even
      {1e9, false, 32767}, {-1e9, false, -32768}, {1e300, true, 32767},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.lu);
    EXPECT_EQ(MesureCorps(l.lu, l.metres), l.stocke);
  }
  EXPECT_EQ(Reel4(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(Reel4(-1e300), -std::numeric_limits<float>::max());
  // Octet and Mot wrap, 257 - 256 = 1 and 67536 - 65536 = 2000, while Sature16 and Reel4 stop at
  // the limit of their type.
  EXPECT_EQ(Octet(257), 1);
  EXPECT_EQ(Octet(-1), 255);
  EXPECT_EQ(Mot(65536 + 2000), 2000);
  EXPECT_EQ(Sature16(40000), 32767);
}

TEST(Conversions, PageTwoReadingsKeepTheLowBitsOfTheirWidth) {
  // Empty text reads as -1, which is 255 once cut to a byte; a lone space is not empty and throws.
  EXPECT_EQ(Entier16De(""), -1);
  EXPECT_EQ(Entier16De("70000"), static_cast<int16_t>(70000 - 65536));
  EXPECT_EQ(Entier16De("$FFFF"), -1);
  EXPECT_EQ(OctetDe(""), 255);
  EXPECT_EQ(OctetDe("256"), 0);
  EXPECT_EQ(AcuiteDe("-2"), 254);
  EXPECT_EQ(AcuiteDe("9.5"), 10);
  EXPECT_THROW(Entier16De(" "), ErreurConv);
  EXPECT_THROW(OctetDe("1.5"), ErreurConv);
}
