/*
 * Pins down the 192-byte record that Initial() fills, EnOctets() writes and DeOctets() reads back.
 * The blank record is compared with a table of bytes built by hand, then single fields are set and
 * looked up at their offsets, and random bytes are sent through decoding and encoding.
 */
#include <gtest/gtest.h>

#include <random>

#include "store/FibRec.h"

namespace {
// The blank header, byte by byte.
std::vector<unsigned char> EnteteVierge() {
  std::vector<unsigned char> o;
  auto ajoute = [&](std::initializer_list<int> octets) {
    for (int b : octets) o.push_back(static_cast<unsigned char>(b));
  };
  // The count is an int and the value an unsigned char, so insert picks the overload that repeats
  // a value, not the iterator pair.
  auto repete = [&](int b, int n) { o.insert(o.end(), n, static_cast<unsigned char>(b)); };
  ajoute({0x21, 0x00, 0x00, 0x00, 0x00, 0x00});                  // 0 CodeFib, NumCentre, NumFib
  ajoute({'0', '1', '/', '0', '4', '/', '1', '9', '9', '8'});    // 6 DateFib
  ajoute({0x00});                                                // 16 InitNom
  repete(0xFF, 49);                                              // 17..65 answers
  ajoute({0x00, 0x00});                                          // 66 Libre66
  // Nine reals of four bytes fill 68..103: -1.0f is 0xBF800000, stored low byte first.
  for (int i = 0; i < 9; ++i) ajoute({0x00, 0x00, 0x80, 0xBF});  // 68..103 reals -1.0
  repete(0xFF, 33);                                              // 104..136
  ajoute({0x00});                                                // 137 EtatFib
  repete(0xFF, 49);                                              // 138..186
  ajoute({0x00, 0x00, 0x00, 0x00, 0x00});  // 187 StructSoins, RegDep, Libre190
  return o;
}
}  // namespace

TEST(FibRec, BlankRecordIsTheBlankHeaderByteForByte) {
  const auto attendu = EnteteVierge();
  ASSERT_EQ(attendu.size(), 192u);
  const auto o = Initial().EnOctets();
  EXPECT_EQ(std::vector<unsigned char>(o.begin(), o.end()), attendu);
}

TEST(FibRec, BlankValues) {
  const FibRec r = Initial();
  // DateFib has ten characters and no closing zero, as InitNom follows at offset 16, so the length
  // must be given.
  EXPECT_EQ(std::string(r.DateFib, 10), "01/04/1998");
  EXPECT_EQ(r.InitNom, 0);
  EXPECT_EQ(r.MoisNais, 255);
  EXPECT_EQ(r.AnNais, -1);
  EXPECT_EQ(r.TrAutre, 255);
  EXPECT_EQ(r.NbHypo, -1);
  EXPECT_EQ(r.Proteinurie, -1.0f);
  EXPECT_EQ(r.EtatFib, 0);
}

TEST(FibRec, LittleEndianFieldsAtTheirOffsets) {
  struct Cas {
    const char* nom;
    void (*fixe)(FibRec&);
    std::size_t pos;
    std::vector<unsigned char> octets;
  };
  // RegDep shows the byte order: 22 * 256 + 101 is 0x1665, stored as 65 16.
  const Cas cas[] = {
      {"RegDep", [](FibRec& r) { r.RegDep = 22 * 256 + 101; }, 188, {0x65, 0x16}},
      {"AnNais", [](FibRec& r) { r.AnNais = 1950; }, 18, {0x9E, 0x07}},
      {"NumCentre", [](FibRec& r) { r.NumCentre = 65531; }, 2, {0xFB, 0xFF}},
      {"GlyJeun", [](FibRec& r) { r.GlyJeun = 4.0f; }, 68, {0x00, 0x00, 0x80, 0x40}},
      {"Triglycerides", [](FibRec& r) { r.Triglycerides = 1.0f; }, 100, {0x00, 0x00, 0x80, 0x3F}},
      {"EtatFib", [](FibRec& r) { r.EtatFib = 2; }, 137, {0x02}},
      {"NbHypo", [](FibRec& r) { r.NbHypo = -2; }, 150, {0xFE, 0xFF}},
      {"AnThiazo", [](FibRec& r) { r.AnThiazo = 2001; }, 168, {0xD1, 0x07}},
      {"StructSoins", [](FibRec& r) { r.StructSoins = 4; }, 187, {0x04}},
  };
  for (const Cas& c : cas) {
    FibRec r = Initial();
    c.fixe(r);
    const auto o = r.EnOctets();
    EXPECT_EQ(std::vector<unsigned char>(o.begin() + c.pos, o.begin() + c.pos + c.octets.size()),
              c.octets)
        << c.nom;
  }
}

TEST(FibRec, AnyBytesDecodeAndRoundTrip) {
  // The fixed seed gives the same bytes on each run. Random bytes can also form NaN reals, which
  // never compare equal to themselves, hence the comparison of bytes and not of fields.
  std::mt19937 g(7);
  for (int essai = 0; essai < 100; ++essai) {
    FibRec::Octets o;
    for (auto& b : o) b = static_cast<unsigned char>(g());
    const FibRec r = FibRec::DeOctets(o.data());
    EXPECT_EQ(r.EnOctets(), o);
  }
}
