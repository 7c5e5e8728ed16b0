// What an edit shows at a glance, in a light and in a dark theme, measured on what the widgets
// paint: the Configure button of the input being edited and the mode in use stand out from
// their released look, the Special Actions arrow from its face; every edit, however begun, says
// in its empty area how to go on until its first step; the red of the named keys reads on each
// background it is drawn on.
#include "dark_theme.h"
#include "key_typing.h"
#include "session/edit_session.h"
#include "support/contrast.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "widget_shot.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QtMath>
#include <algorithm>

namespace {

// Where the pointer rests while a control is measured: on the window but over no control, so
// that no face shows its look under the pointer.
constexpr QPoint kRestingPointer(5, 5);

// A light or a dark desktop theme, the same style under both.
void UseTheme(bool dark) {
    QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
}

// Of the area's pixels that pass the test, the one that stands out most from the background:
// the colour of a stroke where it covers a whole pixel.
template <typename Test>
QColor Ink(const QImage& image, const QRect& area, const QColor& background, Test passes) {
    QColor ink = background;
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (const double ratio = ContrastRatio(pixel, background);
                ratio > best && passes(pixel)) {
                best = ratio;
                ink = pixel;
            }
        }
    }
    return ink;
}

QColor Ink(const QImage& image, const QRect& area, const QColor& background) {
    return Ink(image, area, background, [](const QColor&) { return true; });
}

QRect Inside(const QImage& shot, int pixels) {
    const int inset = qRound(pixels * shot.devicePixelRatio());
    return QRect(QPoint(0, 0), shot.size()).adjusted(inset, inset, -inset, -inset);
}

// A button's face, row by row inside its frame (a style may shade it from top to bottom): the
// colour most of each row has, which its caption leaves.
QList<QColor> FaceRows(const QImage& shot) {
    const QRect inside = Inside(shot, 3);
    QList<QColor> rows;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        rows << MostCommon(shot, QRect(inside.left(), y, inside.width(), 1));
    }
    return rows;
}

// The least contrast, row by row, of a control's face in one state against the other.
double StateContrast(const QImage& pressed, const QImage& released) {
    const QList<QColor> a = FaceRows(pressed);
    const QList<QColor> b = FaceRows(released);
    double least = 21;
    for (qsizetype row = 0; row < std::min(a.size(), b.size()); ++row) {
        least = std::min(least, ContrastRatio(a[row], b[row]));
    }
    return least;
}

// The contrast of a button's caption against its face.
double CaptionContrast(const QImage& shot) {
    const QRect inside = Inside(shot, 3);
    const QColor face = MostCommon(shot, inside);
    return ContrastRatio(Ink(shot, inside, face), face);
}

bool Reddish(const QColor& colour) {
    return colour.red() - std::max(colour.green(), colour.blue()) > 60;
}

// The columns of the image that hold a pixel other than the background.
std::pair<int, int> InkColumns(const QImage& shot, const QColor& background) {
    int left = shot.width();
    int right = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (ContrastRatio(shot.pixelColor(x, y), background) > 1.5) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

QString Report(const char* what, double ratio) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what)).arg(ratio, 0, 'f', 2);
}

} // namespace

class TestEditStateLook : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    TFormKeyPress* Form() const { return window.Form(); }

    // The control as it shows with the pointer away from it.
    QImage Shot(const char* name) const {
        QTest::mouseMove(window.Find<QWidget>("content"), kRestingPointer);
        return window.Button(name)->grab().toImage();
    }

    void Start(bool dark, const QByteArray& pedals) {
        UseTheme(dark);
        window.StartWith(pedals);
    }

    static void Themes() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    // The Configure button of the input being edited, and the mode button of the mode in use,
    // stand out from the same button released by the contrast asked of a control's state, and
    // their captions stay readable on it.
    void theEditedInputAndTheModeShowPlainly_data() { Themes(); }
    void theEditedInputAndTheModeShowPlainly() {
        QFETCH(bool, dark);
        Start(dark, "[lpedal]>[a]\r\n");
        const QImage configureReleased = Shot("bMiddle");
        window.Configure(2);
        const QImage configurePressed = Shot("bMiddle");
        const QImage singlePressed = Shot("bSingleKey");
        const QImage multipleReleased = Shot("bMultipleKeys");
        window.Click("bMultipleKeys");
        QVERIFY(Form()->Session().MacroMode());
        const QImage singleReleased = Shot("bSingleKey");
        const QImage multiplePressed = Shot("bMultipleKeys");

        const struct {
            const char* name;
            const QImage& pressed;
            const QImage& released;
        } controls[] = {{"Configure", configurePressed, configureReleased},
                        {"Single Action", singlePressed, singleReleased},
                        {"Multiple Actions", multiplePressed, multipleReleased}};
        QStringList faint;
        for (const auto& control : controls) {
            const double state = StateContrast(control.pressed, control.released);
            const double caption = CaptionContrast(control.pressed);
            qInfo("%s pressed against released %.2f, its caption %.2f", control.name, state,
                  caption);
            if (state < kControlContrast) {
                faint << Report(control.name, state);
            }
            if (caption < kReadableContrast) {
                faint << Report(control.name, caption) + QStringLiteral(" (caption)");
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
        window.Click("bCancel");
        // Once the edit ends the Configure button is released again.
        QCOMPARE(Shot("bMiddle"), configureReleased);
    }

    // The arrow at the end of Special Actions stands out from the button's face.
    void theSpecialActionsArrowIsSeen_data() { Themes(); }
    void theSpecialActionsArrowIsSeen() {
        QFETCH(bool, dark);
        Start(dark, "[lpedal]>[a]\r\n");
        window.Configure(1);
        const QImage shot = Shot("bSpecialAction");
        const qreal scale = shot.devicePixelRatio();
        // The end of the button beyond the line, inside the frame.
        const QRect end(shot.width() - qRound(19 * scale), qRound(3 * scale), qRound(16 * scale),
                        shot.height() - qRound(6 * scale));
        const QColor face = MostCommon(shot, end);
        const double arrow = ContrastRatio(Ink(shot, end, face), face);
        qInfo("Special Actions arrow on its face %.2f", arrow);
        QVERIFY2(arrow >= kControlContrast, qPrintable(Report("arrow", arrow)));
        window.Click("bCancel");
    }

    // However an edit begins, its empty area tells, in the window's own names of the controls,
    // how to go on; the first step takes the line away.
    void everyEditSaysHowToGoOnUntilItsFirstStep_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("a click, light") << false << false;
        QTest::newRow("a click, dark") << true << false;
        QTest::newRow("keys, light") << false << true;
    }
    void everyEditSaysHowToGoOnUntilItsFirstStep() {
        QFETCH(bool, dark);
        QFETCH(bool, byKeys);
        Start(dark, "[lpedal]>[a]\r\n");
        if (byKeys) {
            TypeKey(Form(), Qt::Key_1, Qt::ControlModifier);
        } else {
            QTest::mouseClick(window.Button("bLeft"), Qt::LeftButton);
        }
        QVERIFY(Form()->Session().Editing());
        TActionBox* area = window.EditingArea();
        QCOMPARE(area->toPlainText(), QString());

        const QString line = area->placeholderText();
        for (const QString& part :
             {window.Button("bSpecialAction")->text(), window.Button("bDone")->text(),
              window.Button("bCancel")->text(), QStringLiteral("Escape")}) {
            QVERIFY2(line.contains(part), qPrintable(line + QStringLiteral(" / ") + part));
        }
        // All of it inside the area, at its font and width.
        QWidget* shown = area->viewport();
        const int margin = qCeil(area->document()->documentMargin());
        const QRect room = shown->rect().adjusted(margin, margin, -margin, -margin);
        const QRect needed = QFontMetrics(area->font())
                                 .boundingRect(QRect(room.topLeft(), QSize(room.width(), 1000)),
                                               Qt::TextWordWrap, line);
        QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(),
                 qPrintable(line));

        // Painted, readable, across the area.
        const QImage before = shown->grab().toImage();
        const QColor background = area->Background();
        const auto [left, right] = InkColumns(before, background);
        QVERIFY2(right - left > before.width() / 2, qPrintable(QString::number(right - left)));
        const double contrast = ContrastRatio(Ink(before, before.rect(), background), background);
        QVERIFY2(contrast >= kReadableContrast, qPrintable(Report("line", contrast)));

        TypeKey(Form(), Qt::Key_B);
        QCOMPARE(area->toPlainText(), QStringLiteral("[b]"));
        const QImage after = shown->grab().toImage();
        QVERIFY(InkColumns(after, background).second < after.width() / 8);
        window.Click("bCancel");
    }

    // The named keys' red reads on the box's own background, on the light yellow of a box
    // showing more and on the yellow of the edit.
    void theNamedKeysRedReadsOnEveryBackground_data() { Themes(); }
    void theNamedKeysRedReadsOnEveryBackground() {
        QFETCH(bool, dark);
        // Long enough to wrap, so that its box can show more.
        Start(dark, "{mpedal}>{-ctrl}{c}{+ctrl}{a}{b}" + QByteArray("{F5}").repeated(40) + "\r\n");
        TActionBox* box = window.Box(2);
        QStringList faint;
        const auto measure = [&faint](TActionBox* shown, const char* where) {
            const QImage shot = shown->viewport()->grab().toImage();
            const QColor background = MostCommon(shot, shot.rect());
            QCOMPARE(background, shown->Background());
            const QColor red = Ink(shot, shot.rect(), background, Reddish);
            QVERIFY2(Reddish(red), where);
            const double ratio = ContrastRatio(red, background);
            qInfo("red %s on %s (%s) %.2f", qPrintable(red.name()), where,
                  qPrintable(background.name()), ratio);
            if (ratio < kReadableContrast) {
                faint << Report(where, ratio);
            }
        };
        measure(box, "the box");
        window.Click("bMoreMiddle");
        measure(box, "the box showing more");
        window.Click("bMoreMiddle");
        Form()->Session().EditSteps(2);
        measure(window.EditingArea(), "the edit's area");
        window.Click("bCancel");
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestEditStateLook)
#include "tst_edit_state_look.moc"
