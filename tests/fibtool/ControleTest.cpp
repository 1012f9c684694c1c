// fibtool controle: the findings and states of the section checks, against the
// entry pages opening, checking and saving the same records.

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Banc.h"
#include "ecrans/AppelFib.h"
#include "Outil.h"
#include "app/Menu3.h"
#include "entry/Saisie1.h"
#include "entry/Saisie2.h"
#include "kit/Couleurs.h"
#include "kit/Panneau.h"
#include "quality/Qual.h"
#include "regles/Champs.h"
#include "regles/Controles.h"
#include "store/Verrou.h"

namespace {

// The bands in the order the checks run.
const char* const Bandes[] = {"Panel23", "Panel22", "Panel24", "Panel25", "Panel26",
                              "Panel27", "Panel28", "Panel29", "Panel13", "Panel15",
                              "Panel16", "Panel17", "Panel18"};

// A finding as the tool prints it: "  section — nature : text".
struct Ligne {
  QString section, nature, texte;
};

// The tool's report: per record, its heading and its findings.
struct Rapport {
  std::map<int, QString> entetes;
  std::map<int, std::vector<Ligne>> constats;
};

Rapport Lis(const QByteArray& sortie) {
  static const QRegularExpression fiche(QStringLiteral("^Fiche (\\d+) : (.*)$"));
  static const QRegularExpression constat(QStringLiteral("^  (.+) — ([^:]+) : (.*)$"));
  Rapport r;
  int n = 0;
  for (const QString& l : QString::fromUtf8(sortie).split(u'\n', Qt::SkipEmptyParts)) {
    if (const auto m = fiche.match(l); m.hasMatch()) {
      n = m.captured(1).toInt();
      r.entetes[n] = m.captured(2);
      r.constats[n];
    } else if (const auto c = constat.match(l); c.hasMatch() && n > 0) {
      r.constats[n].push_back({c.captured(1), c.captured(2), c.captured(3)});
    }
  }
  return r;
}

// A box as the page shows it, or as the tool's finding says it is shown.
struct Boite {
  Genre genre;
  QString texte;
  bool operator==(const Boite&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Boite& b) {
  return o << TitreDe(b.genre).toStdString() << " \"" << b.texte.toStdString() << '"';
}

// Every message the check rules hold: the literals of their code that have a letter,
// comments, includes and the lines that name bands aside.
std::set<QString> MessagesDesRegles() {
  const auto source =
      std::filesystem::path(__FILE__).parent_path() / "../../src/regles/Controles.cpp";
  std::ifstream in(source);
  EXPECT_TRUE(in) << source;
  static const QRegularExpression litteral(QStringLiteral("\"([^\"]*)\""));
  std::set<QString> m;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("#include", 0) == 0 || l.find("\"Panel") != std::string::npos) continue;
    QString code = QString::fromStdString(l);
    if (const auto c = code.indexOf(QStringLiteral("//")); c >= 0) code.truncate(c);
    for (auto it = litteral.globalMatch(code); it.hasNext();) {
      const QString t = it.next().captured(1);
      if (t.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) m.insert(t);
    }
  }
  return m;
}

// Records that together meet every message of both pages.
std::vector<FibRec> Declencheurs() {
  // Nothing answered: every "not filled in" finding.
  FibRec vide = FicheNumero(1, 0);
  vide.AnNais = -1;

  // Everything out of its bounds or inconsistent.
  FibRec hors = FicheSansRemarque(2, 0);
  hors.TypeDiab = 1;
  hors.MoisNais = 13;
  hors.AnNais = 2027;  // after the current year
  hors.AnDiab = 1850;  // before 1900 and before birth
  hors.AnCompr = 2000;
  hors.AnInsul = -1;
  hors.Motif = 6;  // pregnancy, for a man
  hors.GrossNormal = 7;
  hors.Tabac = 2;
  hors.NbCig = 10;  // implies "oui"
  hors.Alcool = 255;
  hors.AlcoolSem = 2500;
  hors.AutoSurv = 255;
  hors.GlycSem = 40;
  hors.EducInsul = 1;
  hors.Poids = 5;
  hors.Taille = 300;
  hors.TourTaille = 30;
  hors.TourHanches = 200;
  hors.TASyst = 50;
  hors.TADiast = 10;
  hors.GlyJeun = 50.0f;
  hors.HbA1c = 30.0f;
  hors.Creatinine = 2000.0f;
  hors.Microalb = 700.0f;
  hors.HDL = 10.0f;
  hors.Triglycerides = 20.0f;
  hors.Infarctus = 3;
  hors.ODProlif = 1;
  hors.ODRetino = 2;
  hors.ODMaculo = 1;
  hors.ODRetineVue = 2;
  hors.OGNonProlif = 1;
  hors.OGRetino = 2;
  hors.OGMaculo = 1;
  hors.OGRetineVue = 2;
  hors.ODPhotocoag = 1;
  hors.ExamYeux = 2;
  hors.ODAcuite = 12;
  hors.OGAcuite = 15;
  hors.PGVibra = 1;
  hors.ExamPieds = 2;
  hors.NbHypo = 31;
  hors.NbHyper = 40;
  hors.JHosp = 101;
  hors.JHorsHosp = 200;
  hors.InjAvant = 11;
  hors.InjApres = 12;
  hors.Stylo = 1;
  hors.AnBiguan = 1990;  // before the tablets
  hors.InsRapide = 1;

  // A woman of type 1, diagnosed late and long before insulin, marked recent.
  FibRec femme = FicheSansRemarque(3, 0);
  femme.Sexe = 2;
  femme.TypeDiab = 1;
  femme.AnNais = 1950;
  femme.AnDiab = 1990;
  femme.AnCompr = -1;
  femme.AnInsul = 1995;
  femme.Motif = 5;
  femme.Anerection = 1;
  femme.Cholesterol = 15.0f;  // fine in mmol/l, out of bounds in this file's g/l
  femme.ODNonProlif = 1;      // implies both retinopathy and retina seen
  femme.ExamPieds = 1;

  FibRec annulee = hors;  // cancelled: reported, never rewritten
  annulee.NumFib = 4;
  annulee.EtatFib = 255;
  FibRec complete = AvecExamens(FicheSansRemarque(5, 2));  // stored 2, really 0
  complete.Cholesterol = 2.0f;
  FibRec juste = AvecExamens(FicheSansRemarque(6, 1));  // stored 1, rightly
  juste.MoisNais = 255;
  juste.Cholesterol = 2.0f;
  FibRec incomplete = AvecExamens(FicheSansRemarque(7, 0));  // stored 0, really 1
  incomplete.Cholesterol = 2.0f;
  incomplete.AlcoolSem = 2001;
  incomplete.Alcool = 1;
  return {vide, hors, femme, annulee, complete, juste, incomplete};
}

// The band's colour the findings give: navy, red for an error, orange for a warning
// unless red, orange for an incomplete section.
QColor Couleur(const std::vector<Ligne>& lignes) {
  QColor b = Couleur::Navy;
  for (const Ligne& l : lignes) {
    if (l.nature == "erreur") b = Couleur::Rouge;
    else if (l.nature == "incomplet" || (l.nature == "avertissement" && b != Couleur::Rouge))
      b = Couleur::Orange;
  }
  return b;
}

class Controle : public Banc {
 protected:
  void SetUp() override {
    fiches = Declencheurs();
    FibRec entete = EnteteCentre(Centre42, static_cast<uint16_t>(fiches.size()));
    entete.Cholesterol = 4.0f;  // g/l
    Prepare(entete, fiches);
    etat.UniteCode[4] = 4;
  }
  QString Chemin(const char* nom = "FIB.DAT") const {
    return QString::fromStdString((Dir() / nom).string());
  }

  // Opens record n as the record chooser does, runs `surPage1` on its open page 1,
  // which must leave it ("Menu").
  void Ouvre(int n, std::function<void()> surPage1) {
    etat.FibCour = n;
    etat.FibSauve = static_cast<long>(fiches.size());
    modal.Puis([&](QDialog*) { surPage1(); });
    AppelFib(etat, ecrans);
  }
  void Menu(Bouton reponse) {
    repondeur.Repond(reponse);
    Trouve(ecrans.FIB1, "BitBtn11")->click();
  }

  std::vector<FibRec> fiches;
};

TEST_F(Controle, PrintsForEachRecordExactlyTheBoxesThePagesShowBandByBand) {
  const Sortie s = Lance({"controle", "--annee", "2026", Chemin()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.err.isEmpty());
  const Rapport outil = Lis(s.out);
  ASSERT_EQ(outil.entetes.size(), fiches.size());

  std::set<QString> vus;
  std::set<std::pair<QString, QString>> paires;  // band, message
  for (int n = 1; n <= static_cast<int>(fiches.size()); ++n) {
    SCOPED_TRACE("record " + std::to_string(n));
    const std::vector<Ligne>& lignes = outil.constats.at(n);
    Ouvre(n, [&] {
      for (const char* nom : Bandes) {
        SCOPED_TRACE(nom);
        const char* section = NomSection(nom);
        ASSERT_NE(section, nullptr);
        const bool page2 = nom[5] == '1';
        if (page2) ecrans.FIB2->show();
        auto* bande =
            Trouve<Panneau>(page2 ? static_cast<QWidget*>(ecrans.FIB2) : ecrans.FIB1, nom);
        std::vector<Ligne> attendues;
        std::vector<Boite> annoncees, montrees;
        for (const Ligne& l : lignes) {
          if (l.section != QString::fromUtf8(section)) continue;
          attendues.push_back(l);
          if (l.nature == "réponse implicite") continue;
          annoncees.push_back(
              {l.nature == "avertissement" ? Genre::Avertissement : Genre::Erreur, l.texte});
        }
        repondeur.Efface();
        QTest::mouseClick(bande, Qt::LeftButton);
        for (const BoiteVue& v : repondeur.Vues()) {
          montrees.push_back({v.genre, v.texte});
          vus.insert(v.texte);
          paires.emplace(QString::fromLatin1(nom), v.texte);
        }
        EXPECT_EQ(montrees, annoncees);
        EXPECT_EQ(Fond(bande), Couleur(attendues)) << Fond(bande).name().toStdString();
        // An implied answer is in the record the page now holds.
        for (const Ligne& l : attendues) {
          if (l.nature != "réponse implicite") continue;
          const QStringList champ = l.texte.split(QStringLiteral(" = "));
          ASSERT_EQ(champ.size(), 2);
          std::size_t position = 0;
          for (const ::Champ& c : ChampsFib())
            if (champ[0] == c.nom) position = c.position;
          ASSERT_NE(position, 0u) << champ[0].toStdString();
          EXPECT_EQ(etat.CurFib.EnOctets()[position], champ[1].toInt()) << champ[0].toStdString();
        }
      }
      Menu(Bouton::Non);
    });
  }
  // The records meet every message the rules hold, the year and the units being the
  // tool's and the page's alike.
  const std::set<QString> regles = MessagesDesRegles();
  EXPECT_EQ(regles.size(), 68u);
  for (const QString& m : regles) EXPECT_TRUE(vus.contains(m)) << "not met: " << m.toStdString();
  for (const QString& m : vus)
    EXPECT_TRUE(regles.contains(m)) << "not a rule's: " << m.toStdString();
  // "Grossesse masculine !" is met on two bands.
  EXPECT_EQ(paires.size(), regles.size() + 1);
  EXPECT_TRUE(outil.entetes.at(4).startsWith(QStringLiteral("annulée, état 255 gardé")));
}

TEST_F(Controle, EcrireStoresTheStatesMenuOuiStoresAndOnlyThemAndASecondRunChangesNothing) {
  const std::filesystem::path copie = Dir() / "COPIE.DAT";
  std::filesystem::copy_file(Fib(), copie);
  const std::vector<unsigned char> avant = Octets(copie);

  const Sortie s = Lance({"controle", "--ecrire", Chemin("COPIE.DAT"), "--annee", "2026"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  const Rapport outil = Lis(s.out);
  const std::vector<unsigned char> apres = Octets(copie);
  ASSERT_EQ(apres.size(), avant.size());

  // The states the page stores for the same records with "Menu" then "Oui".
  for (int n = 1; n <= static_cast<int>(fiches.size()); ++n) Ouvre(n, [&] { Menu(Bouton::Oui); });
  const std::vector<unsigned char> pages = Octets(Fib());

  int reecrites = 0;
  for (long n = 1; n <= static_cast<long>(fiches.size()); ++n) {
    SCOPED_TRACE("record " + std::to_string(n));
    const FibRec a = Emplacement(avant, n), b = Emplacement(apres, n), p = Emplacement(pages, n);
    if (a.EtatFib == 255) {
      EXPECT_EQ(b.EtatFib, 255);
      EXPECT_TRUE(outil.entetes.at(n).endsWith(QStringLiteral("(les constats donneraient %1)")
                                                   .arg(p.EtatFib == 0   ? "0 complète"
                                                        : p.EtatFib == 1 ? "1 incomplète"
                                                                         : "2 à réviser")))
          << outil.entetes.at(n).toStdString();
    } else {
      EXPECT_EQ(b.EtatFib, p.EtatFib);
    }
    reecrites += a.EtatFib != b.EtatFib;
    // Nothing but the state changes.
    FibRec c = b;
    c.EtatFib = a.EtatFib;
    EXPECT_EQ(c.EnOctets(), a.EnOctets());
  }
  EXPECT_EQ(reecrites, 5);  // all but the cancelled record and the one stored right
  EXPECT_TRUE(s.out.endsWith(
      QStringLiteral("États enregistrés : %1 fiches réécrites\n").arg(reecrites).toUtf8()))
      << s.out.right(80).toStdString();
  EXPECT_EQ(std::vector<unsigned char>(avant.begin(), avant.begin() + 192),
            std::vector<unsigned char>(apres.begin(), apres.begin() + 192));

  // Again: every state already right, nothing written, the file not even touched.
  const auto vieux = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(copie, vieux);
  const Sortie encore = Lance({"controle", "--ecrire", "--annee", "2026", Chemin("COPIE.DAT")});
  ASSERT_EQ(encore.code, 0) << encore.err.toStdString();
  EXPECT_EQ(Octets(copie), apres);
  EXPECT_EQ(std::filesystem::last_write_time(copie), vieux);
  EXPECT_TRUE(encore.out.endsWith("États enregistrés : 0 fiche réécrite\n"));
  // The report is the same, but for its last line.
  EXPECT_EQ(encore.out.left(encore.out.lastIndexOf("États")),
            s.out.left(s.out.lastIndexOf("États")));
}

TEST_F(Controle, EcrireIsRefusedWhileTheProgramHoldsTheFolderAndReadingIsNot) {
  const auto prise = PrendVerrou(Dir());
  ASSERT_TRUE(prise.verrou);
  const auto avant = Octets(Fib());
  const Sortie s = Lance({"controle", "--ecrire", "--annee", "2026", Chemin()});
  EXPECT_EQ(s.code, 2);
  EXPECT_TRUE(s.out.isEmpty());
  EXPECT_EQ(s.err.count('\n'), 1);
  EXPECT_TRUE(s.err.startsWith("fibtool controle : VIGIGLUCO est ouvert sur ce dossier de données"))
      << s.err.toStdString();
  EXPECT_EQ(Octets(Fib()), avant);
  EXPECT_FALSE(std::filesystem::exists(Dir() / "FIB.JNL"));
  const Sortie lecture = Lance({"controle", "--annee", "2026", Chemin()});
  EXPECT_EQ(lecture.code, 0) << lecture.err.toStdString();
  EXPECT_FALSE(lecture.out.isEmpty());
}

}  // namespace

namespace {

class ControleAnnee : public BancFichier {};

TEST_F(ControleAnnee, TheChecksCountInTheYearGivenAndByDefaultInThisOne) {
  FibRec r = AvecExamens(FicheSansRemarque(1, 0));
  r.AnNais = 2026;
  r.AnDiab = 2026;
  r.AnCompr = -1;
  const std::filesystem::path f = Dir() / "FIB.DAT";
  EcritFichier(f, EnteteCentre(Centre42, 1), {r});
  const QString chemin = QString::fromStdString(f.string());
  const QString naissance = QStringLiteral("Erreur sur l'année de naissance");
  const struct {
    int annee;
    bool erreur;
  } cas[] = {{2025, true}, {2026, false}, {2040, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.annee);
    const Sortie s = Lance({"controle", "--annee", QString::number(c.annee), chemin});
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(s.out).contains(naissance), c.erreur);
    EXPECT_TRUE(
        s.out.startsWith(c.erreur ? "Fiche 1 : état 2 à réviser\n" : "Fiche 1 : état 0 complète\n"))
        << s.out.toStdString();
  }
  const Sortie defaut = Lance({"controle", chemin});
  EXPECT_EQ(
      defaut.out,
      Lance({"controle", "--annee", QString::number(QDate::currentDate().year()), chemin}).out);
}

}  // namespace

// The quality screen's tip over a number gives the tool's lines for that record.
TEST_F(Controle, TheFindingsTheQualityScreensTipShowsAreTheToolsReportOfThatRecord) {
  const Sortie s = Lance({"controle", "--annee", "2026", Chemin()});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  // One block per record, from its heading to the next.
  QStringList blocs =
      QString::fromUtf8(s.out).split(QRegularExpression(QStringLiteral("\n(?=Fiche )")));
  ASSERT_EQ(blocs.size(), static_cast<qsizetype>(fiches.size()));
  blocs.last().chop(1);  // the last line's end
  ASSERT_EQ(etat.AnCour, 2026);
  for (int n = 1; n <= static_cast<int>(fiches.size()); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ecrans.FQual->Constats(n), blocs[n - 1]);
  }
}
