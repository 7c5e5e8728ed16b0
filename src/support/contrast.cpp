/*
 * Computes the relative luminance of colours and derives from it contrast ratios, the choice of
 * black or white text, and readable shades. Readable measures with ContrastRatio, gets its target
 * from TextOn and walks towards it with Mixed. The palette helpers compare lightness instead, and
 * nothing here keeps state between calls.
 */
#include "support/contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

} // namespace

QColor Mixed(const QColor& from, const QColor& to, double amount) {
    auto mix = [amount](double a, double b) { return a + (b - a) * amount; };
    // Interpolates the encoded channels, not linear light, and passes no alpha, so the result is
    // opaque.
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Ordering by luminance makes the arguments interchangeable. The 0.05 also keeps a black
    // colour from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& colour, const QColor& background, double contrast) {
    // The margin below applies only to replaced colours; one that just meets the plain contrast is
    // kept.
    if (ContrastRatio(colour, background) >= contrast) {
        return colour;
    }
    // Towards the end of the scale that the background is farther from, a little past the
    // least, since the edges of a drawn stroke are blended with the background.
    const double withMargin = contrast + 0.5;
    const QColor end = TextOn(background);
    constexpr int kSteps = 40;
    for (int step = 1; step <= kSteps; ++step) {
        const QColor candidate = Mixed(colour, end, static_cast<double>(step) / kSteps);
        if (ContrastRatio(candidate, background) >= withMargin) {
            return candidate.toRgb();
        }
    }
    // Reached when even the end misses the margin: on a background of luminance 0.18 black gives
    // 0.23 / 0.05 = 4.6, short of 4.5 + 0.5.
    return end;
}

QColor TextOn(const QColor& background) {
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QColor FormBackground(const QPalette& palette) {
    return IsDarkPalette(palette) ? palette.color(QPalette::Window) : QColor(Qt::white);
}
