#pragma once

#include <QColor>

class QPalette;

// Colours that stay readable whatever the desktop's theme: the contrast of a text against its
// background, measured as the Web's accessibility guidelines measure it.

// The least contrast of a text against its background that reads well (4.5 to 1).
constexpr double kReadableContrast = 4.5;
// The least contrast of a control's state or of a graphic that a control needs, against what
// is beside it: a pressed face against the released one, an arrow against its face (3 to 1).
constexpr double kControlContrast = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// The colour, or else the nearest one towards white or black that passes the contrast (the
// readable one unless said) against the background by a margin, keeping its hue.
QColor Readable(const QColor& colour, const QColor& background,
                double contrast = kReadableContrast);
// The colour that far (0 to 1) on the way from one colour to the other.
QColor Mixed(const QColor& from, const QColor& to, double amount);
// The text that reads best on the background: black or white.
QColor TextOn(const QColor& background);
// A dark theme: its windows are darker than their text.
bool IsDarkPalette(const QPalette& palette);
// The background of the program's own forms: white, as they are designed, or the theme's
// window colour under a dark theme.
QColor FormBackground(const QPalette& palette);
