// The window larger than its usual size, maximised or by the user: its two panels, which keep
// the design's places side by side, lie centred in it; at the usual size they fill it as the
// design has them, from its top-left corner.
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QTest>
#include <QWidget>

namespace {

// The room around the panels in the area under them.
struct Margins {
    int left;
    int top;
    int right;
    int bottom;
};

// Larger by this at least in a direction, the window has room to centre the panels in it.
constexpr int kRoomToCentre = 100;

} // namespace

class TestWindowCentring : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    // The window's usual size on a screen that holds it.
    static QSize Usual() { return TFormKeyPress::ClientSizeFor(QSize(1920, 1080)); }
    void ResizeTo(const QSize& size) {
        window.Form()->resize(size);
        QTRY_COMPARE(window.Form()->size(), size);
        WaitForTheContent();
    }
    // The area under the panels is laid out once the window's size has come through to it: it
    // fills the scroll area's view, or scrolls there.
    void WaitForTheContent() const {
        const QWidget* content = window.Find<QWidget>("content");
        QTRY_COMPARE(content->size(),
                     content->parentWidget()->size().expandedTo(content->minimumSize()));
    }
    Margins PanelMargins() const {
        const QWidget* content = window.Find<QWidget>("content");
        const QWidget* left = window.Find<QWidget>("pnlLeft");
        const QWidget* right = window.Find<QWidget>("pnlRight");
        // The layout's height is the content's least: below it nothing is placed.
        const int layoutHeight = content->minimumHeight();
        return {left->x(), left->y(), content->width() - right->geometry().right() - 1,
                content->height() - left->y() - layoutHeight};
    }
    // The panels side by side as the design has them, the controls where it puts them.
    void KeepTheirPlaces() const {
        const QWidget* left = window.Find<QWidget>("pnlLeft");
        const QWidget* right = window.Find<QWidget>("pnlRight");
        QCOMPARE(right->pos(), left->geometry().topRight() + QPoint(1, 0));
        QCOMPARE(window.Find<QWidget>("bLeft")->pos(), QPoint(57, 450));
        QCOMPARE(window.Find<QWidget>("bSingleKey")->pos(), QPoint(122, 32));
    }

private slots:
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[a]\r\n");
    }
    void cleanup() { window.Finish(); }

    void largerWindowsCentreThePanels_data() {
        QTest::addColumn<QSize>("larger");
        QTest::newRow("much larger") << QSize(800, 400);
        QTest::newRow("wider only") << QSize(600, 0);
        QTest::newRow("taller only") << QSize(0, 300);
    }
    void largerWindowsCentreThePanels() {
        QFETCH(QSize, larger);
        ResizeTo(Usual());
        const Margins usual = PanelMargins();
        // At the usual size the panels begin at the top-left corner, the design's margin at the
        // right and the bottom.
        QCOMPARE(usual.left, 0);
        QCOMPARE(usual.top, 0);
        QVERIFY(usual.right > 0 && usual.bottom > 0);
        ResizeTo(Usual() + larger);
        const Margins shown = PanelMargins();
        if (larger.width() > 0) {
            QVERIFY2(std::abs(shown.left - shown.right) <= 1,
                     qPrintable(QStringLiteral("%1 %2").arg(shown.left).arg(shown.right)));
        } else {
            QCOMPARE(shown.left, 0);
        }
        if (larger.height() > 0) {
            QVERIFY2(std::abs(shown.top - shown.bottom) <= 1,
                     qPrintable(QStringLiteral("%1 %2").arg(shown.top).arg(shown.bottom)));
        } else {
            QCOMPARE(shown.top, 0);
        }
        KeepTheirPlaces();
    }

    // A little larger than usual, the margins grow at the left and the top first: the panels
    // never jump as the window grows.
    void aLittleLargerTheMarginsGrowAtTheLeftAndTop() {
        ResizeTo(Usual());
        const Margins usual = PanelMargins();
        const QSize more(std::min(usual.right, 6), std::min(usual.bottom, 4));
        ResizeTo(Usual() + more);
        const Margins shown = PanelMargins();
        QCOMPARE(shown.left, more.width());
        QCOMPARE(shown.top, more.height());
        QCOMPARE(shown.right, usual.right);
        QCOMPARE(shown.bottom, usual.bottom);
    }

    // Maximised: centred in each direction where the screen gives the room.
    void aMaximisedWindowCentresThePanels() {
        const QSize before = window.Form()->size();
        window.Form()->showMaximized();
        QTRY_VERIFY(window.Form()->isMaximized() && window.Form()->size() != before);
        WaitForTheContent();
        const QWidget* content = window.Find<QWidget>("content");
        const Margins shown = PanelMargins();
        int centred = 0;
        if (content->width() >= Usual().width() + kRoomToCentre) {
            QVERIFY(std::abs(shown.left - shown.right) <= 1);
            ++centred;
        }
        if (content->height() >= Usual().height() + kRoomToCentre) {
            QVERIFY(std::abs(shown.top - shown.bottom) <= 1);
            ++centred;
        }
        // A screen too small to show it: the window shows nothing centred, and proves nothing.
        if (centred == 0) {
            QSKIP("the screen is not larger than the window's usual size");
        }
        KeepTheirPlaces();
    }
};

QTEST_MAIN(TestWindowCentring)
#include "tst_window_centring.moc"
