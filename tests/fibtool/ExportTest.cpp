/*
 * Checks the export command by having Python read back what it writes. Fixtures write record files
 * into a folder and keep the same records in memory. Lance then runs the tool, and its output or
 * workbook goes through csv, openpyxl or pandas, which hand the rows back as JSON. The Export
 * fixture rebuilds 300 random records from their rows and compares them field by field.
 * ExportCentres uses ten fixed records stored in two unit systems, to check units, conversions,
 * labels, dates and the dictionary. Each output must be completely on disk before Python opens it
 * by name.
 */
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Banc.h"
#include "Outil.h"
#include "fibtool/Export.h"
#include "regles/Champs.h"
#include "regles/Conversions.h"

namespace {

// A cell back into its field: empty gives the field's empty value.
void Remet(FibRec& r, const Champ& c, const QJsonValue& v) {
  // The field is reached by its byte offset in the record, so one function serves every entry of
  // the field table. The wider values are written with memcpy, which asks for no alignment at that
  // address.
  auto* p = reinterpret_cast<unsigned char*>(&r) + c.position;
  // Both readers end here: openpyxl gives null for an empty cell, the csv module an empty string.
  const bool vide = v.isNull() || (v.isString() && v.toString().isEmpty());
  auto nombre = [&] {
    return v.isDouble() ? v.toDouble() : v.toString().replace(',', '.').toDouble();
  };
  // The empty value depends on the kind of field: 255 for a byte, -1 for a signed 16-bit integer,
  // -1.0 for a real, zero bytes for text. A wrong choice here would show as a mismatch in Compare,
  // not as an export error.
  switch (c.sorte) {
    case Sorte::Octet:
    case Sorte::Etat: *p = vide ? 255 : static_cast<uint8_t>(nombre()); break;
    case Sorte::Entier16: {
      int16_t x = vide ? -1 : static_cast<int16_t>(nombre());
      std::memcpy(p, &x, 2);
      break;
    }
    // This kind has no marker for an empty cell: an empty text converts to 0, and 0 is stored.
    case Sorte::Naturel16: {
      uint16_t x = static_cast<uint16_t>(nombre());
      std::memcpy(p, &x, 2);
      break;
    }
    case Sorte::Reel: {
      float x = -1.0f;
      // Text goes straight to float with strtof. Going through a double would round twice and
      // could land on the neighbouring float, which the byte comparison would report. A workbook
      // value is a double already and is only narrowed.
      if (!vide)
        x = v.isDouble()
                ? static_cast<float>(v.toDouble())
                : std::strtof(v.toString().replace(',', '.').toUtf8().constData(), nullptr);
      std::memcpy(p, &x, 4);
      break;
    }
    case Sorte::Car:
    case Sorte::Texte: {
      // The whole field is cleared first, so a text shorter than the field is followed by zero
      // bytes. A longer one is cut at the field's size, so the copy stays inside the field.
      std::memset(p, 0, c.taille);
      const QByteArray b = VersCp1252(v.toString());
      std::memcpy(p, b.constData(), std::min<std::size_t>(b.size(), c.taille));
      break;
    }
  }
}

// Rows read by Python's csv module or openpyxl, as JSON arrays (header row first).
QJsonDocument LuParPython(const QString& script, const QString& fichier) {
  // The file name is passed as an argument, so the script finds it in sys.argv[1] whatever
  // characters it holds. A script that fails leaves a failed expectation with Python's own message
  // and, if it printed nothing, an empty document; Compare then stops at its first size check.
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fichier});
  p.waitForFinished(120000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput());
}

// The separator is chosen by the first three bytes: a UTF-8 byte order mark means semicolons, none
// means commas. The utf-8-sig codec drops the mark, so the first header reads "Fiche" in both
// dialects, and newline='' leaves the line ends to the csv module.
const QString CsvPython = QStringLiteral(
    "import csv,json,sys\n"
    "d=';' if open(sys.argv[1],'rb').read(3)==b'\\xef\\xbb\\xbf' else ','\n"
    "print(json.dumps(list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline=''),delimiter="
    "d))))\n");
// json.dumps calls the default function only for values it cannot write itself, here the dates.
// They come out as "2026-03-05", the form the CSV has, so Compare treats both outputs alike. The
// frozen pane is returned beside the rows.
const QString XlsxPython = QStringLiteral(
    "import json,sys,openpyxl\n"
    "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
    "print(json.dumps({'gel':ws.freeze_panes,'lignes':[[c.value for c in r] for r in "
    "ws.iter_rows()]},default=lambda d:d.strftime('%Y-%m-%d')))\n");

class Export : public BancFichier {
 protected:
  // The fixed seed makes a failure repeatable: a new run of the same build gets the same records.
  // The header's count, 300, must agree with the number of records written, since the tool refuses
  // a file that holds fewer than it announces.
  void SetUp() override {
    std::mt19937 g(1234);
    for (uint16_t i = 1; i <= 300; ++i) fiches.push_back(FicheHasard(g, i));
    EcritFichier(Dir() / "FIB.DAT", EnteteCentre(Centre42, 300), fiches);
  }
  QString Fichier() const { return QString::fromStdString((Dir() / "FIB.DAT").string()); }
  // Inside this fixture the method hides the type of the same name, which is why the tests here
  // write ::Sortie for the result of a run.
  QString Sortie(const char* nom) const { return QString::fromStdString((Dir() / nom).string()); }

  // Every row after the header gives back its record, byte for byte (a spreadsheet's
  // numbers have no negative zero: there -0.0 comes back as 0.0), but for a date that
  // is no day of the calendar, an empty cell; each laboratory value has its unit.
  void Compare(const QJsonArray& lignes, bool zeroSigne = true) {
    // One header row and 300 records. An ASSERT in this helper leaves only the helper: the calling
    // test is marked as failed but goes on with its next line.
    ASSERT_EQ(lignes.size(), 301);
    const QJsonArray tete = lignes[0].toArray();
    ASSERT_EQ(tete.size(), 136);
    EXPECT_EQ(tete[0].toString(), "Fiche");
    EXPECT_EQ(tete[135].toString(), "Libre190");
    // Columns are found by their header, so the loops below don't depend on the position of a
    // field, except for the ends of the row checked above.
    std::map<QString, int> colonne;
    for (int k = 0; k < tete.size(); ++k) colonne[tete[k].toString()] = k;
    const std::pair<const char*, const char*> unites[] = {
        {"GlyJeun", "mmol/l"},      {"Creatinine", "µmol/l"},  {"Microalb", "mg/j"},
        {"Proteinurie", "g/j"},     {"Cholesterol", "mmol/l"}, {"HDL", "mmol/l"},
        {"Triglycerides", "mmol/l"}};
    for (const auto& [champ, unite] : unites) {
      // The unit stands directly to the right of its value. The map gives 0 for a name it doesn't
      // hold, so if both headers were missing this would still fail, as 0 is not 0 + 1.
      ASSERT_EQ(colonne[QStringLiteral("Unite_") + champ], colonne[champ] + 1) << champ;
      for (int n = 1; n <= 300; ++n)
        EXPECT_EQ(lignes[n].toArray()[colonne[champ] + 1].toString(), QString::fromUtf8(unite));
    }
    for (int n = 1; n <= 300; ++n) {
      const QJsonArray l = lignes[n].toArray();
      ASSERT_EQ(l.size(), 136) << n;
      // The first column counts the records from 1, so row n must belong to fiches[n - 1]. It is a
      // number in the workbook and a text in the CSV.
      EXPECT_EQ(l[0].isDouble() ? l[0].toInt() : l[0].toString().toInt(), n);
      // The rebuilt record starts from Initial() and then has each field of the table overwritten
      // from its cell. Bytes that belong to no field of the table take no part in the comparison.
      FibRec r = Initial();
      for (const Champ& c : ChampsFib()) {
        QJsonValue v = l[colonne[c.nom]];
        if (std::strcmp(c.nom, "DateFib") == 0 && !v.toString().isEmpty()) {
          const QStringList iso = v.toString().split(u'-');
          ASSERT_EQ(iso.size(), 3) << v.toString().toStdString();
          // The export writes the ISO form while the record holds day/month/year: "2026-03-05"
          // becomes "05/03/2026" again before it is put back.
          v = iso[2] + u'/' + iso[1] + u'/' + iso[0];
        }
        Remet(r, c, v);
      }
      FibRec attendu = fiches[n - 1];
      // Exactly ten characters are read, so the field needs no terminator. For a date the calendar
      // refuses, the cell is empty and Remet leaves zero bytes, hence the same zeros in the
      // expected copy; fiches itself is not changed.
      if (!QDate::fromString(QString::fromLatin1(attendu.DateFib, 10), QStringLiteral("dd/MM/yyyy"))
               .isValid())
        std::memset(attendu.DateFib, 0, sizeof attendu.DateFib);
      if (!zeroSigne)
        for (const Champ& c : ChampsFib()) {
          if (c.sorte != Sorte::Reel) continue;  // a real's four bytes only
          auto* p = reinterpret_cast<char*>(&attendu) + c.position;
          float x;
          std::memcpy(&x, p, 4);
          // -0.0 compares equal to 0.0 although its sign bit is set. Clearing the four bytes turns
          // either one into +0.0, which is what Remet rebuilds from a cell holding 0.
          if (x == 0.0f) std::memset(p, 0, 4);
        }
      // Comparing field by field, by offset and size, lets a failure name the record and the
      // field, and keeps any padding out of the result.
      for (const Champ& c : ChampsFib())
        EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&r) + c.position,
                              reinterpret_cast<const char*>(&attendu) + c.position, c.taille),
                  0)
            << "fiche " << n << ", " << c.nom;
    }
  }
  std::vector<FibRec> fiches;
};

}  // namespace

TEST_F(Export, EveryFieldComesBackFromTheCsv) {
  const ::Sortie s = Lance({"export", Fichier()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.out.startsWith("Fiche,CodeFib,NumCentre,NumFib,DateFib,InitNom,"));
  EXPECT_TRUE(s.out.contains(",Cholesterol,Unite_Cholesterol,HDL,Unite_HDL,"));
  EXPECT_TRUE(s.out.contains("\r\n"));
  QFile f(Sortie("fib.csv"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(s.out);
  // Closing flushes Qt's buffer. Python opens the file by its name on the next line and has to
  // find every row in it.
  f.close();
  Compare(LuParPython(CsvPython, f.fileName()).array());
}

TEST_F(Export, TheSpreadsheetDialectOpensAsColumnsWithDecimalCommas) {
  const ::Sortie s = Lance({"export", Fichier(), "--excel"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  // The literal is cut in two because a hexadecimal escape takes every hex digit that follows:
  // written in one piece, \xBF would swallow the F of "Fiche".
  EXPECT_TRUE(
      s.out.startsWith("\xEF\xBB\xBF"
                       "Fiche;CodeFib;"));
  QFile f(Sortie("fib-excel.csv"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(s.out);
  f.close();
  const QJsonArray lignes = LuParPython(CsvPython, f.fileName()).array();
  // The sign of zero is compared here too, since a text such as "-0" keeps it and strtof reads it
  // back.
  Compare(lignes);
  // A real with decimals is written with a comma.
  const int hba1c = static_cast<int>(lignes[0].toArray().toVariantList().indexOf("HbA1c"));
  // indexOf gives -1 for a header that isn't there, and column 0 is "Fiche", so a usable index is
  // above 0.
  ASSERT_GT(hba1c, 0);
  bool virgule = false;
  // One comma among the 300 rows is enough: a whole number may be written without decimals and
  // would then show none.
  for (int n = 1; n <= 300; ++n) virgule |= lignes[n].toArray()[hba1c].toString().contains(',');
  EXPECT_TRUE(virgule);
}

TEST_F(Export, EveryFieldComesBackFromTheTypedSpreadsheet) {
  const ::Sortie s = Lance({"export", Fichier(), "--xlsx", Sortie("fib.xlsx")});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  // With --xlsx the result goes to the named file, and standard output has to stay empty.
  EXPECT_TRUE(s.out.isEmpty());
  const QJsonObject lu = LuParPython(XlsxPython, Sortie("fib.xlsx")).object();
  // A pane frozen at A2 keeps row 1, the headers, in view while the records scroll.
  EXPECT_EQ(lu["gel"].toString(), "A2");
  const QJsonArray lignes = lu["lignes"].toArray();
  Compare(lignes, false);
  // Codes and numbers are numbers, not texts.
  EXPECT_TRUE(lignes[1].toArray()[0].isDouble());
  EXPECT_TRUE(lignes[1].toArray()[1].isDouble());
}

// The answer depends on three options, --libelles, --dictionnaire and --xlsx, wherever they stand
// among the arguments. An unknown option or a missing file still gives true, and --xlsx without
// its value still gives false: at this point the arguments are sorted, not validated.
TEST(ExportArguments, OnlyLabelsTheDictionaryAndTheWorkbookNeedQt) {
  const std::pair<std::vector<std::string>, bool> cas[] = {
      {{"FIB.DAT"}, true},
      {{"--excel", "FIB.DAT", "--unites-reference"}, true},
      {{}, true},  // the usage is said without Qt too
      {{"FIB.DAT", "--inconnue"}, true},
      {{"FIB.DAT", "--libelles"}, false},
      {{"--dictionnaire", "--excel", "FIB.DAT"}, false},
      {{"--xlsx", "f.xlsx", "FIB.DAT"}, false},
      {{"FIB.DAT", "--xlsx"}, false},
      {{"--unites-reference", "FIB.DAT", "--excel", "--libelles"}, false},
  };
  for (const auto& [args, sansQt] : cas) {
    // An argv needs writable characters, which the const table cannot give. The copies are
    // complete before their addresses are taken and are not resized afterwards, so the pointers
    // stay valid during the call.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& a : copies) argv.push_back(a.data());
    // The closing null pointer follows the convention of main and is not counted: the count passed
    // is that of args, 0 for the empty case.
    argv.push_back(nullptr);
    EXPECT_EQ(ExportSansQt(static_cast<int>(args.size()), argv.data()), sansQt)
        << testing::PrintToString(args);
  }
}

TEST(ExportArguments, BadArgumentsOrFilesExitWithStatusTwoAndOneFrenchLine) {
  QTemporaryDir dir;
  const QString court = dir.filePath("COURT.DAT");
  // The header announces three records and only two are written, which makes the file too short to
  // be accepted.
  EcritFichier(court.toStdString(), EnteteCentre(Centre42, 3), FichesNumeros(2, 0));
  QFile bizarre(dir.filePath("BIZARRE.DAT"));
  ASSERT_TRUE(bizarre.open(QIODevice::WriteOnly));
  bizarre.write("pas un fichier de fiches");
  bizarre.close();
  const QStringList cas[] = {{"export"},
                             {"export", dir.filePath("ABSENT.DAT")},
                             {"export", court},
                             {"export", bizarre.fileName()},
                             {"export", court, "--inconnue"},
                             {"export", court, "--xlsx"},
                             {"export", court, "--excel", "--xlsx", dir.filePath("x.xlsx")}};
  // The two files that exist are unusable, so none of these runs can succeed by way of its file.
  // Standard output must stay empty, so that a redirected export doesn't leave a partial table.
  for (const QStringList& args : cas) {
    const ::Sortie s = Lance(args);
    EXPECT_EQ(s.code, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(s.out.isEmpty()) << args.join(' ').toStdString();
    EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
  }
}

// The workbook is written when it is closed; a name that cannot be written is told in one
// French line before anything else is done, and no file is left behind.
TEST(ExportArguments, AWorkbookThatCannotBeWrittenGivesOneFrenchLine) {
  QTemporaryDir dir;
  const QString fib = dir.filePath("FIB.DAT");
  EcritFichier(fib.toStdString(), EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  QDir(dir.path()).mkdir("dossier");
  // Two ways to be unwritable: a name inside a folder that doesn't exist, and a name already taken
  // by a folder.
  const QString cibles[] = {dir.filePath("absent/fib.xlsx"), dir.filePath("dossier")};
  for (const QString& cible : cibles) {
    const ::Sortie s = Lance({"export", fib, "--xlsx", cible});
    EXPECT_EQ(s.code, 2) << cible.toStdString();
    EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
    EXPECT_TRUE(s.err.startsWith("fibtool : ")) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains("impossible de créer le classeur")) << s.err.toStdString();
  }
  // The refusal must change nothing on disk: the missing folder is not created to make room for
  // the workbook, and the existing one is still a folder.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("absent")));
  EXPECT_TRUE(QFileInfo(dir.filePath("dossier")).isDir());
}

namespace {

// Two centres, one in mmol/l and one in g/l, read as an analyst reads them.
class ExportCentres : public BancFichier {
 protected:
  void SetUp() override {
    FibRec gl = EnteteCentre(43, 0);
    // Code 4 marks the alternative unit: g/l, or mg/l for creatinine. Rows 2 and 3, Microalb and
    // Proteinurie, are left as EnteteCentre sets them, since their unit is the same in both
    // centres.
    for (int r : {0, 1, 4, 5, 6}) gl.*SlotsUnites[r] = 4.0f;
    // Each text is exactly ten characters, the number memcpy takes below. Record i gets entry i %
    // 5: 0 is an ordinary day, 1 a blank, 2 a day that doesn't exist, 3 a real leap day, 4 a date
    // without its leading zeros.
    const char* const dates[] = {"05/03/2026", "  /  /    ", "31/02/2026", "29/02/2024",
                                 "1/3/2026  "};
    for (uint16_t i = 1; i <= 10; ++i) {
      FibRec r = FicheSansRemarque(i, static_cast<uint8_t>(i % 3));
      std::memcpy(r.DateFib, dates[i % 5], 10);
      r.GlyJeun = 0.9f + 0.1f * i;
      r.Creatinine = 8.0f + i;
      r.Cholesterol = 1.5f + 0.25f * i;
      r.HDL = 0.4f + 0.05f * i;
      r.Triglycerides = 0.8f + 0.2f * i;
      // Record 3 has no microalbuminuria: -1 is the empty value of a real and must come out as an
      // empty cell, not as a number.
      r.Microalb = i == 3 ? -1.0f : 10.0f * i;
      gl.NumFib = i;
      mmol.push_back(r);
      // Both centres hold the same numbers and only the header tells their units apart, so a
      // conversion that ignored the header would give the two the same results.
      r.NumCentre = 43;
      g.push_back(r);
    }
    EcritFichier(Dir() / "FIB42.DAT", EnteteCentre(Centre42, 10), mmol);
    EcritFichier(Dir() / "FIB43.DAT", gl, g);
  }
  QString Chemin(const char* nom) const { return QString::fromStdString((Dir() / nom).string()); }
  // The tool's output into a file of the folder.
  QString Ecrit(const QStringList& args, const char* nom) {
    const ::Sortie s = Lance(args);
    // A plain expectation, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(s.code, 0) << s.err.toStdString();
    QFile f(Chemin(nom));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s.out);
    // The name is taken before f is destroyed, and its destruction closes the file, so the caller
    // receives the name of a finished file.
    return f.fileName();
  }
  std::vector<FibRec> mmol, g;
};

// pandas reads both exports into one table: each unit column holds one unit, the
// values are in it, the dates are dates.
const QString PandasPython = QStringLiteral(
    "import json,sys\n"
    "import pandas as pd\n"
    "t=pd.concat([pd.read_csv(f,parse_dates=['DateFib']) for f in sys.argv[1:]])\n"
    "u={c:sorted(set(t[c].fillna('').astype(str))) for c in t.columns if c.startswith('Unite_')}\n"
    "print(json.dumps({'unites':u,'date':str(t['DateFib'].dtype),"
    "'dates':[None if pd.isna(d) else d.strftime('%Y-%m-%d') for d in t['DateFib']],"
    "'valeurs':{c:[None if pd.isna(v) else float(v) for v in t[c]] for c in "
    "['GlyJeun','Creatinine','Cholesterol','HDL','Triglycerides','Microalb']}}))\n");

// The files are joined in the order given: with two exports of ten records, rows 0 to 9 are the
// first file's and 10 to 19 the second's. Missing numbers and dates are turned into null, as JSON
// has no NaN.
QJsonObject LuParPandas(const QStringList& fichiers) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), QStringList{"-c", PandasPython} + fichiers);
  p.waitForFinished(120000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace

TEST_F(ExportCentres, PandasReadsBothCentresInTheReferenceUnitsWithRealDates) {
  const QStringList fichiers = {
      Ecrit({"export", "--unites-reference", Chemin("FIB42.DAT")}, "42.csv"),
      Ecrit({"export", Chemin("FIB43.DAT"), "--unites-reference"}, "43.csv")};
  const QJsonObject lu = LuParPandas(fichiers);
  const QJsonObject unites = lu["unites"].toObject();
  const std::pair<const char*, const char*> attendues[] = {
      {"Unite_GlyJeun", "mmol/l"},      {"Unite_Creatinine", "µmol/l"},  {"Unite_Microalb", "mg/j"},
      {"Unite_Proteinurie", "g/j"},     {"Unite_Cholesterol", "mmol/l"}, {"Unite_HDL", "mmol/l"},
      {"Unite_Triglycerides", "mmol/l"}};
  // Each of the seven columns must then hold a single unit over both files. An empty unit would
  // count as a second value, because the script replaces missing cells by empty text before it
  // collects them.
  EXPECT_EQ(unites.size(), 7);
  for (const auto& [colonne, unite] : attendues)
    EXPECT_EQ(unites[colonne].toArray(), QJsonArray{QString::fromUtf8(unite)}) << colonne;
  // pandas gives the column this type only if each cell that isn't empty reads as a date; one
  // leftover text such as "31/02/2026" would leave the whole column as text.
  EXPECT_EQ(lu["date"].toString(), "datetime64[ns]");
  // Record n's date is the n % 5 th: blank, impossible or not "dd/mm/yyyy" give NaT.
  const char* const iso[] = {"2026-03-05", nullptr, nullptr, "2024-02-29", nullptr};
  const QJsonArray lues = lu["dates"].toArray();
  ASSERT_EQ(lues.size(), 20);
  for (int i = 0; i < 20; ++i) {
    // Row i is record i % 10 + 1 of its file. Row 2 is record 3, the leap day; row 14 is record 5,
    // whose remainder 0 gives 5 March 2026.
    if (const char* d = iso[(i % 10 + 1) % 5]) EXPECT_EQ(lues[i].toString(), d) << i;
    else EXPECT_TRUE(lues[i].isNull()) << i;
  }
  // The g/l centre's values, multiplied by the usual factors.
  const QJsonObject v = lu["valeurs"].toObject();
  const std::pair<const char*, double> facteurs[] = {{"GlyJeun", 5.55},       {"Creatinine", 8.84},
                                                     {"Cholesterol", 2.58},   {"HDL", 2.58},
                                                     {"Triglycerides", 1.14}, {"Microalb", 1}};
  for (const auto& [champ, facteur] : facteurs) {
    const Champ* c = nullptr;
    for (const Champ& k : ChampsFib())
      if (std::strcmp(k.nom, champ) == 0) c = &k;
    for (int i = 0; i < 20; ++i) {
      float stocke;
      std::memcpy(&stocke,
                  reinterpret_cast<const char*>(&(i < 10 ? mmol : g)[i % 10]) + c->position, 4);
      const QJsonValue x = v[champ].toArray()[i];
      // -1 means no value, so nothing is converted and the cell is empty. For Microalb these are
      // rows 2 and 12, record 3 of each file.
      if (stocke == -1.0f) {
        EXPECT_TRUE(x.isNull()) << champ << ' ' << i;
        continue;
      }
      // Only the second ten rows are multiplied. Row 10 is the g/l centre's record 1: its
      // cholesterol, 1.5 + 0.25 = 1.75, becomes 1.75 × 2.58 = 4.515. The tolerance is one
      // millionth of the value, room for rounding in single precision.
      const double attendu = i < 10 ? stocke : stocke * facteur;
      EXPECT_NEAR(x.toDouble(), attendu, 1e-6 * attendu) << champ << ' ' << i;
    }
  }
}

namespace {
// A CSV read by Python's csv module: the rows, header first.
QList<QStringList> LuCsv(const QString& fichier) {
  QList<QStringList> t;
  for (const QJsonValue& l : LuParPython(CsvPython, fichier).array()) {
    QStringList c;
    for (const QJsonValue& v : l.toArray()) c << v.toString();
    t << c;
  }
  return t;
}
}  // namespace

TEST_F(ExportCentres, EachValueHasTheUnitItIsStoredInWithoutConversion) {
  // Row 3 (microalbuminuria) has no alternative unit; 0 was never chosen; 7 is no code.
  FibRec entete = EnteteCentre(44, 10);
  entete.*SlotsUnites[2] = 4.0f;
  entete.*SlotsUnites[4] = 0.0f;
  entete.*SlotsUnites[6] = 7.0f;
  // The records are those of the other centre and only the unit codes in the header differ, so a
  // changed unit can come only from the header.
  EcritFichier(Dir() / "FIB44.DAT", entete, g);
  const auto a = LuCsv(Ecrit({"export", Chemin("FIB43.DAT")}, "43.csv"));
  const auto b = LuCsv(Ecrit({"export", Chemin("FIB44.DAT"), "--unites-reference"}, "44.csv"));
  ASSERT_EQ(a.size(), 11);
  ASSERT_EQ(b.size(), 11);
  // The header of the first table serves for both: --unites-reference changes units and values but
  // moves no column.
  auto col = [&](const char* nom) { return static_cast<int>(a[0].indexOf(nom)); };
  const std::tuple<const char*, const char*, const char*> cas[] = {
      {"Unite_GlyJeun", "g/l", "mmol/l"},        {"Unite_Creatinine", "mg/l", "µmol/l"},
      {"Unite_Microalb", "mg/j", "inconnue"},    {"Unite_Proteinurie", "g/j", "g/j"},
      {"Unite_Cholesterol", "g/l", ""},          {"Unite_HDL", "g/l", "mmol/l"},
      {"Unite_Triglycerides", "g/l", "inconnue"}};
  for (const auto& [nom, stockee, autre] : cas)
    for (int n = 1; n <= 10; ++n) {
      EXPECT_EQ(a[n][col(nom)], QString::fromUtf8(stockee)) << nom;
      // The two kinds of bad code stay distinct: 0 gives an empty unit, while 7, or a 4 where
      // there is no alternative, gives "inconnue".
      EXPECT_EQ(b[n][col(nom)], QString::fromUtf8(autre)) << nom;
    }
  // As stored where nothing is converted: the texts that read back to the stored reals.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(a[n][col("Cholesterol")].toFloat(), g[n - 1].Cholesterol);
    // Although --unites-reference was asked, a value with an empty or unknown unit is left alone,
    // for no factor can be chosen. The equality is exact, so the text must carry enough digits to
    // give the same float back.
    EXPECT_EQ(b[n][col("Cholesterol")].toFloat(), g[n - 1].Cholesterol);
    EXPECT_EQ(b[n][col("Triglycerides")].toFloat(), g[n - 1].Triglycerides);
    EXPECT_EQ(b[n][col("GlyJeun")].toFloat(), g[n - 1].GlyJeun);  // code 3: the reference
  }
}

// A converted value falls in the class the evaluation gives the stored one, at the
// bounds too: the reals on both sides of each bound, in g/l.
TEST_F(ExportCentres, AConvertedValueAtAClassBoundFallsInTheSynthesesClass) {
  FibRec gl = EnteteCentre(45, 0);
  gl.Cholesterol = gl.Triglycerides = 4.0f;
  std::vector<FibRec> v;
  for (const auto& [bc, bt] :
       {std::pair{6.5 / 2.58, 1.8 / 1.14}, std::pair{7.5 / 2.58, 2.5 / 1.14}}) {
    // The loop below steps up before it stores. Cholesterol starts one float under the rounded
    // bound and goes down six more, so its twelve records run from 6 floats below to 5 above.
    // Triglycerides start on the rounded bound and run from 5 below to 6 above. For 6.5 mmol/l the
    // bound is 6.5 / 2.58, about 2.5194 g/l.
    float c = std::nextafter(static_cast<float>(bc), 0.0f), t = static_cast<float>(bt);
    for (int k = 0; k < 6; ++k) t = std::nextafter(t, 0.0f), c = std::nextafter(c, 0.0f);
    for (int k = 0; k < 12; ++k) {
      FibRec r = FicheSansRemarque(static_cast<uint16_t>(v.size() + 1), 0);
      r.Cholesterol = c = std::nextafter(c, 10.0f);
      r.Triglycerides = t = std::nextafter(t, 10.0f);
      v.push_back(r);
    }
  }
  // The header's count is set last, when the 24 records, twelve for each pair of bounds, are
  // known.
  gl.NumFib = static_cast<uint16_t>(v.size());
  EcritFichier(Dir() / "FIB45.DAT", gl, v);
  const auto t = LuCsv(Ecrit({"export", Chemin("FIB45.DAT"), "--unites-reference"}, "45.csv"));
  std::array<int, 3> chol{}, trig{};
  for (qsizetype n = 1; n < t.size(); ++n) {
    const float c = std::strtof(t[n][t[0].indexOf("Cholesterol")].toUtf8().constData(), nullptr);
    const float g = std::strtof(t[n][t[0].indexOf("Triglycerides")].toUtf8().constData(), nullptr);
    // The two scales treat their lower bound differently: a cholesterol of exactly 6.5 falls in
    // the middle class, a triglyceride value of exactly 1.8 in the lowest. The text is read as a
    // float so that the comparison is made in the precision of the stored reals.
    ++chol[c < 6.5f ? 0 : c <= 7.5f ? 1 : 2];
    ++trig[g <= 1.8f ? 0 : g <= 2.5f ? 1 : 2];
  }
  const QStringList liste =
      QString::fromUtf8(Lance({"synthese", "--annee", "2026", Chemin("FIB45.DAT")}).out)
          .split(u'\n');
  // Takes the first word of an indented line that ends with the label. -1 means the label was not
  // found; it cannot be mistaken for a class count, which starts at 0.
  auto compte = [&](const char* libelle) {
    for (const QString& l : liste)
      if (l.endsWith(QString::fromUtf8(libelle)) && l.startsWith("      "))
        return l.simplified().section(u' ', 0, 0).toInt();
    return -1;
  };
  EXPECT_EQ(chol[0], compte("Chol. <6.5"));
  EXPECT_EQ(chol[1], compte("Chol. 6.5 à 7.5"));
  EXPECT_EQ(chol[2], compte("Chol. >7.5"));
  EXPECT_EQ(trig[0], compte("Trigly <1.8"));
  EXPECT_EQ(trig[1], compte("Trigly 1.8 à 2.5"));
  EXPECT_EQ(trig[2], compte("Trigly >2.5"));
  // Both sides of each bound are there.
  for (int k = 0; k < 3; ++k) EXPECT_GT(chol[k], 0) << k;
  for (int k = 0; k < 3; ++k) EXPECT_GT(trig[k], 0) << k;
}

TEST_F(ExportCentres, LabelsReplaceTheCodesAndTheRegionAndDepartementAreNamed) {
  FibRec r = g[0];
  r.Sexe = 2;
  r.TypeDiab = 1;
  r.Infarctus = 1;
  r.AVC = 3;
  r.Motif = 5;
  r.EtatFib = 255;
  r.Regime = 3;
  r.StructSoins = 4;
  // The region is in the high byte and the departement in the low one: 8 × 256 + 102 = 2150, the
  // number the export shows when no labels are asked for.
  r.RegDep = 8 * 256 + 102;  // Corse, 2B
  r.Tabac = 9;               // no label: the code
  FibRec s = g[1];
  s.RegDep = 22 * 256 + 1;  // Rhône - Alpes, 01
  EcritFichier(Dir() / "FIB46.DAT", EnteteCentre(46, 2), {r, s});
  const auto t = LuCsv(Ecrit({"export", Chemin("FIB46.DAT"), "--libelles"}, "46.csv"));
  ASSERT_EQ(t.size(), 3);
  // The lambda returns a value, so a missing column is reported by an expectation and answered
  // with an empty text instead of indexing the row with -1.
  auto cell = [&](int n, const char* nom) {
    const qsizetype k = t[0].indexOf(nom);
    EXPECT_GE(k, 0) << nom;
    return k < 0 ? QString() : t[n][k];
  };
  // With labels the combined column disappears, and its two parts stand side by side, region
  // first.
  EXPECT_EQ(t[0].indexOf("RegDep"), -1);
  EXPECT_EQ(t[0].indexOf("Region") + 1, t[0].indexOf("Departement"));
  const std::pair<const char*, const char*> cas[] = {
      {"Sexe", "Femme"},
      {"TypeDiab", "Type 1"},
      {"Infarctus", "Oui < 12 mois"},
      {"AVC", "Oui < 12 mois et ancien"},
      {"Motif", "Diag. récent"},
      {"EtatFib", "Annulée"},
      {"Regime", "Avant et après"},
      {"StructSoins", "Service spécialisé diabète (hopital ou clinique)"},
      {"Region", "Corse"},
      {"Departement", "2B"},
      {"Tabac", "9"},
      {"Alcool", "Non"}};
  for (const auto& [nom, texte] : cas) EXPECT_EQ(cell(1, nom), QString::fromUtf8(texte)) << nom;
  // A field that holds a plain number is not touched by the option.
  EXPECT_EQ(cell(1, "AnNais"), QString::number(r.AnNais));
  EXPECT_EQ(cell(2, "Region"), "Rhône - Alpes");
  EXPECT_EQ(cell(2, "Departement"), "01");
  EXPECT_EQ(cell(2, "Sexe"), g[1].Sexe == 1 ? "Homme" : "Femme");
  // Without the option the codes stay.
  const auto codes = LuCsv(Ecrit({"export", Chemin("FIB46.DAT")}, "46-codes.csv"));
  EXPECT_EQ(codes[1][codes[0].indexOf("Sexe")], "2");
  EXPECT_EQ(codes[1][codes[0].indexOf("RegDep")], "2150");
}

// Column E is the date, without its header. Each cell gives a pair, whether openpyxl sees a date
// format and then the value, so a real date can be told from a text that looks the same. The
// widths are asked by letter, from column 1 on.
const QString ClasseurPython = QStringLiteral(
    "import json,sys,datetime,openpyxl\n"
    "wb=openpyxl.load_workbook(sys.argv[1])\n"
    "ws=wb['Fiches']\n"
    "from openpyxl.utils import get_column_letter as L\n"
    "print(json.dumps({'feuilles':wb.sheetnames,'filtre':ws.auto_filter.ref,'gel':ws.freeze_panes,"
    "'tete':[c.value for c in ws[1]],"
    "'largeurs':[ws.column_dimensions[L(k+1)].width for k in range(ws.max_column)],"
    "'dates':[(c.is_date, c.value.strftime('%Y-%m-%d') if c.is_date else c.value) for c in "
    "ws['E'][1:]],"
    "'dico':[[c.value for c in r] for r in wb['Dictionnaire'].iter_rows()]}))\n");

TEST_F(ExportCentres, TheWorkbookHasAFilterWidthsRealDatesAndItsDictionary) {
  const QString xlsx = Chemin("43.xlsx");
  const ::Sortie s = Lance({"export", Chemin("FIB43.DAT"), "--xlsx", xlsx, "--unites-reference"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  const QJsonObject lu = LuParPython(ClasseurPython, xlsx).object();
  EXPECT_EQ(lu["feuilles"].toArray(), (QJsonArray{"Fiches", "Dictionnaire"}));
  // EF is column 136, 5 × 26 + 6, and row 11 is the tenth record under the header, so the filter
  // covers the whole table.
  EXPECT_EQ(lu["filtre"].toString(), "A1:EF11");
  EXPECT_EQ(lu["gel"].toString(), "A2");
  const QJsonArray tete = lu["tete"].toArray(), largeurs = lu["largeurs"].toArray();
  ASSERT_EQ(tete.size(), 136);
  EXPECT_EQ(tete[4].toString(), "DateFib");
  // A column must be at least as wide as its header has characters, or the title would be cut off.
  for (int k = 0; k < tete.size(); ++k)
    EXPECT_GE(largeurs[k].toDouble(), tete[k].toString().size())
        << tete[k].toString().toStdString();
  const QJsonArray dates = lu["dates"].toArray();
  ASSERT_EQ(dates.size(), 10);
  for (int n = 1; n <= 10; ++n) {
    const QJsonArray d = dates[n - 1].toArray();
    if (n % 5 == 0) EXPECT_EQ(d, (QJsonArray{true, "2026-03-05"})) << n;
    else if (n % 5 == 3) EXPECT_EQ(d, (QJsonArray{true, "2024-02-29"})) << n;
    else EXPECT_TRUE(d[1].isNull()) << n;
  }
  // The dictionary: one row per column of the records' sheet, in order.
  const QJsonArray dico = lu["dico"].toArray();
  // One header row and one row for each of the 136 columns.
  ASSERT_EQ(dico.size(), 137);
  EXPECT_EQ(dico[0].toArray()[0].toString(), "colonne");
  for (int k = 0; k < 136; ++k) EXPECT_EQ(dico[k + 1].toArray()[0], tete[k]);
  auto ligne = [&](const char* nom) {
    for (const QJsonValue& l : dico)
      if (l.toArray()[0].toString() == nom) return l.toArray();
    return QJsonArray();
  };
  EXPECT_EQ(ligne("Sexe")[4].toString(), "1 = Homme ; 2 = Femme");
  EXPECT_EQ(ligne("Cholesterol")[3].toString(), "mmol/l");
  // "(appliquée)" is there because the file is in g/l and --unites-reference was given. Without
  // that option the same row states the factor alone, as the dictionary test at the end expects.
  EXPECT_EQ(ligne("Cholesterol")[5].toString(), "g/l × 2,58 = mmol/l (appliquée)");
  EXPECT_EQ(ligne("Triglycerides")[5].toString(), "g/l × 1,14 = mmol/l (appliquée)");
  EXPECT_EQ(ligne("GlyJeun")[5].toString(), "g/l × 5,55 = mmol/l (appliquée)");
  EXPECT_EQ(ligne("Creatinine")[5].toString(), "mg/l × 8,84 = µmol/l (appliquée)");
  EXPECT_EQ(ligne("Cecite")[4].toString(),
            "1 = Oui < 12 mois ; 2 = Oui ancien ; 3 = Oui < 12 mois et ancien ; 4 = Non");
  EXPECT_FALSE(ligne("ODMaculo")[1].toString().isEmpty());
}

// A spreadsheet's dates start in 1900: an earlier day is written as its ISO text.
TEST_F(ExportCentres, ADayBefore1900StaysAnIsoTextInTheWorkbook) {
  FibRec r = g[0];
  std::memcpy(r.DateFib, "14/07/1889", 10);
  // The second record is g[4], number 5, which has the ordinary date of 2026. It shows that one
  // early day turns only its own cell into text and not the column.
  EcritFichier(Dir() / "FIB47.DAT", EnteteCentre(47, 2), {r, g[4]});
  const QString xlsx = Chemin("47.xlsx");
  ASSERT_EQ(Lance({"export", Chemin("FIB47.DAT"), "--xlsx", xlsx}).code, 0);
  const QJsonArray dates = LuParPython(ClasseurPython, xlsx).object()["dates"].toArray();
  EXPECT_EQ(dates, (QJsonArray{QJsonArray{false, "1889-07-14"}, QJsonArray{true, "2026-03-05"}}));
}

TEST_F(ExportCentres, TheDictionaryAsCsvIsTheWorkbooksSecondSheet) {
  const auto d = LuCsv(Ecrit({"export", Chemin("FIB43.DAT"), "--dictionnaire"}, "dico.csv"));
  const auto x =
      LuCsv(Ecrit({"export", Chemin("FIB43.DAT"), "--dictionnaire", "--excel"}, "dico-x.csv"));
  const auto t = LuCsv(Ecrit({"export", Chemin("FIB43.DAT")}, "43.csv"));
  ASSERT_EQ(d.size(), t[0].size() + 1);
  // The two outputs differ in separator and byte order mark, which the reader absorbs. Once
  // parsed, they must have the same cells.
  EXPECT_EQ(d, x);
  for (qsizetype k = 0; k < t[0].size(); ++k) {
    EXPECT_EQ(d[k + 1][0], t[0][k]);
    EXPECT_FALSE(d[k + 1][1].isEmpty()) << t[0][k].toStdString();
    EXPECT_FALSE(d[k + 1][2].isEmpty()) << t[0][k].toStdString();
  }
  // Stored in g/l and not converted: the factor is said, not applied.
  for (const QStringList& l : d)
    if (l[0] == "Cholesterol") {
      EXPECT_EQ(l[3], "g/l");
      EXPECT_EQ(l[5], "g/l × 2,58 = mmol/l");
    }
}
