#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kit/Boites.h"
#include "kit/Imprimante.h"

namespace {
Police Italique12() {
  Police p;
  p.points = 12;
  p.italique = true;
  return p;
}
Police Gras() {
  Police p;
  p.gras = true;
  return p;
}

// Two sheets: texts in three fonts, lines of two pens.
Document Exemple() {
  Feuille a;
  a.textes = {{100, 100, "VIGIGLUCO", Gras()},
              {800, 100, "Centre", Police{}},
              {1900, 100, "Fin", Police{}},
              {700, 150, "Titre", Italique12()}};
  a.traits = {{100, 420, 2200, 420, 1}, {100, 670, 2200, 670, 1}, {100, 700, 100, 3000, 3}};
  Feuille b;
  b.textes = {{200, 3050, "Bas", Police{}}};
  return {a, b};
}

// The words of a PDF with their page and top-left corner in points (pdftotext).
struct Mot {
  int page;
  double x, y;
  QString texte;
};
std::vector<Mot> Mots(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished();
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  std::vector<Mot> mots;
  int page = 0;
  static const QRegularExpression element(
      QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
  for (auto m = element.globalMatch(html); m.hasNext();) {
    const auto e = m.next();
    if (e.captured(0).startsWith(QStringLiteral("<page"))) ++page;
    else mots.push_back({page, e.captured(1).toDouble(), e.captured(2).toDouble(), e.captured(3)});
  }
  return mots;
}
int Pages(const QString& pdf) {
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return static_cast<int>(QString::fromLatin1(f.readAll()).count(page));
}
}  // namespace

TEST(Imprimante, TheRecorderKeepsEveryJobWithItsFontsAndPens) {
  Enregistreur e;
  const Document d = Exemple();
  Trace(e, d);
  ASSERT_EQ(e.Travaux().size(), 2u);
  for (std::size_t i = 0; i < d.size(); ++i) {
    EXPECT_EQ(e.Travaux()[i].textes, d[i].textes);
    EXPECT_EQ(e.Travaux()[i].traits, d[i].traits);
  }
  EXPECT_FALSE(e.EnCours());
}

TEST(Imprimante, TheRecorderRefusesDrawingOutsideAJob) {
  Enregistreur e;
  EXPECT_THROW(e.Texte(1, 2, "hors"), std::logic_error);
  EXPECT_THROW(e.FinTravail(), std::logic_error);
  e.DebutTravail("Essai");
  EXPECT_THROW(e.DebutTravail("Essai"), std::logic_error);
  e.DeplaceA(1, 2);
  e.LigneA(3, 4);
  e.LigneA(5, 6);  // from where the last line ended
  e.FinTravail();
  EXPECT_EQ(e.Travaux()[0].traits, (std::vector<TraitImprime>{{1, 2, 3, 4, 1}, {3, 4, 5, 6, 1}}));
}

TEST(Imprimante, PrintingGoesToTheInstalledRecorderWithoutAnyBox) {
  Repondeur r;
  Enregistreur e;
  QTemporaryDir dir;
  Imprime(Exemple(), "Essai", dir.filePath("X.pdf").toStdString());
  EXPECT_EQ(e.Travaux().size(), 2u);
  EXPECT_TRUE(r.Vues().empty());
  EXPECT_FALSE(QFile::exists(dir.filePath("X.pdf")));
}

class ImprimanteSansSysteme : public ::testing::Test {
 protected:
  SansImprimante sans;
  QTemporaryDir dir;
  Repondeur r;
};

TEST_F(ImprimanteSansSysteme, WithoutAPrinterTheJobsBecomePagesOfOnePdfNamedInABox) {
  const QString pdf = dir.filePath("FIB42-7.pdf");
  {
    QFile ancien(pdf);  // an older file of that name is replaced
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
  }
  Imprime(Exemple(), "Essai", pdf.toStdString());
  EXPECT_EQ(Pages(pdf), 2);
  ASSERT_EQ(r.Vues().size(), 1u);
  EXPECT_EQ(r.Vues()[0].genre, Genre::Information);
  EXPECT_EQ(r.Vues()[0].texte, "Pas d'imprimante : le document est enregistré dans le fichier " +
                                   QDir::toNativeSeparators(pdf));
  EXPECT_EQ(r.Vues()[0].boutons, (QList<Bouton>{Bouton::OK, Bouton::Ouvrir}));
}

TEST_F(ImprimanteSansSysteme, ThePdfPlacesTextsAtTheirDotsOnA4At300Dpi) {
  const QString pdf = dir.filePath("P.pdf");
  Imprime(Exemple(), "Essai", pdf.toStdString());
  const std::vector<Mot> mots = Mots(pdf);
  if (mots.empty()) GTEST_SKIP() << "pdftotext is missing";
  const struct {
    const char* texte;
    int page, x, y;
  } attendus[] = {{"VIGIGLUCO", 1, 100, 100},
                  {"Centre", 1, 800, 100},
                  {"Fin", 1, 1900, 100},
                  {"Titre", 1, 700, 150},
                  {"Bas", 2, 200, 3050}};
  ASSERT_EQ(mots.size(), std::size(attendus));
  for (const auto& a : attendus) {
    SCOPED_TRACE(a.texte);
    auto m =
        std::find_if(mots.begin(), mots.end(), [&](const Mot& m) { return m.texte == a.texte; });
    ASSERT_NE(m, mots.end());
    EXPECT_EQ(m->page, a.page);
    // A dot is 72/300 of a point; the word's box starts within a point or two of its cell.
    EXPECT_NEAR(m->x, a.x * 72.0 / 300, 2.0);
    EXPECT_NEAR(m->y, a.y * 72.0 / 300, 2.0);
  }
}

TEST_F(ImprimanteSansSysteme, AFileThatCannotBeWrittenIsReportedAndNothingElse) {
  const QString pdf = dir.filePath("absent/FIB1-1.pdf");
  Imprime(Exemple(), "Essai", pdf.toStdString());
  ASSERT_EQ(r.Vues().size(), 1u);
  EXPECT_EQ(r.Vues()[0].genre, Genre::Erreur);
  EXPECT_EQ(r.Vues()[0].texte, "Le fichier " + QDir::toNativeSeparators(pdf) +
                                   " n'a pas pu être écrit : le dossier n'existe pas. Aucun "
                                   "document n'a été enregistré.");
  EXPECT_FALSE(QFile::exists(pdf));
}
