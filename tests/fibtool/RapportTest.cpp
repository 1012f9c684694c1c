/*
 * Runs `fibtool rapport` on twelve generated centre files and checks its CSV table, its PDFs and
 * the libraries it loads. The expected table is made in the test: the counts come from `fibtool
 * synthese` on one file at a time and from the records kept in memory, and the rates, exact
 * intervals, ranks and funnel positions are then recomputed from them with plain binomial sums.
 * SetUp writes the files and fills three lists sharing the index k, which the helpers read. The
 * library test stands apart and needs no data.
 */
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "Banc.h"
#include "Outil.h"

namespace {

constexpr int NbCentres = 12;

// Centre k's records: each objective reached at a rate of its own, so that the
// centres spread in the funnel; every third record incomplete, a few cancelled.
std::vector<FibRec> Fiches(uint16_t centre, int k, int n, bool type2Seul) {
  // Seeded from k alone, so a centre gets the same records on each run. The draws are taken in
  // sequence: adding, removing or moving one changes the values after it.
  std::mt19937 g(100 + k);
  auto oui = [&](double p) { return std::uniform_real_distribution<>(0, 1)(g) < p; };
  // Runs from 0 to 11/12, so the smoking rate, 0.1 + t / 2, goes from 0.10 at centre 0 to about
  // 0.56 at the last.
  const double t = k / static_cast<double>(NbCentres);
  std::vector<FibRec> v;
  for (uint16_t i = 1; i <= n; ++i) {
    FibRec r = AvecExamens(FicheSansRemarque(i, static_cast<uint8_t>(oui(0.3 + t / 2) ? 0 : 1)));
    r.NumCentre = centre;
    r.TypeDiab = type2Seul || oui(0.6) ? 2 : 1;
    r.Tabac = oui(0.1 + t / 2) ? 1 : 2;
    r.TASyst = static_cast<int16_t>(oui(0.3 + t / 3) ? 130 : 150);
    // The drawn values lie between 2.2 and 4.1. The same number falls in another class when the
    // header says g/l, as it does for odd k.
    r.Cholesterol = oui(0.5) ? 2.2f + static_cast<float>(g() % 20) / 10 : 5.0f;
    r.Triglycerides = static_cast<float>(5 + g() % 30) / 10.0f;
    r.HbA1c = static_cast<float>(55 + g() % 50) / 10.0f;
    r.Taille = 170;
    // With a height of 170, 60 gives a BMI of 20.8 and 90 one of 31.1, on either side of 25.
    r.Poids = static_cast<int16_t>(oui(0.2 + t / 2) ? 60 : 90);
    r.Microalb = oui(0.2 + t / 2) ? -1.0f : 15.0f;
    r.ExamYeux = oui(0.9 - t / 2) ? 1 : 2;
    r.ExamPieds = oui(0.5) ? 1 : 2;
    // Overrides the state drawn above: records 17, 34 and so on are not counted as complete by
    // Comptes.
    if (i % 17 == 0) r.EtatFib = 255;
    v.push_back(r);
  }
  return v;
}

// P(X >= c), X ~ Binomial(n, p), written out term by term.
long double AuMoins(long c, long n, long double p) {
  // Tested before p, so that a count of 0 gives 1 even when p is 0. The two tests on p keep log(0)
  // out of the sum.
  if (c <= 0) return 1;
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  long double s = 0;
  // Each term is the exponential of a sum of logarithms, lgamma(n + 1) being log n!, so no huge
  // factorial is formed. For c = 1, n = 2, p = 0.5 the terms are 0.5 and 0.25.
  for (long k = c; k <= n; ++k)
    s += std::exp(std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                  k * std::log(p) + (n - k) * std::log1p(-p));
  return s;
}
// The complement starts at c + 1 because AuMoins counts c itself.
long double AuPlus(long c, long n, long double p) { return 1 - AuMoins(c + 1, n, p); }

// The p where a tail that grows with p reaches 2.5 %.
template <class F>
long double Borne(F f) {
  long double bas = 0, haut = 1;
  // Bisection: f must grow with p, and bas stays on the side where f is under 2.5 %. With f(p) = p
  // it closes on 0.025.
  for (int i = 0; i < 80; ++i) {
    const long double m = (bas + haut) / 2;
    (f(m) < 0.025L ? bas : haut) = m;
  }
  return bas;
}

QString Decimale(long double pourcent) {
  return QString::number(static_cast<double>(std::round(pourcent * 10) / 10), 'f', 1)
      .replace(u'.', u',');
}
// c / n in percent with one decimal, a half up, in whole numbers.
QString Exact(long c, long n) {
  // Works in tenths of a percent: 1 of 16 gives q = 62 and r = 8, the half rounds up to 63,
  // printed "6,3". n must not be 0, hence the separate branch in Attendu.
  const long q = 1000 * c / n, r = 1000 * c % n;
  const long dixiemes = q + (2 * r >= n);
  return QStringLiteral("%1,%2").arg(dixiemes / 10).arg(dixiemes % 10);
}

struct Compte {
  long c = 0, n = 0;
};

class Rapport : public BancFichier {
 protected:
  void SetUp() override {
    for (int k = 0; k < NbCentres; ++k) {
      // The numbers are Centre42, then 101 to 111.
      const auto centre = static_cast<uint16_t>(k == 0 ? Centre42 : 100 + k);
      const int n = 40 + 37 * k;
      FibRec entete = EnteteCentre(centre, static_cast<uint16_t>(n));
      // The header keeps unit codes in the fields that hold values in a record. Mixing units
      // between centres makes the pooled rates right only if each file is classed in its own
      // units.
      if (k % 2) entete.Cholesterol = entete.Triglycerides = 4.0f;  // g/l
      const auto v = Fiches(centre, k, n, k == NbCentres - 1);
      const auto nom = "FIB" + std::to_string(centre) + ".DAT";
      EcritFichier(Dir() / nom, entete, v);
      fichiers << QString::fromStdString((Dir() / nom).string());
      numeros.push_back(centre);
      fiches.push_back(v);
    }
  }

  // The ten rows' counts of each centre, read on its own `fibtool synthese` list
  // (the complete records from the records themselves).
  std::vector<std::array<Compte, 10>> Comptes(const char* type) {
    // In "          1        33.3%      Chol. <6.5" it captures 1 and "Chol. <6.5".
    static const QRegularExpression resultat(
        QStringLiteral("^ {6} *(\\d+) {6} *[\\d.]+% {6}(.*)$"));
    // Same order as titres in Attendu. The tenth row, the complete records, has no label here.
    const char* const libelles[] = {"Tabac",
                                    "TA <140/90",
                                    "Chol. <6.5",
                                    "Trigly <1.8",
                                    "Hb 6.5 à <8",
                                    "BMI <25",
                                    "Pas de Microalbuminurie",
                                    "Examen des yeux",
                                    "Examen des pieds"};
    std::vector<std::array<Compte, 10>> tous;
    for (int k = 0; k < NbCentres; ++k) {
      const Sortie s = Lance({"synthese", "--annee", "2026", "--type", type, fichiers[k]});
      EXPECT_EQ(s.code, 0) << s.err.toStdString();
      const QStringList lignes = QString::fromUtf8(s.out).split(u'\n');
      std::array<Compte, 10> c{};
      // The leading space makes field 0 empty, so N is field 3. When no record is of the type the
      // tool prints nothing, the field is empty and n becomes 0.
      const long n = lignes[0].section(u' ', 3, 3).toLong();  // " SYNTHESE des N FIB ..."
      for (int i = 0; i < 9; ++i) {
        c[i].n = n;
        for (const QString& l : lignes)
          if (const auto m = resultat.match(l); m.hasMatch() && m.captured(2) == libelles[i]) {
            c[i].c = m.captured(1).toLong();
            break;
          }
      }
      // The list counts the records without microalbuminuria under this label, the report's row
      // the others, hence the complement.
      c[6].c = n - c[6].c;
      c[9].n = n;
      for (const FibRec& r : fiches[k])
        c[9].c += r.EtatFib == 0 && (type[0] == '0' || r.TypeDiab == type[0] - '0');
      tous.push_back(c);
    }
    return tous;
  }

  // The report's table of centre k, computed here from the counts.
  QStringList Attendu(const std::vector<std::array<Compte, 10>>& tous, int k) {
    const char* const titres[] = {
        "FUMEUR",           "Tension < 140/90", "CHOLESTEROL < 6.5",        "TRIGLYCERIDES < 1.8",
        "HbA1C < 8",        "BMI < 25",         "MICROALBUMIN. surveillée", "YEUX surveillés",
        "PIEDS surveillés", "Fiches complètes"};
    QStringList l{"objectif;c;n;taux;ic95_bas;ic95_haut;taux_ensemble;ideal;rang;centres;position"};
    for (int i = 0; i < 10; ++i) {
      // Smoking is the one row whose ideal is 0 %. This turns the ranking round but not the
      // position, which speaks of the rate itself.
      const bool zero = i == 0;
      Compte ensemble;
      int centres = 0;
      for (const auto& t : tous) {
        ensemble.c += t[i].c;
        ensemble.n += t[i].n;
        centres += t[i].n > 0;
      }
      const Compte m = tous[k][i];
      QStringList c{titres[i], QString::number(m.c), QString::number(m.n)};
      // Must come before the divisions by m.n. The row keeps its eleven fields: the centre's rate,
      // interval and rank are blank, the pooled rate and the number of centres remain.
      if (m.n == 0) {
        c << ""
          << ""
          << "" << Exact(ensemble.c, ensemble.n) << (zero ? "0,0" : "100,0") << ""
          << QString::number(centres) << "non évaluable";
        l << c.join(u';');
        continue;
      }
      const long double p0 = static_cast<long double>(ensemble.c) / ensemble.n;
      const long double bas =
          m.c == 0 ? 0 : Borne([&](long double p) { return AuMoins(m.c, m.n, p); });
      // The upper bound is found on the misses, n - c of them, whose tail grows with 1 - p as
      // Borne requires. For 0 of 10 it is about 0.308.
      const long double haut =
          m.c == m.n ? 1 : 1 - Borne([&](long double p) { return AuMoins(m.n - m.c, m.n, p); });
      // One plus the number of strictly better centres, so equal rates share a rank. Cross
      // products avoid rounding in the comparison: 1 of 3 and 2 of 6 both give 6.
      int rang = 1;
      for (const auto& t : tous) {
        if (t[i].n == 0) continue;
        const long double autre = static_cast<long double>(t[i].c) * m.n,
                          moi = static_cast<long double>(m.c) * t[i].n;
        rang += zero ? autre < moi : autre > moi;
      }
      const long double dessus = AuMoins(m.c, m.n, p0), dessous = AuPlus(m.c, m.n, p0);
      // The narrow tail is tested first, since a value under 0.001 is also under 0.025. Two tails
      // of 0.1 % leave 99.8 %, two of 2.5 % leave 95 %.
      const char* position = dessus < 0.001L    ? "au-dessus 99,8 %"
                             : dessus < 0.025L  ? "au-dessus 95 %"
                             : dessous < 0.001L ? "au-dessous 99,8 %"
                             : dessous < 0.025L ? "au-dessous 95 %"
                                                : "dans les limites";
      c << Exact(m.c, m.n) << Decimale(100 * bas) << Decimale(100 * haut)
        << Exact(ensemble.c, ensemble.n) << (zero ? "0,0" : "100,0") << QString::number(rang)
        << QString::number(centres) << position;
      l << c.join(u';');
    }
    return l;
  }

  QStringList Table(int k, const char* type) {
    const Sortie s = Lance(QStringList{"rapport", "--csv", "--annee", "2026", "--type", type,
                                       "--centre", QString::number(numeros[k]), "--pool"} +
                           fichiers);
    EXPECT_EQ(s.code, 0) << s.err.toStdString();
    EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
    // The CRLF after the last row leaves an empty piece, removed below so that the list compares
    // with Attendu's.
    QStringList l = QString::fromUtf8(s.out).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.back(), "");
    l.pop_back();
    return l;
  }

  // Parallel lists: index k is the same centre in the three, so they must be filled together.
  QStringList fichiers;
  std::vector<uint16_t> numeros;
  std::vector<std::vector<FibRec>> fiches;
};

}  // namespace

TEST_F(Rapport, TheTableOfEveryCentreIsTheOneComputedFromTheSynthesesCounts) {
  const auto tous = Comptes("0");
  QStringList positions;
  for (int k = 0; k < NbCentres; ++k) {
    SCOPED_TRACE(numeros[k]);
    const QStringList table = Table(k, "0");
    EXPECT_EQ(table, Attendu(tous, k));
    // mid(1) skips the column titles; field 10, counted from 0, is the position.
    for (const QString& l : table.mid(1)) positions << l.section(u';', 10);
  }
  // The centres spread: some lie outside the limits on both sides.
  EXPECT_TRUE(positions.contains("au-dessus 99,8 %"));
  EXPECT_TRUE(positions.contains("au-dessous 99,8 %"));
  EXPECT_TRUE(positions.contains("dans les limites"));
}

TEST_F(Rapport, ACentreWithNoRecordOfTheTypeIsNotEvaluable) {
  // The last centre holds type 2 only.
  const auto tous = Comptes("1");
  for (int k : {0, NbCentres - 1}) {
    SCOPED_TRACE(numeros[k]);
    const QStringList table = Table(k, "1");
    EXPECT_EQ(table, Attendu(tous, k));
    // Field 9 is the number of centres: 11 in both tables, the last centre being left out even of
    // its own.
    EXPECT_EQ(table[1].section(u';', 9, 9), QString::number(NbCentres - 1));
  }
  EXPECT_TRUE(Table(NbCentres - 1, "1")[1].endsWith(";non évaluable"));
}

// The PDFs: one per centre with --tous, a first page and one per row; the centre
// named in each, with no display whatever platform the session names.
TEST_F(Rapport, EachCentreGetsItsPdfOfElevenPages) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  // The xcb platform aborts a program that finds no display, so a normal exit shows that the tool
  // does not depend on the one named here.
  env.insert("QT_QPA_PLATFORM", "xcb");  // a session's platform, with no display
  QProcess p;
  p.setProcessEnvironment(env);
  const QString dossier = QString::fromStdString((Dir() / "rapports").string());
  p.start(QStringLiteral(FIBTOOL),
          QStringList{"rapport", "--annee", "2026", "--tous", dossier, "--pool"} + fichiers);
  ASSERT_TRUE(p.waitForFinished(120000));
  // The streamed message is evaluated only if the check fails; on success the error output is
  // still unread for the next check.
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_TRUE(p.readAllStandardError().isEmpty());
  for (uint16_t n : numeros) {
    const QString pdf = dossier + QStringLiteral("/rapport-%1.pdf").arg(n);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    // One first page and ten rows. simplified() reduces pdfinfo's padding to the single space
    // looked for.
    EXPECT_TRUE(info.readAllStandardOutput().simplified().contains("Pages: 11")) << n;
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
    texte.waitForFinished();
    const QString t = QString::fromUtf8(texte.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("Rapport du centre %1").arg(n))) << n;
    EXPECT_TRUE(t.contains(QStringLiteral("Ensemble : 12 centres"))) << t.toStdString();
  }
  // One centre alone, under the name given.
  const QString seul = QString::fromStdString((Dir() / "seul.pdf").string());
  const Sortie s = Lance(QStringList{"rapport", "--centre", "42", "-o", seul, "--pool"} + fichiers);
  EXPECT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(QFile::exists(seul));
  // 7 is not among the pool's numbers, so there is no centre to report on.
  const Sortie absent =
      Lance(QStringList{"rapport", "--centre", "7", "--csv", "--pool"} + fichiers);
  EXPECT_EQ(absent.code, 2);
  EXPECT_EQ(absent.err.count('\n'), 1);
}

// Qt Gui is loaded by the report's drawing alone: neither the tool nor the module of
// its commands links it.
TEST(RapportModule, TheToolAndItsCommandsStartWithoutQtGui) {
  // ldd lists what is loaded at start, indirect dependencies included, but not a library opened
  // later at run time.
  auto liens = [](const QString& fichier) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {fichier});
    ldd.waitForFinished();
    return ldd.readAllStandardOutput();
  };
  const QByteArray outil = liens(QStringLiteral(FIBTOOL));
  EXPECT_FALSE(outil.contains("libQt6"));
  const QByteArray module =
      liens(QFileInfo(QStringLiteral(FIBTOOL)).dir().filePath("libfibcommandes.so"));
  // Also shows that ldd gave a listing, without which the absence of Qt Gui would prove nothing.
  EXPECT_TRUE(module.contains("libQt6Core"));
  EXPECT_FALSE(module.contains("libQt6Gui"));
}
