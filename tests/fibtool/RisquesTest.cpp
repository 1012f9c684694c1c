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
#include "eval/Peval.h"
#include "kit/Jauge.h"
#include "quality/Risque.h"
#include "regles/Risques.h"

namespace {

class Risques : public Banc {
 protected:
  // The walk from the evaluation menu, each screen written as a line: "FIB n°", the
  // gauge, the captions of the labels shown in table order.
  QByteArray Parcours(int ecrans_) {
    QByteArray lignes;
    TFRisque* r = ecrans.FRisque;
    for (int i = 0; i < ecrans_; ++i)
      modal.Puis([&, r](QDialog*) {
        QString l = r->findChild<QLineEdit*>("Edit1")->text() + '\t' +
                    QString::number(r->findChild<Jauge*>("Gauge1")->Valeur());
        for (const FacteurRisque& f : Facteurs)
          if (QLabel* label = r->findChild<QLabel*>(f.label); label->isVisible())
            l += '\t' + label->text();
        lignes += l.toUtf8() + '\n';
        r->findChild<QPushButton*>("BitBtn2")->click();
      });
    ecrans.FPeval->findChild<QPushButton*>("Button7")->click();
    EXPECT_EQ(modal.Ouverts().size(), ecrans_);
    return lignes;
  }
};

TEST_F(Risques, PrintsForEachRecordWhatTheWalkShows) {
  std::vector<FibRec> fiches;
  auto ajoute = [&](FibRec f) {
    f.NumFib = static_cast<uint16_t>(fiches.size() + 1);
    fiches.push_back(f);
  };
  ajoute(Initial());
  ajoute(AvecExamens(FicheSansRemarque(0, 0)));
  FibRec f = FicheSansRemarque(0, 255);  // cancelled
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
  etat.Unite(5) = 4;

  const Sortie s = Lance({"risques", QString::fromStdString(Fib().string())});
  EXPECT_EQ(s.code, 0);
  EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
  const QByteArray vu = Parcours(4);
  EXPECT_EQ(s.out, vu);
  // Record by record, so that a difference names its record.
  const QList<QByteArray> outil = s.out.split('\n'), ecran = vu.split('\n');
  ASSERT_EQ(outil.size(), 5);
  for (int i = 0; i < 4 && i < ecran.size(); ++i)
    EXPECT_EQ(outil[i], ecran[i]) << "record " << i + 1;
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

}  // namespace
