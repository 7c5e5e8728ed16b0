/*
 * Takes the fixture's window through its screens and hands each one, with a name, to the visitor.
 * Menus and windows that do not block are opened, visited and closed in line; a modal dialog holds
 * up the call that opens it, so its visit runs inside a TModalAnswer made beforehand. The steps
 * build on each other: an input must be configured before its special actions or a change can be
 * shown.
 */
#include "screen_tour.h"

#include "keys/key_codes.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "ui/dialogs/form_unit_choice.h"
#include "ui/dialogs/form_units_written.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <vector>

// The order matters: "&&" is parked as a control character while single marks are removed, then
// comes back as one "&". "Save && &Close\tCtrl+S" loses the keys, then becomes "Save & Close".
QString CaptionAsRead(QString caption) {
    caption = caption.section(QLatin1Char('\t'), 0, 0);
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption.simplified();
}

bool CaptionIsWords(const QString& caption) {
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

namespace {

// Visits the modal dialog that the call opens, then closes it.
void VisitDialog(const QString& name, const std::function<void()>& open,
                 const TScreenVisit& visit) {
    // The answer must exist before open() is called, since that call returns only after the dialog
    // has closed.
    TModalAnswer answer([&visit, name](QWidget* modal) {
        visit(name, modal);
        CloseModalsDownTo(modal);
    });
    open();
    // A failure returns from this function only; the caller goes on to its next screen.
    QVERIFY2(answer.Answered(), qPrintable(name));
}

} // namespace

void VisitWindowStates(TWindowFixture& window, const TScreenVisit& visit) {
    visit(QStringLiteral("window"), window.Form());
    window.Configure(1);
    visit(QStringLiteral("window, an input edited"), window.Form());
    window.Click("bCancel");
    window.Click("bEditSteps");
    // Stops before the visit if the steps are not being edited, so that no other screen is visited
    // under this name.
    QVERIFY(window.Form()->Session().EditingSteps());
    visit(QStringLiteral("window, the steps edited"), window.Form());
    window.Click("bCancel");
}

void VisitMenus(TWindowFixture& window, const TScreenVisit& visit) {
    QWidget* viewport = window.Box(1)->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers the event before it returns, so the menu is expected to be open on the
    // next line.
    QApplication::sendEvent(viewport, &event);
    auto* boxMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(boxMenu != nullptr);
    visit(QStringLiteral("a box's menu"), boxMenu);
    boxMenu->close();

    window.Configure(1);
    window.Click("bSpecialAction");
    auto* special = window.Find<QMenu>("pmSpecial");
    // The menu may appear after the click has returned, so this runs the event loop until it does.
    QTRY_VERIFY(special->isVisible());
    visit(QStringLiteral("special actions"), special);
    special->close();
    window.Click("bCancel");

    window.Click("bHelp");
    auto* help = window.Find<QMenu>("pmHelp");
    QTRY_VERIFY(help->isVisible());
    visit(QStringLiteral("help"), help);
    help->close();
}

void VisitDialogs(TWindowFixture& window, const TScreenVisit& visit) {
    VisitDialog(
        QStringLiteral("setups"), [&window] { window.Click("bSetups"); }, visit);
    {
        // Keep as setup, from the setups: the name asked.
        TModalAnswer setups([](QWidget* modal) {
            // The click opens the naming dialog on top, and the second answer takes that one while
            // this action is still running.
            modal->findChild<QAbstractButton*>(QStringLiteral("bKeep"))->click();
            CloseModalsDownTo(modal);
        });
        TModalAnswer naming([&visit](QWidget* modal) {
            visit(QStringLiteral("keep as setup"), modal);
            CloseModalsDownTo(modal);
        });
        window.Click("bSetups");
        // Checking the second answer is enough: its turn comes only after the first has taken its
        // dialog.
        QVERIFY(naming.Answered());
    }
    VisitDialog(
        QStringLiteral("earlier versions"), [&window] { window.Click("bEarlierVersions"); }, visit);
    VisitDialog(
        QStringLiteral("about"),
        [&window] {
            window.Click("bHelp");
            auto* help = window.Find<QMenu>("pmHelp");
            QTRY_VERIFY(help->isVisible());
            help->close();
            // If the menu never showed, the check above leaves only this lambda; no dialog opens,
            // and VisitDialog then reports the answer as not given.
            help->findChild<QAction*>(QStringLiteral("miAbout"))->trigger();
        },
        visit);
    // The question about changes not saved, before another file is opened.
    window.Configure(1);
    window.Form()->Session().AddKeyToAction(KeyCode::Letter('B'), "");
    window.Click("bDone");
    VisitDialog(
        QStringLiteral("save changes?"), [&window] { window.Click("bOpenFile"); }, visit);
    {
        // Saved, so that the window closes without the question at the end.
        TModalAnswer saved([](QWidget* modal) { CloseModalsDownTo(modal); });
        // Save() shows a modal dialog before it returns, so its answer is already waiting.
        QVERIFY(window.Form()->Session().Save());
        QVERIFY(saved.Answered());
    }

    window.Click("bTestPedals");
    auto* tester = window.Form()->findChild<QWidget*>(QStringLiteral("FormPedalTester"));
    QVERIFY(tester != nullptr);
    QTRY_VERIFY(tester->isVisible());
    visit(QStringLiteral("test the pedals"), tester);
    tester->close();

    // The dialogs for several units, as the window makes them.
    const std::vector<TUnitDrive> units{{"/media/u/A/", "A", "v2.1.7"}, {"/media/u/B/", "B", {}}};
    {
        // Opened with show() rather than exec(), so the visit runs in line; the end of the block
        // destroys the dialog before the next is made.
        TFormUnitChoice choice(units, window.Form());
        choice.show();
        visit(QStringLiteral("choose a unit"), &choice);
    }
    {
        std::vector<TUnitWritten> written(2);
        written[0].Unit = units[0];
        written[1].Unit = units[1];
        written[1].Result.Outcome = TActionsWritten::TOutcome::Written;
        TFormUnitsWritten report(written, window.Form());
        report.show();
        visit(QStringLiteral("write to every unit"), &report);
    }
}
