#include "ui/widgets/window_look.h"

#include "support/contrast.h"

#include <QGuiApplication>
#include <QPalette>

namespace look {

QPalette Theme() {
    return QGuiApplication::palette();
}

bool DarkTheme() {
    return IsDarkPalette(Theme());
}

QColor WindowColour() {
    return FormBackground(Theme());
}

QColor EditingIdleColour() {
    return DarkTheme() ? Theme().color(QPalette::Base) : kWindow;
}

QColor InfoTextColour() {
    return DarkTheme() ? Readable(kInfoText, WindowColour()) : kInfoText;
}

QColor EditedNameColour() {
    const QColor highlight = Theme().color(QPalette::Highlight);
    return DarkTheme() ? Readable(highlight, WindowColour()) : highlight;
}

QColor RangeColour(const QColor& background) {
    return Readable(kRange, background);
}

QColor PressedFace() {
    // As far from the theme's button colour as a text from its background: a style paints the
    // released face a little lighter or darker than that colour, shaded from top to bottom, and
    // the pressed face must still stand out from every part of it.
    return Readable(Theme().color(QPalette::Highlight), Theme().color(QPalette::Button),
                    kReadableContrast);
}

QColor PressedOutline() {
    return Theme().color(QPalette::Highlight);
}

QColor PressedText() {
    return Readable(Theme().color(QPalette::HighlightedText), PressedFace());
}

void MakeDisabledTextReadable(QPalette& palette) {
    if (!DarkTheme()) {
        return;
    }
    for (const auto& [text, background] : {std::pair{QPalette::WindowText, QPalette::Window},
                                           {QPalette::ButtonText, QPalette::Button},
                                           {QPalette::Text, QPalette::Base}}) {
        palette.setColor(QPalette::Disabled, text,
                         Readable(palette.color(QPalette::Disabled, text),
                                  palette.color(QPalette::Disabled, background)));
    }
}

} // namespace look
