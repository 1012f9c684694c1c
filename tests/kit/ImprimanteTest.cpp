#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <system_error>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "kit/Boites.h"
#include "kit/Imprimante.h"
#include "regles/ImpressionFiche.h"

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
  // Positions are in dots of 1/300 inch from the top-left corner. A text is x, y, words and font;
  // a line is its two ends and its pen width.
  Feuille a;
  a.textes = {{100, 100, "VIGIGLUCO", Gras()},
              {800, 100, "Centre", Police{}},
              {1900, 100, "Fin", Police{}},
              {700, 150, "Titre", Italique12()}};
  // The third line is vertical and has a wider pen, so a pen width that is lost or carried over
  // from the line before shows up in the comparison.
  a.traits = {{100, 420, 2200, 420, 1}, {100, 670, 2200, 670, 1}, {100, 700, 100, 3000, 3}};
  Feuille b;
  // An A4 page is about 3508 dots high, so y 3050 tests a text near the bottom, on a second sheet
  // that has no lines.
  b.textes = {{200, 3050, "Bas", Police{}}};
  return {a, b};
}

// The words of a PDF with their page and top-left corner in points (pdftotext).
struct Mot {
  // Counted from 1, in the order of the page elements in the output.
  int page;
  double x, y;
  QString texte;
  double xFin = 0;  // where its last character's advance ends
};
// Runs pdftotext with -bbox and reads its XHTML from standard output. If the tool cannot be
// started the output is empty and so is the result, which callers take as the sign to skip the
// test.
std::vector<Mot> Mots(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished();
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  std::vector<Mot> mots;
  int page = 0;
  // One pattern finds both page and word elements, in document order. Only a word fills the
  // captures: xMin, yMin, xMax and the text. The yMax attribute is passed over.
  static const QRegularExpression element(QStringLiteral(
      "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
  for (auto m = element.globalMatch(html); m.hasNext();) {
    const auto e = m.next();
    // A word carries no page number of its own, so it belongs to the last page element met before
    // it.
    if (e.captured(0).startsWith(QStringLiteral("<page"))) ++page;
    else
      mots.push_back({page, e.captured(1).toDouble(), e.captured(2).toDouble(), e.captured(4),
                      e.captured(3).toDouble()});
  }
  return mots;
}
// Counts page objects in the raw bytes. The lookahead rejects /Type /Pages, the tree node above
// them, which would add one to the count. Gives -1 when the file cannot be opened, so a missing
// PDF never passes for one with no pages.
int Pages(const QString& pdf) {
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return static_cast<int>(QString::fromLatin1(f.readAll()).count(page));
}
}  // namespace

// Each sheet must become one job, in order, and the last job must be closed when Trace returns.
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

// The order to keep is DebutTravail, drawing, FinTravail, without nesting. Breaking it throws
// std::logic_error.
TEST(Imprimante, TheRecorderRefusesDrawingOutsideAJob) {
  Enregistreur e;
  EXPECT_THROW(e.Texte(1, 2, "hors"), std::logic_error);
  EXPECT_THROW(e.FinTravail(), std::logic_error);
  e.DebutTravail("Essai");
  EXPECT_THROW(e.DebutTravail("Essai"), std::logic_error);
  // No pen is chosen here, so the expected width of 1 is the one a job starts with.
  e.DeplaceA(1, 2);
  e.LigneA(3, 4);
  e.LigneA(5, 6);  // from where the last line ended
  e.FinTravail();
  EXPECT_EQ(e.Travaux()[0].traits, (std::vector<TraitImprime>{{1, 2, 3, 4, 1}, {3, 4, 5, 6, 1}}));
}

// The recorder takes the jobs although Imprime is given only the document, a title and a PDF name.
// That name must stay unused here.
TEST(Imprimante, PrintingGoesToTheInstalledRecorderWithoutAnyBox) {
  Repondeur r;
  Enregistreur e;
  QTemporaryDir dir;
  Imprime(Exemple(), "Essai", dir.filePath("X.pdf").toStdString());
  EXPECT_EQ(e.Travaux().size(), 2u);
  EXPECT_TRUE(r.Vues().empty());
  EXPECT_FALSE(QFile::exists(dir.filePath("X.pdf")));
}

// Holds the no-printer state for the whole of each test. Every test gets its own empty folder and
// its own log of boxes.
class ImprimanteSansSysteme : public ::testing::Test {
 protected:
  SansImprimante sans;
  QTemporaryDir dir;
  Repondeur r;
};

TEST_F(ImprimanteSansSysteme, WithoutAPrinterTheJobsBecomePagesOfOnePdfNamedInABox) {
  const QString pdf = dir.filePath("FIB42-7.pdf");
  {
    // The inner block closes this file before printing starts, so the old bytes are on disk when
    // the PDF replaces them.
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

// Compares the position of every word with the dots asked for, which also shows that the second
// sheet lands on page 2.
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
  // Each sample text is a single word, so the number of words must equal the number of texts.
  // Sample texts with spaces would break this.
  ASSERT_EQ(mots.size(), std::size(attendus));
  for (const auto& a : attendus) {
    SCOPED_TRACE(a.texte);
    auto m =
        std::find_if(mots.begin(), mots.end(), [&](const Mot& m) { return m.texte == a.texte; });
    ASSERT_NE(m, mots.end());
    EXPECT_EQ(m->page, a.page);
    // A dot is 72/300 of a point; the word's box starts within a point or two of its cell.
    EXPECT_NEAR(m->x, a.x * 72.0 / 300, 2.0);
    // For "Bas", 3050 dots give 3050 * 72 / 300 = 732 points from the top of page 2.
    EXPECT_NEAR(m->y, a.y * 72.0 / 300, 2.0);
  }
}

// The missing folder must not be created to make the write succeed, and the box must name both the
// file and the reason.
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

namespace {
// An unreadable file and an empty one both give an empty array, so callers compare with known
// content.
QByteArray Contenu(const QString& f) {
  QFile fichier(f);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}
// The file is closed when fichier goes out of scope, so the bytes can be read back as soon as this
// returns. A failed ASSERT leaves only this helper; the calling test goes on.
void Ecrit(const QString& f, const QByteArray& o) {
  QFile fichier(f);
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.write(o);
}
// The file's own type and access bits, a link not followed.
struct Lien {
  bool regulier = false, lien = false;
  mode_t acces = 0;
};
// lstat describes the link itself where stat would describe its target. On failure all the fields
// stay false or zero, so a missing file is neither regular nor a link. The mask 07777 keeps the
// permission bits with setuid, setgid and sticky, and drops the file type.
Lien Type(const QString& f) {
  struct stat st;
  if (::lstat(f.toLocal8Bit().constData(), &st) != 0) return {};
  return {S_ISREG(st.st_mode), S_ISLNK(st.st_mode), st.st_mode & 07777};
}
// Hidden and System are included so that a leftover temporary file or a dangling link is listed
// too. Sorting by name makes the list comparable.
QStringList Fichiers(const QTemporaryDir& d) {
  return QDir(d.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}
}  // namespace

TEST_F(ImprimanteSansSysteme, APdfNameThatIsALinkIsReplacedAndItsTargetLeftUntouched) {
  QTemporaryDir ailleurs;
  const QString cible = ailleurs.filePath("autre.txt");
  Ecrit(cible, "ne pas toucher");
  // Writing to /dev/full fails with a full-disk error, so a PDF written through the first link
  // could not succeed. The second link would let the write succeed and damage the target, which is
  // checked after the loop.
  for (const QString& vers : {QStringLiteral("/dev/full"), cible}) {
    SCOPED_TRACE(vers.toStdString());
    r.Efface();
    const QString pdf = dir.filePath("FIB42-3.pdf");
    // Removes the link or file of the previous round, not what it points to. QFile::link fails if
    // the name is already taken.
    QFile::remove(pdf);
    ASSERT_TRUE(QFile::link(vers, pdf));
    Imprime(Exemple(), "Essai", pdf.toStdString());
    ASSERT_TRUE(Type(pdf).regulier);  // never read through a link to a device
    EXPECT_TRUE(Contenu(pdf).startsWith("%PDF"));
    EXPECT_EQ(Pages(pdf), 2);
    ASSERT_EQ(r.Vues().size(), 1u);
    EXPECT_EQ(r.Vues()[0].genre, Genre::Information);
  }
  EXPECT_EQ(Contenu(cible), "ne pas toucher");
  EXPECT_EQ(Fichiers(dir), QStringList{"FIB42-3.pdf"});
}

TEST_F(ImprimanteSansSysteme, PdfsAreReadableByTheirOwnerOnly) {
  // The umask belongs to the whole process, so it is set to a known value and put back before any
  // check. With 022 an ordinary new file gets 0666 less 022, that is 0644, while the PDF must have
  // 0600.
  const mode_t avant = ::umask(022);
  const QString pdf = dir.filePath("FIB42-3.pdf");
  Imprime(Exemple(), "Essai", pdf.toStdString());
  Ecrit(dir.filePath("autre"), "x");
  ::umask(avant);
  EXPECT_EQ(Type(pdf).acces, 0600u);
  EXPECT_EQ(Type(dir.filePath("autre")).acces, 0644u);  // the umask was not the cause
}

// Makes each step of writing the PDF fail in turn, first with no file of that name and then with
// an earlier one, eight rounds in all. The earlier file must survive whichever step fails, the
// final rename included.
TEST_F(ImprimanteSansSysteme, AFailedWriteIsToldWithItsReasonAndLeavesNoPartOfThePdf) {
  using E = FichierNeuf::Etape;
  const struct {
    E etape;
    int erreur;
    const char* raison;
  } cas[] = {{E::Creation, EACCES, "l'accès est refusé"},
             {E::Ecriture, ENOSPC, "le disque est plein"},
             {E::Synchro, EIO, "erreur d'entrée-sortie du disque"},
             {E::Renommage, EROFS, "le disque est protégé en écriture"}};
  const QString pdf = dir.filePath("SYNTHESE42.pdf");
  const QString nom = QDir::toNativeSeparators(pdf);
  for (bool ancien : {false, true})
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(c.raison) + (ancien ? ", an earlier PDF" : ""));
      r.Efface();
      QFile::remove(pdf);
      if (ancien) Ecrit(pdf, "%PDF-1.4 ancien complet");
      // The hook is called with the step under way, and throwing from it stands for a system error
      // at that step. It lives for one round only, so the next one starts with its own failure.
      CrochetPdf panne([&](E e) {
        if (e == c.etape) throw std::system_error(c.erreur, std::generic_category());
      });
      Imprime(Exemple(), "Essai", pdf.toStdString());
      ASSERT_EQ(r.Vues().size(), 1u);  // no "enregistré" box
      EXPECT_EQ(r.Vues()[0].genre, Genre::Erreur);
      QString attendu = "Le fichier " + nom + " n'a pas pu être écrit : " + c.raison +
                        ". Aucun document n'a été enregistré.";
      // This second line is expected only if a file was there before, so the user knows the old
      // one is intact.
      if (ancien) attendu += "\nLe fichier de ce nom déjà présent est resté tel qu'il était.";
      EXPECT_EQ(r.Vues()[0].texte, attendu);
      // Also catches a temporary file left behind under another name.
      EXPECT_EQ(Fichiers(dir), ancien ? QStringList{"SYNTHESE42.pdf"} : QStringList{});
      if (ancien) {
        EXPECT_EQ(Contenu(pdf), "%PDF-1.4 ancien complet");
      }
    }
}

TEST_F(ImprimanteSansSysteme, OuvrirOpensThePdfWithTheDesktopsViewer) {
  VisionneuseEssai visionneuse;
  const QString pdf = dir.filePath("FIB42-3.pdf");
  // The answer has to be set before printing, because the box is answered while Imprime runs.
  r.Repond(Bouton::Ouvrir);
  Imprime(Exemple(), "Essai", pdf.toStdString());
  EXPECT_EQ(visionneuse.ouverts, QStringList{QDir::toNativeSeparators(pdf)});
  r.Repond(Bouton::OK);
  // The same name is printed again, and with OK as the answer the count of opened files must stay
  // at 1.
  Imprime(Exemple(), "Essai", pdf.toStdString());
  EXPECT_EQ(visionneuse.ouverts.size(), 1);
}

// The print system stood in for by a test queue.
class ImprimanteFile : public ::testing::Test {
 protected:
  // Pages takes a file name, so the bytes of each job go through a temporary file. Closing it
  // flushes the data but keeps the file until f is destroyed at the end of the round.
  std::vector<int> PagesDesTravaux() {
    std::vector<int> n;
    for (const auto& t : file.travaux) {
      QTemporaryFile f;
      EXPECT_TRUE(f.open());
      f.write(t.pdf);
      f.close();
      n.push_back(Pages(f.fileName()));
    }
    return n;
  }
  QStringList Titres() const {
    QStringList l;
    for (const auto& t : file.travaux) l << t.titre;
    return l;
  }
  FileEssai file;
  QTemporaryDir dir;
  Repondeur r;
  VisionneuseEssai visionneuse;
};

// The sheet number is added only when there are several sheets. Three sheets end in (1/3) to
// (3/3), while a single one keeps the bare title. No box is shown and no PDF is written when the
// queue takes everything.
TEST_F(ImprimanteFile, EachSheetIsAJobTitledWithWhatItHoldsAndItsSheet) {
  Document trois = Exemple();
  trois.push_back(trois[1]);
  Imprime(trois, "VIGIGLUCO Synthèse centre 42", dir.filePath("S.pdf").toStdString());
  EXPECT_EQ(Titres(),
            (QStringList{"VIGIGLUCO Synthèse centre 42 (1/3)", "VIGIGLUCO Synthèse centre 42 (2/3)",
                         "VIGIGLUCO Synthèse centre 42 (3/3)"}));
  EXPECT_EQ(PagesDesTravaux(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(r.Vues().empty());
  file.travaux.clear();
  Imprime({Exemple()[0]}, "VIGIGLUCO Fiche 42-16", dir.filePath("F.pdf").toStdString());
  EXPECT_EQ(Titres(), QStringList{"VIGIGLUCO Fiche 42-16"});
  EXPECT_TRUE(Fichiers(dir).isEmpty());
}

// Crosses three kinds of refusal with three answers. With refuseDes at 1 nothing is sent. With 2
// the first sheet goes through, one job is counted, and the message names sheet 2 alone.
TEST_F(ImprimanteFile, AQueueThatTakesNoJobsOrRefusesOneIsToldAndThePdfOffered) {
  const QString pdf = dir.filePath("SYNTHESE42.pdf");
  const QString offre =
      "\nEnregistrer le document en PDF dans le fichier " + QDir::toNativeSeparators(pdf) + " ?";
  const QString refus = "Destination \"Essai\" is not accepting jobs.";
  const struct {
    bool accepte;
    int refuseDes;
    QString texte;
    std::size_t envoyes;
  } cas[] = {
      {false, 0, "L'imprimante Essai n'accepte pas de travaux : rien n'a été imprimé.", 0},
      {true, 1, "L'imprimante Essai a refusé le travail (" + refus + ") : rien n'a été imprimé.",
       0},
      {true, 2,
       "L'imprimante Essai a refusé le travail « Essai (2/2) » (" + refus +
           ") : la feuille 2 n'a pas été imprimée.",
       1},
  };
  for (const auto& c : cas)
    for (Bouton reponse : {Bouton::Annuler, Bouton::Aucun, Bouton::EnregistrerPdf}) {
      SCOPED_TRACE(c.texte.toStdString() + " " + TexteDe(reponse).toStdString());
      QFile::remove(pdf);
      r.Efface();
      // The queue and the log outlive a round, so jobs, boxes and the old PDF are cleared for the
      // counts below to concern this round only.
      file.travaux.clear();
      file.etat.accepte = c.accepte;
      file.refuseDes = c.refuseDes;
      r.Repond(reponse);
      Imprime(Exemple(), "Essai", pdf.toStdString());
      EXPECT_EQ(file.travaux.size(), c.envoyes);
      ASSERT_FALSE(r.Vues().empty());
      EXPECT_EQ(r.Vues()[0].genre, Genre::Erreur);
      EXPECT_EQ(r.Vues()[0].texte, c.texte + offre);
      EXPECT_EQ(r.Vues()[0].boutons, (QList<Bouton>{Bouton::EnregistrerPdf, Bouton::Annuler}));
      if (reponse == Bouton::EnregistrerPdf) {
        // The PDF holds the whole document, even when its first sheet has already been printed.
        EXPECT_EQ(Pages(pdf), 2);
        ASSERT_EQ(r.Vues().size(), 2u);
        EXPECT_EQ(r.Vues()[1].genre, Genre::Information);
        EXPECT_EQ(r.Vues()[1].texte,
                  "Le document est enregistré dans le fichier " + QDir::toNativeSeparators(pdf));
      } else {
        EXPECT_FALSE(QFile::exists(pdf));  // Escape cancels too
        EXPECT_EQ(r.Vues().size(), 1u);
      }
    }
}

// A paused queue is not a refusal: the jobs are sent, the box only informs, and no PDF is offered
// or written.
TEST_F(ImprimanteFile, APausedQueueTakesTheJobsAndTheUserIsToldTheyWait) {
  file.etat.suspendue = true;
  Imprime(Exemple(), "Essai", dir.filePath("S.pdf").toStdString());
  EXPECT_EQ(file.travaux.size(), 2u);
  EXPECT_EQ(r.Textes(),
            QStringList{"L'imprimante Essai est suspendue : le document attend dans sa file."});
  EXPECT_EQ(r.Vues()[0].genre, Genre::Information);
  EXPECT_TRUE(Fichiers(dir).isEmpty());
}

namespace {
// The record with the widest value each box of the entry pages accepts: the
// check's upper bound where it has one, else as many digits as the box takes.
FibRec LaPlusLarge() {
  // Fields not set here keep the values from Initial. The caller must still set the glucose,
  // creatinine and lipid values, since their widest form depends on the unit chosen.
  FibRec f = Initial();
  f.NumCentre = 9999, f.NumFib = 65535, f.InitNom = 'W';
  f.Sexe = 2, f.AnNais = 2026, f.TypeDiab = 3, f.AnDiab = 2026, f.AnCompr = 2026;
  f.AnInsul = 2026, f.ModeSoin = 2, f.Motif = 5;
  f.GrossNormal = 99, f.GrossFC = 99, f.GrossMalf = 99, f.GrossMort = 99;
  f.DiabFamille = 1, f.Tabac = 1, f.NbCig = 99, f.Alcool = 1, f.AlcoolSem = 9999;
  f.AutoSurv = 1, f.GlycSem = 99, f.UrineSem = 99;
  // These are pointers to uint8_t members, so one loop sets them all. A new field of this kind has
  // to be added to the list to be measured at its widest.
  for (uint8_t FibRec::*oui :
       {&FibRec::EducAlim,      &FibRec::EducPieds,   &FibRec::EducCompl,   &FibRec::EducAutoSurv,
        &FibRec::EducHypo,      &FibRec::EducInsul,   &FibRec::Association, &FibRec::HypoTAOrtho,
        &FibRec::Angor,         &FibRec::Anerection,  &FibRec::NeuroPeri,   &FibRec::Claudication,
        &FibRec::ExamYeux,      &FibRec::ODPhotocoag, &FibRec::OGPhotocoag, &FibRec::ODVitrectomie,
        &FibRec::OGVitrectomie, &FibRec::ODCataracte, &FibRec::OGCataracte, &FibRec::ODRetineVue,
        &FibRec::OGRetineVue,   &FibRec::ODMaculo,    &FibRec::OGMaculo,    &FibRec::ODRetino,
        &FibRec::OGRetino,      &FibRec::ODNonProlif, &FibRec::OGNonProlif, &FibRec::ExamPieds,
        &FibRec::PGVibra,       &FibRec::PDVibra,     &FibRec::PGDoul,      &FibRec::PDDoul,
        &FibRec::PGPouls,       &FibRec::PDPouls,     &FibRec::PGUlcCicat,  &FibRec::PDUlcCicat,
        &FibRec::PGUlcAigu,     &FibRec::PDUlcAigu,   &FibRec::PGPontage,   &FibRec::PDPontage,
        &FibRec::Stylo,         &FibRec::AJeun})
    f.*oui = 1;
  f.Poids = 200, f.Taille = 250, f.TourTaille = 180, f.TourHanches = 180;
  f.TASyst = 300, f.TADiast = 150;
  f.HbA1c = 25, f.Fructosamine = 999.99f, f.Microalb = 600, f.Proteinurie = 99.999f;
  f.Cecite = 2, f.Infarctus = 3, f.AVC = 3, f.InsufRenale = 2, f.AmputSup = 3, f.AmputInf = 3;
  f.ODAcuite = 100, f.OGAcuite = 100;
  f.NbHypo = 999, f.NbHyper = 999, f.JHosp = 999, f.JHorsHosp = 999;
  f.InjAvant = 99, f.InjApres = 99;
  for (uint8_t FibRec::*t :
       {&FibRec::Regime, &FibRec::Biguan, &FibRec::Sulfam, &FibRec::InibGluco, &FibRec::Thiazo,
        &FibRec::InsAnalogue, &FibRec::InsRapide, &FibRec::InsNPH, &FibRec::InsMelange,
        &FibRec::InsLente, &FibRec::InsPompe, &FibRec::TrHTA, &FibRec::TrInsufCard,
        &FibRec::TrCardIsch, &FibRec::TrDyslip, &FibRec::TrNephro, &FibRec::TrNeuro,
        &FibRec::TrAutre})
    f.*t = 3;
  f.AnBiguan = 2026, f.AnSulfam = 2026, f.AnInibGluco = 2026, f.AnThiazo = 2026;
  return f;
}
}  // namespace

// Prints a full record sheet with its texts dealt out over two pages, then checks each pair of
// neighbours on a row twice: by the extents pdftotext reports and by the ink in a rendered image.
TEST_F(ImprimanteSansSysteme, NoTextOfARecordSheetRunsIntoItsNeighbourAtTheWidestAcceptedValues) {
  const struct {
    std::array<uint16_t, 7> unites;
    float glycemie, creatinine, cholesterol, hdl, triglycerides;
  } cas[] = {{{3, 3, 3, 3, 3, 3, 3}, 20, 1000, 20, 7, 10},
             {{4, 4, 3, 3, 4, 4, 4}, 3.6f, 113, 7.8f, 2.7f, 8.8f}};
  for (const auto& c : cas) {
    FibRec f = LaPlusLarge();
    f.GlyJeun = c.glycemie, f.Creatinine = c.creatinine, f.Cholesterol = c.cholesterol;
    f.HDL = c.hdl, f.Triglycerides = c.triglycerides;
    const Feuille fiche = FicheImprimee(f, "28/02/2026", c.unites);
    // Neighbours on a row go to different sheets, so that each text's own extent
    // is measured alone.
    std::map<int, std::vector<int>> colonnes;  // y: the distinct x of the row, in order
    for (const TexteImprime& t : fiche.textes) colonnes[t.y].push_back(t.x);
    for (auto& [y, xs] : colonnes) {
      std::sort(xs.begin(), xs.end());
      // Texts that share both x and y count as one column, so duplicates do not shift the
      // alternation of the columns after them.
      xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    }
    auto rang = [&](const TexteImprime& t) {
      const auto& xs = colonnes[t.y];
      return static_cast<int>(std::find(xs.begin(), xs.end(), t.x) - xs.begin());
    };
    Document d(2);
    // With columns at 100, 500 and 900 on a row, the first and third go to page 1 and the second
    // to page 2. Each text then has free space where its neighbour would be.
    for (const TexteImprime& t : fiche.textes) d[rang(t) % 2].textes.push_back(t);
    const QString pdf = dir.filePath("Large.pdf");
    Imprime(d, "Essai", pdf.toStdString());
    const std::vector<Mot> mots = Mots(pdf);
    if (mots.empty()) GTEST_SKIP() << "pdftotext is missing";
    constexpr double Point = 300.0 / 72;  // dots
    // The words of the text at (x, y) on sheet p: from x to the next text of that sheet.
    auto etendue = [&](int page, int y, int x, int xSuivant) {
      // These starting values survive if no word matches. The fin of -1 is what the ASSERT_GT
      // below turns into a failure.
      double debut = 1e9, fin = -1;
      // A text may hold several words, so the smallest start and the largest end are kept. The
      // margin of 10 dots allows a word's box to begin slightly before its x, and is taken off the
      // right limit too so that the next text stays out.
      for (const Mot& m : mots)
        if (m.page == page && std::abs(m.y * Point - y) < 20 && m.x * Point > x - 10 &&
            m.x * Point < xSuivant - 10)
          debut = std::min(debut, m.x * Point), fin = std::max(fin, m.xFin * Point);
      return std::pair{debut, fin};
    };
    // Each sheet as pixels at 300 dpi: a dot is a pixel.
    std::vector<QImage> images;
    for (int page : {1, 2}) {
      // The name has no extension because pdftoppm adds .png itself, and -singlefile keeps it from
      // adding a page number.
      const QString png = dir.filePath(QStringLiteral("Large%1").arg(page));
      QProcess::execute("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", "-f",
                                     QString::number(page), "-l", QString::number(page), pdf, png});
      images.push_back(QImage(png + ".png"));
      ASSERT_FALSE(images.back().isNull()) << "pdftoppm is missing";
    }
    // The first (or last) column from x0 up to x1 with ink in the text's band.
    auto encre = [&](int page, int y, int x0, int x1, bool derniere) {
      // Pages count from 1, images from 0.
      const QImage& im = images[page - 1];
      int trouvee = -1;
      // Looks at 45 rows from y down, column by column. A pixel counts as ink below grey 160,
      // which leaves out the palest edges of smoothed glyphs. The result is -1 if nothing is
      // found.
      for (int x = x0; x < std::min(x1, im.width()); ++x)
        for (int l = y; l < y + 45; ++l)
          if (qGray(im.pixel(x, l)) < 160) {
            if (!derniere) return x;
            trouvee = x;
            break;
          }
      return trouvee;
    };
    int paires = 0;
    for (const auto& [y, xs] : colonnes)
      for (std::size_t r = 0; r + 1 < xs.size(); ++r) {
        // The next text on the same page is two columns on, so that is where the search stops. For
        // r = 0 page 1 is searched up to xs[2], and its neighbour on page 2 up to xs[3]. Without a
        // further column the limit is 2480, the width of A4 in dots. In this loop r hides the
        // fixture's Repondeur.
        const int suivant = r + 2 < xs.size() ? xs[r + 2] : 2480;
        const auto [debut, fin] = etendue(int(r % 2) + 1, y, xs[r], suivant);
        const int apres = r + 3 < xs.size() ? xs[r + 3] : 2480;
        const double voisin = etendue(int((r + 1) % 2) + 1, y, xs[r + 1], apres).first;
        SCOPED_TRACE(
            QStringLiteral("y %1: x %2 then x %3").arg(y).arg(xs[r]).arg(xs[r + 1]).toStdString());
        ASSERT_GT(fin, 0);
        // the last advance ends before the next text begins (1000.00 µmol/l: 1.1 dots)
        EXPECT_LT(fin, voisin) << "ends at " << fin << ", the next starts at " << voisin;
        // and no ink of the two meets
        const int derniere = encre(int(r % 2) + 1, y, xs[r], suivant, true);
        // Ink ending at column 500 needs the next to start at 502 or later, so at least one blank
        // column separates them.
        const int premiere = encre(int((r + 1) % 2) + 1, y, xs[r + 1], apres, false);
        EXPECT_GE(premiere - derniere, 2) << "ink to " << derniere << ", then from " << premiere;
        ++paires;
      }
    // Guards against a sheet with few or no neighbours, for which the loop would pass without
    // checking much.
    EXPECT_GE(paires, 40);
  }
}

TEST_F(ImprimanteSansSysteme, SizesAreDrawnExactlyNotRoundedToWholeDots) {
  // A long word makes a small error in size visible. At 9 points the font is 37.5 dots high;
  // rounding to 38 would add 0.12 point per em, about 4 points over 40 letters, far beyond the
  // tolerance of 0.3.
  const QString mot(40, QLatin1Char('M'));
  Police douze;
  douze.points = 12;
  Feuille f;
  f.textes = {{100, 100, mot, Police{}}, {100, 300, mot, douze}};
  const QString pdf = dir.filePath("Tailles.pdf");
  Imprime({f}, "Essai", pdf.toStdString());
  const std::vector<Mot> mots = Mots(pdf);
  if (mots.empty()) GTEST_SKIP() << "pdftotext is missing";
  ASSERT_EQ(mots.size(), 2u);
  // The font's own advance, in ems, from a size at which whole pixels do not matter.
  QFont grand(QStringLiteral("Arial"));
  // Width divided by the pixel size gives the length of the whole word in ems. Multiplied by a
  // size in points, it gives the width expected in the PDF.
  grand.setPixelSize(2000);
  grand.setHintingPreference(QFont::PreferNoHinting);
  const double em = QFontMetricsF(grand).horizontalAdvance(mot) / 2000;
  EXPECT_NEAR(mots[0].xFin - mots[0].x, em * 9, 0.3);  // 37.5 dots, not 38
  EXPECT_NEAR(mots[1].xFin - mots[1].x, em * 12, 0.3);
}

// These five bytes have no character in Windows-1252. Each must come out as a question mark, drawn
// in a font the sheet already uses and not in a substitute.
TEST_F(ImprimanteSansSysteme, AByteWindows1252LeavesUndefinedPrintsAsAQuestionMarkInTheSheetsFont) {
  for (char octet : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
    FibRec f = LaPlusLarge();
    f.InitNom = octet;
    const QString pdf = dir.filePath("Nom.pdf");
    Imprime({FicheImprimee(f, "28/02/2026", {3, 3, 3, 3, 3, 3, 3})}, "Essai", pdf.toStdString());
    const std::vector<Mot> mots = Mots(pdf);
    if (mots.empty()) GTEST_SKIP() << "pdftotext is missing";
    auto nom =
        std::find_if(mots.begin(), mots.end(), [](const Mot& m) { return m.texte == "Nom"; });
    ASSERT_NE(nom, mots.end());
    // The initial is the second word after the label "Nom", so both must exist before nom + 2 is
    // read.
    ASSERT_LT(nom + 2, mots.end());
    EXPECT_EQ((nom + 2)->texte, "?");
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    p.waitForFinished();
    const QStringList lignes =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lignes.size(), 2);
    // The first two lines of pdffonts are the column titles and a rule; each line after them is a
    // font, with its name first.
    for (const QString& l : lignes.mid(2)) {  // the sheet's two faces, and nothing else
      QString fonte = l.section(' ', 0, 0);
      // For a name such as ABCDEF+LiberationSans this starts after the plus sign. Without one
      // indexOf gives -1, so mid starts at 0 and keeps the whole name.
      fonte = fonte.mid(fonte.indexOf('+') + 1);  // a subset's prefix, if any
      EXPECT_TRUE(fonte == "LiberationSans" || fonte == "LiberationSans-Bold") << l.toStdString();
    }
  }
}
