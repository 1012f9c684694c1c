// The drawing of a centre's feedback report with Qt's PDF writer: a first page with
// the table, then for each objective its bars and its funnel plot. A4, in points.

#include "fibtool/dessin/DessinRapport.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A4 in points; these match painter units only because DessineRapport sets the resolution to 72
// and the page margins to 0.
constexpr double Largeur = 595, Hauteur = 842, Marge = 50;
const QColor Marine(0, 0, 128), Sarcelle(0, 128, 128), Orange(230, 120, 0), Gris(150, 150, 150);

// Qt's own notices (a run-time folder it would like) are not the tool's to say.
void Filtre(QtMsgType type, const QMessageLogContext&, const QString& texte) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "fibtool : %s\n", texte.toLocal8Bit().constData());
}

// Fonts need an application object; no display is needed for a PDF.
void Application() {
  if (QGuiApplication::instance()) return;
  qInstallMessageHandler(Filtre);
  // Must be set before the application object is built, as Qt picks its platform plugin then.
  qputenv("QT_QPA_PLATFORM", "offscreen");  // whatever display the session has, or none
  // QGuiApplication keeps references to argc and argv, so they are static and last as long as it
  // does.
  static int argc = 1;
  static char nom[] = "fibtool";
  static char* argv[] = {nom, nullptr};
  static QGuiApplication app(argc, argv);
}

QFont Police(double taille, bool gras = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(taille);
  f.setBold(gras);
  return f;
}

void PremierePage(QPainter& p, const DonneesRapport& d) {
  double y = Marge;
  p.setPen(Marine);
  for (int i = 0; i < d.entete.size(); ++i) {
    p.setFont(Police(i == 0 ? 20 : 12, i == 0));
    // y is the text's baseline, so it moves down before each line is drawn; the first line, the
    // title, gets the larger step.
    y += i == 0 ? 24 : 18;
    p.drawText(QPointF(Marge, y), d.entete[i]);
  }
  y += 30;
  // Column widths in points, the objective's the widest.
  const double colonnes[] = {116, 52, 42, 88, 45, 32, 38, 82};
  p.setFont(Police(8.5));
  for (std::size_t r = 0; r < d.tableau.size(); ++r) {
    const QStringList& ligne = d.tableau[r];
    if (r == 0) {
      p.fillRect(QRectF(Marge, y - 12, Largeur - 2 * Marge, 17), Sarcelle);
      p.setPen(Qt::white);
      p.setFont(Police(8, true));
    } else {
      p.setPen(Qt::black);
      p.setFont(Police(8));
      // Every second data row is tinted. The band is 17 high for a row step of 18, and is filled
      // before the text so as not to cover it.
      if (r % 2 == 0)
        p.fillRect(QRectF(Marge, y - 12, Largeur - 2 * Marge, 17), QColor(230, 242, 242));
    }
    double x = Marge + 3;
    // Cells past the eighth are dropped, which keeps colonnes[c] within its array.
    for (int c = 0; c < ligne.size() && c < 8; ++c) {
      p.drawText(QPointF(x, y), ligne[c]);
      x += colonnes[c];
    }
    y += 18;
  }
  p.setPen(Gris);
  p.setFont(Police(8));
  y += 16;
  // Neighbouring literals join, so these six make three lines; the commas decide where each one
  // ends.
  for (const char* t :
       {"Taux : fiches du centre qui atteignent l'objectif parmi les fiches retenues ; "
        "IC 95 % : intervalle exact (Clopper-Pearson).",
        "Rang : 1 + le nombre de centres dont le taux est plus proche de l'idéal ; "
        "des taux égaux partagent un rang.",
        "Position : le centre dans l'entonnoir des limites à 95 % et à 99,8 % autour du taux "
        "de l'ensemble (loi binomiale)."}) {
    p.drawText(QPointF(Marge, y), QString::fromUtf8(t));
    y += 12;
  }
}

// The bars of the centre and of the pool, the ideal marked, in `zone`.
void Barres(QPainter& p, const PageObjectif& o, const QRectF& zone) {
  p.setPen(Marine);
  p.setFont(Police(11, true));
  p.drawText(QPointF(zone.left(), zone.top() + 12),
             QStringLiteral("Taux du centre et de l'ensemble"));
  // Leaves 110 points on the left for the names and 60 on the right for the text after a long bar.
  // A zone 495 wide gives a frame of 325, where a rate of 0.4 lies 130 points in.
  const QRectF cadre(zone.left() + 110, zone.top() + 30, zone.width() - 170, zone.height() - 40);
  auto x = [&](double taux) { return cadre.left() + taux * cadre.width(); };
  p.setFont(Police(8));
  p.setPen(Gris);
  for (int t = 0; t <= 100; t += 20) {
    p.drawLine(QPointF(x(t / 100.0), cadre.top()), QPointF(x(t / 100.0), cadre.bottom()));
    p.drawText(QPointF(x(t / 100.0) - 8, cadre.bottom() + 11), QStringLiteral("%1 %").arg(t));
  }
  // Each bar has half the frame: a gap of 0.2 h, then a thickness of 0.6 h. With a zone 150 high,
  // h is 55 and the bar 33.
  const double h = cadre.height() / 2;
  struct Barre {
    QString nom, texte;
    double taux;
    QColor couleur;
    bool presente;
  };
  // Presence is kept apart from the rate: a centre without records has a default rate of 0, which
  // would otherwise look like a real result, and the pool marks its own absence with -1.
  const Barre barres[] = {
      {QStringLiteral("Centre"), o.texteCentre, o.tauxCentre, Orange, o.evaluable},
      {QStringLiteral("Ensemble"), o.texteEnsemble, o.tauxEnsemble, Sarcelle, o.tauxEnsemble >= 0}};
  for (int i = 0; i < 2; ++i) {
    const Barre& b = barres[i];
    const double y = cadre.top() + i * h + h * 0.2;
    p.setPen(Qt::black);
    p.setFont(Police(10));
    p.drawText(QPointF(zone.left(), y + h * 0.35), b.nom);
    if (!b.presente) {
      p.drawText(QPointF(cadre.left() + 4, y + h * 0.35), QStringLiteral("non évaluable"));
      continue;
    }
    p.fillRect(QRectF(cadre.left(), y, b.taux * cadre.width(), h * 0.6), b.couleur);
    p.drawText(QPointF(x(b.taux) + 4, y + h * 0.35), b.texte);
  }
  // Drawn after the bars so that the mark stays visible across them.
  QPen idealPlume(Marine, 2, Qt::DashLine);
  p.setPen(idealPlume);
  p.drawLine(QPointF(x(o.ideal), cadre.top() - 4), QPointF(x(o.ideal), cadre.bottom()));
  p.setFont(Police(8, true));
  p.setPen(Marine);
  p.drawText(QPointF(x(o.ideal) - 12, cadre.top() - 7), QStringLiteral("idéal"));
}

// Every centre as a point (rate against n), the pool's rate and the limits.
void Entonnoir(QPainter& p, const PageObjectif& o, uint16_t centre, const QRectF& zone) {
  p.setPen(Marine);
  p.setFont(Police(11, true));
  p.drawText(QPointF(zone.left(), zone.top() + 12),
             QStringLiteral("Entonnoir : taux selon le nombre de fiches"));
  const QRectF cadre(zone.left() + 40, zone.top() + 30, zone.width() - 50, zone.height() - 70);
  // Starting at 1 keeps the division in px and the logarithm below defined even when there are no
  // points.
  double nMax = 1;
  for (const PointCentre& c : o.points) nMax = std::max(nMax, c.n);
  // Keeps the largest centre a little inside the right edge.
  nMax *= 1.05;
  auto px = [&](double n) { return cadre.left() + n / nMax * cadre.width(); };
  auto py = [&](double taux) {
    return cadre.bottom() - std::clamp(taux, 0.0, 1.0) * cadre.height();
  };
  p.setPen(QPen(Gris, 0.5));
  p.setFont(Police(8));
  for (int t = 0; t <= 100; t += 20) {
    p.drawLine(QPointF(cadre.left(), py(t / 100.0)), QPointF(cadre.right(), py(t / 100.0)));
    p.drawText(QPointF(cadre.left() - 32, py(t / 100.0) + 3), QStringLiteral("%1 %").arg(t));
  }
  // The step is the power of ten at or below half of nMax, which gives from 2 to 20 intervals.
  // With a largest n of 400, nMax is 420, half is 210 and the step 100: ticks at 0, 100, 200, 300
  // and 400.
  const double pas = std::pow(10, std::floor(std::log10(nMax / 2)));
  for (double n = 0; n <= nMax; n += pas) {
    p.drawLine(QPointF(px(n), cadre.bottom()), QPointF(px(n), cadre.bottom() + 3));
    p.drawText(QPointF(px(n) - 8, cadre.bottom() + 13), QString::number(n, 'f', 0));
  }
  p.drawRect(cadre);
  p.drawText(QPointF(cadre.right() - 120, cadre.bottom() + 26),
             QStringLiteral("fiches retenues (n)"));
  // Without this return, py would clamp the -1 to 0 and draw a pool rate of 0 %. The axes remain,
  // but no curve, point or legend follows.
  if (o.tauxEnsemble < 0) {
    p.drawText(cadre.center(), QStringLiteral("non évaluable"));
    return;
  }
  p.save();
  p.setClipRect(cadre);
  p.setPen(QPen(Sarcelle, 1.5));
  p.drawLine(QPointF(cadre.left(), py(o.tauxEnsemble)), QPointF(cadre.right(), py(o.tauxEnsemble)));
  // taux is read at the positions of o.courbe.n, so each limit vector needs at least as many
  // entries as n.
  auto courbe = [&](const std::vector<double>& taux, const QPen& plume) {
    QPainterPath chemin;
    for (std::size_t i = 0; i < o.courbe.n.size(); ++i) {
      const QPointF pt(px(o.courbe.n[i]), py(taux[i]));
      if (i == 0) chemin.moveTo(pt);
      else chemin.lineTo(pt);
    }
    p.setPen(plume);
    p.drawPath(chemin);
  };
  courbe(o.courbe.dessus95, QPen(Orange, 1, Qt::DashLine));
  courbe(o.courbe.dessous95, QPen(Orange, 1, Qt::DashLine));
  courbe(o.courbe.dessus998, QPen(Qt::red, 1));
  courbe(o.courbe.dessous998, QPen(Qt::red, 1));
  p.setPen(Qt::NoPen);
  p.setBrush(Gris);
  for (const PointCentre& c : o.points)
    if (c.numero != centre) p.drawEllipse(QPointF(px(c.n), py(c.taux)), 2.5, 2.5);
  // Ends the clipping and brings back the earlier pen and brush. The report's own centre comes
  // after it, so its larger dot lies above the others and is not cut at the frame.
  p.restore();
  for (const PointCentre& c : o.points) {
    if (c.numero != centre) continue;
    p.setPen(QPen(Marine, 1));
    p.setBrush(Orange);
    p.drawEllipse(QPointF(px(c.n), py(c.taux)), 5, 5);
    p.setFont(Police(9, true));
    const QString nom = QStringLiteral("centre %1").arg(centre);
    // Allows 60 points for the label and moves it to the left of the dot when it would cross the
    // frame: with the edge at 535, a dot at 500 needs 567, so the text starts at 433.
    const double gauche = px(c.n) + 7 + 60 > cadre.right() ? px(c.n) - 67 : px(c.n) + 7;
    p.drawText(QPointF(gauche, py(c.taux) - 6), nom);
  }
  // The painter is shared by all pages; with the orange brush left on, the next page's
  // drawRect(cadre) would fill its frame over the grid.
  p.setBrush(Qt::NoBrush);
  // The legend under the plot.
  const double y = zone.bottom() - 8;
  auto legende = [&](double x, const QPen& plume, const QString& texte) {
    p.setPen(plume);
    p.drawLine(QPointF(x, y - 3), QPointF(x + 18, y - 3));
    p.setPen(Qt::black);
    p.setFont(Police(8));
    p.drawText(QPointF(x + 22, y), texte);
  };
  legende(cadre.left(), QPen(Sarcelle, 1.5), QStringLiteral("taux de l'ensemble"));
  legende(cadre.left() + 120, QPen(Orange, 1, Qt::DashLine), QStringLiteral("limites 95 %"));
  legende(cadre.left() + 220, QPen(Qt::red, 1), QStringLiteral("limites 99,8 %"));
}

void PageObjectifs(QPainter& p, const DonneesRapport& d, const PageObjectif& o) {
  p.setPen(Marine);
  p.setFont(Police(16, true));
  p.drawText(QPointF(Marge, Marge + 16), o.titre);
  p.setFont(Police(10));
  // When the centre cannot be evaluated, position is shown alone, so it has to make sense without
  // a rate before it.
  p.drawText(
      QPointF(Marge, Marge + 34),
      QStringLiteral("Centre %1 : %2")
          .arg(d.centre)
          .arg(o.evaluable ? o.texteCentre + QStringLiteral(", ") + o.position : o.position));
  // The bars take y from 100 to 250 and the funnel from 280 to 782, just above the bottom margin
  // at 792; changing one height means moving the other.
  Barres(p, o, QRectF(Marge, Marge + 50, Largeur - 2 * Marge, 150));
  Entonnoir(p, o, d.centre,
            QRectF(Marge, Marge + 230, Largeur - 2 * Marge, Hauteur - 2 * Marge - 240));
}

}  // namespace

// d, chemin and erreur must all be valid pointers; erreur is written only when the result is
// false.
extern "C" bool DessineRapport(const DonneesRapport* d, const char* chemin, QString* erreur) {
  Application();
  QFile essai(QString::fromLocal8Bit(chemin));
  // Tries the path first to give a clear reason for a bad one. Opening for writing empties an
  // existing file, so its old content is gone even if a later step fails.
  if (!essai.open(QIODevice::WriteOnly)) {
    *erreur = QStringLiteral("impossible de créer le PDF");
    return false;
  }
  // Closed before QPdfWriter opens the same path.
  essai.close();
  QPdfWriter pdf(QString::fromLocal8Bit(chemin));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setResolution(72);
  // value(0) gives an empty title for an empty list, where indexing would be out of range.
  pdf.setTitle(d->entete.value(0));
  pdf.setCreator(QStringLiteral("fibtool"));
  // Declared after pdf so that it is destroyed first, since a painter must not outlive its device.
  QPainter p;
  if (!p.begin(&pdf)) {
    *erreur = QStringLiteral("impossible d'écrire le PDF");
    return false;
  }
  p.setRenderHint(QPainter::Antialiasing);
  PremierePage(p, *d);
  for (const PageObjectif& o : d->pages) {
    // begin has already opened the first page, so a new one is asked for before each objective and
    // no blank page ends the report.
    pdf.newPage();
    PageObjectifs(p, *d, o);
  }
  // Ending the painter completes the document, so success is reported only after this.
  if (!p.end()) {
    *erreur = QStringLiteral("échec de l'écriture du PDF");
    return false;
  }
  return true;
}
