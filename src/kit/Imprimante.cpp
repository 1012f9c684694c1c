#include "kit/Imprimante.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "kit/Boites.h"

namespace {
// A file's full name as the user's system writes it.
QString NomComplet(const std::filesystem::path& p) {
  return QDir::toNativeSeparators(QFileInfo(QString::fromStdString(p.string())).absoluteFilePath());
}
}  // namespace

ErreurImpression::ErreurImpression(const QString& texte)
    : std::runtime_error(texte.toStdString()), message_(texte) {}

void Trace(Surface& s, const Document& d) {
  for (const Feuille& f : d) {
    s.DebutTravail();
    std::optional<Police> police;
    for (const TexteImprime& t : f.textes) {
      if (police != t.police) s.Fonte(*(police = t.police));
      s.Texte(t.x, t.y, t.texte);
    }
    std::optional<int> plume;
    for (const TraitImprime& l : f.traits) {
      if (plume != l.plume) s.Plume(*(plume = l.plume));
      s.DeplaceA(l.x1, l.y1);
      s.LigneA(l.x2, l.y2);
    }
    s.FinTravail();
  }
}

// ---------------------------------------------------------------------------
// The printer and the PDF file: a QPrinter at 300 dots per inch and its painter.

struct SurfaceImprimante::Appareil {
  QPrinter printer;
  QPainter painter;
  QPoint position;
  double echelle = 1;  // device dots per unit, when the device is not at 300 dpi
  QString nom;         // the printer's, or the file's, for the error texts

  // The printer's own printable area: the origin is its top-left corner.
  explicit Appareil(const QPrinterInfo& info) : printer(info, QPrinter::HighResolution) {
    A4();
    printer.setFullPage(false);
    nom = info.printerName();
  }
  // The whole sheet is printable.
  explicit Appareil(const std::filesystem::path& fichier) : printer(QPrinter::HighResolution) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    nom = NomComplet(fichier);
    printer.setOutputFileName(nom);
    A4();
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
  }
  void A4() {
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("VIGIGLUCO"));
  }
  void Demarre(const QString& echec) {
    if (!painter.begin(&printer)) throw ErreurImpression(echec.arg(nom));
    // A printer that cannot take 300 dpi still gets the positions in 300ths of an inch.
    echelle = printer.resolution() / 300.0;
    if (echelle != 1) painter.scale(echelle, echelle);
    painter.setPen(QPen(Qt::black, 1));
  }
};

SurfaceImprimante::SurfaceImprimante()
    : SurfaceImprimante(std::make_unique<Appareil>(QPrinterInfo::defaultPrinter())) {}
SurfaceImprimante::SurfaceImprimante(std::unique_ptr<Appareil> a) : a_(std::move(a)) {}
SurfaceImprimante::~SurfaceImprimante() {
  if (a_->painter.isActive()) a_->painter.end();
}

void SurfaceImprimante::DebutTravail() {
  a_->Demarre(QStringLiteral("Impossible d'imprimer sur l'imprimante %1"));
}

void SurfaceImprimante::FinTravail() {
  if (a_->painter.isActive() && !a_->painter.end())
    throw ErreurImpression(QStringLiteral("Erreur d'impression sur l'imprimante %1").arg(a_->nom));
}

void SurfaceImprimante::Fonte(const Police& p) {
  QFont f(p.nom);
  f.setPointSizeF(p.points / a_->echelle);  // points on the device, under the painter's scale
  f.setBold(p.gras);
  f.setItalic(p.italique);
  a_->painter.setFont(f);
}

void SurfaceImprimante::Texte(int x, int y, const QString& t) {
  // The painter places a text by its baseline; the position is the top of its cell.
  a_->painter.drawText(QPoint(x, y + a_->painter.fontMetrics().ascent()), t);
}

void SurfaceImprimante::Plume(int largeur) {
  a_->painter.setPen(QPen(Qt::black, largeur, Qt::SolidLine, Qt::FlatCap));
}

void SurfaceImprimante::DeplaceA(int x, int y) { a_->position = QPoint(x, y); }

void SurfaceImprimante::LigneA(int x, int y) {
  a_->painter.drawLine(a_->position, QPoint(x, y));
  a_->position = QPoint(x, y);
}

SurfacePdf::SurfacePdf(const std::filesystem::path& fichier)
    : SurfaceImprimante(std::make_unique<Appareil>(fichier)) {}

void SurfacePdf::DebutTravail() {
  // One file for all the jobs: each new job is a new page of it.
  if (a_->painter.isActive()) {
    if (!a_->printer.newPage())
      throw ErreurImpression(QStringLiteral("Impossible d'écrire le fichier %1").arg(a_->nom));
    a_->painter.setPen(QPen(Qt::black, 1));
  } else {
    a_->Demarre(QStringLiteral("Impossible d'écrire le fichier %1"));
  }
}

void SurfacePdf::FinTravail() {}  // the page is complete; the file ends with the surface

// ---------------------------------------------------------------------------
// The recording surface.

namespace {
Enregistreur* enregistreur = nullptr;
int sansImprimante = 0;  // SansImprimante guards alive
}  // namespace

Enregistreur::Enregistreur() : precedent_(enregistreur) { enregistreur = this; }
Enregistreur::~Enregistreur() { enregistreur = precedent_; }
Enregistreur* Enregistreur::Actif() { return enregistreur; }

void Enregistreur::DebutTravail() {
  if (enCours_) throw std::logic_error("print job started twice");
  travaux_.emplace_back();
  enCours_ = true;
  police_ = Police{};
  plume_ = 1;
}

void Enregistreur::FinTravail() {
  Courant();
  enCours_ = false;
}

Feuille& Enregistreur::Courant() {
  if (!enCours_) throw std::logic_error("drawing outside a print job");
  return travaux_.back();
}

void Enregistreur::Texte(int x, int y, const QString& t) {
  Courant().textes.push_back({x, y, t, police_});
}

void Enregistreur::LigneA(int x, int y) {
  Courant().traits.push_back({x_, y_, x, y, plume_});
  x_ = x, y_ = y;
}

// ---------------------------------------------------------------------------

bool ImprimanteDisponible() { return !sansImprimante && !QPrinterInfo::defaultPrinter().isNull(); }
SansImprimante::SansImprimante() { ++sansImprimante; }
SansImprimante::~SansImprimante() { --sansImprimante; }

void Imprime(const Document& d, const std::filesystem::path& pdf) {
  try {
    if (Enregistreur* e = Enregistreur::Actif()) {
      Trace(*e, d);
    } else if (ImprimanteDisponible()) {
      SurfaceImprimante s;
      Trace(s, d);
    } else {
      {
        SurfacePdf s(pdf);
        Trace(s, d);
      }  // the file is complete
      Boite(Genre::Information,
            QStringLiteral("Pas d'imprimante : le document est enregistré dans le fichier %1")
                .arg(NomComplet(pdf)));
    }
  } catch (const ErreurImpression& e) {
    BoiteErreur(e.Message());
  }
}
