/*
 * Prints a document of sheets, or saves it as a PDF when there is no printer or the queue refuses
 * it. Trace replays the sheets on a drawing surface, which is either a PDF built in memory or a
 * recorder that keeps them as data. Imprime picks the route: an active recorder takes everything;
 * otherwise the state of the queue decides between one job per sheet and a single file holding all
 * the sheets. Objects that replace the queue, the viewer or the file hook register in file-level
 * variables, which are read at each use.
 */
#include "kit/Imprimante.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QUrl>
#include <cerrno>
#include <cups/cups.h>
#include <dlfcn.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <type_traits>

#include "kit/Boites.h"

namespace {
// A file's full name as the user's system writes it.
QString NomComplet(const std::filesystem::path& p) {
  return QDir::toNativeSeparators(QFileInfo(QString::fromStdString(p.string())).absoluteFilePath());
}

// Null means that the real queue is used and that nothing is recorded; the objects below set these
// pointers to themselves while they live.
FileImpression* fileEssai = nullptr;
Enregistreur* enregistreur = nullptr;
// A count rather than a flag, so that guards may nest and the last one to go restores printing.
int sansImprimante = 0;  // SansImprimante guards alive
std::optional<FichierNeuf::Crochet> crochetPdf;
VisionneuseEssai* visionneuse = nullptr;
}  // namespace

ErreurImpression::ErreurImpression(const QString& texte)
    : std::runtime_error(texte.toStdString()), message_(texte) {}

QString TitreTravail(const QString& titre, std::size_t k, std::size_t n) {
  // Sheet 2 of 3 of "Bilan" gives "Bilan (2/3)"; a single sheet keeps the bare title.
  return n > 1 ? QStringLiteral("%1 (%2/%3)").arg(titre).arg(k).arg(n) : titre;
}

void Trace(Surface& s, const Document& d, const QString& titre) {
  for (std::size_t k = 0; k < d.size(); ++k) {
    const Feuille& f = d[k];
    s.DebutTravail(TitreTravail(titre, k + 1, d.size()));
    // Empty at the start of each sheet, so its first text always selects a font; after that one is
    // selected only on a change. It cannot be carried over from the sheet before, because the
    // surfaces return to their default font in DebutTravail.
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
// The PDF in memory: a QPdfWriter at 300 dots per inch on a buffer.

namespace {
// Texts are drawn in a font this many times their size, scaled back: every size
// of whole points is then a whole number of the font's pixels (9 points, 37.5
// dots, is 225), which the font engine does not round.
constexpr int Loupe = 6;
}  // namespace

// The order of the members matters: the writer is built on the buffer and the painter draws on the
// writer, so destruction in reverse order releases the painter first.
struct SurfacePdf::Appareil {
  QBuffer tampon;
  QPdfWriter writer{&tampon};
  QPainter painter;
  QPoint origine, position;
  QFont fonte;
  double ascendante = 0;  // of `fonte`, in its pixels

  Appareil(const QString& titre, QPoint o) : origine(o) {
    writer.setResolution(300);
    // Without margins the page starts at the corner of the paper, and `origine` alone shifts the
    // drawing, in dots of 1/300 inch.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setTitle(titre);
    writer.setCreator(QStringLiteral("VIGIGLUCO"));
  }
};

SurfacePdf::SurfacePdf(const QString& titre, QPoint origine)
    : a_(std::make_unique<Appareil>(titre, origine)) {
  // Must be open before the first DebutTravail, since the writer sends its output here as soon as
  // the painter begins.
  a_->tampon.open(QIODevice::WriteOnly);
}

SurfacePdf::~SurfacePdf() {
  // Still active only when Termine was not reached, for instance after an exception.
  if (a_->painter.isActive()) a_->painter.end();
}

void SurfacePdf::DebutTravail(const QString&) {
  // Beginning the painter opens the first page, so only later jobs ask for a new one: three sheets
  // on one surface make three pages of one PDF.
  if (!a_->painter.isActive()) {
    if (!a_->painter.begin(&a_->writer))
      throw ErreurImpression(QStringLiteral("Impossible de préparer le document à imprimer"));
  } else if (!a_->writer.newPage()) {
    throw ErreurImpression(QStringLiteral("Impossible de préparer le document à imprimer"));
  }
  // Replaces the transform instead of adding to it, so the offset does not build up from page to
  // page.
  a_->painter.setTransform(QTransform::fromTranslate(a_->origine.x(), a_->origine.y()));
  a_->painter.setPen(QPen(Qt::black, 1));
  Fonte(Police{});
}

void SurfacePdf::Fonte(const Police& p) {
  QFont f(p.nom);
  // Multiplying before dividing keeps whole points exact: 10 points give 18000 / 72 = 250 pixels,
  // drawn at a sixth of that.
  f.setPixelSize(p.points * 300 * Loupe / 72);
  f.setBold(p.gras);
  f.setItalic(p.italique);
  f.setHintingPreference(QFont::PreferNoHinting);
  a_->fonte = f;
  a_->ascendante = QFontMetricsF(f).ascent();
}

void SurfacePdf::Texte(int x, int y, const QString& t) {
  // The painter places a text by its baseline; the position is the top of its cell.
  QPainter& p = a_->painter;
  // The reduction must not outlive the text: the lines that follow are drawn in plain dots. The
  // ascent is measured on the enlarged font, so it is applied inside the reduced scale.
  p.save();
  p.translate(x, y);
  p.scale(1.0 / Loupe, 1.0 / Loupe);
  p.setFont(a_->fonte);
  p.drawText(QPointF(0, a_->ascendante), t);
  p.restore();
}

void SurfacePdf::Plume(int largeur) {
  // Flat caps end a line exactly at its two points, whereas square ones would lengthen it by half
  // its width at each end.
  a_->painter.setPen(QPen(Qt::black, largeur, Qt::SolidLine, Qt::FlatCap));
}

void SurfacePdf::DeplaceA(int x, int y) { a_->position = QPoint(x, y); }

void SurfacePdf::LigneA(int x, int y) {
  a_->painter.drawLine(a_->position, QPoint(x, y));
  // The end becomes the next start, so successive calls draw a connected path without DeplaceA.
  a_->position = QPoint(x, y);
}

QByteArray SurfacePdf::Termine() {
  // Ending the painter writes the closing part of the PDF, so the bytes are complete only after
  // it. If no job was started, the painter never began and the result is empty.
  if (a_->painter.isActive() && !a_->painter.end())
    throw ErreurImpression(QStringLiteral("Impossible de préparer le document à imprimer"));
  a_->tampon.close();
  return a_->tampon.data();
}

// ---------------------------------------------------------------------------
// The recording surface.

Enregistreur::Enregistreur() : precedent_(enregistreur) { enregistreur = this; }
// Gives the place back to the recorder active before this one, so nested recorders must be
// destroyed in reverse order of creation.
Enregistreur::~Enregistreur() { enregistreur = precedent_; }
Enregistreur* Enregistreur::Actif() { return enregistreur; }

void Enregistreur::DebutTravail(const QString& titre) {
  // A misuse by the caller, not a printing failure: Imprime catches only ErreurImpression, so a
  // logic_error passes through it.
  if (enCours_) throw std::logic_error("print job started twice");
  travaux_.emplace_back();
  titres_.push_back(titre);
  enCours_ = true;
  police_ = Police{};
  plume_ = 1;
}

void Enregistreur::FinTravail() {
  // Called for its check alone: it throws when no job is open.
  Courant();
  enCours_ = false;
}

Feuille& Enregistreur::Courant() {
  if (!enCours_) throw std::logic_error("drawing outside a print job");
  return travaux_.back();
}

void Enregistreur::Texte(int x, int y, const QString& t) {
  // The current font is stored with each text, so a recorded sheet can be replayed without the
  // calls that selected it.
  Courant().textes.push_back({x, y, t, police_});
}

void Enregistreur::LigneA(int x, int y) {
  Courant().traits.push_back({x_, y_, x, y, plume_});
  x_ = x, y_ = y;
}

// ---------------------------------------------------------------------------
// The print system: CUPS's default destination.

namespace {

// libcups, with the network and security libraries under it, is loaded at the first
// print: linked, it would slow every start of the program.
struct Cups {
  // Taking only the type of each function gives pointers that match the CUPS header without making
  // the program link to the library.
  decltype(&::cupsGetNamedDest) getNamedDest;
  decltype(&::cupsGetOption) getOption;
  decltype(&::cupsCopyDestInfo) copyDestInfo;
  decltype(&::cupsGetDestMediaByName) getDestMediaByName;
  decltype(&::cupsFreeDestInfo) freeDestInfo;
  decltype(&::cupsFreeDests) freeDests;
  decltype(&::cupsCreateJob) createJob;
  decltype(&::cupsStartDocument) startDocument;
  decltype(&::cupsWriteRequestData) writeRequestData;
  decltype(&::cupsFinishDocument) finishDocument;
  decltype(&::cupsCancelJob2) cancelJob2;
  decltype(&::cupsLastErrorString) lastErrorString;
};

// The library's functions; null when it cannot be loaded (then there is no print
// system, as without a default queue).
const Cups* ChargeCups() {
  // Runs once, and its outcome, failure included, holds until the program ends. The library is
  // never closed, so the pointers stay valid.
  static const Cups* const cups = []() -> const Cups* {
    void* h = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!h) return nullptr;
    static Cups c;
    auto lie = [h](auto& f, const char* nom) {
      f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(h, nom));
      return f != nullptr;
    };
    // One absent function is enough to give up: callers get either a full table or null, and need
    // not test each pointer.
    const bool tout =
        lie(c.getNamedDest, "cupsGetNamedDest") && lie(c.getOption, "cupsGetOption") &&
        lie(c.copyDestInfo, "cupsCopyDestInfo") &&
        lie(c.getDestMediaByName, "cupsGetDestMediaByName") &&
        lie(c.freeDestInfo, "cupsFreeDestInfo") && lie(c.freeDests, "cupsFreeDests") &&
        lie(c.createJob, "cupsCreateJob") && lie(c.startDocument, "cupsStartDocument") &&
        lie(c.writeRequestData, "cupsWriteRequestData") &&
        lie(c.finishDocument, "cupsFinishDocument") && lie(c.cancelJob2, "cupsCancelJob2") &&
        lie(c.lastErrorString, "cupsLastErrorString");
    return tout ? &c : nullptr;
  }();
  return cups;
}

class FileCups : public FileImpression {
 public:
  EtatFile Etat() override {
    const Cups* c = ChargeCups();
    cups_dest_t* d = c ? c->getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr) : nullptr;
    // The empty name of this result is what Imprime reads as having no printer.
    if (!d) return {};
    EtatFile e;
    e.nom = QString::fromUtf8(d->name);
    const char* accepte = c->getOption("printer-is-accepting-jobs", d->num_options, d->options);
    // A queue that does not state this option is taken as accepting; only an explicit "false"
    // refuses.
    e.accepte = !accepte || QByteArray(accepte) != "false";
    const char* etat = c->getOption("printer-state", d->num_options, d->options);
    e.suspendue = etat && QByteArray(etat).toInt() == IPP_PSTATE_STOPPED;
    // The printable area of A4, when the queue says it (hundredths of millimetres).
    if (cups_dinfo_t* info = c->copyDestInfo(CUPS_HTTP_DEFAULT, d)) {
      cups_size_t a4;
      // An inch is 2540 of these units: a left margin of 423 gives 126900 / 2540, cut to 49 dots.
      // When the size is not found, the origin keeps its default.
      if (c->getDestMediaByName(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT,
                                &a4))
        e.origine = QPoint(a4.left * 300 / 2540, a4.top * 300 / 2540);
      c->freeDestInfo(info);
    }
    // The option strings read above belong to `d`, so nothing may use them after this.
    c->freeDests(1, d);
    return e;
  }

  // Called for a queue Etat found, so with the library loaded.
  QString Envoie(const QString& file, const QString& titre, const QByteArray& pdf) override {
    const Cups* c = ChargeCups();
    if (!c) return QStringLiteral("travail refusé");
    const QByteArray nom = file.toUtf8(), t = titre.toUtf8();
    const int travail = c->createJob(CUPS_HTTP_DEFAULT, nom.constData(), t.constData(), 0, nullptr);
    // CUPS numbers its jobs from 1; 0 reports a failure, and there is then no job to cancel.
    if (travail <= 0) return Raison(*c);
    const bool envoye =
        c->startDocument(CUPS_HTTP_DEFAULT, nom.constData(), travail, t.constData(),
                         CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
        c->writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) ==
            HTTP_STATUS_CONTINUE;
    // Tested first so that the document is finished even when sending failed; `envoye` then still
    // turns the result into a failure. An empty string means the job was taken.
    if (c->finishDocument(CUPS_HTTP_DEFAULT, nom.constData()) == IPP_STATUS_OK && envoye) return {};
    // Read before cancelling, because that request replaces the library's last error.
    const QString raison = Raison(*c);
    c->cancelJob2(CUPS_HTTP_DEFAULT, nom.constData(), travail, 0);
    return raison;
  }

 private:
  static QString Raison(const Cups& c) {
    const char* r = c.lastErrorString();
    return r && *r ? QString::fromUtf8(r) : QStringLiteral("travail refusé");
  }
};
}  // namespace

FileImpression& FileImpression::Actuelle() {
  static FileCups cups;
  return fileEssai ? *fileEssai : cups;
}

FileEssai::FileEssai() : precedente_(fileEssai) { fileEssai = this; }
FileEssai::~FileEssai() { fileEssai = precedente_; }

QString FileEssai::Envoie(const QString& file, const QString& titre, const QByteArray& pdf) {
  // Counts from 1, and 0 refuses nothing. With 3, two jobs are taken and the third is refused, as
  // are those after it, since a refused job is not added to the list.
  if (refuseDes > 0 && static_cast<int>(travaux.size()) + 1 >= refuseDes)
    return QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(file);
  travaux.push_back({file, titre, pdf});
  return {};
}

SansImprimante::SansImprimante() { ++sansImprimante; }
SansImprimante::~SansImprimante() { --sansImprimante; }

CrochetPdf::CrochetPdf(FichierNeuf::Crochet c) { crochetPdf = std::move(c); }
// Clears the hook without restoring an earlier one, so these objects do not nest.
CrochetPdf::~CrochetPdf() { crochetPdf.reset(); }

VisionneuseEssai::VisionneuseEssai() { visionneuse = this; }
VisionneuseEssai::~VisionneuseEssai() { visionneuse = nullptr; }

void OuvreDocument(const QString& fichier) {
  if (visionneuse) visionneuse->ouverts << fichier;
  else QDesktopServices::openUrl(QUrl::fromLocalFile(fichier));
}

// ---------------------------------------------------------------------------

namespace {
// Why a file could not be written, in French.
QString RaisonSysteme(int e) {
  switch (e) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("le disque est plein");
    case EACCES:
    case EPERM: return QStringLiteral("l'accès est refusé");
    case EROFS: return QStringLiteral("le disque est protégé en écriture");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("le dossier n'existe pas");
    case EISDIR: return QStringLiteral("un dossier porte ce nom");
    case EIO: return QStringLiteral("erreur d'entrée-sortie du disque");
    case EFBIG: return QStringLiteral("le fichier est trop grand");
    default: return QStringLiteral("erreur système %1").arg(e);
  }
}

// Writes `d` as the PDF `pdf`, then tells `annonce` (its %1 the file's full name)
// in an "Information" box offering to open it; a failure is told in an "Erreur"
// box and leaves no part of the new file.
void EnregistrePdf(const Document& d, const QString& titre, const std::filesystem::path& pdf,
                   const QString& annonce) {
  const QString nom = NomComplet(pdf);
  struct stat st;
  // Looked up before anything is written, so that the error message can say whether a file of this
  // name was already there.
  const bool ancien = ::stat(pdf.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  try {
    SurfacePdf s(titre);
    Trace(s, d, titre);
    // The whole PDF is built in memory before the file object exists: a drawing failure touches no
    // file, and its ErreurImpression goes past the handler below to Imprime.
    const QByteArray octets = s.Termine();
    FichierNeuf f(pdf, crochetPdf.value_or(FichierNeuf::Crochet{}));
    f.Ecrit(octets.constData(), static_cast<std::size_t>(octets.size()));
    f.Installe();
  } catch (const std::system_error& e) {
    QString t = QStringLiteral(
                    "Le fichier %1 n'a pas pu être écrit : %2. Aucun document n'a été "
                    "enregistré.")
                    .arg(nom, RaisonSysteme(e.code().value()));
    if (ancien)
      t += QStringLiteral("\nLe fichier de ce nom déjà présent est resté tel qu'il était.");
    BoiteErreur(t);
    return;
  }
  if (Boite(Genre::Information, annonce.arg(nom), {Bouton::OK, Bouton::Ouvrir}, std::nullopt,
            Bouton::OK) == Bouton::Ouvrir)
    OuvreDocument(nom);
}

// Sends each sheet of `d` as a job of its own to the queue `etat`: empty when all
// were taken, else what the user is told (nothing after the refused sheet is sent).
QString Envoie(FileImpression& file, const EtatFile& etat, const Document& d,
               const QString& titre) {
  // Checked before any sheet is drawn, so this refusal always means that nothing was sent.
  if (!etat.accepte)
    return QStringLiteral("L'imprimante %1 n'accepte pas de travaux : rien n'a été imprimé.")
        .arg(etat.nom);
  for (std::size_t k = 0; k < d.size(); ++k) {
    const QString t = TitreTravail(titre, k + 1, d.size());
    SurfacePdf s(t, etat.origine);
    // Trace receives a document of one sheet and so leaves `t` as it is; given all of `d`, it
    // would number the title a second time.
    Trace(s, {d[k]}, t);
    const QString raison = file.Envoie(etat.nom, t, s.Termine());
    if (raison.isEmpty()) continue;
    if (k == 0)
      return QStringLiteral("L'imprimante %1 a refusé le travail (%2) : rien n'a été imprimé.")
          .arg(etat.nom, raison);
    // A refusal at the second sheet of three reports sheets 2 to 3; at the third, only sheet 3.
    const QString reste = k + 1 == d.size()
                              ? QStringLiteral("la feuille %1 n'a pas été imprimée").arg(k + 1)
                              : QStringLiteral("les feuilles %1 à %2 n'ont pas été imprimées")
                                    .arg(k + 1)
                                    .arg(d.size());
    return QStringLiteral("L'imprimante %1 a refusé le travail « %2 » (%3) : %4.")
        .arg(etat.nom, t, raison, reste);
  }
  return {};
}
}  // namespace

void Imprime(const Document& d, const QString& titre, const std::filesystem::path& pdf) {
  try {
    // Comes first so that recording neither queries a print system nor shows a box.
    if (Enregistreur* e = Enregistreur::Actif()) {
      Trace(*e, d, titre);
      return;
    }
    FileImpression& file = FileImpression::Actuelle();
    // With a guard alive the queue is not even asked, so libcups is not loaded for it.
    const EtatFile etat = sansImprimante ? EtatFile{} : file.Etat();
    if (etat.nom.isEmpty()) {
      EnregistrePdf(
          d, titre, pdf,
          QStringLiteral("Pas d'imprimante : le document est enregistré dans le fichier %1"));
      return;
    }
    const QString refus = Envoie(file, etat, d, titre);
    if (!refus.isEmpty()) {
      // The PDF offered holds the whole document, including any sheets the queue took before
      // refusing.
      if (Boite(Genre::Erreur,
                refus + QStringLiteral("\nEnregistrer le document en PDF dans le fichier %1 ?")
                            .arg(NomComplet(pdf)),
                {Bouton::EnregistrerPdf, Bouton::Annuler}) == Bouton::EnregistrerPdf)
        EnregistrePdf(d, titre, pdf,
                      QStringLiteral("Le document est enregistré dans le fichier %1"));
      return;
    }
    // Reached only when every sheet was taken; a stopped queue still accepts jobs, hence a notice
    // and not an error.
    if (etat.suspendue)
      Boite(Genre::Information,
            QStringLiteral("L'imprimante %1 est suspendue : le document attend dans sa file.")
                .arg(etat.nom));
  } catch (const ErreurImpression& e) {
    BoiteErreur(e.Message());
  }
}
