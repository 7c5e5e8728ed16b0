#include "ui/widgets/flat_button.h"

#include "support/contrast.h"
#include "ui/widgets/window_look.h"

#include <QPainter>

// Painted here rather than by a style sheet: a style sheet gives each button a style of its
// own to build and consult, which took a good part of the window's start.
namespace {

constexpr int kOutline = 1;
constexpr qreal kCornerRadius = 2;
constexpr int kFocusOutline = 2;

struct TLook {
    QColor face;
    QColor outline;
};

// The button's colours in each state: the window's own on a light desktop; under a dark theme
// the theme's button face and text, with the outline and the states made from them.
struct TFlatColours {
    TLook atRest;
    TLook underPointer;
    QColor pressedFace;
    TLook disabled;
    QColor text;
    QColor disabledText;
};

TFlatColours ColoursOf(const QPalette& theme) {
    if (!look::DarkTheme()) {
        return {{look::kFlatFace, look::kFlatOutline},
                {look::kFlatHoverFace, look::kFlatHoverOutline},
                look::kFlatPressedFace,
                {look::kFlatDisabledFace, look::kFlatDisabledOutline},
                theme.color(QPalette::ButtonText),
                look::kFlatDisabledText};
    }
    const QColor face = theme.color(QPalette::Button);
    const QColor text = Readable(theme.color(QPalette::ButtonText), face);
    const QColor highlight = theme.color(QPalette::Highlight);
    const QColor hoverFace = Mixed(face, highlight, 0.25);
    const QColor pressedFace = Mixed(face, highlight, 0.4);
    return {{face, Mixed(face, text, 0.45)},
            {hoverFace, highlight},
            pressedFace,
            {face, Mixed(face, text, 0.25)},
            Readable(text, pressedFace),
            Readable(Mixed(text, face, 0.5), face)};
}

} // namespace

TFlatButton::TFlatButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFlat(true);
    // Enter and leave repaint the button, for the lighter face under the pointer.
    setAttribute(Qt::WA_Hover);
}

void TFlatButton::SetRightPadding(int pixels) {
    rightPadding = pixels;
    updateGeometry();
    update();
}

void TFlatButton::ShowMenuArrow(const QRect& place) {
    menuArrow = place;
    update();
}

QSize TFlatButton::sizeHint() const {
    ensurePolished();
    // The caption's size (a placeholder's when there is none) with the outline around it.
    const QString caption = text().isEmpty() ? QStringLiteral("XXXX") : text();
    const QSize captionSize = fontMetrics().size(Qt::TextShowMnemonic, caption);
    return captionSize + QSize(2 * kOutline + rightPadding, 2 * kOutline);
}

QSize TFlatButton::minimumSizeHint() const {
    return sizeHint();
}

bool TFlatButton::ShowsFocus() const {
    // As the style shows it: once the keyboard has moved the focus in the window.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void TFlatButton::paintEvent(QPaintEvent*) {
    const TFlatColours colours = ColoursOf(look::Theme());
    TLook look = colours.atRest;
    if (!isEnabled()) {
        look = colours.disabled;
    } else {
        if (underMouse()) {
            look = colours.underPointer;
        }
        if (isDown() || isChecked()) {
            look.face = colours.pressedFace;
        }
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.outline, kOutline));
    painter.setBrush(look.face);
    const qreal half = kOutline / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kCornerRadius,
                            kCornerRadius);
    if (ShowsFocus()) {
        // The keyboard focus: a second, stronger outline inside the first.
        painter.setPen(QPen(colours.underPointer.outline, kFocusOutline));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kOutline + kFocusOutline / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }

    const QColor ink = isEnabled() ? colours.text : colours.disabledText;
    if (!menuArrow.isEmpty()) {
        // A triangle with rounded corners, half a pixel inside its place.
        const QRectF place = QRectF(menuArrow).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPointF corners[] = {place.topLeft(), place.topRight(),
                                   QPointF(place.center().x(), place.bottom())};
        painter.setPen(QPen(ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(ink);
        painter.drawPolygon(corners, 3);
    }

    painter.setPen(ink);
    const QRect captionRect =
        rect().adjusted(kOutline, kOutline, -kOutline - rightPadding, -kOutline);
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
