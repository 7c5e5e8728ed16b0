// The window with several units plugged in: the choice of unit at start, the file line naming
// the unit in use, and the current actions written to every unit, one of them failing.
#include "config/file_io_testing.h"
#include "config/unit_drive.h"
#include "config/version_store.h"
#include "key_typing.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "ui/window/unit_watcher.h"
#include "unit_media.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A drive's name with markup in it, written with entities since Windows allows no "<" or ">" in
// a name: shown as plain text, it reads as it stands.
const QString kMarkupUnit = QStringLiteral("&lt;i&gt;VM2 &amp; two");

constexpr std::uint16_t kB = 66;

// A save that the drive does not keep, for the unit whose file holds this note only. The test
// may run as root, whom a read-only file does not stop: this fails the save for anyone.
void FailUnitB(std::string& bytes) {
    if (bytes.find("# unit B") != std::string::npos) {
        bytes += "x";
    }
}

QStringList LabelTexts(QWidget* modal, const QString& prefix, int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i) {
        const auto* label = modal->findChild<QLabel*>(prefix + QString::number(i));
        texts << (label != nullptr ? label->text() : QStringLiteral("<none>"));
    }
    return texts;
}

} // namespace

class TestUnits : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;
    TUnitMedia media;

    TFormKeyPress* Form() { return window.Form(); }
    // The root of the unit's drive, made with its pedals.txt and, when given, its version.txt.
    QString MakeUnit(const QString& name, const QByteArray& pedals,
                     const QByteArray& version = {}) {
        media.MakeUnit(name, pedals, version);
        return media.Root(name);
    }
    static QString PedalsOf(const QString& root) {
        return root + QStringLiteral("active/pedals.txt");
    }
    // The unit's root and pedals.txt as the editor writes them (with the system's delimiters).
    QString CoreRoot(const QString& name) const {
        for (const std::string& drive : media.Drives()) {
            if (FromCore(DescribeUnitDrive(drive).Name) == name) {
                return FromCore(drive);
            }
        }
        return QStringLiteral("<no unit %1>").arg(name);
    }
    QString CorePedals(const QString& name) const {
        return FromCore(UnitPaths(ToCore(CoreRoot(name))).PedalsFile);
    }

private slots:
    void init() {
        window.ResetDrive();
        media.Empty();
    }
    void cleanup() {
        SetReadBackFilterForTests(nullptr);
        window.Finish();
    }

    void severalUnitsAtStartAreAChoiceByNamePlaceAndFirmware() {
        // The program sits on no unit's drive.
        QVERIFY(QDir(window.Active()).removeRecursively());
        MakeUnit(QStringLiteral("VM2"), "[lpedal]>[a]\r\n", "VM2\r\nFirmware v2.1.7\r\n");
        MakeUnit(kMarkupUnit, "[lpedal]>[F5]\r\n");
        QStringList offered;
        QString title;
        TModalAnswer choose([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* list = modal->findChild<QListWidget*>(QStringLiteral("lstUnits"));
            QVERIFY2(list != nullptr, qPrintable(DescribeWindow(modal)));
            for (int i = 0; i < list->count(); ++i) {
                offered << list->item(i)->text();
            }
            list->setCurrentRow(0);
            ClickButtonIn(modal, QStringLiteral("Open"));
        });
        window.Start(QString(), {}, media.Drives());
        QVERIFY(choose.Answered());

        QCOMPARE(title, QStringLiteral("Choose a unit"));
        // In the order of their folders' names.
        QCOMPARE(offered,
                 (QStringList{(kMarkupUnit + QStringLiteral(" \u2013 %1 \u2013 firmware not found"))
                                  .arg(CoreRoot(kMarkupUnit)),
                              QStringLiteral("VM2 \u2013 %1 \u2013 firmware 2.1.7")
                                  .arg(CoreRoot(QStringLiteral("VM2")))}));
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        // The file line says which unit is in use, as it stands.
        QCOMPARE(window.FileNameLabel(),
                 CorePedals(kMarkupUnit) +
                     QStringLiteral(" (unit %1, one of 2 plugged in)").arg(kMarkupUnit));
        QCOMPARE(window.Find<QLabel>("lblFileName")->textFormat(), Qt::PlainText);
    }

    void writeToEveryUnitReportsEachAndNamesTheOneThatFailed() {
        const QString a = MakeUnit(QStringLiteral("A"), "# unit A\r\n[lpedal]>[a]\r\n");
        const QString b = MakeUnit(QStringLiteral("B"), "# unit B\r\n[lpedal]>[q]\r\n");
        const QString c = MakeUnit(QStringLiteral("C"), "[rpedal]>[r]\r\n");
        // B is read-only; the drive's failure to keep the write below stops root as well.
        QFile::setPermissions(PedalsOf(b), QFileDevice::ReadOwner);
        QFile::setPermissions(b + QStringLiteral("active"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        window.Start(QString(), PedalsOf(a).toStdString());
        Form()->UnitWatcher()->SetPlaces(media.Places());
        window.Configure(1);
        Form()->Session().AddKeyToAction(kB, "");
        window.Click("bDone");

        SetReadBackFilterForTests(FailUnitB);
        QString summary;
        QStringList units;
        QStringList outcomes;
        {
            TModalAnswer report([&](QWidget* modal) {
                summary = modal->findChild<QLabel*>(QStringLiteral("lblSummary"))->text();
                units = LabelTexts(modal, QStringLiteral("lblUnit"), 3);
                outcomes = LabelTexts(modal, QStringLiteral("lblOutcome"), 3);
                ClickButtonIn(modal, QStringLiteral("OK"));
            });
            // From the keyboard, as the button's tooltip says.
            QVERIFY(window.Button("bWriteToEveryUnit")
                        ->toolTip()
                        .contains(QStringLiteral("Ctrl+Shift+U")));
            QTest::keyClick(Form()->windowHandle(), Qt::Key_U,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(report.Answered());
        }
        SetReadBackFilterForTests(nullptr);
        QFile::setPermissions(b + QStringLiteral("active"), QFileDevice::ReadOwner |
                                                                QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner);

        QCOMPARE(summary, QStringLiteral("Written to 2 of 3 units. Switch each unit written to its "
                                         "play mode to use the new actions."));
        QVERIFY2(units[0].startsWith(QStringLiteral("A \u2013 ") + CoreRoot(QStringLiteral("A"))),
                 qPrintable(units[0]));
        QVERIFY2(units[1].startsWith(QStringLiteral("B \u2013 ") + CoreRoot(QStringLiteral("B"))),
                 qPrintable(units[1]));
        QCOMPARE(outcomes[0], QStringLiteral("Written: Left pedal changed."));
        QVERIFY2(outcomes[1].startsWith(QStringLiteral("Not written, its file is as it was: Error "
                                                       "saving file: ") +
                                        CorePedals(QStringLiteral("B"))),
                 qPrintable(outcomes[1]));
        // Every unit is given all seven actions: C's right pedal loses its own.
        QCOMPARE(outcomes[2], QStringLiteral("Written: Left pedal, Right pedal changed."));

        // Each keeps its other lines; B keeps its old file.
        QCOMPARE(ReadFile(PedalsOf(a)), QByteArray("# unit A\r\n[lpedal]>[b]\r\n"));
        QCOMPARE(ReadFile(PedalsOf(b)), QByteArray("# unit B\r\n[lpedal]>[q]\r\n"));
        QCOMPARE(ReadFile(PedalsOf(c)), QByteArray("[rpedal]>\r\n[lpedal]>[b]\r\n"));
        QCOMPARE(ListVersions(PedalsOf(c).toStdString()).size(), std::size_t{1});
        QCOMPARE(ListVersions(PedalsOf(b).toStdString()).size(), std::size_t{0});
        // The window's own file, A's, is saved.
        QVERIFY(!window.Button("bSave")->isEnabled());
        QVERIFY(!window.Mark(1)->isVisible());
    }

    void writeToEveryUnitWithNoneSaysSoAndItsShortcutIsAKeyWhileEditing() {
        // The program runs from the unit's drive, beside its active folder: that unit is one to
        // write to, though no other is mounted.
        window.StartWith("[lpedal]>[a]\r\n");
        Form()->UnitWatcher()->SetPlaces(media.Places());
        QStringList units;
        {
            TModalAnswer report([&](QWidget* modal) {
                units = LabelTexts(modal, QStringLiteral("lblUnit"), 1);
                ClickButtonIn(modal, QStringLiteral("OK"));
            });
            window.Click("bWriteToEveryUnit");
            QVERIFY(report.Answered());
        }
        QCOMPARE(units.size(), 1);

        window.Configure(1);
        window.Click("bMultipleKeys");
        TypeKey(Form(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("{shift+ctrl+u}"));
        window.Click("bCancel");
        QCOMPARE(window.Button("bWriteToEveryUnit")->accessibleName(),
                 QStringLiteral("Write to every unit"));

        // Without the unit's file beside the program, there is none.
        QVERIFY(QFile::remove(window.Pedals()));
        TSeenMessage told;
        {
            TModalAnswer answer(Note(told, QStringLiteral("OK")));
            window.Click("bWriteToEveryUnit");
            QVERIFY(answer.Answered());
        }
        QCOMPARE(told.message,
                 QStringLiteral("No unit is plugged in: there is nothing to write to."));
    }
};

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
