#include "ui/flat_button.h"

#include "ui/window_look.h"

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

const TLook kAtRest{look::kFlatFace, look::kFlatOutline};
const TLook kUnderPointer{look::kFlatHoverFace, look::kFlatHoverOutline};
const QColor& kPressedFace = look::kFlatPressedFace;
const TLook kDisabled{look::kFlatDisabledFace, look::kFlatDisabledOutline};
const QColor& kDisabledText = look::kFlatDisabledText;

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
    TLook look = kAtRest;
    if (!isEnabled()) {
        look = kDisabled;
    } else {
        if (underMouse()) {
            look = kUnderPointer;
        }
        if (isDown() || isChecked()) {
            look.face = kPressedFace;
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
        painter.setPen(QPen(kUnderPointer.outline, kFocusOutline));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kOutline + kFocusOutline / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }

    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : kDisabledText);
    const QRect captionRect =
        rect().adjusted(kOutline, kOutline, -kOutline - rightPadding, -kOutline);
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
