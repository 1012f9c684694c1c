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

QColor Surbrillance() { return QGuiApplication::palette().color(QPalette::Highlight); }

void InstalleFontes() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  QFont::insertSubstitutions(QStringLiteral("System"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}
