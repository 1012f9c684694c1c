/*
 * Runs the commands of the FSauv screen, the exchange copy and the centre change, and judges them
 * by the bytes left on disk, the boxes shown and the values of CtrCour and FibCour. Donnees writes
 * the current FIB.DAT and Garde the files of other centres; the answers then go into repondeur and
 * the number dialog's script into modal. Both must be queued before the command starts, in the
 * order of its questions, because the boxes come up while it runs. Snapshots taken with Lit before
 * and after are compared whole, so a stray or missing file fails a test as surely as a wrong one.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>

#include "Banc.h"
#include "app/Nctr.h"
#include "app/Sauv.h"
#include "kit/Reaction.h"
#include "store/Copie.h"
#include "store/ErreurES.h"
#include "store/Journal.h"
#include "store/Sauvegardes.h"

namespace fs = std::filesystem;

namespace {
const QString QDisquette = QStringLiteral("Sauvegarde des FIB du centre sur disquette ?");
const QString QPlacez = QStringLiteral("Placez la disquette formatée dans le lecteur ?");
const QString MReprenez = QStringLiteral("Reprenez la disquette contenant FIBctr.DAT");
const QString QNouveau = QStringLiteral("Préparation de la saisie d'un nouveau centre ?");
const QString QCourant = QStringLiteral("Sauvegarde des FIB du centre courant ?");
const QString QReprise = QStringLiteral("Reprise des FIB's d'un centre existant ?");
// The same text is expected when FIB.DAT is missing, when the disk's folder is gone and when a
// number typed has no file.
const QString E103 = QStringLiteral("Erreur E/S 103");
constexpr Bouton Oui = Bouton::Oui, Non = Bouton::Non;

// The whole content expected of FIB.DAT after a new centre: the bytes of Initial() and nothing
// behind them.
std::vector<unsigned char> Blanc() {
  const auto o = Initial().EnOctets();
  return {o.begin(), o.end()};
}

// A file set aside under "sauvegardes", its date and time left out.
std::string SansDate(const std::string& nom) {
  // The time in the name changes from run to run, which would make two equal results compare as
  // different. The optional last number is kept: FIB42 with its date, its time and "-2" becomes
  // FIB42-AAAAMMJJ-HHMMSS-2.DAT. A name that does not fit the pattern comes back unchanged.
  static const QRegularExpression date(
      QStringLiteral(R"(^(sauvegardes/FIB[0-9]+)-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.DAT$)"));
  return QString::fromStdString(nom)
      .replace(date, QStringLiteral("\\1-AAAAMMJJ-HHMMSS\\2.DAT"))
      .toStdString();
}

// Every file under a folder with its bytes: what a command changed, and nothing more.
using Arbre = std::map<std::string, std::vector<unsigned char>>;
// The files of the copies and the centre change; the daily copies and the journal
// have tests of their own.
Arbre Lit(const fs::path& racine) {
  // Keys are paths relative to the root, so the disk's A/FIB42.DAT and the data folder's FIB42.DAT
  // stay two entries. Folders are not recorded: an empty one created or left behind does not count
  // as a change.
  Arbre a;
  for (const auto& f : fs::recursive_directory_iterator(racine))
    if (f.is_regular_file() && f.path().filename() != "FIB.JNL" &&
        !EstCopieDuJour(f.path().filename().string()))
      a[SansDate(fs::relative(f.path(), racine).string())] = Octets(f.path());
  return a;
}

// The messages show normalised paths, so expected texts must go through here too. The work is on
// the text alone; the file need not exist.
QString Chemin(const fs::path& p) { return QString::fromStdString(p.lexically_normal().string()); }

// A data file is whole: its header counts exactly the record slots it holds.
bool Entier(const std::vector<unsigned char>& o) {
  // Slot 0 is the header, hence the 1 added: 3 records make 4 slots, 768 bytes. The empty case is
  // tested first because 0 is also a multiple of 192 and there would be no slot 0 to read.
  return !o.empty() && o.size() % 192 == 0 && Emplacement(o, 0).NumFib + 1u == o.size() / 192;
}
}  // namespace

class Sauv : public Banc {
 protected:
  // The disk is a plain folder inside the data folder, so Lit(Dir()) covers both. A test that
  // wants no disk removes the folder, or clears LecteurA to have one looked for among
  // etat.Amovibles.
  Sauv() {
    etat.LecteurA = Dir() / "A";
    fs::create_directory(etat.LecteurA);
  }
  TFSauv* Ecran() { return ecrans.FSauv; }
  template <class W = QPushButton>
  W* Controle(const char* nom) {
    // findChild gives null when the name or the class does not match, and callers use the result
    // directly. A control that is not a push button needs its class given, as Panel1 does.
    return Ecran()->findChild<W*>(nom);
  }
  // FIB.DAT of centre 42 with `compte` records (and `places` record slots), read at "CENTRE".
  void Donnees(uint16_t compte, uint16_t places) {
    // The two numbers may disagree on purpose: 25 and 28 leave three slots the header does not
    // count, 5 and 3 make a file shorter than its header says.
    Prepare(EnteteCentre(Centre42, compte), FichesNumeros(places, 0));
  }
  // A centre set aside earlier: `nb` records of centre `centre`.
  void Garde(const std::string& nom, uint16_t centre, uint16_t nb) {
    // The records are given the centre's number as well, so that they agree with the header
    // written in front of them.
    std::vector<FibRec> v = FichesNumeros(nb, 1);
    for (FibRec& r : v) r.NumCentre = centre;
    EcritFichier(Dir() / nom, EnteteCentre(centre, nb), v);
  }
  void Reponses(std::initializer_list<Bouton> b) {
    for (Bouton x : b) repondeur.Repond(x);
  }
  // The centre-number dialog: the text typed key by key, then OK.
  static void Tape(ScriptModal& m, const QString& texte) {
    // The text is captured by value because the script runs later, when the dialog opens, and the
    // caller's string may be a temporary gone by then.
    m.Puis([texte](QDialog* d) {
      QTest::keyClicks(d->findChild<QLineEdit*>("NEdit"), texte);
      d->findChild<QPushButton*>("OKBtn")->click();
    });
  }
  void Tape(const QString& texte) { Tape(modal, texte); }
  // The centre change, as the double click runs it.
  void Change() {
    // The handler is called directly because BLdy is disabled and takes no click; the real double
    // click has its own test below.
    Rapporte([this] { Ecran()->BLdyClick(); });
  }
};

// With no record the copy is the header alone, 192 bytes. With 25 counted out of 28 slots it is
// (25 + 1) x 192 = 4992 bytes, and the last three slots stay out of it.
TEST_F(Sauv, TheExchangeCopyHoldsTheHeaderAndTheCountedRecordsOnBothCopies) {
  struct Cas {
    uint16_t compte, places;
    std::size_t taille;
  };
  for (const Cas c : {Cas{0, 0, 192}, Cas{25, 28, 4992}}) {
    Donnees(c.compte, c.places);
    // Zeroed so that the 42 and the count checked at the end can only come from the command, not
    // from Donnees or the turn before.
    etat.CtrCour = 0;
    etat.FibCour = 0;
    const auto fib = Octets(Fib());
    repondeur.Efface();
    Reponses({Oui, Oui});
    Controle("BEdy")->click();

    // Fatal if it fails, since the lines below index the three boxes through a bare pointer.
    ASSERT_EQ(repondeur.Vues().size(), 3u);
    const BoiteVue* v = repondeur.Vues().data();
    EXPECT_EQ(v[0].genre, Genre::Confirmation);
    EXPECT_EQ(v[0].texte, QDisquette);
    EXPECT_EQ(v[0].boutons, (QList<Bouton>{Oui, Non}));
    EXPECT_EQ(v[1].genre, Genre::Confirmation);
    EXPECT_EQ(v[1].texte, QPlacez);
    EXPECT_EQ(v[1].boutons, (QList<Bouton>{Oui, Non}));
    EXPECT_EQ(v[2].genre, Genre::Message);
    // The message names the file written, its count and where it went.
    EXPECT_EQ(v[2].texte,
              MReprenez + QStringLiteral("\nFIB42.DAT : %1 sur %2 et dans le dossier de "
                                         "données %3")
                              .arg(c.compte ? QStringLiteral("25 fiches, copiées")
                                            : QStringLiteral("0 fiche, copiée"),
                                   Chemin(Dir() / "A"), Chemin(Dir())));
    EXPECT_EQ(v[2].boutons, QList<Bouton>{Bouton::OK});

    // The expected copy is cut from the source itself, header included. The source must keep its
    // uncounted slots: only the copies are shortened.
    const std::vector<unsigned char> attendu(fib.begin(), fib.begin() + c.taille);
    EXPECT_EQ(Octets(Dir() / "A" / "FIB42.DAT"), attendu) << c.compte;
    EXPECT_EQ(Octets(Dir() / "FIB42.DAT"), attendu) << c.compte;
    EXPECT_EQ(Octets(Fib()), fib);
    EXPECT_EQ(etat.CtrCour, 42);
    EXPECT_EQ(etat.FibCour, c.compte);
  }
}

// Refusing at the second question still leads to the last message, but without the lines naming a
// file, as none was written. Refusing at the first ends the command there.
TEST_F(Sauv, DecliningTheDiskCopiesNothingButStillAsksForTheDiskBack) {
  Donnees(3, 3);
  const Arbre avant = Lit(Dir());
  Reponses({Oui, Non});
  Controle("BEdy")->click();
  EXPECT_EQ(repondeur.Textes(), (QStringList{QDisquette, QPlacez, MReprenez}));
  EXPECT_EQ(Lit(Dir()), avant);

  repondeur.Efface();
  Reponses({Non});
  Controle("BEdy")->click();
  EXPECT_EQ(repondeur.Textes(), QStringList{QDisquette});
  EXPECT_EQ(Lit(Dir()), avant);
}

TEST_F(Sauv, TheExchangeCopyStopsAtTheFirstFileItCannotReachOrWrite) {
  struct Cas {
    const char* quoi;
    bool sansFib, sansDisque;
  };
  for (const Cas c : {Cas{"no FIB.DAT", true, false}, Cas{"no removable disk", false, true}}) {
    Donnees(3, 3);
    if (c.sansFib) fs::remove(Fib());
    // LecteurA still names the folder, which no longer exists. That is an error, unlike a LecteurA
    // left empty with no disk found, which gives a warning in a later test.
    if (c.sansDisque) fs::remove(etat.LecteurA);
    // Taken after the removals, so that they do not count as changes made by the command.
    const Arbre avant = Lit(Dir());
    repondeur.Efface();
    Reponses({Oui, Oui});
    Controle("BEdy")->click();
    // The error ends the command: the disk is not asked back.
    EXPECT_EQ(repondeur.Textes(), (QStringList{QDisquette, QPlacez, E103})) << c.quoi;
    EXPECT_EQ(repondeur.Vues().back().genre, Genre::Erreur);
    EXPECT_EQ(Lit(Dir()), avant) << c.quoi;  // nothing written elsewhere either
    EXPECT_FALSE(etat.Fichier.Ouvert());
  }
}

TEST_F(Sauv, ANewCentreKeepsTheCurrentOneAsideAndStartsABlankFile) {
  Donnees(3, 3);
  const auto fib = Octets(Fib());
  Reponses({Oui, Oui});
  Change();
  ASSERT_EQ(repondeur.Vues().size(), 3u);
  EXPECT_EQ(repondeur.Vues()[0].texte, QNouveau);
  EXPECT_EQ(repondeur.Vues()[0].genre, Genre::Confirmation);
  EXPECT_EQ(repondeur.Vues()[1].texte, QCourant);
  EXPECT_EQ(repondeur.Vues()[1].genre, Genre::Avertissement);
  EXPECT_EQ(repondeur.Vues()[1].boutons, (QList<Bouton>{Oui, Non}));
  // Done: what is in use now, and where the kept centre went.
  EXPECT_EQ(repondeur.Vues()[2].genre, Genre::Information);
  EXPECT_EQ(repondeur.Vues()[2].texte,
            QStringLiteral("Nouveau centre : FIB.DAT ne contient aucune fiche, le centre sera "
                           "identifié à la prochaine saisie\nLe centre précédent est gardé dans "
                           "%1 (3 fiches)")
                .arg(Chemin(Dir() / "FIB42.DAT")));
  EXPECT_EQ(Octets(Dir() / "FIB42.DAT"), fib);
  EXPECT_EQ(Octets(Fib()), Blanc());
  EXPECT_EQ(etat.CtrCour, 42);  // until the next identification
  EXPECT_EQ(etat.FibCour, 3);
  // Starting a new centre asks for no number; only bringing one back opens the dialog.
  EXPECT_TRUE(modal.Ouverts().isEmpty());
}

TEST_F(Sauv, ANewCentreKeepsWhatLayPastTheRecordsBesideAndCopiesNoFileThatLacksSome) {
  Donnees(3, 5);  // two slots past the count
  // Header and five slots make 1152 bytes, 1202 with the piece added. The first 4 x 192 = 768,
  // header and three counted records, must go to FIB42.DAT, and the other 434, two slots and the
  // 50 bytes, to FIB.DAT.reste.
  std::vector<unsigned char> fib = Octets(Fib());
  fib.insert(fib.end(), 50, 0xEE);  // and a piece of a slot
  EcritOctets(Fib(), fib);
  Reponses({Oui, Oui});
  Change();
  EXPECT_EQ(Octets(Dir() / "FIB42.DAT"),
            std::vector<unsigned char>(fib.begin(), fib.begin() + 4 * 192));
  EXPECT_EQ(Octets(Dir() / "FIB.DAT.reste"),
            std::vector<unsigned char>(fib.begin() + 4 * 192, fib.end()));
  EXPECT_EQ(Octets(Fib()), Blanc());

  // A file counting more records than it holds is not copied: said once, by name.
  Donnees(5, 3);
  // The snapshot includes the FIB42.DAT and FIB.DAT.reste of the first half, so the refused change
  // must leave these alone too.
  const Arbre avant = Lit(Dir());
  repondeur.Efface();
  Reponses({Oui, Oui});
  Change();
  EXPECT_EQ(repondeur.Textes().back(),
            "FIB.DAT : le fichier ne contient que 3 fiches, son en-tête en annonce 5");
  EXPECT_EQ(Lit(Dir()), avant);
}

// The second change names its copy after the blank file, FIB0.DAT, and not after CtrCour. With 42
// taken from CtrCour the blank would be aimed at FIB42.DAT, where the three records are kept.
TEST_F(Sauv, ASecondNewCentreDoesNotOverwriteTheCentreKeptByTheFirst) {
  Donnees(3, 3);
  const auto fib = Octets(Fib());
  Reponses({Oui, Oui, Oui, Oui});
  Change();
  Change();  // FIB.DAT is blank now, CtrCour still 42
  EXPECT_EQ(Octets(Dir() / "FIB42.DAT"), fib);
  EXPECT_EQ(Octets(Dir() / "FIB0.DAT"), Blanc());
  EXPECT_EQ(Octets(Fib()), Blanc());
}

TEST_F(Sauv, DecliningAQuestionOfTheChangeChangesNothing) {
  // Non to QCourant does not mean the same on both paths. After Oui to a new centre, as here, it
  // abandons the change; when a centre is brought back it only means that the current one is not
  // kept.
  const std::vector<std::vector<Bouton>> cas = {{Oui, Non}, {Non, Non}};
  for (const auto& reponses : cas) {
    Donnees(3, 3);
    Garde("FIB7.DAT", 7, 2);
    const Arbre avant = Lit(Dir());
    repondeur.Efface();
    for (Bouton b : reponses) repondeur.Repond(b);
    Change();
    EXPECT_EQ(repondeur.Vues().size(), 2u);
    EXPECT_EQ(repondeur.Vues().back().texte, reponses[0] == Oui ? QCourant : QReprise);
    EXPECT_EQ(Lit(Dir()), avant);
    EXPECT_EQ(etat.CtrCour, 42);
    EXPECT_EQ(etat.FibCour, 3);
  }
}

TEST_F(Sauv, BringingBackACentreReplacesTheDataFileKeepingTheCurrentOneOrNot) {
  for (const Bouton garder : {Oui, Non}) {
    // Removes what the first turn kept, otherwise the check that nothing is kept in the second
    // would find that file.
    fs::remove(Dir() / "FIB42.DAT");
    Donnees(3, 3);
    const auto fib = Octets(Fib());
    // The leading zero counts in the file name but not in the number: "012" must read FIB012.DAT,
    // with 2 records, and set CtrCour to 12. Taking FIB12.DAT instead would show as 5 records.
    Garde("FIB012.DAT", 12, 2);
    Garde("FIB12.DAT", 12, 5);  // not the file asked for
    const auto garde = Octets(Dir() / "FIB012.DAT");
    repondeur.Efface();
    Reponses({Non, Oui, garder});
    Tape("012");
    Change();
    QString fait = QStringLiteral("Centre 12 repris : FIB.DAT contient 2 fiches");
    if (garder == Oui)
      fait += QStringLiteral("\nLe centre précédent est gardé dans %1 (3 fiches)")
                  .arg(Chemin(Dir() / "FIB42.DAT"));
    EXPECT_EQ(repondeur.Textes(), (QStringList{QNouveau, QReprise, QCourant, fait}));
    EXPECT_EQ(repondeur.Vues().back().genre, Genre::Information);
    EXPECT_EQ(modal.Ouverts().back(), "TNctrDlg");
    EXPECT_EQ(Octets(Fib()), garde);
    EXPECT_EQ(etat.CtrCour, 12);
    EXPECT_EQ(etat.FibCour, 2);
    if (garder == Oui) EXPECT_EQ(Octets(Dir() / "FIB42.DAT"), fib);
    else EXPECT_FALSE(fs::exists(Dir() / "FIB42.DAT"));
  }
}

TEST_F(Sauv, NoTypedTextButDigitsReachesAFileName) {
  struct Cas {
    const char* texte;
    uint16_t ctr;  // CtrCour afterwards
    bool erreur;   // read as a number, yet it names no file
  };
  // Text refused as a number leaves CtrCour at 42 and shows nothing after the three questions.
  // Text read as a number changes CtrCour before the file is looked for: "-5" becomes 65536 - 5 =
  // 65531 in 16 bits, then ends on the error as a fourth box.
  const Cas cas[] = {
      {"", 42, false},   {"../x", 42, false}, {"12a", 42, false},    {"/tmp/x", 42, false},
      {" 12", 12, true}, {"-5", 65531, true}, {"0012/..", 12, true}, {"99", 99, true},
  };
  Donnees(3, 3);
  // Files that each text would name if it reached a file name as typed.
  Garde("FIB12.DAT", 12, 2);
  Garde("FIB 12.DAT", 12, 2);
  Garde("FIB-5.DAT", 12, 2);
  // These folders make the odd paths real: without a folder "FIB..", the text "../x" could not
  // reach FIB../x.DAT even if it were pasted in as typed, and the test would prove nothing.
  for (const char* d : {"FIB..", "FIB0012", "FIB", "FIB/tmp"}) fs::create_directories(Dir() / d);
  Garde("FIB../x.DAT", 12, 2);
  Garde("FIB0012/...DAT", 12, 2);
  Garde("FIB/tmp/x.DAT", 12, 2);
  const Arbre avant = Lit(Dir());
  for (const Cas& c : cas) {
    // Put back on each turn because a number that names no file still stays in CtrCour.
    etat.CtrCour = 42;
    repondeur.Efface();
    Reponses({Non, Oui, Non});
    Tape(QString::fromUtf8(c.texte));
    Change();
    // The files planted above hold two records of centre 12, so opening one of them would replace
    // FIB.DAT and show up here.
    EXPECT_EQ(Lit(Dir()), avant) << c.texte;
    EXPECT_EQ(etat.CtrCour, c.ctr) << c.texte;
    EXPECT_EQ(repondeur.Textes().size(), c.erreur ? 4 : 3) << c.texte;
    if (c.erreur) {
      EXPECT_EQ(repondeur.Textes().back(), E103) << c.texte;
    }
    EXPECT_FALSE(etat.Fichier.Ouvert());
  }
}

TEST_F(Sauv, CancellingTheNumberPutsTheCentreBack) {
  Donnees(3, 3);
  Garde("FIB7.DAT", 7, 2);
  const Arbre avant = Lit(Dir());
  Reponses({Non, Oui, Non});
  // A valid number whose file exists is typed before cancelling, so a command that read the box in
  // spite of Cancel would bring centre 7 in.
  modal.Puis([](QDialog* d) {
    QTest::keyClicks(d->findChild<QLineEdit*>("NEdit"), "7");
    d->findChild<QPushButton*>("CancelBtn")->click();
  });
  Change();
  EXPECT_EQ(etat.CtrCour, 42);
  EXPECT_EQ(Lit(Dir()), avant);
}

TEST_F(Sauv, TheDisabledButtonDoesNothingAndADoubleClickOnTheBackgroundStartsTheChange) {
  Donnees(3, 3);
  // Real mouse events are sent to points of the widgets from here on, so the screen has to be
  // visible.
  Ecran()->show();
  QPushButton* bldy = Controle("BLdy");
  EXPECT_FALSE(bldy->isEnabled());
  EXPECT_EQ(bldy->text(), "Changement de Centre");
  QTest::mouseClick(bldy, Qt::LeftButton);
  // A single click on the background must start nothing; only the double click does.
  QTest::mouseClick(Ecran(), Qt::LeftButton, {}, QPoint(400, 300));
  EXPECT_TRUE(repondeur.Vues().empty());

  struct Cas {
    QWidget* cible;
    QPoint ou;
    QString premiere;  // first question asked, none if empty
  };
  const Cas cas[] = {
      {Ecran(), QPoint(400, 300), QNouveau},
      {bldy, QPoint(20, 20), {}},
      {Controle<QWidget>("Panel1"), QPoint(20, 20), {}},
      {Controle("BEdy"), QPoint(20, 20), QDisquette},  // the button's own click
  };
  for (const Cas& c : cas) {
    // A fresh one on each turn, so that the first text seen belongs to this target. The three
    // refusals let whichever command starts run to its end without a copy.
    Repondeur r;  // answers Non to whatever is asked
    for (int i = 0; i < 3; ++i) r.Repond(Non);
    // A double click as the system sends it: press, release, double click, release.
    QTest::mouseClick(c.cible, Qt::LeftButton, {}, c.ou);
    QTest::mouseDClick(c.cible, Qt::LeftButton, {}, c.ou);
    QTest::mouseRelease(c.cible, Qt::LeftButton, {}, c.ou);
    // value(0) gives an empty string when no box was shown, which matches the empty text of the
    // targets that must not react.
    EXPECT_EQ(r.Textes().value(0), c.premiere) << c.cible->objectName().toStdString();
  }
  EXPECT_EQ(Lit(Dir() / "A"), Arbre{});
  Ecran()->hide();
}

// Every create, write, flush, rename, open and read of each command failing in turn:
// each file is as before or complete, and FIB.DAT stays whole with all its records.
TEST_F(Sauv, AFailureAtAnyFileOperationLeavesEveryFileAsBeforeOrComplete) {
  // Each command is first run without a fault to learn its complete result, then again with the
  // 1st, 2nd, 3rd operation of one kind failing, until a run ends without error.
  struct Commande {
    const char* nom;
    std::vector<Bouton> reponses;
    const char* numero;  // typed to bring back a centre
    bool disque;         // the exchange copy, else the centre change
  };
  const Commande commandes[] = {
      {"exchange copy", {Oui, Oui}, nullptr, true},
      {"new centre", {Oui, Oui}, nullptr, false},
      {"bring back, keeping", {Non, Oui, Oui}, "7", false},
      {"bring back, not keeping", {Non, Oui, Non}, "7", false},
  };
  // Points to the counter to set, in the faults of the data file or in those of the copier;
  // exactly one of the two is given and the other is null.
  struct Operation {
    const char* nom;
    int FibFile::Panne::*source;
    int Copieur::Panne::*copie;
  };
  const Operation operations[] = {
      {"open", &FibFile::Panne::ouverture, nullptr},
      {"read", &FibFile::Panne::lecture, nullptr},
      {"any step of a source, its close too", &FibFile::Panne::etape, nullptr},
      {"create", nullptr, &Copieur::Panne::creation},
      {"write", nullptr, &Copieur::Panne::ecriture},
      {"flush", nullptr, &Copieur::Panne::synchro},
      {"rename", nullptr, &Copieur::Panne::renommage},
      {"folder open", nullptr, &Copieur::Panne::ouverture},
      {"read-back", nullptr, &Copieur::Panne::relecture},
  };
  // Starts from an empty folder, since the run before may have left kept or set-aside files. The
  // disk lies inside that folder, so it is made again before anything is written to it.
  auto prepare = [this] {
    fs::remove_all(Dir());
    fs::create_directories(etat.LecteurA);
    Donnees(3, 3);
    // One record against the three of FIB.DAT, so the earlier and the finished copy differ in
    // bytes and a mixture of the two matches neither.
    Garde("FIB42.DAT", Centre42, 1);  // earlier copies, shorter
    EcritFichier(etat.LecteurA / "FIB42.DAT", EnteteCentre(Centre42, 1), FichesNumeros(1, 2));
    Garde("FIB7.DAT", 7, 2);
  };
  // Runs a command with fresh answers; true when it ended on an error.
  auto lance = [this](const Commande& c) {
    // Local to the run: a command stopped by a fault leaves answers and dialog steps unused, and
    // these must not serve the next run.
    Repondeur r;
    ScriptModal m;
    for (Bouton b : c.reponses) r.Repond(b);
    if (c.numero) Tape(m, c.numero);
    if (c.disque) Controle("BEdy")->click();
    else Change();
    return !r.Vues().empty() && r.Vues().back().genre == Genre::Erreur;
  };
  for (const Commande& c : commandes) {
    prepare();
    const Arbre avant = Lit(Dir());
    ASSERT_FALSE(lance(c)) << c.nom;
    const Arbre apres = Lit(Dir());
    // A command that changed nothing would pass the checks below without testing anything.
    ASSERT_NE(apres, avant) << c.nom;
    for (const Operation& o : operations) {
      for (int n = 1;; ++n) {
        // Ends the search if a command goes on reporting errors whatever n is; otherwise the loop
        // would have no end.
        ASSERT_LT(n, 50) << c.nom << ", " << o.nom;
        prepare();
        FibFile::Panne ps{};
        Copieur::Panne pc{};
        if (o.source) ps.*o.source = n;
        if (o.copie) pc.*o.copie = n;
        etat.Fichier.FixePanne(ps);
        etat.Copies.FixePanne(pc);
        const bool echec = lance(c);
        etat.Fichier.FixePanne({});  // one not reached stays set
        etat.Copies.FixePanne({});
        const Arbre vu = Lit(Dir());
        const std::string ou = std::string(c.nom) + ", " + o.nom + " " + std::to_string(n);
        // Files are judged one by one, as a failure midway may leave some already replaced and
        // others not yet. A partial file or a forgotten temporary one matches neither snapshot and
        // fails.
        for (const auto& [nom, octets] : vu) {
          const bool commeAvant = avant.count(nom) && avant.at(nom) == octets;
          const bool complet = apres.count(nom) && apres.at(nom) == octets;
          EXPECT_TRUE(commeAvant || complet) << ou << ": " << nom;
        }
        // The loop above sees only files that exist, so one that vanished has to be looked for
        // from the earlier snapshot.
        for (const auto& f : avant)
          EXPECT_TRUE(vu.count(f.first)) << ou << ": " << f.first << " lost";
        ASSERT_TRUE(vu.count("FIB.DAT")) << ou;
        EXPECT_TRUE(Entier(vu.at("FIB.DAT"))) << ou;
        EXPECT_FALSE(etat.Fichier.Ouvert()) << ou;
        // This can equal the reference run, made at another time, only because SansDate takes the
        // time out of the set-aside names.
        if (!echec) {  // no nth operation of that kind: every one of them has failed once
          EXPECT_EQ(vu, apres) << ou;
          break;
        }
      }
    }
  }
}

namespace {
unsigned Mode(const fs::path& p) { return static_cast<unsigned>(fs::status(p).permissions()); }

// The files set aside under "sauvegardes".
// The centres kept aside (not the daily copies, which share their folder).
std::vector<fs::path> Ranges(const fs::path& d) {
  // Stays empty when the folder was never made. Sorted because a directory is listed in no fixed
  // order, and callers compare whole lists.
  std::vector<fs::path> v;
  if (fs::exists(d / "sauvegardes"))
    for (const auto& f : fs::directory_iterator(d / "sauvegardes"))
      if (!EstCopieDuJour(f.path().filename().string())) v.push_back(f.path());
  std::sort(v.begin(), v.end());
  return v;
}
}  // namespace

TEST_F(Sauv, AKeptCentreIsSetAsideBeforeANewCentreOfTheSameNumberIsKeptOverIt) {
  // 50 records kept as FIB42.DAT, then a new centre identified again as 42.
  Garde("FIB42.DAT", Centre42, 50);
  const auto cinquante = Octets(Dir() / "FIB42.DAT");
  Donnees(1, 1);
  const auto un = Octets(Fib());
  // With no mask in force, the modes 0600 and 0700 checked below must come from the program itself
  // and not from the user's settings. The mask is put back right after the command.
  const mode_t masque = ::umask(0);
  Reponses({Oui, Oui});
  Change();
  ::umask(masque);

  const auto ranges = Ranges(Dir());
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^FIB42-20[0-9]{6}-[0-9]{6}\.DAT$)"))
                  .match(QString::fromStdString(ranges[0].filename().string()))
                  .hasMatch())
      << ranges[0];
  EXPECT_EQ(Octets(ranges[0]), cinquante);  // byte for byte
  EXPECT_EQ(Mode(ranges[0]), 0600u);
  EXPECT_EQ(Mode(Dir() / "sauvegardes"), 0700u);
  EXPECT_EQ(Octets(Dir() / "FIB42.DAT"), un);
  EXPECT_EQ(Octets(Fib()), Blanc());
  EXPECT_EQ(repondeur.Vues().back().genre, Genre::Information);
  EXPECT_TRUE(repondeur.Vues().back().texte.endsWith(
      QStringLiteral("\nLe centre précédent est gardé dans %1 (1 fiche)\nL'ancien FIB42.DAT du "
                     "dossier de données (50 fiches) est gardé dans %2")
          .arg(Chemin(Dir() / "FIB42.DAT"), Chemin(ranges[0]))))
      << repondeur.Vues().back().texte.toStdString();

  // Again within the same second: a new name, the first file left as it is.
  Donnees(2, 2);
  // Each change moves the previous FIB42.DAT aside: the one-record file now, the two-record file
  // at the next. With the first 50 that makes three set aside, while the three records stay in
  // FIB42.DAT.
  const auto deux = Octets(Fib());
  Reponses({Oui, Oui});
  Change();
  Donnees(3, 3);
  Reponses({Oui, Oui});
  Change();
  const auto toutes = Ranges(Dir());
  ASSERT_EQ(toutes.size(), 3u);
  EXPECT_EQ(Octets(ranges[0]), cinquante);
  // Looked up by content, since the names depend on whether the clock passed to another second
  // between the changes.
  std::vector<std::vector<unsigned char>> contenus;
  for (const auto& f : toutes) contenus.push_back(Octets(f));
  EXPECT_EQ(std::count(contenus.begin(), contenus.end(), un), 1);
  EXPECT_EQ(std::count(contenus.begin(), contenus.end(), deux), 1);
}

TEST_F(Sauv, TheExchangeCopySetsAsideTheDataFoldersEarlierCopyButReplacesTheDisks) {
  Garde("FIB42.DAT", Centre42, 50);
  const auto cinquante = Octets(Dir() / "FIB42.DAT");
  // Seven different records on the disk: they are replaced with nothing kept, whereas the data
  // folder's 50 are moved to "sauvegardes".
  EcritFichier(etat.LecteurA / "FIB42.DAT", EnteteCentre(Centre42, 7), FichesNumeros(7, 0));
  Donnees(1, 1);
  const auto un = Octets(Fib());
  Reponses({Oui, Oui});
  Controle("BEdy")->click();
  const auto ranges = Ranges(Dir());
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(Octets(ranges[0]), cinquante);
  EXPECT_EQ(Octets(Dir() / "FIB42.DAT"), un);
  EXPECT_EQ(Octets(etat.LecteurA / "FIB42.DAT"), un);
  EXPECT_TRUE(Ranges(etat.LecteurA).empty());
  EXPECT_EQ(repondeur.Vues().back().texte,
            MReprenez + QStringLiteral("\nFIB42.DAT : 1 fiche, copiée sur %1 et dans le dossier de "
                                       "données %2\nL'ancien FIB42.DAT du dossier de données (50 "
                                       "fiches) est gardé dans %3")
                            .arg(Chemin(etat.LecteurA), Chemin(Dir()), Chemin(ranges[0])));

  // The same records again, or an earlier file holding none: nothing to set aside.
  Reponses({Oui, Oui});
  Controle("BEdy")->click();
  EcritFichier(Dir() / "FIB42.DAT", EnteteCentre(Centre42, 0), {});
  Reponses({Oui, Oui});
  Controle("BEdy")->click();
  // The same paths as before, so neither of the two extra copies added a file or renamed the one
  // there.
  EXPECT_EQ(Ranges(Dir()), ranges);
  EXPECT_EQ(Octets(Dir() / "FIB42.DAT"), un);
}

TEST_F(Sauv, ACopyThatReadsBackDifferentlyIsRemovedAndTheEarlierOneLeft) {
  EcritFichier(etat.LecteurA / "FIB42.DAT", EnteteCentre(Centre42, 7), FichesNumeros(7, 0));
  Donnees(3, 3);
  const Arbre avant = Lit(Dir());
  // The first read-back is that of the disk's copy, as the message names LecteurA. The data folder
  // has no FIB42.DAT yet, and the final comparison shows that none is written after the error.
  etat.Copies.FixePanne({.relecture = 1});
  Reponses({Oui, Oui});
  Controle("BEdy")->click();
  ASSERT_EQ(repondeur.Vues().size(), 3u);
  EXPECT_EQ(VuesDe(repondeur)[2],
            (VueBoite{Genre::Erreur,
                      QStringLiteral("La copie FIB42.DAT relue dans « %1 » diffère de ce qui a été "
                                     "écrit : elle est retirée, la copie précédente reste en place")
                          .arg(Chemin(etat.LecteurA))}));
  EXPECT_EQ(Lit(Dir()), avant);  // no copy beside left, the disk's earlier copy as it was
}

TEST_F(Sauv, DriveAIsTheOneRemovableMediumMountedForTheUser) {
  struct Cas {
    const char* quoi;
    std::vector<const char*> supports;
    QString boite;  // the warning, or empty when the copy is made
  };
  const Cas cas[] = {
      {"none",
       {},
       QStringLiteral("Aucun disque amovible n'est branché : branchez une clé USB ou un disque, ou "
                      "démarrez VIGIGLUCO avec --lecteur-a DOSSIER pour copier dans un dossier de "
                      "votre choix")},
      {"one", {"CLE"}, {}},
      {"two",
       {"CLE", "DISQUE"},
       QStringLiteral("Plusieurs disques amovibles sont branchés (%1, %2) : n'en laissez qu'un, ou "
                      "démarrez VIGIGLUCO avec --lecteur-a DOSSIER")},
  };
  for (const Cas& c : cas) {
    fs::remove_all(Dir());
    fs::create_directories(Dir() / "media" / "moi");
    fs::create_directories(Dir() / "run");
    etat.LecteurA.clear();
    // Both places lie inside the test folder, so a disk really plugged into the machine cannot
    // count. The second is never created: a listed place that does not exist must be passed over
    // without error.
    etat.Amovibles = {Dir() / "media" / "moi", Dir() / "run" / "moi"};
    std::vector<fs::path> supports;
    for (const char* s : c.supports) {
      supports.push_back(Dir() / "media" / "moi" / s);
      fs::create_directory(supports.back());
    }
    Donnees(2, 2);
    const Arbre avant = Lit(Dir());
    repondeur.Efface();
    Reponses({Oui, Oui});
    Controle("BEdy")->click();
    ASSERT_EQ(repondeur.Vues().size(), 3u) << c.quoi;
    const VueBoite fin = VuesDe(repondeur)[2];
    if (c.boite.isEmpty()) {
      EXPECT_EQ(fin.genre, Genre::Message);
      EXPECT_TRUE(fin.texte.contains(QStringLiteral("copiées sur ") + Chemin(supports[0])))
          << fin.texte.toStdString();
      EXPECT_EQ(Octets(supports[0] / "FIB42.DAT"), Octets(Fib()));
    } else {
      QString attendu = c.boite;
      // Each call to arg fills the lowest marker left, so CLE goes to %1 and DISQUE to %2. With no
      // disk the text has no marker and the loop does not run.
      for (const auto& s : supports) attendu = attendu.arg(Chemin(s));
      EXPECT_EQ(fin, (VueBoite{Genre::Avertissement, attendu})) << c.quoi;
      EXPECT_EQ(Lit(Dir()), avant) << c.quoi;
    }
  }
}

TEST_F(Sauv, FilesOnlyReadAreOpenedReadOnly) {
  // A kept centre received read-only is brought back; a read-only FIB.DAT copied.
  Donnees(3, 3);
  Garde("FIB7.DAT", 7, 2);
  ::chmod((Dir() / "FIB7.DAT").c_str(), 0400);
  const auto sept = Octets(Dir() / "FIB7.DAT");
  Cede(Dir());
  // Only a status comes back, so the kind of the last box is reduced to 0 or 1 inside; the files
  // are then compared out here.
  int statut = EnUtilisateur([this] {
    Reponses({Non, Oui, Non});
    Tape("7");
    Change();
    return repondeur.Vues().back().genre == Genre::Information ? 0 : 1;
  });
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(Octets(Fib()), sept);

  ::chmod(Fib().c_str(), 0400);
  Cede(Dir());
  statut = EnUtilisateur([this] {
    Reponses({Oui, Oui});
    Controle("BEdy")->click();
    return repondeur.Vues().back().genre == Genre::Message ? 0 : 1;
  });
  EXPECT_EQ(statut, 0);
  // FIB.DAT has held centre 7 since the first half, hence the name of the copy. The data folder's
  // FIB7.DAT already has the same bytes and must keep them.
  EXPECT_EQ(Octets(etat.LecteurA / "FIB7.DAT"), sept);
  EXPECT_EQ(Octets(Dir() / "FIB7.DAT"), sept);
}

TEST_F(Sauv, AReadOnlyDataFolderRefusesTheCopyAndTheCentreChangeBeforeAnyQuestion) {
  Donnees(3, 3);
  const Arbre avant = Lit(Dir());
  etat.InterditEcriture();
  const VueBoite refus{Genre::Erreur,
                       QString::fromStdString(ErreurES::Texte(ErreurES::LectureSeule))};
  Controle("BEdy")->click();
  Change();
  // No answer was queued, and the two refusals are the only boxes: each command stopped before its
  // first question.
  EXPECT_EQ(VuesDe(repondeur), (std::vector<VueBoite>{refus, refus}));
  EXPECT_EQ(Lit(Dir()), avant);
}

TEST_F(Sauv, ACentreChangeMakesTheDaysCopyFirstAndAddsOneJournalLine) {
  Donnees(3, 3);
  const auto fib = Octets(Fib());
  Garde("FIB12.DAT", 12, 2);
  Reponses({Non, Oui, Oui});
  Tape("12");
  Change();
  EXPECT_EQ(etat.CtrCour, 12);
  // Holds the bytes FIB.DAT had before the change, which shows that the day's copy is made before
  // the file is replaced.
  EXPECT_EQ(Octets(Dir() / "sauvegardes" / NomCopieDuJour(AujourdHui())), fib);
  auto journal = LitJournal(LitFichierJournal(Dir() / "FIB.JNL"));
  ASSERT_EQ(journal.size(), 1u);
  // The line is about the whole file, so it carries 0 where a record's number would stand; records
  // are numbered from 1.
  EXPECT_EQ(journal[0].fiche, 0);
  EXPECT_EQ(journal[0].quoi,
            "changement de centre : centre 12 repris (2 fiches) à la place du centre 42");

  // A new centre: one more line; the day's copy stays the morning's.
  repondeur.Efface();
  Reponses({Oui, Oui});
  Change();
  journal = LitJournal(LitFichierJournal(Dir() / "FIB.JNL"));
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[1].quoi,
            "changement de centre : centre 12 mis de côté, FIB.DAT vide pour un nouveau centre");
  // Still centre 42's bytes, although FIB.DAT held centre 12 when the second change began: a day's
  // copy already there is not written over.
  EXPECT_EQ(Octets(Dir() / "sauvegardes" / NomCopieDuJour(AujourdHui())), fib);
}
