// fibtool journal: who changed what, read from the journal the saves of the pages
// and the tool's own rewrites leave in the data folder.

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <filesystem>

#include "Banc.h"
#include "Outil.h"
#include "store/Donnees.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"

namespace fs = std::filesystem;

namespace {

// Saves are made by EnregistreFiche inside the test process and read back by running the tool on
// the same folder, so the two sides meet through the files on disk.
class JournalCommande : public BancFichier {
 protected:
  fs::path Fib() const { return Dir() / "FIB.DAT"; }
  QString D() const { return QString::fromStdString(Dir().string()); }
  void Fichier(uint16_t n) {
    EcritFichier(Fib(), EnteteCentre(Centre42, n), FichesNumeros(n, 0));
    PrepFib(etat, "FIB.DAT", true);
    etat.NomFichier = "FIB.DAT";
  }
  // Starts from the record as it stands on disk and sets two fields, so a save differs from the
  // last one by AnNais and Poids at most. A failed ASSERT here leaves this helper, not the test
  // that called it.
  void Modifie(long n, int16_t annee, int16_t poids) {
    etat.FibExistante = true;
    etat.FibCour = n;
    etat.CurFib = Emplacement(Octets(Fib()), n);
    etat.CurFib.AnNais = annee;
    etat.CurFib.Poids = poids;
    ASSERT_TRUE(EnregistreFiche(etat, std::nullopt).stockee);
  }
};

}  // namespace

TEST_F(JournalCommande, ARecordChangedAndSavedShowsWithItsOldAndNewValues) {
  Fichier(3);
  Modifie(2, 1950, 70);
  // -1 is the empty weight this record already has, so its entry lists AnNais alone. The next save
  // repeats the 70 stored by the first one and so shows just 1950 → 1951.
  Modifie(3, 1960, -1);
  Modifie(2, 1951, 70);
  const Sortie s = Lance({"journal", D()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  const QString texte = QString::fromUtf8(s.out);
  const QString qui = QString::fromStdString(Utilisateur());
  // The user name is escaped because it may hold characters the pattern would take as operators.
  // The date format is checked on the first entry; the later ones need three words before "fiche".
  const QRegularExpression attendu(
      "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d " + QRegularExpression::escape(qui) +
      " fiche 2 : modification\n  AnNais : 1902 → 1950\n  Poids : \\(vide\\) → 70\n"
      "\\S+ \\S+ \\S+ fiche 3 : modification\n  AnNais : 1903 → 1960\n"
      "\\S+ \\S+ \\S+ fiche 2 : modification\n  AnNais : 1950 → 1951\n$");
  EXPECT_TRUE(attendu.match(texte).hasMatch()) << texte.toStdString();

  // One record's entries; the journal named itself.
  const Sortie une = Lance({"journal", D() + "/FIB.JNL", "--fiche", "2"});
  EXPECT_EQ(une.code, 0);
  EXPECT_EQ(QString::fromUtf8(une.out).count(QStringLiteral("fiche 2 : modification")), 2);
  EXPECT_FALSE(une.out.contains("fiche 3"));
  // The current folder by default.
  QProcess p;
  p.setWorkingDirectory(D());
  p.start(QStringLiteral(FIBTOOL), {QStringLiteral("journal")});
  p.waitForFinished();
  EXPECT_EQ(p.readAllStandardOutput(), s.out);
}

TEST_F(JournalCommande, TheRewriteOfTheStatesAddsOneLineAndTheDaysCopy) {
  Fichier(3);
  const auto avant = Octets(Fib());
  const Sortie s = Lance({"controle", "--ecrire", D() + "/FIB.DAT"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  ASSERT_NE(Octets(Fib()), avant);  // the states were rewritten
  const auto entrees = LitJournal(LitFichierJournal(Dir() / "FIB.JNL"));
  ASSERT_EQ(entrees.size(), 1u);
  // Record numbers start at 1, so 0 stands for an entry about no single record.
  EXPECT_EQ(entrees[0].fiche, 0);
  EXPECT_EQ(entrees[0].quoi, "controle --ecrire : 3 états recalculés réécrits");
  // The copy must hold the bytes from before the rewrite, which is why they were read before the
  // tool ran.
  EXPECT_EQ(Octets(Dir() / "sauvegardes" / NomCopieDuJour(AujourdHui())), avant);

  // Another file than FIB.DAT keeps no journal of its own.
  EcritFichier(Dir() / "FIB42.DAT", EnteteCentre(Centre42, 2), FichesNumeros(2, 0));
  ASSERT_EQ(Lance({"controle", "--ecrire", D() + "/FIB42.DAT"}).code, 0);
  // Still the single entry left by the rewrite of FIB.DAT above.
  EXPECT_EQ(LitJournal(LitFichierJournal(Dir() / "FIB.JNL")).size(), 1u);
}

TEST_F(JournalCommande, AFolderWithoutJournalIsOneFrenchLineAndStatusTwo) {
  const Sortie s = Lance({"journal", D()});
  EXPECT_EQ(s.code, 2);
  EXPECT_TRUE(s.out.isEmpty());
  EXPECT_EQ(s.err.count('\n'), 1);
  EXPECT_TRUE(s.err.contains("aucun journal")) << s.err.toStdString();
}
