/*
 * Answers for the date, screens, platform and palette. A date or screen size fixed by the setters
 * replaces the system's in the matching queries until an invalid date or an empty size is set.
 */
#include "kit/Systeme.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace {
QDate dateFixee;
QSize tailleFixee;
}  // namespace

QDate Aujourdhui() { return dateFixee.isValid() ? dateFixee : QDate::currentDate(); }
void FixeAujourdhui(const QDate& d) { dateFixee = d; }

QSize TailleEcran(const QWidget* w) {
  if (!tailleFixee.isEmpty()) return tailleFixee;
  QScreen* s = w ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableSize() : QSize(640, 480);
}
void FixeTailleEcran(const QSize& s) { tailleFixee = s; }

QRect EcranEn(QPoint p) {
  // The fixed screen starts at the origin and is returned wherever the point lies.
  if (!tailleFixee.isEmpty()) return {QPoint(0, 0), tailleFixee};
  QScreen* s = QGuiApplication::screenAt(p);
  // A point outside all screens belongs to none, so the primary one answers for it.
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 640, 480);
}

QRect AireEcran(const QWidget* w) {
  if (!tailleFixee.isEmpty()) return {QPoint(0, 0), tailleFixee};
  QScreen* s = w ? w->screen() : QGuiApplication::primaryScreen();
  // Unlike EcranEn, leaves out what the desktop reserves, such as task bars.
  return s ? s->availableGeometry() : QRect(0, 0, 640, 480);
}

// Qt's offscreen and minimal platforms have no window manager to put frames round the windows.
bool FenetresEncadrees() {
  const QString p = QGuiApplication::platformName();
  return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

QColor Surbrillance() { return QGuiApplication::palette().color(QPalette::Highlight); }

// Qt turns to these substitutes, in the order listed, where the named family is not installed.
void InstalleFontes() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  QFont::insertSubstitutions(QStringLiteral("System"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}
