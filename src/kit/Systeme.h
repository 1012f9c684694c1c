#pragma once
// What the program asks of the system: today's date and the display size. Tests
// set both.

#include <QColor>
#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QDate Aujourdhui();
void FixeAujourdhui(const QDate& d);  // an invalid date gives the system date back

// The available size, in logical pixels, of the display that shows w (the primary
// display when w is null or not placed yet).
QSize TailleEcran(const QWidget* w = nullptr);
void FixeTailleEcran(const QSize& s);  // an empty size gives the real display back
// The screen a window placed at p opens on (the display set by a test, if any).
QRect EcranEn(QPoint p);
// The available area of the display that shows w, in logical pixels (from the origin
// when a test set the display).
QRect AireEcran(const QWidget* w);
// Whether windows get a frame from a window manager (not on the offscreen platform).
bool FenetresEncadrees();

// Font names of the forms that this system lacks, mapped to metric-alike fonts.
void InstalleFontes();

// The system highlight colour.
QColor Surbrillance();
