#include "ui/window_look.h"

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
    return DarkTheme() ? Readable(kRange, background) : kRange;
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
