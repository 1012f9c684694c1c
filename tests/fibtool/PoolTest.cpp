#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>

#include "Banc.h"
#include "Outil.h"

namespace {

QStringList LignesDe(const QByteArray& sortie) {
  QStringList l = QString::fromUtf8(sortie).split(u'\n');
  if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
  return l;
}

// The counts of the result lines of a list, in order, with their labels.
std::vector<std::pair<int, QString>> Resultats(const QStringList& lignes) {
  static const QRegularExpression resultat(QStringLiteral("^ {6} *(\\d+) {6} *[\\d.]+% {6}(.*)$"));
  std::vector<std::pair<int, QString>> r;
  for (const QString& l : lignes)
    if (const auto m = resultat.match(l); m.hasMatch())
      r.emplace_back(m.captured(1).toInt(), m.captured(2));
  return r;
}

// Records whose laboratory values and ages fall on both sides of the class bounds.
std::vector<FibRec> Fiches(uint16_t centre, int n, unsigned graine) {
  std::mt19937 g(graine);
  std::vector<FibRec> v;
  for (uint16_t i = 1; i <= n; ++i) {
    FibRec r = FicheSansRemarque(i, static_cast<uint8_t>(g() % 3));
    r.NumCentre = centre;
    r.TypeDiab = static_cast<uint8_t>(1 + g() % 2);
    r.AnNais = static_cast<int16_t>(1930 + g() % 70);
    r.HbA1c = static_cast<float>(50 + g() % 90) / 10.0f;
    r.Cholesterol = static_cast<float>(20 + g() % 70) / 10.0f;   // 2.0 .. 8.9
    r.Triglycerides = static_cast<float>(5 + g() % 30) / 10.0f;  // 0.5 .. 3.4
    if (i % 7 == 0) r.EtatFib = 255;
    v.push_back(r);
  }
  return v;
}

class Pool : public BancFichier {
 protected:
  void SetUp() override {
    FibRec gl = EnteteCentre(43, 40);
    gl.Cholesterol = 4.0f;  // g/l
    gl.Triglycerides = 4.0f;
    EcritFichier(Dir() / "FIB42.DAT", EnteteCentre(Centre42, 30), Fiches(Centre42, 30, 1));
    EcritFichier(Dir() / "FIB43.DAT", gl, Fiches(43, 40, 2));
    a = Chemin("FIB42.DAT");
    b = Chemin("FIB43.DAT");
  }
  QString Chemin(const char* nom) const { return QString::fromStdString((Dir() / nom).string()); }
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
    ASSERT_EQ(rp.size(), ra.size());
    ASSERT_EQ(rp.size(), rb.size());
    int n = 0;
    for (std::size_t i = 0; i < rp.size(); ++i) {
      EXPECT_EQ(rp[i].first, ra[i].first + rb[i].first) << rp[i].second.toStdString();
      EXPECT_EQ(rp[i].second, ra[i].second);
    }
    for (const QString& l : Seule(a, type).mid(0, 1) + Seule(b, type).mid(0, 1))
      n += l.section(u' ', 3, 3).toInt();  // " SYNTHESE des N FIB du Centre c"
    EXPECT_EQ(pool[0], QStringLiteral(" SYNTHESE des %1 FIB de 2 centres").arg(n));
  }
}

TEST_F(Pool, EachRecordIsClassedInTheUnitsOfItsOwnFile) {
  // 2.6 g/l is 6.7 mmol/l: in the second centre's units it is above 6.5.
  FibRec r = FicheSansRemarque(1, 0);
  r.Cholesterol = 2.6f;
  FibRec gl = EnteteCentre(43, 1);
  gl.Cholesterol = 4.0f;
  EcritFichier(Dir() / "MMOL.DAT", EnteteCentre(Centre42, 1), {r});
  EcritFichier(Dir() / "GL.DAT", gl, {r});
  const QStringList pool =
      LignesDe(Lance({"synthese", "--pool", Chemin("MMOL.DAT"), Chemin("GL.DAT")}).out);
  ASSERT_EQ(pool.size(), 264);
  EXPECT_EQ(pool[20], "          1        50.0%      Chol. <6.5");
  EXPECT_EQ(pool[21], "          1        50.0%      Chol. 6.5 à 7.5");
}

TEST_F(Pool, TheTableGivesEachCentreItsOwnFiguresBesideThePool) {
  const Sortie s = Lance({"synthese", "--pool", "--csv", "--annee", "2026", a, b});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  QStringList lignes = QString::fromUtf8(s.out).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lignes.back(), "");
  lignes.pop_back();
  EXPECT_EQ(lignes[0], "Bloc,Classe,Ensemble,Ensemble %,42,42 %,43,43 %");
  const QStringList listeA = Seule(a, "0"), listeB = Seule(b, "0");
  const auto ra = Resultats(listeA), rb = Resultats(listeB);
  ASSERT_EQ(lignes.size() - 1, static_cast<qsizetype>(ra.size()));
  // Each centre's count and percentage read on its own list line.
  static const QRegularExpression pourcent(QStringLiteral("([\\d.]+)%"));
  int l = 0;
  for (std::size_t i = 0; i < ra.size(); ++i) {
    const QStringList c = lignes[static_cast<qsizetype>(i) + 1].split(u',');
    ASSERT_EQ(c.size(), 8) << lignes[static_cast<qsizetype>(i) + 1].toStdString();
    EXPECT_EQ(c[1], ra[i].second.trimmed());
    EXPECT_EQ(c[2].toInt(), ra[i].first + rb[i].first);
    EXPECT_EQ(c[4].toInt(), ra[i].first);
    EXPECT_EQ(c[6].toInt(), rb[i].first);
    while (!listeA[l].endsWith(ra[i].second) || Resultats({listeA[l]}).empty()) ++l;
    EXPECT_EQ(c[5], pourcent.match(listeA[l]).captured(1));
    EXPECT_EQ(c[7], pourcent.match(listeB[l]).captured(1));
    ++l;
  }
  EXPECT_EQ(lignes[1].section(u',', 0, 0), "HbA1C");
}

TEST_F(Pool, ABadFileStopsTheWholePoolWithOneFrenchLine) {
  const Sortie s = Lance({"synthese", "--pool", a, Chemin("ABSENT.DAT")});
  EXPECT_EQ(s.code, 2);
  EXPECT_TRUE(s.out.isEmpty());
  EXPECT_EQ(s.err.count('\n'), 1);
  EXPECT_EQ(Lance({"synthese", "--pool"}).code, 2);
  EXPECT_EQ(Lance({"synthese", "--pool", "--type", "3", a}).code, 2);
}
