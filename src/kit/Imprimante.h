#pragma once
// Printing: a drawing surface in a printer's device dots, three ways: the system's
// default printer, a PDF file when the system has none, and a recording surface for
// tests. A printout is a Document (regles/Feuille.h), one job per sheet.

#include <QString>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "regles/Feuille.h"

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
  virtual void DebutTravail() = 0;  // throws ErreurImpression
  virtual void FinTravail() = 0;    // sends the sheet
  virtual void Fonte(const Police& p) = 0;
  virtual void Texte(int x, int y, const QString& t) = 0;  // the text's top-left at (x, y)
  virtual void Plume(int largeur) = 0;
  virtual void DeplaceA(int x, int y) = 0;
  virtual void LigneA(int x, int y) = 0;
};

// Writes every sheet of `d` as a job of its own, the font and the pen set where
// they change.
void Trace(Surface& s, const Document& d);

// The system's default printer without a dialog, 300 dots per inch on A4; the
// origin is the top-left of its printable area.
class SurfaceImprimante : public Surface {
 public:
  SurfaceImprimante();
  ~SurfaceImprimante() override;
  void DebutTravail() override;
  void FinTravail() override;
  void Fonte(const Police& p) override;
  void Texte(int x, int y, const QString& t) override;
  void Plume(int largeur) override;
  void DeplaceA(int x, int y) override;
  void LigneA(int x, int y) override;

 protected:
  struct Appareil;
  explicit SurfaceImprimante(std::unique_ptr<Appareil> a);
  std::unique_ptr<Appareil> a_;
};

// A PDF file in place of the printer, 300 dots per inch on A4 without margins:
// each job one page, all the jobs of the surface in one file, which replaces any
// file of that name. The file is complete when the surface is destroyed.
class SurfacePdf : public SurfaceImprimante {
 public:
  explicit SurfacePdf(const std::filesystem::path& fichier);
  void DebutTravail() override;
  void FinTravail() override;
};

// Keeps every job with its texts (position, font) and lines (ends, pen). While one
// exists, Imprime() draws on it in place of the system's printer.
class Enregistreur : public Surface {
 public:
  Enregistreur();
  ~Enregistreur() override;
  Enregistreur(const Enregistreur&) = delete;
  Enregistreur& operator=(const Enregistreur&) = delete;

  const Document& Travaux() const { return travaux_; }
  bool EnCours() const { return enCours_; }  // a job started and not ended

  void DebutTravail() override;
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
  bool enCours_ = false;
  Police police_;
  int plume_ = 1, x_ = 0, y_ = 0;
  Enregistreur* precedent_;
};

// Whether the system has a default printer.
bool ImprimanteDisponible();

// For tests: while one exists the system looks printerless, so that nothing
// reaches a real printer.
class SansImprimante {
 public:
  SansImprimante();
  ~SansImprimante();
  SansImprimante(const SansImprimante&) = delete;
  SansImprimante& operator=(const SansImprimante&) = delete;
};

// Prints `d` on the default printer, or writes it as the PDF file `pdf` when the
// system has none and tells its full name in an "Information" box. A device that
// cannot start or run a job shows its error; nothing is thrown.
void Imprime(const Document& d, const std::filesystem::path& pdf);
