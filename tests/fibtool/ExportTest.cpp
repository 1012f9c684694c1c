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
#include <random>
#include <string>
#include <vector>

#include "Banc.h"
#include "Outil.h"
#include "regles/Champs.h"
#include "regles/Conversions.h"

namespace {

// Values at and around every empty marker and class bound, and a few ordinary ones.
FibRec Hasard(std::mt19937& g, uint16_t n) {
  auto un = [&](auto const& choix) { return choix[g() % std::size(choix)]; };
  const uint8_t octets[] = {0, 1, 2, 3, 4, 5, 9, 100, 127, 128, 200, 254, 255, 255};
  const int16_t mots[] = {-32768, -2, -1, -1, 0, 1, 5, 35, 90, 95, 105, 140, 150, 170, 1998, 32767};
  const uint16_t naturels[] = {0, 1, 42, 2150, 65534, 65535};
  const float reels[] = {-1.0f,
                         -1.0f,
                         std::nextafter(-1.0f, 0.0f),
                         std::nextafter(-1.0f, -2.0f),
                         0.0f,
                         -0.0f,
                         0.1f,
                         1.8f,
                         2.6f,
                         2.7f,
                         6.5f,
                         6.6f,
                         7.0f,
                         8.0f,
                         12.0f,
                         12.1f,
                         350.0f,
                         1e-7f,
                         3.4e38f,
                         123.456f};
  const char* dates[] = {"05/03/2026", "01/04/1998", "a,b\"c;d e", "\xE9t\xE9 \x80 ok!",
                         "12/12/2012"};
  const char initiales[] = {0, 'A', 'Z', '\xC9', ',', '"'};
  FibRec r = Initial();
  auto* o = reinterpret_cast<unsigned char*>(&r);
  for (const Champ& c : ChampsFib()) {
    unsigned char* p = o + c.position;
    switch (c.sorte) {
      case Sorte::Octet:
      case Sorte::Etat: *p = un(octets); break;
      case Sorte::Entier16: {
        int16_t v = un(mots);
        std::memcpy(p, &v, 2);
        break;
      }
      case Sorte::Naturel16: {
        uint16_t v = un(naturels);
        std::memcpy(p, &v, 2);
        break;
      }
      case Sorte::Reel: {
        float v = g() % 4 ? un(reels) : std::uniform_real_distribution<float>(-500, 500)(g);
        std::memcpy(p, &v, 4);
        break;
      }
      case Sorte::Car: *p = static_cast<unsigned char>(un(initiales)); break;
      case Sorte::Texte: break;  // the date, below
    }
  }
  const char* d = dates[n % std::size(dates)];
  std::memset(r.DateFib, 0, sizeof r.DateFib);
  std::memcpy(r.DateFib, d, std::min(std::strlen(d), sizeof r.DateFib));
  return r;
}

// A cell back into its field: empty gives the field's empty value.
void Remet(FibRec& r, const Champ& c, const QJsonValue& v) {
  auto* p = reinterpret_cast<unsigned char*>(&r) + c.position;
  const bool vide = v.isNull() || (v.isString() && v.toString().isEmpty());
  auto nombre = [&] {
    return v.isDouble() ? v.toDouble() : v.toString().replace(',', '.').toDouble();
  };
  switch (c.sorte) {
    case Sorte::Octet:
    case Sorte::Etat: *p = vide ? 255 : static_cast<uint8_t>(nombre()); break;
    case Sorte::Entier16: {
      int16_t x = vide ? -1 : static_cast<int16_t>(nombre());
      std::memcpy(p, &x, 2);
      break;
    }
    case Sorte::Naturel16: {
      uint16_t x = static_cast<uint16_t>(nombre());
      std::memcpy(p, &x, 2);
      break;
    }
    case Sorte::Reel: {
      float x = -1.0f;
      if (!vide)
        x = v.isDouble()
                ? static_cast<float>(v.toDouble())
                : std::strtof(v.toString().replace(',', '.').toUtf8().constData(), nullptr);
      std::memcpy(p, &x, 4);
      break;
    }
    case Sorte::Car:
    case Sorte::Texte: {
      std::memset(p, 0, c.taille);
      const QByteArray b = VersCp1252(v.toString());
      std::memcpy(p, b.constData(), std::min<std::size_t>(b.size(), c.taille));
      break;
    }
  }
}

// Rows read by Python's csv module or openpyxl, as JSON arrays (header row first).
QJsonDocument LuParPython(const QString& script, const QString& fichier) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fichier});
  p.waitForFinished(120000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput());
}

const QString CsvPython = QStringLiteral(
    "import csv,json,sys\n"
    "d=';' if open(sys.argv[1],'rb').read(3)==b'\\xef\\xbb\\xbf' else ','\n"
    "print(json.dumps(list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline=''),delimiter="
    "d))))\n");
const QString XlsxPython = QStringLiteral(
    "import json,sys,openpyxl\n"
    "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
    "print(json.dumps({'gel':ws.freeze_panes,'lignes':[[c.value for c in r] for r in "
    "ws.iter_rows()]}))\n");

class Export : public BancFichier {
 protected:
  void SetUp() override {
    std::mt19937 g(1234);
    for (uint16_t i = 1; i <= 300; ++i) fiches.push_back(Hasard(g, i));
    EcritFichier(Dir() / "FIB.DAT", EnteteCentre(Centre42, 300), fiches);
  }
  QString Fichier() const { return QString::fromStdString((Dir() / "FIB.DAT").string()); }
  QString Sortie(const char* nom) const { return QString::fromStdString((Dir() / nom).string()); }

  // Every row after the header gives back its record, byte for byte (a spreadsheet's
  // numbers have no negative zero: there -0.0 comes back as 0.0).
  void Compare(const QJsonArray& lignes, bool zeroSigne = true) {
    ASSERT_EQ(lignes.size(), 301);
    const QJsonArray tete = lignes[0].toArray();
    ASSERT_EQ(tete.size(), 129);
    EXPECT_EQ(tete[0].toString(), "Fiche");
    EXPECT_EQ(tete[128].toString(), "Libre190");
    for (int n = 1; n <= 300; ++n) {
      const QJsonArray l = lignes[n].toArray();
      ASSERT_EQ(l.size(), 129) << n;
      EXPECT_EQ(l[0].isDouble() ? l[0].toInt() : l[0].toString().toInt(), n);
      FibRec r = Initial();
      int col = 1;
      for (const Champ& c : ChampsFib()) Remet(r, c, l[col++]);
      FibRec attendu = fiches[n - 1];
      if (!zeroSigne)
        for (const Champ& c : ChampsFib()) {
          if (c.sorte != Sorte::Reel) continue;  // a real's four bytes only
          auto* p = reinterpret_cast<char*>(&attendu) + c.position;
          float x;
          std::memcpy(&x, p, 4);
          if (x == 0.0f) std::memset(p, 0, 4);
        }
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
  EXPECT_TRUE(s.out.contains("\r\n"));
  QFile f(Sortie("fib.csv"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(s.out);
  f.close();
  Compare(LuParPython(CsvPython, f.fileName()).array());
}

TEST_F(Export, TheSpreadsheetDialectOpensAsColumnsWithDecimalCommas) {
  const ::Sortie s = Lance({"export", Fichier(), "--excel"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(
      s.out.startsWith("\xEF\xBB\xBF"
                       "Fiche;CodeFib;"));
  QFile f(Sortie("fib-excel.csv"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(s.out);
  f.close();
  const QJsonArray lignes = LuParPython(CsvPython, f.fileName()).array();
  Compare(lignes);
  // A real with decimals is written with a comma.
  const int hba1c = 1 + static_cast<int>(std::find_if(ChampsFib().begin(), ChampsFib().end(),
                                                      [](const Champ& c) {
                                                        return std::strcmp(c.nom, "HbA1c") == 0;
                                                      }) -
                                         ChampsFib().begin());
  bool virgule = false;
  for (int n = 1; n <= 300; ++n) virgule |= lignes[n].toArray()[hba1c].toString().contains(',');
  EXPECT_TRUE(virgule);
}

TEST_F(Export, EveryFieldComesBackFromTheTypedSpreadsheet) {
  const ::Sortie s = Lance({"export", Fichier(), "--xlsx", Sortie("fib.xlsx")});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.out.isEmpty());
  const QJsonObject lu = LuParPython(XlsxPython, Sortie("fib.xlsx")).object();
  EXPECT_EQ(lu["gel"].toString(), "A2");
  const QJsonArray lignes = lu["lignes"].toArray();
  Compare(lignes, false);
  // Codes and numbers are numbers, not texts.
  EXPECT_TRUE(lignes[1].toArray()[0].isDouble());
  EXPECT_TRUE(lignes[1].toArray()[1].isDouble());
}

TEST(ExportArguments, BadArgumentsOrFilesExitWithStatusTwoAndOneFrenchLine) {
  QTemporaryDir dir;
  const QString court = dir.filePath("COURT.DAT");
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
  const QString cibles[] = {dir.filePath("absent/fib.xlsx"), dir.filePath("dossier")};
  for (const QString& cible : cibles) {
    const ::Sortie s = Lance({"export", fib, "--xlsx", cible});
    EXPECT_EQ(s.code, 2) << cible.toStdString();
    EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
    EXPECT_TRUE(s.err.startsWith("fibtool : ")) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains("impossible de créer le classeur")) << s.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("absent")));
  EXPECT_TRUE(QFileInfo(dir.filePath("dossier")).isDir());
}
