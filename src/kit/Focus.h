#pragma once
// What shows and leads the keyboard focus on the screens.

#include <QColor>

class QWidget;

// WCAG relative luminance of a colour, and the contrast ratio of two colours (1 to 21).
double Luminance(const QColor& c);
double Contraste(const QColor& a, const QColor& b);

// A frame drawn around whichever control of a window (a screen, a dialog, a message
// box) has the focus, outside it, as
// thick as 2 designed pixels in the screen's scale; each of its pixels black or white,
// whichever stands out more from what it covers (a contrast of 4.5 : 1 at least).
// Installed once for the whole program; follows the focus of every window.
void SuitFocus();

// Where Tab enters each radio group of a screen: its ticked option, or its first one
// that can take the focus when none is ticked. The group that holds the focus is left
// as it is.
void EntreesRadios(QWidget* ecran);

// Gives every input control of a screen that has no name of its own for assistive
// technologies the caption the user reads beside it: the label on its left, with the
// column head above it for a box or radio button without a caption.
void NommeSaisies(QWidget* ecran);
