#pragma once
// Printing: a drawing surface in a printer's device dots. Every sheet is drawn as a
// PDF at 300 dots per inch: a job of its own for the system's default print queue,
// or a page of one PDF file when the system has none; tests draw on a recording
// surface instead. A printout is a Document (regles/Feuille.h), one job per sheet.

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <QString>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "regles/Feuille.h"
#include "store/Neuf.h"

// The device could not start or run a job; the text says why, in French.
class ErreurImpression : public std::runtime_error {
 public:
  explicit ErreurImpression(const QString& texte);
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

class Surface {
 public:
  virtual ~Surface() = default;
  virtual void DebutTravail(const QString& titre) = 0;  // throws ErreurImpression
  virtual void FinTravail() = 0;                        // sends the sheet
  virtual void Fonte(const Police& p) = 0;
  virtual void Texte(int x, int y, const QString& t) = 0;  // the text's top-left at (x, y)
  virtual void Plume(int largeur) = 0;
  virtual void DeplaceA(int x, int y) = 0;
  virtual void LigneA(int x, int y) = 0;
};

// The title of sheet k (from 1) of n: `titre`, then " (k/n)" when there are several.
QString TitreTravail(const QString& titre, std::size_t k, std::size_t n);

// Writes every sheet of `d` as a job of its own titled by TitreTravail, the font
// and the pen set where they change.
void Trace(Surface& s, const Document& d, const QString& titre = QStringLiteral("VIGIGLUCO"));

// The sheets as the pages of a PDF held in memory, A4 at 300 dots per inch, the
// origin `origine` dots from the sheet's top-left corner. Sizes are drawn exactly
// (9 points are 37.5 dots).
class SurfacePdf : public Surface {
 public:
  explicit SurfacePdf(const QString& titre, QPoint origine = {});
  ~SurfacePdf() override;
  void DebutTravail(const QString& titre) override;  // a new page
  void FinTravail() override {}
  void Fonte(const Police& p) override;
  void Texte(int x, int y, const QString& t) override;
  void Plume(int largeur) override;
  void DeplaceA(int x, int y) override;
  void LigneA(int x, int y) override;
  // Ends the document: its bytes.
  QByteArray Termine();

 private:
  struct Appareil;
  std::unique_ptr<Appareil> a_;
};

// Keeps every job with its title, texts (position, font) and lines (ends, pen).
// While one exists, Imprime() draws on it in place of the system's printer.
class Enregistreur : public Surface {
 public:
  Enregistreur();
  ~Enregistreur() override;
  Enregistreur(const Enregistreur&) = delete;
  Enregistreur& operator=(const Enregistreur&) = delete;

  const Document& Travaux() const { return travaux_; }
  const std::vector<QString>& Titres() const { return titres_; }
  bool EnCours() const { return enCours_; }  // a job started and not ended

  void DebutTravail(const QString& titre) override;
  void FinTravail() override;
  void Fonte(const Police& p) override { police_ = p; }
  void Texte(int x, int y, const QString& t) override;
  void Plume(int largeur) override { plume_ = largeur; }
  void DeplaceA(int x, int y) override { x_ = x, y_ = y; }
  void LigneA(int x, int y) override;

  static Enregistreur* Actif();

 private:
  Feuille& Courant();  // the job under way; throws std::logic_error outside one
  Document travaux_;
  std::vector<QString> titres_;
  bool enCours_ = false;
  Police police_;
  int plume_ = 1, x_ = 0, y_ = 0;
  Enregistreur* precedent_;
};

// The system's default print queue as it is now.
struct EtatFile {
  QString nom;             // empty: the system has no default queue
  bool accepte = false;    // it takes new jobs
  bool suspendue = false;  // paused: the jobs it takes wait in it
  QPoint origine;          // top-left of its printable area on A4, in dots
};

// The print system (CUPS): the default queue's state, and the sending of a job.
class FileImpression {
 public:
  virtual ~FileImpression() = default;
  virtual EtatFile Etat() = 0;
  // Sends a PDF as one job titled `titre`: empty when the queue took it, else why not.
  virtual QString Envoie(const QString& file, const QString& titre, const QByteArray& pdf) = 0;
  // The system's, or the one a test installed.
  static FileImpression& Actuelle();
};

// For tests: while one exists it stands for the print system and keeps the jobs
// it takes. From job `refuseDes` on (1 the first, 0 never) it refuses them.
class FileEssai : public FileImpression {
 public:
  FileEssai();
  ~FileEssai() override;
  FileEssai(const FileEssai&) = delete;
  FileEssai& operator=(const FileEssai&) = delete;
  EtatFile Etat() override { return etat; }
  QString Envoie(const QString& file, const QString& titre, const QByteArray& pdf) override;

  EtatFile etat{QStringLiteral("Essai"), true, false, {}};
  int refuseDes = 0;
  struct Travail {
    QString file, titre;
    QByteArray pdf;
  };
  std::vector<Travail> travaux;

 private:
  FileImpression* precedente_;
};

// For tests: while one exists the system looks printerless, so that nothing
// reaches a real printer.
class SansImprimante {
 public:
  SansImprimante();
  ~SansImprimante();
  SansImprimante(const SansImprimante&) = delete;
  SansImprimante& operator=(const SansImprimante&) = delete;
};

// For tests: while one exists the PDF files are written through this hook
// (FichierNeuf's), which can make any step fail.
class CrochetPdf {
 public:
  explicit CrochetPdf(FichierNeuf::Crochet c);
  ~CrochetPdf();
  CrochetPdf(const CrochetPdf&) = delete;
  CrochetPdf& operator=(const CrochetPdf&) = delete;
};

// Opens a file with the desktop's viewer. For tests: while a VisionneuseEssai
// exists, the files are kept in it instead.
void OuvreDocument(const QString& fichier);
class VisionneuseEssai {
 public:
  VisionneuseEssai();
  ~VisionneuseEssai();
  VisionneuseEssai(const VisionneuseEssai&) = delete;
  VisionneuseEssai& operator=(const VisionneuseEssai&) = delete;
  QStringList ouverts;
};

// Prints `d` on the default printer, each sheet a job titled from `titre`, or,
// when the system has none, writes it as the PDF file `pdf` (owner-only, beside
// its name, renamed into place once complete) and tells its full name in an
// "Information" box that offers to open it. A queue that takes no jobs or refuses
// one is told in an "Erreur" box that offers the PDF instead; a paused queue is
// told in an "Information" box. A PDF that cannot be written is told with its
// reason, and no part of it is left. Nothing is thrown.
void Imprime(const Document& d, const QString& titre, const std::filesystem::path& pdf);
