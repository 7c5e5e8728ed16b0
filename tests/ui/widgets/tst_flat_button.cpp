#include "ui/widgets/flat_button.h"
#include "widget_shot.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace {

// The face is read where the caption never reaches; the outline in the middle of the top edge.
QColor Face(const QImage& shot) {
    return shot.pixelColor(3, shot.height() / 2);
}

QColor Outline(const QImage& shot) {
    return shot.pixelColor(shot.width() / 2, 0);
}

// The middle of the columns that hold caption pixels (anything darker than the face).
int CaptionCentre(const QImage& shot) {
    int first = -1;
    int last = -1;
    for (int x = 2; x < shot.width() - 2; ++x) {
        for (int y = 2; y < shot.height() - 2; ++y) {
            if (qGray(shot.pixel(x, y)) < 160) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? -1 : (first + last) / 2;
}

class TPaintCounter : public QObject {
public:
    using QObject::QObject;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Where the window last saw the pointer move to.
class TMoveWatch : public QObject {
public:
    using QObject::QObject;
    QPoint last{-1, -1};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            last = static_cast<QMouseEvent*>(event)->position().toPoint();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A "Save" button in a window on screen, the pointer away from it.
class TShownButton {
public:
    TShownButton() : button(new TFlatButton(QStringLiteral("Save"), &window)) {
        window.resize(200, 60);
        button->setGeometry(10, 10, 92, 25);
        window.setMouseTracking(true);
        window.installEventFilter(&moves);
        // Where Qt follows the system's own pointer (Windows), a window that appears under it
        // is entered at once: the pointer waits in the screen's corner, away from the window.
        QCursor::setPos(window.screen()->availableGeometry().topLeft());
        window.show();
    }

    // Waits until the window is shown, then moves the pointer off the button and waits until
    // the window has seen it there: the system's pointer moves are reported in their own time.
    // Qt on Windows makes the pointer's coming into a window the window's enter alone, and a
    // move to where it last saw the pointer (in an earlier window) no move: the pointer comes
    // in, moves within the window, then moves off the button.
    bool Ready() {
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        QTest::mouseMove(&window, QPoint(140, 40));
        return QTest::qWaitFor([this] { return window.underMouse(); }) &&
               MovedTo(QPoint(160, 45)) && MovedTo(QPoint(150, 50));
    }
    bool MovedTo(const QPoint& at) {
        QTest::mouseMove(&window, at);
        return QTest::qWaitFor([this, at] { return moves.last == at; });
    }

    QWidget window;
    TMoveWatch moves;
    TFlatButton* button;
};

} // namespace

class TestFlatButton : public QObject {
    Q_OBJECT

private slots:
    void looksItsState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("at rest") << "rest" << QColor(0xf0, 0xf0, 0xf0) << QColor(0xad, 0xad, 0xad);
        QTest::newRow("pointer over it")
            << "hover" << QColor(0xe5, 0xf1, 0xfb) << QColor(0x00, 0x78, 0xd7);
        QTest::newRow("pressed") << "pressed" << QColor(0xcc, 0xe4, 0xf7)
                                 << QColor(0x00, 0x78, 0xd7);
        QTest::newRow("disabled") << "disabled" << QColor(0xf7, 0xf7, 0xf7)
                                  << QColor(0xd0, 0xd0, 0xd0);
    }

    void looksItsState() {
        QFETCH(QString, state);
        QFETCH(QColor, face);
        QFETCH(QColor, outline);

        TShownButton shown;
        QVERIFY(shown.Ready());
        TFlatButton* button = shown.button;
        if (state == QLatin1String("hover") || state == QLatin1String("pressed")) {
            QTest::mouseMove(button, button->rect().center());
            QTRY_VERIFY(button->underMouse());
        }
        if (state == QLatin1String("pressed")) {
            QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        }
        if (state == QLatin1String("disabled")) {
            button->setEnabled(false);
        }

        const QImage shot = ShotOverWhite(*button);
        QCOMPARE(Face(shot), face);
        QCOMPARE(Outline(shot), outline);
        if (state == QLatin1String("pressed")) {
            QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
        }
    }

    // The lighter face shows as the pointer comes and goes, not at the next repaint for
    // another reason.
    void repaintsAsThePointerComesAndGoes() {
        TShownButton shown;
        QVERIFY(shown.Ready());
        TFlatButton* button = shown.button;
        TPaintCounter counter;
        button->installEventFilter(&counter);

        QTest::mouseMove(button, button->rect().center());
        QTRY_VERIFY(counter.paints > 0);
        const int afterEnter = counter.paints;
        QTest::mouseMove(&shown.window, QPoint(150, 50));
        QTRY_VERIFY(counter.paints > afterEnter);
    }

    // Padding at the right keeps that end free: the caption moves left by half of it, and the
    // button asks for that much more room.
    void rightPaddingKeepsTheEndFree() {
        TFlatButton plain(QStringLiteral("Special Actions"), nullptr);
        TFlatButton padded(QStringLiteral("Special Actions"), nullptr);
        padded.SetRightPadding(20);
        for (TFlatButton* button : {&plain, &padded}) {
            button->resize(114, 25);
        }

        QCOMPARE(padded.sizeHint(), plain.sizeHint() + QSize(20, 0));
        QCOMPARE(CaptionCentre(ShotOverWhite(padded)), CaptionCentre(ShotOverWhite(plain)) - 10);
    }
};

QTEST_MAIN(TestFlatButton)
#include "tst_flat_button.moc"
