/*
 * Puts a small form through SetFormFont and reads the fonts back from its widgets. Each test
 * builds a fresh TFormFixture, applies a family name and then compares family, size or style, so
 * the tests share no widget. The expected families depend on what is installed: a known name stays
 * as it is, an unknown one falls back, and ResolveFontFamily is checked for the same answer. A
 * cleanup after each test reports windows that outlived it.
 */
#include "support/form_font.h"
#include "window_check.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// A form with controls beside and inside a panel, and a menu of its own. The label inside the
// panel has a face of its own, so only an explicit change reaches it.
struct TFormFixture {
    // Must stay the first member: members are built in order of declaration, and the children
    // below take its address as parent. It also owns them, so destroying the fixture releases the
    // plain pointers' widgets, the menu included.
    QWidget form;
    QWidget* panel = new QWidget(&form);
    QLabel* label = new QLabel(QStringLiteral("label"), panel);
    QPushButton* button = new QPushButton(QStringLiteral("button"), &form);
    QMenu* menu = new QMenu(&form);

    TFormFixture() {
        QFont font = form.font();
        // The two sizes differ on purpose for the checks: 16 reaches the button by inheritance,
        // while the label keeps 20 of its own.
        font.setPixelSize(16);
        form.setFont(font);
        QFont labelFont = label->font();
        labelFont.setFamilies({QStringLiteral("Design Face")});
        labelFont.setBold(true);
        labelFont.setItalic(true);
        labelFont.setPixelSize(20);
        label->setFont(labelFont);
        QFont menuFont = menu->font();
        menuFont.setFamilies({QStringLiteral("Menu Face")});
        menu->setFont(menuFont);
    }
};

} // namespace

class TestFormFont : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        const QStringList left = TakeLeftoverWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

    void face_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");

        QTest::newRow("installed") << "DejaVu Sans"
                                   << "DejaVu Sans";
        // The expected face is read from the platform at run time, as the general font differs
        // between machines.
        QTest::newRow("not installed")
            << "No Such Face Anywhere"
            << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }

    void face() {
        QFETCH(QString, family);
        QFETCH(QString, face);
        // Without this font the "installed" row would meet the fallback and fail with a misleading
        // family name.
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")),
                 "the DejaVu fonts must be installed for this test");

        TFormFixture fixture;
        SetFormFont(&fixture.form, family);

        QCOMPARE(ResolveFontFamily(family), face);
        QCOMPARE(fixture.form.font().family(), face);
        QCOMPARE(fixture.panel->font().family(), face);
        QCOMPARE(fixture.label->font().family(), face);
        QCOMPARE(fixture.button->font().family(), face);
    }

    void missingSegoeUiGetsAFaceOfTheSameWidth() {
        if (QFontDatabase::families().contains(QStringLiteral("Segoe UI"))) {
            QSKIP("Segoe UI is installed here");
        }
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")),
                 "the Liberation fonts must be installed for this test");
        // Selawik comes before Liberation Sans when both are installed, so the expectation has to
        // follow the same order.
        const QString expected = QFontDatabase::families().contains(QStringLiteral("Selawik"))
                                     ? QStringLiteral("Selawik")
                                     : QStringLiteral("Liberation Sans");
        QCOMPARE(ResolveFontFamily(QStringLiteral("Segoe UI")), expected);
    }

    void onlyTheFaceChanges() {
        TFormFixture fixture;
        SetFormFont(&fixture.form, QStringLiteral("DejaVu Serif"));

        const QFont label = fixture.label->font();
        QVERIFY(label.bold());
        QVERIFY(label.italic());
        QCOMPARE(label.pixelSize(), 20);
        QCOMPARE(fixture.button->font().pixelSize(), 16);
        QCOMPARE(fixture.form.font().pixelSize(), 16);
    }

    void windowsOfTheFormKeepTheirFace() {
        TFormFixture fixture;
        SetFormFont(&fixture.form, QStringLiteral("DejaVu Sans"));
        QCOMPARE(fixture.menu->font().family(), QStringLiteral("Menu Face"));
    }

    void controlsMadeLaterTakeTheirParentsFace() {
        TFormFixture fixture;
        SetFormFont(&fixture.form, QStringLiteral("DejaVu Serif"));
        // SetFormFont is not called again: the new button inherits both the family and the 16
        // pixels through the panel.
        auto* later = new QPushButton(QStringLiteral("later"), fixture.panel);
        QCOMPARE(later->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(later->font().pixelSize(), 16);
    }
};

QTEST_MAIN(TestFormFont)
#include "tst_form_font.moc"
