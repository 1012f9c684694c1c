/*
 * Pins the trimming of blanks to Qt's behaviour. The first test sweeps code points and compares
 * EstBlanc and SansBlancs with QChar::isSpace and QString::trimmed; the others give literal UTF-8
 * cases, whose expected text is written out because Qt would replace malformed bytes while
 * converting them.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "regles/Blancs.h"

namespace {
std::string Utf8(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }
std::string Rogne(const std::string& s) {
  return QString::fromStdString(s).trimmed().toStdString();
}
}  // namespace

TEST(Blancs, EveryCharacterAtTheEndsIsTrimmedAsQtTrimsIt) {
  // Each code point below 0x3100 is tried, then one in 97 up to 0x10FFFF, which keeps the sweep
  // short.
  for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x3100 ? 1 : 0x61) {
    // Surrogates are no characters of their own and have no valid UTF-8 form to compare.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    SCOPED_TRACE(static_cast<unsigned>(c));
    ASSERT_EQ(EstBlanc(c), QChar::isSpace(c));
    const std::string u = Utf8(c);
    for (const std::string& s : {u, u + u + "x" + u, "x" + u + "y", u + "µ" + u + u})
      ASSERT_EQ(SansBlancs(s), Rogne(s));
  }
}

TEST(Blancs, UnitsAndTitlesLoseTheirBlanksAndKeepTheirInnerOnes) {
  const struct {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {" µmol/l", "µmol/l"},
      {"      HbA1C", "HbA1C"},
      {" Qualité des réponses FIB ", "Qualité des réponses FIB"},
      {"\t\r\n g/l \xC2\xA0", "g/l"},
      {"\xE2\x80\xAF"
       "1 %\xE3\x80\x80",
       "1 %"},
      {"  ", ""},
      {"", ""},
      {"a  b", "a  b"},
  };
  for (const auto& k : cas) EXPECT_EQ(SansBlancs(k.texte), k.attendu) << k.texte;
}

TEST(Blancs, ABrokenSequenceEndsTheTrimming) {
  // A lone lead or continuation byte is no blank, whatever follows it.
  const struct {
    std::string texte, attendu;
  } cas[] = {
      {" \xC2", "\xC2"},
      {"\xA0 ", "\xA0"},
      {" \xE2\x80", "\xE2\x80"},
      {"\xC2\xC2\xA0", "\xC2"},
      {" \xF0\x9F\x98\x80 ", "\xF0\x9F\x98\x80"},
      {"\xE0\x80\xA0 x", "\xE0\x80\xA0 x"},  // an overlong space
  };
  for (const auto& k : cas) EXPECT_EQ(SansBlancs(k.texte), k.attendu);
}
