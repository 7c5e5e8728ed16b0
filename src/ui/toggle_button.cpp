#include "ui/toggle_button.h"

TToggleButton::TToggleButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setCheckable(true);
}
