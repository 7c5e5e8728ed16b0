/*
 * Makes the button checkable, so that setChecked can change its look.
 */
#include "ui/toggle_button.h"

#include "ui/accessibility.h"

TToggleButton::TToggleButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    InstallAccessibleInterfaces();
    setCheckable(true);
}
