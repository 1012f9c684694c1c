// fibtool risques: one line per stored record, as the walk through the risk
// profiles shows it on the screen.

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Banc.h"
#include "Outil.h"
#include "eval/Eval.h"
#include "eval/Peval.h"
#include "kit/Jauge.h"
#include "quality/Risque.h"
#include "regles/Risques.h"

namespace {

// The screens are the reference: Parcours writes them in the tool's own format, so the two outputs
// compare byte for byte.
class Risques : public Banc {
 protected:
  // The walk from the evaluation menu, each screen written as a line: "FIB n°", the
  // gauge, the captions of the labels shown in table order.
  QByteArray Parcours(int ecrans_) {
    // Dialogs opened earlier in the test are subtracted, so the check at the end counts this
    // walk's alone.
    const auto avant = modal.Ouverts().size();
    QByteArray lignes;
    TFRisque* r = ecrans.FRisque;
    // One handler is queued for each expected screen before the walk starts. They write to lignes
    // by reference, which holds because they run during the click on Button7, before this method
    // returns.
    for (int i = 0; i < ecrans_; ++i)
      modal.Puis([&, r](QDialog*) {
        QString l = r->findChild<QLineEdit*>("Edit1")->text() + '\t' +
                    QString::number(r->findChild<Jauge*>("Gauge1")->Valeur());
        // The order of Facteurs fixes the order of the captions, and a label not visible gives
        // none. The line has no tab at its end: a record without risk is "2\t0".
        for (const FacteurRisque& f : Facteurs)
          if (QLabel* label = r->findChild<QLabel*>(f.label); label->isVisible())
            l += '\t' + label->text();
        lignes += l.toUtf8() + '\n';
        // Leaves the screen for the next one; without it the walk would stay there.
        r->findChild<QPushButton*>("BitBtn2")->click();
      });
    ecrans.FPeval->findChild<QPushButton*>("Button7")->click();
    // Catches a walk that shows fewer or more screens than records expected.
    EXPECT_EQ(modal.Ouverts().size() - avant, ecrans_);
    return lignes;
  }
};

TEST_F(Risques, PrintsForEachRecordWhatTheWalkShows) {
  std::vector<FibRec> fiches;
  // Numbers the records from 1 by their place in the file, whatever number they were made with.
  auto ajoute = [&](FibRec f) {
    f.NumFib = static_cast<uint16_t>(fiches.size() + 1);
    fiches.push_back(f);
  };
  ajoute(Initial());
  ajoute(AvecExamens(FicheSansRemarque(0, 0)));
  FibRec f = FicheSansRemarque(0, 255);  // cancelled
  // These values are meant to raise many factors at once; the line expected below starts with a
  // gauge of 10. The record is cancelled and still has its line, in the tool as on the screen.
  f.Tabac = 1;
  f.TASyst = 170;
  f.TADiast = 95;
  f.Cholesterol = 7.0f;
  f.Triglycerides = 2.5f;
  f.HbA1c = 9.0f;
  f.Poids = 90;
  f.Taille = 180;
  f.Microalb = 350.0f;
  ajoute(f);
  f = AvecExamens(FicheSansRemarque(0, 2));
  f.Cholesterol = 3.0f;  // g/l: only the profile counts it
  f.Taille = 0;
  f.Microalb = -1.0f;
  f.Proteinurie = 0.2f;
  ajoute(f);
  Prepare(EnteteCentre(Centre42, static_cast<uint16_t>(fiches.size())), fiches);
  // The program's own unit is set apart from the header. Both sides must still agree, and the line
  // of record 4 is expected to hold the BMI caption alone.
  etat.Unite(5) = 4;

  const Sortie s = Lance({"risques", QString::fromStdString(Fib().string())});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
  const QByteArray vu = Parcours(4);
  EXPECT_EQ(s.out, vu);
  // Record by record, so that a difference names its record.
  const QList<QByteArray> outil = s.out.split('\n'), ecran = vu.split('\n');
  // Four lines and the empty piece after the last newline. The assertion protects the indexes used
  // below.
  ASSERT_EQ(outil.size(), 5);
  for (int i = 0; i < 4 && i < ecran.size(); ++i)
    EXPECT_EQ(outil[i], ecran[i]) << "record " << i + 1;
  // The blank record scores 9 through values not monitored, not through values out of range.
  EXPECT_TRUE(outil[0].startsWith("1\t9\t Tension systolique non surveillée \t"));
  EXPECT_EQ(outil[1], "2\t0");
  EXPECT_TRUE(outil[2].startsWith("3\t10\t FUMEUR \t"));
  EXPECT_EQ(outil[3], "4\t1\t BMI non surveillé ");  // UTF-8, spaces kept
}

TEST_F(Risques, AnEmptyFilePrintsNothing) {
  EcritFichier(Fib(), EnteteCentre(Centre42, 0), {});
  const Sortie s = Lance({"risques", QString::fromStdString(Fib().string())});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.out.isEmpty());
  EXPECT_TRUE(s.err.isEmpty());
}

TEST_F(Risques, AFileItCannotTakeIsOneFrenchLineAndStatusTwo) {
  // Two files of the wrong length: one with fewer records than its header says, one of 100 bytes
  // that is no record file at all.
  const std::filesystem::path court = Dir() / "COURT.DAT", bref = Dir() / "BREF.DAT";
  EcritFichier(court, EnteteCentre(Centre42, 3), FichesNumeros(2, 0));  // says 3, holds 2
  QFile b(QString::fromStdString(bref.string()));
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write(QByteArray(100, 'x'));
  b.close();
  const struct {
    QStringList args;
    const char* mot;  // in the message
  } lignes[] = {
      {{"risques", QString::fromStdString((Dir() / "ABSENT.DAT").string())}, "introuvable"},
      {{"risques", QString::fromStdString(bref.string())}, "pas un fichier de fiches"},
      {{"risques", QString::fromStdString(court.string())}, "en annonce 3"},
      {{"risques"}, "Usage"},
  };
  // The refusals share one form: status 2, an empty standard output and a single line of error, so
  // a script can tell a failure from a file without records.
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.args.join(' ').toStdString());
    const Sortie s = Lance(l.args);
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_EQ(s.err.count('\n'), 1);
    EXPECT_TRUE(QString::fromUtf8(s.err).contains(l.mot)) << s.err.toStdString();
  }
}

TEST_F(Risques, HelpListsTheCommand) {
  const Sortie s = Lance({"--help"});
  EXPECT_TRUE(QString::fromUtf8(s.out).contains("risques"));
}

// The program and the tool read every file by one rule: the same records, or the
// same reason not to read it, said once.
TEST_F(Risques, TheToolAndTheProgramAgreeOnOddFiles) {
  // compte is what the header says, places the records really written, queue the number of bytes
  // to add after them. The tuple follows the order of contenu.
  auto fichier = [](uint16_t compte, uint16_t places, std::size_t queue) {
    std::vector<FibRec> v;
    for (uint16_t i = 1; i <= places; ++i) {
      FibRec f = AvecExamens(FicheSansRemarque(i, 0));
      f.Tabac = i % 2 ? 1 : 2;
      v.push_back(f);
    }
    return std::make_tuple(EnteteCentre(Centre42, compte), v, queue);
  };
  const struct {
    const char* quoi;
    std::tuple<FibRec, std::vector<FibRec>, std::size_t> contenu;
    // Also decides the length of the synthesis below: a full list when it is not 0, an empty one
    // when it is.
    int ecrans;          // risk screens shown
    const char* raison;  // why neither reads it, "" when both do
  } cas[] = {
      {"bytes past the last slot", fichier(3, 3, 37), 3, ""},
      {"slots past the count", fichier(2, 4, 0), 2, ""},
      {"both", fichier(2, 3, 100), 2, ""},
      {"a header counting more", fichier(5, 3, 0), 0,
       "le fichier ne contient que 3 fiches, son en-tête en annonce 5"},
      {"a header counting more, a piece of a slot", fichier(4, 3, 191), 0,
       "le fichier ne contient que 3 fiches, son en-tête en annonce 4"},
      {"the header alone", fichier(0, 0, 0), 0, ""},
      {"the header and a piece", fichier(0, 0, 50), 0, ""},
      {"empty", {Initial(), {}, 0}, 0, "ce n'est pas un fichier de fiches (taille 0 octets)"},
      {"a piece of a header",
       {Initial(), {}, 0},
       0,
       "ce n'est pas un fichier de fiches (taille 100 octets)"},
  };
  // The same year as the --annee given to the tool, and the name the program puts before its
  // messages.
  etat.AnCour = 2026;
  etat.NomFichier = "FIB.DAT";
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const auto& [entete, fiches, queue] = c.contenu;
    EcritFichier(Fib(), entete, fiches);
    // The file is written whole, read back as bytes, then altered, so that o is exactly what both
    // readers get and what must remain at the end.
    std::vector<unsigned char> o = Octets(Fib());
    o.insert(o.end(), queue, 0xEE);
    // These two cases replace the content and are found by their text in quoi; renaming one in the
    // table would leave its file unaltered.
    if (std::string(c.quoi) == "empty") o.clear();
    if (std::string(c.quoi) == "a piece of a header") o.assign(100, 0x11);
    EcritOctets(Fib(), o);
    const QString nom = QString::fromStdString(Fib().string());
    const QString raison = QString::fromUtf8(c.raison);

    // Forgets the messages of the previous case, so the checks see this walk's alone.
    repondeur.Efface();
    const QByteArray vu = Parcours(c.ecrans);
    const Sortie s = Lance({"risques", nom});
    EXPECT_EQ(s.out, vu);
    if (raison.isEmpty()) {
      EXPECT_EQ(s.code, 0);
      EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
      EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join('|').toStdString();
    } else {
      EXPECT_EQ(s.code, 2);
      // The reason must be the same word for word; only the prefix differs, the path given for the
      // tool and "FIB.DAT" for the program.
      EXPECT_EQ(QString::fromUtf8(s.err), "fibtool : " + nom + " : " + raison + "\n");
      EXPECT_EQ(repondeur.Textes(), QStringList{"FIB.DAT : " + raison});
    }

    // The synthesis of the evaluation menu, and the tool's.
    repondeur.Efface();
    QStringList liste;
    // Queued before the click that opens the list. If the handler does not run, liste stays empty,
    // as expected for a refused file.
    modal.Puis([&](QDialog*) { liste = ecrans.FEval->Lignes(); });
    ecrans.FPeval->findChild<QPushButton*>("Button4")->click();
    const Sortie t = Lance({"synthese", "--annee", "2026", nom});
    QStringList outil = QString::fromUtf8(t.out).split(u'\n');
    // An empty output also splits into one empty piece, so this leaves an empty list and not a
    // list of one line.
    outil.removeLast();  // after the last newline
    if (raison.isEmpty()) {
      EXPECT_EQ(t.code, 0);
      EXPECT_TRUE(repondeur.Vues().empty()) << repondeur.Textes().join('|').toStdString();
      EXPECT_EQ(outil, liste);
      // One record is enough for the full 264 lines; a header counting none gives no line at all.
      EXPECT_EQ(liste.size(), c.ecrans ? 264 : 0);
    } else {
      EXPECT_EQ(t.code, 2);
      EXPECT_TRUE(outil.isEmpty());
      EXPECT_EQ(QString::fromUtf8(t.err), "fibtool : " + nom + " : " + raison + "\n");
      EXPECT_EQ(repondeur.Textes(), QStringList{"FIB.DAT : " + raison});
    }
    EXPECT_EQ(Octets(Fib()), o);  // neither changed a byte
  }
}

}  // namespace
