/*
 * Checks the synthesis of several centres pooled together by running the tool on generated files
 * and comparing its output with what it prints for each centre alone. The fixture writes two
 * centres whose headers give different units, filled with seeded pseudo-random records so that a
 * run can be repeated. Text output is cut into lines and reduced to counts and labels, while table
 * output is split into cells; the tests then match both by position. The refusal tests expect
 * status 2, an empty standard output and, where they look at it, a single error line.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <array>
#include <map>
#include <random>

#include "Banc.h"
#include "Outil.h"

namespace {

// The final newline leaves an empty last piece, dropped here so that the size is the number of
// lines. An empty output gives an empty list.
QStringList LignesDe(const QByteArray& sortie) {
  QStringList l = QString::fromUtf8(sortie).split(u'\n');
  if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
  return l;
}

// The counts of the result lines of a list, in order, with their labels.
std::vector<std::pair<int, QString>> Resultats(const QStringList& lignes) {
  // In "          1        50.0%      Chol. <6.5" the groups are "1" and "Chol. <6.5". Titles and
  // other lines without this count, percentage and label layout do not match and are skipped.
  // Spaces beyond the six before a label stay in the label.
  static const QRegularExpression resultat(QStringLiteral("^ {6} *(\\d+) {6} *[\\d.]+% {6}(.*)$"));
  std::vector<std::pair<int, QString>> r;
  for (const QString& l : lignes)
    if (const auto m = resultat.match(l); m.hasMatch())
      r.emplace_back(m.captured(1).toInt(), m.captured(2));
  return r;
}

// Records whose laboratory values and ages fall on both sides of the class bounds.
std::vector<FibRec> Fiches(uint16_t centre, int n, unsigned graine) {
  // The standard fixes the sequence of mt19937, and taking remainders avoids the library's
  // distributions, whose results may differ between implementations. One seed thus gives the same
  // records everywhere, but adding or moving a draw changes the values that follow it.
  std::mt19937 g(graine);
  std::vector<FibRec> v;
  for (uint16_t i = 1; i <= n; ++i) {
    FibRec r = FicheSansRemarque(i, static_cast<uint8_t>(g() % 3));
    r.NumCentre = centre;
    r.TypeDiab = static_cast<uint8_t>(1 + g() % 2);
    // Birth years run from 1930 to 1999, hence ages of about 27 to 96 in 2026. HbA1c below runs
    // from 5.0 to 13.9.
    r.AnNais = static_cast<int16_t>(1930 + g() % 70);
    r.HbA1c = static_cast<float>(50 + g() % 90) / 10.0f;
    r.Cholesterol = static_cast<float>(20 + g() % 70) / 10.0f;   // 2.0 .. 8.9
    r.Triglycerides = static_cast<float>(5 + g() % 30) / 10.0f;  // 0.5 .. 3.4
    if (i % 7 == 0) r.EtatFib = 255;
    v.push_back(r);
  }
  return v;
}

// Holds the two centres most tests share: a is centre 42 with both values in mmol/l, b is centre
// 43 with both in g/l. The sizes and seeds differ, so figures taken from the wrong centre show up.
class Pool : public BancFichier {
 protected:
  void SetUp() override {
    // The header is itself a FibRec, and its Cholesterol and Triglycerides hold unit codes instead
    // of measured values.
    FibRec gl = EnteteCentre(43, 40);
    gl.Cholesterol = 4.0f;  // g/l
    gl.Triglycerides = 4.0f;
    EcritFichier(Dir() / "FIB42.DAT", EnteteCentre(Centre42, 30), Fiches(Centre42, 30, 1));
    EcritFichier(Dir() / "FIB43.DAT", gl, Fiches(43, 40, 2));
    a = Chemin("FIB42.DAT");
    b = Chemin("FIB43.DAT");
  }
  QString Chemin(const char* nom) const { return QString::fromStdString((Dir() / nom).string()); }
  // The year is fixed so that ages do not move with the date of the run; a pooled run compared
  // with this list must pass the same --annee.
  QStringList Seule(const QString& f, const char* type) {
    return LignesDe(Lance({"synthese", "--annee", "2026", "--type", type, f}).out);
  }
  QString a, b;
};

}  // namespace

TEST_F(Pool, ThePooledCountersAreTheSumOfEachCentresOwnSynthesis) {
  for (const char* type : {"0", "1", "2"}) {
    SCOPED_TRACE(type);
    const Sortie s = Lance({"synthese", "--pool", "--annee", "2026", "--type", type, a, b});
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    const QStringList pool = LignesDe(s.out);
    ASSERT_EQ(pool.size(), 264);
    const auto ra = Resultats(Seule(a, type)), rb = Resultats(Seule(b, type)), rp = Resultats(pool);
    // Equal sizes come first, since the loop indexes the three lists together and takes line i to
    // be the same class in each.
    ASSERT_EQ(rp.size(), ra.size());
    ASSERT_EQ(rp.size(), rb.size());
    int n = 0;
    for (std::size_t i = 0; i < rp.size(); ++i) {
      EXPECT_EQ(rp[i].first, ra[i].first + rb[i].first) << rp[i].second.toStdString();
      EXPECT_EQ(rp[i].second, ra[i].second);
    }
    // N is read from each centre's title instead of being taken as 30 + 40, so the test needs no
    // count of the records a selection keeps. The title starts with a space, which makes field 0
    // empty, "SYNTHESE" field 1, "des" field 2 and N field 3.
    for (const QString& l : Seule(a, type).mid(0, 1) + Seule(b, type).mid(0, 1))
      n += l.section(u' ', 3, 3).toInt();  // " SYNTHESE des N FIB du Centre c"
    EXPECT_EQ(pool[0], QStringLiteral(" SYNTHESE des %1 FIB de 2 centres").arg(n));
  }
}

TEST_F(Pool, EachRecordIsClassedInTheUnitsOfItsOwnFile) {
  // 2.6 g/l is 6.7 mmol/l: in the second centre's units it is above 6.5.
  FibRec r = FicheSansRemarque(1, 0);
  // The same 2.6 goes into both files, so the header alone can send the two records to different
  // classes.
  r.Cholesterol = 2.6f;
  FibRec gl = EnteteCentre(43, 1);
  gl.Cholesterol = 4.0f;
  EcritFichier(Dir() / "MMOL.DAT", EnteteCentre(Centre42, 1), {r});
  EcritFichier(Dir() / "GL.DAT", gl, {r});
  const QStringList pool =
      LignesDe(Lance({"synthese", "--pool", Chemin("MMOL.DAT"), Chemin("GL.DAT")}).out);
  ASSERT_EQ(pool.size(), 264);
  // One record of two in each class gives 50.0%. Reading both files in the first one's units would
  // put 2 on this line and 0 on the next.
  EXPECT_EQ(pool[20], "          1        50.0%      Chol. <6.5");
  EXPECT_EQ(pool[21], "          1        50.0%      Chol. 6.5 à 7.5");
}

// The table's rows split at the dialect's separator (no cell here holds one).
QList<QStringList> Table(const QByteArray& sortie, QChar separateur) {
  // Each row ends with CR LF, so a complete table leaves one empty piece at the end, which is
  // checked and then dropped. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  QStringList lignes = QString::fromUtf8(sortie).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lignes.back(), "");
  lignes.pop_back();
  QList<QStringList> t;
  for (const QString& l : lignes) t << l.split(separateur);
  return t;
}

TEST_F(Pool, TheTableGivesEachCentreItsOwnFiguresBesideThePool) {
  const Sortie s = Lance({"synthese", "--pool", "--csv", "--annee", "2026", a, b});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  const QList<QStringList> t = Table(s.out, u',');
  // Each centre's column says the units its values are classed in.
  EXPECT_EQ(t[0].join(u','),
            "Bloc,Classe,Ensemble,Ensemble %,42 (chol. en mmol/l et trigly. en mmol/l),42 %,"
            "43 (chol. en g/l et trigly. en g/l),43 %");
  // The table was asked for without --type, and its figures must equal those of type 0.
  const QStringList listeA = Seule(a, "0"), listeB = Seule(b, "0");
  const auto ra = Resultats(listeA), rb = Resultats(listeB);
  // The result lines, without the rows of the records left unclassed.
  QList<QStringList> resultats;
  // Skips the title row and the row of N. The unclassed rows go too, because the text list has no
  // line to pair with them.
  for (const QStringList& c : t.mid(2))
    if (c[1] != "Non classées") resultats << c;
  ASSERT_EQ(resultats.size(), static_cast<qsizetype>(ra.size()));
  // Each centre's count and percentage read on its own list line.
  static const QRegularExpression pourcent(QStringLiteral("([\\d.]+)%"));
  // Position in the text list, moving forward only, so a label that comes back in a later block is
  // paired with its own line. The line must also parse as a result, since another line could end
  // with the same text. Both centres' lists share one layout, so the index found in listeA serves
  // for listeB.
  int l = 0;
  for (std::size_t i = 0; i < ra.size(); ++i) {
    const QStringList& c = resultats[static_cast<qsizetype>(i)];
    ASSERT_EQ(c.size(), 8) << c.join(u',').toStdString();
    // The list may indent a label with extra spaces that the table's cell does not have.
    EXPECT_EQ(c[1], ra[i].second.trimmed());
    EXPECT_EQ(c[2].toInt(), ra[i].first + rb[i].first);
    EXPECT_EQ(c[4].toInt(), ra[i].first);
    EXPECT_EQ(c[6].toInt(), rb[i].first);
    while (!listeA[l].endsWith(ra[i].second) || Resultats({listeA[l]}).empty()) ++l;
    EXPECT_EQ(c[5], pourcent.match(listeA[l]).captured(1));
    EXPECT_EQ(c[7], pourcent.match(listeB[l]).captured(1));
    ++l;
  }
  EXPECT_EQ(resultats[0][0], "HbA1C");
}

// N of each centre and of the pool, and after each block of exclusive classes the
// included records it put in none of them: N minus its classes' counts.
TEST_F(Pool, TheTableCountsTheRecordsIncludedAndThoseEachBlockCouldNotClass) {
  // Records with no HbA1c, no tension and no age fall in no class of those blocks.
  std::vector<FibRec> v = Fiches(44, 20, 3);
  // -1 is the empty value of these fields. Records 1 to 6 are blanked, and the first one given
  // EtatFib 255 is record 7, so none of the six has that state.
  for (int i = 0; i < 6; ++i) v[i].HbA1c = -1.0f, v[i].TASyst = -1, v[i].AnNais = -1;
  EcritFichier(Dir() / "FIB44.DAT", EnteteCentre(44, 20), v);
  const QString c = Chemin("FIB44.DAT");
  const Sortie s = Lance({"synthese", "--pool", "--csv", "--annee", "2026", a, c});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  const QList<QStringList> t = Table(s.out, u',');
  auto n = [](const QStringList& liste) { return liste[0].section(u' ', 3, 3).toInt(); };
  const QStringList listeA = Seule(a, "0"), listeC = Seule(c, "0");
  EXPECT_EQ(t[1], (QStringList{"Fiches retenues", "N", QString::number(n(listeA) + n(listeC)),
                               "100.0", QString::number(n(listeA)), "100.0",
                               QString::number(n(listeC)), "100.0"}));
  // The blocks' sums from each centre's own list.
  std::map<QString, std::array<int, 2>> sommes;
  const auto ra = Resultats(listeA), rc = Resultats(listeC);
  int nonClasses = 0;
  QString bloc;
  // Index in the text lists, advanced on class rows and not on unclassed ones, which keeps ra[k]
  // and rc[k] on the class of the current row.
  std::size_t k = 0;
  for (const QStringList& ligne : t.mid(2)) {
    if (ligne[1] != "Non classées") {
      bloc = ligne[0];
      sommes[bloc][0] += ra[k].first;
      sommes[bloc][1] += rc[k].first;
      ++k;
      continue;
    }
    ++nonClasses;
    EXPECT_EQ(ligne[0], bloc);
    // The unclassed row closes its block, so the sums are complete here. With N at 20 and classes
    // adding up to 14, for example, the row must say 6.
    EXPECT_EQ(ligne[4].toInt(), n(listeA) - sommes[bloc][0]) << bloc.toStdString();
    EXPECT_EQ(ligne[6].toInt(), n(listeC) - sommes[bloc][1]) << bloc.toStdString();
    EXPECT_EQ(ligne[2].toInt(), ligne[4].toInt() + ligne[6].toInt());
    if (bloc == "HbA1C" || bloc == "Tension Artérielle" || bloc == "Age du patient") {
      // The six blanked records are a lower bound.
      EXPECT_GE(ligne[6].toInt(), 6) << bloc.toStdString();
    }
  }
  EXPECT_EQ(nonClasses, 16);  // the blocks of exclusive classes
  // Each result line of the text list has been used by one row of the table.
  EXPECT_EQ(k, ra.size());
}

TEST_F(Pool, TheTableInTheSpreadsheetDialectHasSemicolonsDecimalCommasAndAMark) {
  const Sortie csv = Lance({"synthese", "--pool", "--csv", "--annee", "2026", a, b});
  const Sortie excel = Lance({"synthese", "--pool", "--csv", "--excel", "--annee", "2026", a, b});
  ASSERT_EQ(excel.code, 0) << excel.err.toStdString();
  ASSERT_TRUE(excel.out.startsWith("\xEF\xBB\xBF"));
  // The mark is three bytes long and would otherwise stick to the first title cell.
  const QList<QStringList> t = Table(csv.out, u','), x = Table(excel.out.mid(3), u';');
  ASSERT_EQ(t.size(), x.size());
  EXPECT_EQ(x[0], t[0]);
  for (qsizetype i = 1; i < t.size(); ++i) {
    QStringList attendu = t[i];
    // The first two columns are text, where the point of a label such as "Chol. <6.5" must stay;
    // the decimal comma applies from the third on.
    for (qsizetype k = 2; k < attendu.size(); ++k) attendu[k].replace(u'.', u',');
    EXPECT_EQ(x[i], attendu);
  }
}

// A unit code without a name classes in the reference unit and says so.
TEST_F(Pool, EachColumnTitleNamesTheUnitsOfItsOwnHeader) {
  FibRec mixte = EnteteCentre(44, 5), sansNom = EnteteCentre(45, 5);
  mixte.Cholesterol = 4.0f;  // g/l, triglycerides in mmol/l
  // 9 is the code without a name, so this centre's cholesterol is titled in mmol/l while its
  // triglycerides keep their own g/l.
  sansNom.Cholesterol = 9.0f;
  sansNom.Triglycerides = 4.0f;
  EcritFichier(Dir() / "FIB44.DAT", mixte, Fiches(44, 5, 5));
  EcritFichier(Dir() / "FIB45.DAT", sansNom, Fiches(45, 5, 6));
  for (const auto& [dialecte, separateur] :
       {std::pair{QStringList{"--csv"}, u','}, std::pair{QStringList{"--csv", "--excel"}, u';'}}) {
    const Sortie s = Lance(QStringList{"synthese", "--pool", "--annee", "2026"}
                           << dialecte << Chemin("FIB44.DAT") << Chemin("FIB45.DAT") << a);
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    const QByteArray sortie = separateur == u';' ? s.out.mid(3) : s.out;
    // Skips the two text columns and the pool's two, leaving a count and a percentage column for
    // each centre in command-line order.
    EXPECT_EQ(Table(sortie, separateur)[0].mid(4),
              QStringList({"44 (chol. en g/l et trigly. en mmol/l)", "44 %",
                           "45 (chol. en mmol/l et trigly. en g/l)", "45 %",
                           "42 (chol. en mmol/l et trigly. en mmol/l)", "42 %"}));
  }
}

// Without --annee, ages and durations are those of today's local date.
TEST_F(Pool, WithoutAYearTheCurrentOneCounts) {
  const QString an = QString::number(QDate::currentDate().year());
  // A year thirty years back must change the output; otherwise the equality with the current year
  // would also hold for a tool that ignored the year.
  const QString avant = QString::number(QDate::currentDate().year() - 30);
  for (const QStringList& commande : {QStringList{"synthese"}, QStringList{"synthese", "--pool"},
                                      QStringList{"synthese", "--pool", "--csv"}}) {
    const QStringList fichiers = commande.size() == 1 ? QStringList{a} : QStringList{a, b};
    const Sortie s = Lance(QStringList(commande) << fichiers);
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, Lance(QStringList(commande) << "--annee" << an << fichiers).out);
    EXPECT_NE(s.out, Lance(QStringList(commande) << "--annee" << avant << fichiers).out);
  }
}

// Counting one centre twice would double its records in every line.
TEST_F(Pool, TwoFilesOfOneCentreAreRefusedNamingBoth) {
  const QString copie = Chemin("FIB42-copie.DAT");
  ASSERT_TRUE(QFile::copy(a, copie));
  // The same centre under two file names, then the very same path given twice.
  const std::pair<QString, QString> cas[] = {{a, copie}, {a, a}};
  for (const auto& [x, y] : cas)
    for (const QStringList& commande :
         {QStringList{"synthese", "--pool"}, QStringList{"synthese", "--pool", "--csv"},
          QStringList{"rapport", "--csv", "--centre", "42", "--pool"}}) {
      // b comes first and is valid, so the message has to name the two files that clash and not
      // simply the first two given.
      const Sortie s = Lance(QStringList(commande) << b << x << y);
      EXPECT_EQ(s.code, 2);
      EXPECT_TRUE(s.out.isEmpty());
      EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
      const QString err = QString::fromUtf8(s.err);
      EXPECT_TRUE(err.contains(x + " et " + y)) << s.err.toStdString();
      EXPECT_TRUE(err.contains("même centre 42")) << s.err.toStdString();
    }
}

TEST_F(Pool, AFileOfCentreZeroIsRefused) {
  EcritFichier(Dir() / "FIB.DAT", EnteteCentre(0, 3), Fiches(0, 3, 4));
  for (const QStringList& commande :
       {QStringList{"synthese", "--pool"},
        QStringList{"rapport", "--csv", "--centre", "42", "--pool"}}) {
    // The first file is valid, so the refusal comes from the second.
    const Sortie s = Lance(QStringList(commande) << a << Chemin("FIB.DAT"));
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_EQ(s.err.count('\n'), 1) << s.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(s.err).contains("centre 0")) << s.err.toStdString();
  }
}

TEST_F(Pool, ABadFileStopsTheWholePoolWithOneFrenchLine) {
  // One good file beside the missing one must not give a partial result. The last two runs below
  // cover a pool without files and a type outside 0, 1 and 2.
  const Sortie s = Lance({"synthese", "--pool", a, Chemin("ABSENT.DAT")});
  EXPECT_EQ(s.code, 2);
  EXPECT_TRUE(s.out.isEmpty());
  EXPECT_EQ(s.err.count('\n'), 1);
  EXPECT_EQ(Lance({"synthese", "--pool"}).code, 2);
  EXPECT_EQ(Lance({"synthese", "--pool", "--type", "3", a}).code, 2);
}

// The look at the headers before the pool fails on a file as the reading of it would.
TEST_F(Pool, ABadFileIsSaidAsItsOwnSynthesisSaysIt) {
  // The header announces 5 records but 3 follow.
  EcritFichier(Dir() / "COURT.DAT", EnteteCentre(44, 5), Fiches(44, 3, 7));
  QFile bref(Chemin("BREF.DAT"));
  ASSERT_TRUE(bref.open(QIODevice::WriteOnly));
  bref.write(QByteArray(100, 'x'));
  // Closing flushes the bytes to disk before the tool reads them.
  bref.close();
  // "." makes the path that of the folder itself, which exists but is not a file of records.
  for (const char* nom : {"ABSENT.DAT", "COURT.DAT", "BREF.DAT", "."}) {
    const QString f = Chemin(nom);
    const Sortie seule = Lance({"synthese", "--annee", "2026", f});
    ASSERT_EQ(seule.code, 2) << nom;
    for (const QStringList& options : {QStringList{}, QStringList{"--csv"}}) {
      // The bad file stands between two good ones, and the same path is passed in both runs
      // because the error texts are compared byte for byte.
      const Sortie s = Lance(QStringList{"synthese", "--pool"} << options << a << f << b);
      EXPECT_EQ(s.code, 2) << nom;
      EXPECT_TRUE(s.out.isEmpty()) << nom;
      EXPECT_EQ(s.err, seule.err) << nom;
    }
  }
}

// More files than the threads that read them: the columns keep the order of the
// command line, and each row of the pool is the sum of the centres' rows.
TEST_F(Pool, ManyFilesKeepTheirOrderAndThePoolIsTheirSum) {
  QStringList commande = {"synthese", "--pool", "--csv", "--annee", "2026"};
  std::vector<uint16_t> numeros;
  for (int k = 0; k < 24; ++k) {
    // Gives 100, 299, 102, 297 and so on. Even k stays within 100 to 122 and odd k within 277 to
    // 299, so no number comes twice, which the pool would refuse.
    const auto c = static_cast<uint16_t>(k % 2 ? 300 - k : 100 + k);  // neither order sorted
    numeros.push_back(c);
    const std::string nom = "FIB" + std::to_string(c) + ".DAT";
    EcritFichier(Dir() / nom, EnteteCentre(c, 25), Fiches(c, 25, 10 + k));
    commande << Chemin(nom.c_str());
  }
  const Sortie s = Lance(commande);
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  const QList<QStringList> t = Table(s.out, u',');
  // Four leading columns and two for each of the 24 centres make 52.
  ASSERT_EQ(t[0].size(), 4 + 2 * 24);
  // Centre k has its count in column 4 + 2k: for k = 1, column 6 must start with "299 (". The
  // bracket keeps a longer number from passing as a match.
  for (int k = 0; k < 24; ++k)
    EXPECT_TRUE(t[0][4 + 2 * k].startsWith(QString::number(numeros[k]) + " (")) << k;
  // Starts at the row of N, and takes in the unclassed rows as well, since those add up across
  // centres too.
  for (const QStringList& r : t.mid(1)) {
    ASSERT_EQ(r.size(), 4 + 2 * 24);
    int somme = 0;
    for (int k = 0; k < 24; ++k) somme += r[4 + 2 * k].toInt();
    EXPECT_EQ(r[2].toInt(), somme) << r.join(u',').toStdString();
  }
  // The lines of the pool are those of its files' sum, whatever thread read which file.
  commande.removeAll("--csv");
  const Sortie lignes = Lance(commande);
  ASSERT_EQ(lignes.code, 0);
  // A second identical run must print the same bytes, so the order in which the files happen to be
  // read cannot show in the output.
  EXPECT_EQ(Lance(commande).out, lignes.out);
  const QStringList l = LignesDe(lignes.out);
  ASSERT_EQ(l.size(), 264);
  // N in the title of the text form must equal the pool's N in the table.
  EXPECT_EQ(l[0].section(u' ', 3, 3).toInt(), t[1][2].toInt());
}
