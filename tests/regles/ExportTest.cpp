/*
 * Checks the export of records as CSV and Excel text, and as typed cells, down to separators,
 * quoting, dates and units. Records start from Initial, get a few fields set, and pass through
 * ExportTexte::Ligne, whose output is searched for expected fragments. OptionsExport steers both
 * the text writer and ColonnesExport with CelluleDe, so one test rebuilds a line from the cells to
 * keep the two in step. Dates are compared with Qt's calendar, and the table of fields with the
 * size of the record.
 */
#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "regles/Export.h"
#include "regles/ExportTable.h"

TEST(Champs, TheFieldsCoverTheRecordOnceInFileOrder) {
  // Holds the offset where the next field must begin. A gap, an overlap or a field out of order
  // breaks the equality at once, and the final value must reach the record's full size.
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
  // The texts are the shortest that identify a float, not a double: 0.1f widened to double would
  // need many more digits. Negative zero keeps its sign.
  const std::pair<float, const char*> cas[] = {{0.1f, "0.1"}, {7.1f, "7.1"},   {6.5f, "6.5"},
                                               {-0.0f, "-0"}, {350.0f, "350"}, {1e-07f, "1e-07"}};
  for (auto [x, texte] : cas) EXPECT_EQ(TexteCourt(x), texte);
}

TEST(Export, RealsOfTheLongestShortestTextsAreWrittenWhole) {
  // Reals whose shortest text takes 15 characters, side by side in one line, many
  // of them through one writer (its table of reals reused).
  std::vector<float> longs;
  // Starts at -2^121, about -2.66e36, and steps through neighbouring bit patterns until 200 of
  // them need 15 characters, the length of "-1.06337885e+37".
  for (uint32_t bits = 0xFC000000u; longs.size() < 200; ++bits) {
    float x;
    // Copying the bytes reinterprets the pattern as a float without breaking the aliasing rules.
    std::memcpy(&x, &bits, 4);
    if (TexteCourt(x).size() == 15) longs.push_back(x);
  }
  ASSERT_EQ(TexteCourt(-1.06337885e+37f), "-1.06337885e+37");
  longs.push_back(-1.06337885e+37f);
  // Both writers live outside the loop on purpose, so state kept from one line to the next is
  // exercised too.
  ExportTexte csv(Dialecte::Csv), excel(Dialecte::Excel);
  // Pairs overlap: apart from the two ends, a real is written first as GlyJeun and then as HbA1c,
  // with only the unit cell between them.
  for (std::size_t i = 0; i + 1 < longs.size(); ++i) {
    FibRec r = Initial();
    r.GlyJeun = longs[i];
    r.HbA1c = longs[i + 1];
    std::string c, e;
    csv.Ligne(c, 1, r);
    excel.Ligne(e, 1, r);
    std::string a = TexteCourt(longs[i]), b = TexteCourt(longs[i + 1]);
    EXPECT_NE(c.find("," + a + ",mmol/l," + b + ",,"), std::string::npos) << c;
    // The Excel dialect writes a decimal comma, which is why its cells are separated by
    // semicolons.
    std::replace(a.begin(), a.end(), '.', ',');
    std::replace(b.begin(), b.end(), '.', ',');
    EXPECT_NE(e.find(";" + a + ";mmol/l;" + b + ";;"), std::string::npos) << e;
  }
}

TEST(Export, ALineHoldsTheSlotThenEveryFieldWithEmptyValuesEmpty) {
  FibRec r = Initial();
  std::memcpy(r.DateFib, "05/03/2026", 10);
  // A comma as initial is the separator in one dialect and plain text in the other, so it is
  // quoted in the CSV line and bare in the Excel line.
  r.InitNom = ',';
  r.HbA1c = 7.25f;
  r.EtatFib = 255;  // cancelled: a state, kept
  r.AnNais = 1950;
  std::string csv, excel;
  ExportTexte(Dialecte::Csv).Ligne(csv, 7, r);
  ExportTexte(Dialecte::Excel).Ligne(excel, 7, r);
  // Finding the text at position 0 with rfind(..., 0) is a prefix test. The empty cell before 1950
  // is a field still at its initial value.
  EXPECT_EQ(csv.rfind("7,33,0,0,2026-03-05,\",\",,1950,", 0), 0u) << csv;
  EXPECT_EQ(excel.rfind("7;33;0;0;2026-03-05;,;;1950;", 0), 0u) << excel;
  EXPECT_NE(csv.find(",7.25,"), std::string::npos);
  EXPECT_NE(excel.find(";7,25;"), std::string::npos);
  EXPECT_NE(csv.find(",255,"), std::string::npos);
  // Unit cells are filled even when the value beside them is empty. The bytes C2 B5 are the micro
  // sign in UTF-8.
  EXPECT_NE(csv.find(",0,,mmol/l,7.25,,,\xC2\xB5mol/l,,mg/j,,g/j,,mmol/l,,mmol/l,,mmol/l,"),
            std::string::npos);
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
  // 1 slot + 128 fields + 7 units: 135 separators, outside the quoted initial.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), ','), 135 + 1);
}

TEST(Export, ADateIsADayOfTheCalendarOrNothing) {
  // Texts are exactly ten characters, padded with spaces where shorter. 2024 is a leap year and
  // 2025 is not, year 0000 is refused, and single-digit days or dashes do not count as dates.
  const std::pair<const char*, bool> cas[] = {
      {"05/03/2026", true},  {"29/02/2024", true},  {"29/02/2025", false}, {"31/04/2026", false},
      {"00/01/2026", false}, {"01/13/2026", false}, {"01/01/0000", false}, {"  /  /    ", false},
      {"1/3/2026  ", false}, {"05-03-2026", false}, {"31/12/9999", true},  {"0a/03/2026", false}};
  for (const auto& [texte, jour] : cas) {
    // Ten bytes without a terminator, as in the record, so LitDate must not read t as a C string.
    char t[10];
    std::memcpy(t, texte, 10);
    Jour j;
    EXPECT_EQ(LitDate(t, j), jour) << texte;
    FibRec r = Initial();
    std::memcpy(r.DateFib, texte, 10);
    std::string csv;
    ExportTexte(Dialecte::Csv).Ligne(csv, 1, r);
    // The expected date is cut from the input: year at offset 6, month at 3, day at 0. A refused
    // date leaves its cell empty instead of copying the bad text.
    const std::string iso = jour ? std::string(texte + 6, 4) + '-' + std::string(texte + 3, 2) +
                                       '-' + std::string(texte, 2)
                                 : "";
    EXPECT_EQ(csv.rfind("1,33,0,0," + iso + ",,", 0), 0u) << csv;
  }
}

TEST(Export, TheUnitOfAValueIsTheHeadersOrTheReferenceOnceConverted) {
  OptionsExport o;
  // One unit code per laboratory row. Code 4 selects the second unit on rows 1, 2 and 7 but is
  // unknown on row 3; code 0 gives an empty unit and code 7 gives "inconnue".
  o.unites = {4, 4, 4, 3, 0, 7, 4};
  const char* const stockees[] = {"g/l", "mg/l", "inconnue", "g/j", "", "inconnue", "g/l"};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(UniteExportee(r, o), stockees[r - 1]) << r;
  o.reference = true;
  // Only rows 1, 2 and 7 change, since their code 4 is convertible; unknown and empty units stay
  // as they were.
  const char* const reference[] = {"mmol/l", "µmol/l", "inconnue", "g/j", "", "inconnue", "mmol/l"};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(UniteExportee(r, o), reference[r - 1]) << r;
  // Converted with the evaluation's arithmetic.
  FibRec rec = Initial();
  rec.Cholesterol = 2.5f;
  rec.Triglycerides = 1.6f;
  rec.GlyJeun = 1.0f;
  // Rows 1, 5 and 7 are in g/l: 1.0 becomes 5.55, 2.5 becomes 2.58 × 2.5 = 6.45, and 1.6 becomes
  // 1.14 × 1.6 = 1.824. The expected products are formed in long double and narrowed to float
  // once, because the shortest text shows a difference in the last bit.
  o.unites = {4, 3, 3, 3, 4, 3, 4};
  std::string csv;
  ExportTexte(Dialecte::Csv, o).Ligne(csv, 1, rec);
  EXPECT_NE(csv.find(",5.55,mmol/l,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("," + TexteCourt(static_cast<float>(2.58L * 2.5f)) + ",mmol/l,"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("," + TexteCourt(static_cast<float>(1.14L * 1.6f)) + ",mmol/l,"),
            std::string::npos)
      << csv;
}

TEST(Export, TheTypedCellsAreTheTextsCells) {
  // Every column of both writers alike, labels and conversions included.
  OptionsExport o;
  o.unites = {4, 4, 3, 3, 4, 4, 4};
  o.reference = o.libelles = true;
  FibRec r = Initial();
  std::memcpy(r.DateFib, "29/02/2024", 10);
  r.Sexe = 1;
  r.Cecite = 2;
  r.StructSoins = 2;
  // The high byte is the region and the low byte the department, here 10 and 75.
  r.RegDep = 10 * 256 + 75;
  r.Cholesterol = 2.2f;
  r.InitNom = 'Q';
  const std::vector<Colonne> colonnes = ColonnesExport(o);
  // One slot, 128 fields and 7 units make 136 columns; with labels on, RegDep takes two columns,
  // region and department, hence 137.
  ASSERT_EQ(colonnes.size(), 137u);
  std::string csv;
  ExportTexte(Dialecte::Csv, o, &LibellesDesPages()).Ligne(csv, 3, r);
  std::string attendu;
  for (const Colonne& c : colonnes) {
    const Cellule cell = CelluleDe(c, 3, r, o);
    // Testing for an empty string works as a first-cell check only because the slot number,
    // written first, is never empty.
    if (!attendu.empty()) attendu += ',';
    if (cell.sorte == Cellule::Sorte::Texte) attendu += cell.texte;
    else if (cell.sorte == Cellule::Sorte::Date) attendu += "2024-02-29";
    else if (cell.sorte == Cellule::Sorte::Nombre)
      attendu += c.champ && c.champ->sorte == Sorte::Reel
                     ? TexteCourt(static_cast<float>(cell.nombre))
                     : std::to_string(static_cast<long>(cell.nombre));
  }
  EXPECT_EQ(csv, attendu + "\r\n");
  EXPECT_NE(csv.find(",Homme,"), std::string::npos);
  EXPECT_NE(csv.find(",Oui ancien,"), std::string::npos);
  EXPECT_NE(csv.find(",Endocrinologue lib\xC3\xA9ral,Ile de France,75,"), std::string::npos) << csv;
  EXPECT_EQ(Dictionnaire(o).size(), colonnes.size() + 1);
}

TEST(Export, TheCalendarOfTheDatesIsQtsOnEveryYear) {
  // Every year, and months and days one past their bounds on both sides.
  long jours = 0;
  for (int a = 1; a <= 9999; ++a)
    for (int m = 0; m <= 13; ++m)
      for (int d = 0; d <= 32; ++d) {
        char t[11];
        // Day and month stay within two digits even when out of range, so the text is always ten
        // characters and the eleventh byte holds the terminator.
        std::snprintf(t, sizeof t, "%02d/%02d/%04d", d, m, a);
        char texte[10];
        std::memcpy(texte, t, 10);
        Jour j;
        const bool valide = QDate(a, m, d).isValid();
        // ASSERT stops at the first disagreement; EXPECT could report millions, since the loops
        // try 9999 × 14 × 33 dates.
        ASSERT_EQ(LitDate(texte, j), valide) << t;
        if (valide) {
          ASSERT_EQ(j.annee, a);
          ASSERT_EQ(j.mois, m);
          ASSERT_EQ(j.jour, d);
          ++jours;
        }
      }
  // The days from 0001-01-01 to 9999-12-31.
  EXPECT_EQ(jours, QDate(9999, 12, 31).toJulianDay() - QDate(1, 1, 1).toJulianDay() + 1);
}

TEST(Export, LabelsWithoutTheirTextsAreRefused) {
  OptionsExport o;
  o.libelles = true;
  // The refusal comes from the constructor, before any line is written, whether the label source
  // is omitted or passed as null.
  EXPECT_THROW(ExportTexte(Dialecte::Csv, o), std::invalid_argument);
  EXPECT_THROW(ExportTexte(Dialecte::Excel, o, nullptr), std::invalid_argument);
  // Texts from any source: the cells are theirs, quoted where they need it.
  struct Textes : LibellesExport {
    std::string Libelle(const Champ& c, int v) const override {
      return std::string(c.nom) + "=" + std::to_string(v);
    }
    // The semicolon forces quoting in the Excel dialect; the quote in the department's text must
    // also be doubled, giving "D""51".
    std::string Region(int v) const override { return "R;" + std::to_string(v); }
    std::string Departement(int v) const override { return "D\"" + std::to_string(v); }
  } textes;
  FibRec r = Initial();
  r.Sexe = 2;
  r.RegDep = 7 * 256 + 51;
  std::string csv;
  ExportTexte(Dialecte::Excel, o, &textes).Ligne(csv, 1, r);
  EXPECT_NE(csv.find(";Sexe=2;"), std::string::npos) << csv;
  EXPECT_NE(csv.find(";\"R;7\";\"D\"\"51\";"), std::string::npos) << csv;
  // With labels off, the writer needs no label source and Sexe goes out as its code.
  o.libelles = false;
  csv.clear();
  ExportTexte(Dialecte::Csv, o).Ligne(csv, 1, r);
  EXPECT_EQ(csv.find("Sexe="), std::string::npos) << csv;
}
