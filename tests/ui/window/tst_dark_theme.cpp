// The window under a dark desktop theme (the Fusion style and a dark palette on the
// application): every text it draws reaches the readable contrast against what it is drawn on,
// measured on the colours the widgets paint, and the yellow backgrounds of an edit and of a box
// showing more stay as they are. A disabled control's caption, which must look disabled, is
// drawn by the style fainter than its readable colour and reaches the contrast asked of things
// that are not text.
#include "dark_theme.h"
#include "key_typing.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "support/contrast.h"
#include "support/user_dialog.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "widget_shot.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QColor kYellow(255, 255, 0);
// The contrast asked of what is not text is asked of the captions of disabled controls.
constexpr double kDisabledContrast = kControlContrast;
const QColor kLightYellow(255, 255, 200);

// Of the area's pixels, the one that stands out most from the background: the text's own
// colour where a stroke covers a whole pixel, which every caption has.
QColor Ink(const QImage& image, const QRect& area, const QColor& background) {
    QColor ink = background;
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (const double ratio = ContrastRatio(pixel, background); ratio > best) {
                best = ratio;
                ink = pixel;
            }
        }
    }
    return ink;
}

// The contrast of what a control draws: its caption against its face, inside its frame.
double DrawnContrast(QWidget& control) {
    const QImage shot = control.grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QRect inside =
        QRect(QPoint(0, 0), shot.size())
            .adjusted(qRound(3 * scale), qRound(3 * scale), -qRound(3 * scale), -qRound(3 * scale));
    const QColor face = MostCommon(shot, inside);
    return ContrastRatio(Ink(shot, inside, face), face);
}

} // namespace

class TestDarkTheme : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    TFormKeyPress* Form() const { return window.Form(); }

    // What is behind the window's labels: its own background, as painted.
    QColor WindowBackground() const {
        const QImage shot = window.Find<QWidget>("content")->grab().toImage();
        return shot.pixelColor(2, 2);
    }

private slots:
    void initTestCase() { UseDarkTheme(*qApp); }
    void init() {
        window.ResetDrive();
        QByteArray pedals = "[lpedal]>[F5]\r\n{mpedal}>{-ctrl}{c}{+ctrl}{a}{b}";
        // Long enough to wrap, so that its box can show more.
        pedals += QByteArray("{F5}").repeated(40) + "\r\n[rpedal]>[a]\r\n";
        window.StartWith(pedals);
    }
    void cleanup() { window.Finish(); }

    // The window follows the theme: it is dark, not the white of a light desktop.
    void theWindowFollowsTheTheme() {
        QVERIFY(ContrastRatio(WindowBackground(), QColor(Qt::white)) > kReadableContrast);
    }

    void everyLabelIsReadable() {
        window.Configure(1);
        Press(Qt::Key_B);
        window.Click("bDone"); // a mark shows
        const QColor background = WindowBackground();
        int measured = 0;
        for (const char* panel : {"pnlLeft", "pnlRight"}) {
            for (const QLabel* label : window.Find<QWidget>(panel)->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || !label->isVisible()) {
                    continue;
                }
                const QColor text = label->palette().color(label->isEnabled() ? QPalette::Active
                                                                              : QPalette::Disabled,
                                                           label->foregroundRole());
                QVERIFY2(ContrastRatio(text, background) >= kReadableContrast,
                         qPrintable(label->objectName() + QStringLiteral(" ") + text.name() +
                                    QStringLiteral(" on ") + background.name()));
                ++measured;
            }
        }
        QVERIFY(measured >= 12);
    }

    // Buttons of every kind, enabled and disabled: the flat ones the window paints itself, the
    // toggles and the buttons with pictures the style paints.
    void everyButtonsCaptionIsReadable_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("no input edited") << false;
        QTest::newRow("an input edited") << true;
    }
    void everyButtonsCaptionIsReadable() {
        QFETCH(bool, editing);
        if (editing) {
            window.Configure(2);
        }
        int measured = 0;
        for (const char* panel : {"pnlLeft", "pnlRight"}) {
            for (QAbstractButton* button :
                 window.Find<QWidget>(panel)->findChildren<QAbstractButton*>()) {
                if (button->text().isEmpty() || !button->isVisible()) {
                    continue;
                }
                const double ratio = DrawnContrast(*button);
                QVERIFY2(ratio >= (button->isEnabled() ? kReadableContrast : kDisabledContrast),
                         qPrintable(button->objectName() + QStringLiteral(": ") +
                                    QString::number(ratio)));
                ++measured;
            }
        }
        QVERIFY(measured >= 30);
        if (editing) {
            window.Click("bCancel");
        }
    }

    // The boxes' plain and red parts, on the box's own background, on the edit's yellow and on
    // the light yellow of a box showing more; the yellows stay.
    void theActionsTextsAreReadableOnEveryBackground() {
        // "{ctrl+c}ab{F5}...": the named keys red, the letters plain.
        const auto check = [](const TActionBox* box, const char* where) {
            const QColor background = box->Background();
            for (const int position : {1, 9}) {
                const QColor text = box->ColorAt(position);
                QVERIFY2(ContrastRatio(text, background) >= kReadableContrast,
                         qPrintable(QString::fromLatin1(where) + QStringLiteral(" ") + text.name() +
                                    QStringLiteral(" on ") + background.name()));
            }
            QVERIFY(box->ColorAt(1) != box->ColorAt(9));
        };
        TActionBox* middle = window.Box(2);
        check(middle, "box");

        Form()->Session().EditSteps(2);
        TActionBox* area = window.EditingArea();
        QCOMPARE(area->Background(), kYellow);
        check(area, "editing area");
        window.Click("bCancel");

        window.Click("bMoreMiddle");
        QCOMPARE(middle->Background(), kLightYellow);
        check(middle, "box showing more");
        window.Click("bMoreMiddle");
        check(middle, "box again");
    }

    // An edit begun from the keyboard says how to leave it, readably, in the empty yellow area.
    void theLineOfAnEditBegunByKeysIsReadable() {
        Press(Qt::Key_1, Qt::ControlModifier);
        TActionBox* area = window.EditingArea();
        QVERIFY(!area->placeholderText().isEmpty());
        const QColor placeholder = area->palette().color(QPalette::PlaceholderText);
        QVERIFY(ContrastRatio(placeholder, area->Background()) >= kReadableContrast);
        const double drawn = DrawnContrast(*area->viewport());
        QVERIFY2(drawn >= kReadableContrast, qPrintable(QString::number(drawn)));
        window.Click("bCancel");
    }

    void theMessageDialogIsReadable() {
        double message = 0;
        double buttons = 99;
        TModalAnswer answer([&message, &buttons](QWidget* modal) {
            auto* label = modal->findChild<QLabel*>(QStringLiteral("lblMessage"));
            message = ContrastRatio(label->palette().color(QPalette::WindowText),
                                    label->grab().toImage().pixelColor(1, 1));
            for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                buttons = std::min(buttons, DrawnContrast(*button));
            }
            qobject_cast<QDialog*>(modal)->reject();
        });
        ShowUserDialog(QStringLiteral("Save"), QStringLiteral("Do you want to save?"), dkQuestion,
                       dbYes | dbNo | dbCancel);
        QVERIFY(answer.Answered());
        QVERIFY2(message >= kReadableContrast, qPrintable(QString::number(message)));
        QVERIFY2(buttons >= kReadableContrast, qPrintable(QString::number(buttons)));
    }

private:
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        TypeKey(Form(), Qt::Key(key), modifiers);
    }
};

QTEST_MAIN(TestDarkTheme)
#include "tst_dark_theme.moc"
