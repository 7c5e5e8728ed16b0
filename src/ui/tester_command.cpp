// The window's command that opens the pedal tester.
#include "ui/form_keypress.h"
#include "ui/pedal_tester.h"

#include <QLabel>

void TFormKeyPress::bTestPedalsClick() {
    auto* tester = findChild<TPedalTester*>(QString(), Qt::FindDirectChildrenOnly);
    if (tester == nullptr) {
        PerInput<QString> names;
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            names[n] = rows[n].title->text();
        }
        // A child window: it stays above the editor and goes with it.
        tester = new TPedalTester(*this, names, this);
    }
    tester->show();
    tester->raise();
    tester->activateWindow();
}
