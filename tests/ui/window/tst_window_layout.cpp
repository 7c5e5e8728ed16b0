// The window's layout: every control the design places is where it belongs, and nothing the
// editor adds (its row of commands and whatever is put in it) moves or covers one of them.
#include "window_fixture.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <vector>

namespace {

// A control the design places, in its panel; width and height 0 where only the place is fixed.
struct Placed {
    const char* panel;
    const char* name;
    QRect rect;
};

// clang-format off
const std::vector<Placed> kPlaced = {
    {"pnlLeft", "lblInfoConfig", {10, 10, 569, 22}},
    {"pnlLeft", "lblInfoInput", {10, 32, 577, 19}},
    {"pnlLeft", "bOpenFile", {10, 55, 132, 25}},
    {"pnlLeft", "bSave", {154, 55, 92, 25}},
    {"pnlLeft", "bSaveAs", {258, 55, 92, 25}},
    {"pnlLeft", "bExit", {362, 55, 104, 25}},
    {"pnlLeft", "bHelp", {478, 55, 92, 25}},
    {"pnlLeft", "Label3", {10, 96, 0, 0}},
    {"pnlLeft", "lblFileName", {82, 96, 0, 0}},
    {"pnlLeft", "Image1", {14, 121, 556, 503}},
    {"pnlLeft", "bLeft", {57, 450, 72, 25}},
    {"pnlLeft", "bMiddle", {259, 450, 72, 25}},
    {"pnlLeft", "bRight", {457, 450, 72, 25}},
    {"pnlLeft", "bJack3", {14, 256, 72, 25}},
    {"pnlLeft", "bJack4", {14, 310, 72, 25}},
    {"pnlLeft", "bJack1", {498, 256, 72, 25}},
    {"pnlLeft", "bJack2", {498, 310, 72, 25}},
    {"pnlRight", "lblInfoConfig2", {-6, 10, 491, 22}},
    {"pnlRight", "lblPedal", {8, 35, 113, 21}},
    {"pnlRight", "bSingleKey", {122, 32, 92, 25}},
    {"pnlRight", "bMultipleKeys", {217, 32, 152, 25}},
    {"pnlRight", "bSpecialAction", {371, 32, 114, 25}},
    {"pnlRight", "memoConfig", {7, 61, 478, 61}},
    {"pnlRight", "bBackspace", {8, 128, 70, 25}},
    {"pnlRight", "bClear", {94, 128, 66, 25}},
    {"pnlRight", "bCancel", {176, 128, 75, 27}},
    {"pnlRight", "bDone", {402, 128, 75, 27}},
    {"pnlRight", "lblMiddle2", {7, 160, 0, 0}},
    {"pnlRight", "lblRight", {7, 226, 0, 0}},
    {"pnlRight", "lblRight1", {7, 294, 0, 0}},
    {"pnlRight", "lblRight2", {7, 378, 0, 0}},
    {"pnlRight", "lblRight3", {7, 446, 0, 0}},
    {"pnlRight", "lblRight4", {7, 514, 0, 0}},
    {"pnlRight", "lblRight5", {7, 582, 0, 0}},
    {"pnlRight", "lblLeftModified", {93, 160, 64, 21}},
    {"pnlRight", "lblMiddleModified", {115, 226, 64, 21}},
    {"pnlRight", "lblRightModified", {104, 294, 64, 21}},
    {"pnlRight", "lblJack1Modified", {64, 378, 64, 21}},
    {"pnlRight", "lblJack2Modified", {64, 446, 64, 21}},
    {"pnlRight", "lblJack3Modified", {64, 514, 64, 21}},
    {"pnlRight", "lblJack4Modified", {64, 582, 64, 21}},
    {"pnlRight", "memoLeft", {7, 180, 450, 43}},
    {"pnlRight", "memoMiddle", {7, 246, 450, 43}},
    {"pnlRight", "memoRight", {7, 314, 450, 43}},
    {"pnlRight", "memoJack1", {7, 398, 450, 43}},
    {"pnlRight", "memoJack2", {7, 466, 450, 43}},
    {"pnlRight", "memoJack3", {7, 534, 450, 43}},
    {"pnlRight", "memoJack4", {7, 602, 450, 43}},
    {"pnlRight", "bMoreLeft", {460, 180, 19, 24}},
    {"pnlRight", "bMoreMiddle", {460, 246, 19, 24}},
    {"pnlRight", "bMoreRight", {460, 314, 19, 24}},
    {"pnlRight", "bMoreJack1", {460, 398, 19, 24}},
    {"pnlRight", "bMoreJack2", {460, 466, 19, 24}},
    {"pnlRight", "bMoreJack3", {460, 534, 19, 24}},
    {"pnlRight", "bMoreJack4", {460, 602, 19, 24}},
};
// clang-format on

bool IsPlaced(const QWidget* widget) {
    for (const Placed& placed : kPlaced) {
        if (widget->objectName() == QLatin1String(placed.name)) {
            return true;
        }
    }
    return false;
}

// Whether the widget is a placed control or lies inside one (a box's scroll bar, a picture).
bool IsPartOfPlaced(const QWidget* widget, const QWidget* panel) {
    for (const QWidget* w = widget; w != nullptr && w != panel; w = w->parentWidget()) {
        if (IsPlaced(w)) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

private slots:
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[a]\r\n");
    }
    void cleanup() { window.Finish(); }

    void everyPlacedControlIsWhereTheDesignPutsIt_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QRect>("rect");
        for (const Placed& placed : kPlaced) {
            QTest::newRow(placed.name) << QString::fromLatin1(placed.panel) << placed.rect;
        }
    }
    void everyPlacedControlIsWhereTheDesignPutsIt() {
        QFETCH(QString, panel);
        QFETCH(QRect, rect);
        const QWidget* control = window.Find<QWidget>(QTest::currentDataTag());
        QCOMPARE(control->parentWidget()->objectName(), panel);
        QCOMPARE(control->pos(), rect.topLeft());
        if (!rect.size().isNull()) {
            QCOMPARE(control->size(), rect.size());
        }
    }

    // Whatever the editor adds to a panel lies clear of every placed control and inside the
    // content, so that the window's usual height shows it without scroll bars.
    void nothingAddedCoversAPlacedControl() {
        const QWidget* content = window.Find<QWidget>("content");
        int added = 0;
        for (const char* panelName : {"pnlLeft", "pnlRight"}) {
            const QWidget* panel = window.Find<QWidget>(panelName);
            const QList<QWidget*> children = panel->findChildren<QWidget*>();
            for (const QWidget* child : children) {
                if (child->isHidden() || IsPartOfPlaced(child, panel)) {
                    continue;
                }
                ++added;
                const QRect rect(child->mapTo(panel, QPoint(0, 0)), child->size());
                for (const Placed& placed : kPlaced) {
                    if (QLatin1String(placed.panel) != QLatin1String(panelName)) {
                        continue;
                    }
                    const QWidget* other = window.Find<QWidget>(placed.name);
                    QVERIFY2(!rect.intersects(other->geometry()),
                             qPrintable(child->objectName() + QStringLiteral(" covers ") +
                                        QLatin1String(placed.name)));
                }
                QVERIFY2(
                    rect.bottom() < content->minimumHeight(),
                    qPrintable(child->objectName() + QStringLiteral(" lies below the content")));
            }
        }
        // The row of commands at least: a test that finds nothing to check proves nothing.
        QVERIFY(added > 0);
    }

    // The row under the picture has room for every command it holds: none is squeezed below
    // the width its caption needs, and none runs past the row's end.
    void everyCommandInTheRowShowsItsWholeCaption() {
        const QWidget* row = window.Find<QWidget>("commandRow");
        const QList<QPushButton*> buttons = row->findChildren<QPushButton*>();
        QVERIFY(buttons.size() >= 7);
        for (const QPushButton* button : buttons) {
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(button->objectName()));
            QVERIFY2(button->geometry().right() < row->width(), qPrintable(button->objectName()));
        }
    }

    // The lines that an edit may show beside the editing area cover nothing either.
    void linesShownDuringAnEditCoverNothing() {
        for (const char* line : {"lblLayoutHint", "lblShortcutsKept"}) {
            window.Find<QWidget>(line)->show();
        }
        nothingAddedCoversAPlacedControl();
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
