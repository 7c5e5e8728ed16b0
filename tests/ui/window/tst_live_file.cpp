// The window with a file and a unit that change outside it: a save over a file changed since it
// was read, the file read again when the window comes back, the unit pulled out and plugged in,
// and the earlier versions kept of the file.
#include "config/version_store.h"
#include "file_dialog_helper.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "ui/window/unit_watcher.h"
#include "unit_media.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Key codes handed to AddKeyToAction. An action of kB shows as [b] in the window's box and is
// saved as [b] in the file.
constexpr std::uint16_t kA = 65;
constexpr std::uint16_t kB = 66;
constexpr std::uint16_t kF5 = 116;

// Holds a comment line and a second pedal besides the one the tests edit, so a comparison after a
// save also shows that the lines nobody touched come through unchanged.
const QByteArray kFile = "[lpedal]>[a]\r\n# note\r\n[mpedal]>[F5]\r\n";
const QString kSaveDone =
    QStringLiteral("SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO IMPLEMENT CHANGES.");

} // namespace

// Each test drives the real window through the fixture: start it with a file, change an input,
// alter the file or the unit from outside, then compare the boxes, marks, labels and the bytes on
// disk. A TModalAnswer has to exist before the click or Look() that brings up its dialog, because
// Answered() is checked straight after that call. When two dialogs follow each other, their
// answers are made in the order the dialogs appear.
class TestLiveFile : public QObject {
    Q_OBJECT

private:
    // Qt Test runs all the slots on one object, so the window and the media are shared between
    // tests. init() and cleanup() keep one test's files and units out of the next.
    TWindowFixture window;
    TUnitMedia media;

    TFormKeyPress* Form() { return window.Form(); }

    // Replaces the input's action rather than adding to it: an input 1 that held [a] holds [b]
    // alone after SetAction(1, kB). The change stays in the editor, marked as unsaved, until a
    // save writes it.
    void SetAction(int input, std::uint16_t key) {
        window.Configure(input);
        Form()->Session().AddKeyToAction(key, "");
        window.Click("bDone");
    }

    // For saves that ask nothing first. It answers just one dialog, so a file changed outside,
    // which brings up a question before the save, needs its own handling.
    void SaveAndConfirm() {
        TSeenMessage done;
        TModalAnswer answer(Note(done, QStringLiteral("OK")));
        window.Click("bSave");
        QVERIFY(answer.Answered());
        QCOMPARE(done.message, kSaveDone);
    }

    // A unit's drive under the stand-in mount root, with its pedals.txt.
    QString MakeUnit(const QString& name, const QByteArray& pedals) {
        return media.MakeUnit(name, pedals);
    }

    // Takes the activation away from the window and gives it back, as switching to another
    // program and back does.
    void SwitchAwayAndBack() {
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        Form()->activateWindow();
        QTRY_VERIFY(Form()->isActiveWindow());
    }

private slots:
    void init() {
        window.ResetDrive();
        media.Empty();
    }
    void cleanup() { window.Finish(); }

    void saveOverAFileChangedOutsideAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("afterwards");
        QTest::newRow("No keeps the outside change")
            << QStringLiteral("No") << QByteArray("[lpedal]>[q]\r\n");
        // Yes writes the editor's whole file, not just the edited line: the outside [q] is lost,
        // and the note and the [mpedal] line, which the outside change had dropped, are back.
        QTest::newRow("Yes saves over it")
            << QStringLiteral("Yes") << QByteArray("[lpedal]>[b]\r\n# note\r\n[mpedal]>[F5]\r\n");
    }
    void saveOverAFileChangedOutsideAsks() {
        QFETCH(QString, answer);
        QFETCH(QByteArray, afterwards);
        window.StartWith(kFile);
        SetAction(1, kB);
        // Has to come after the file was read and before the save. The window is not left in
        // between, so nothing but the save can notice the change.
        WriteFile(window.Pedals(), "[lpedal]>[q]\r\n");

        TSeenMessage asked;
        TSeenMessage done;
        {
            TModalAnswer question(Note(asked, answer));
            // Only Yes leads to the closing message; after No this answer would never be used. The
            // pointer keeps it alive beyond the if block, since both dialogs come up within the
            // one click below.
            std::unique_ptr<TModalAnswer> doneAnswer;
            if (answer == QStringLiteral("Yes")) {
                doneAnswer = std::make_unique<TModalAnswer>(Note(done, QStringLiteral("OK")));
            }
            window.Click("bSave");
            QVERIFY(question.Answered());
            if (doneAnswer) {
                QVERIFY(doneAnswer->Answered());
            }
        }
        QCOMPARE(asked.caption, QStringLiteral("Save"));
        QCOMPARE(asked.message,
                 Native(window.Pedals()) + QStringLiteral(" was changed outside the editor since "
                                                          "it was loaded. Save over it?"));
        QCOMPARE(asked.picture, DialogPictureQuestion);
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(ReadFile(window.Pedals()), afterwards);
        const bool kept = answer == QStringLiteral("No");
        // No leaves the change unsaved, to be saved later or dropped.
        QCOMPARE(window.Button("bSave")->isEnabled(), kept);
        QCOMPARE(window.Mark(1)->isVisible(), kept);
        // The same after either answer: No does not read the outside [q] into the editor.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[b]"));
        if (!kept) {
            QCOMPARE(done.message, kSaveDone);
        }
    }

    void aPathWithMarkupIsShownAsItStands() {
#ifdef _WIN32
        // Windows allows no "<" or ">" in a name: markup written with entities instead.
        const QString folder = window.Active() + QStringLiteral("/&lt;b&gt;A&B&lt;i&gt;");
#else
        // The slash in the closing tag splits the name, giving a folder "<b>A&B<" with a folder
        // "b>" inside it. That is why the folder is made with mkpath, which creates the parents
        // too.
        const QString folder = window.Active() + QStringLiteral("/<b>A&B</b>");
#endif
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/pedals.txt");
        WriteFile(file, kFile);
        // As the command line gives it: in the system's form.
        window.Start(QString(), Native(file).toStdString());
        SetAction(1, kB);
        WriteFile(file, "[lpedal]>[q]\r\n");
        TSeenMessage asked;
        {
            TModalAnswer question(Note(asked, QStringLiteral("No")));
            window.Click("bSave");
            QVERIFY(question.Answered());
        }
        // Only the start is compared, as the path is what matters here;
        // saveOverAFileChangedOutsideAsks checks the full wording.
        QVERIFY2(asked.message.startsWith(Native(file) + QStringLiteral(" was changed outside")),
                 qPrintable(asked.message));
    }

    void comingBackReadsAFileChangedOutsideWhenNothingIsUnsaved() {
        window.StartWith(kFile);
        // Drops [mpedal] and adds [jack1], so box 2 going empty and box 4 filling show that the
        // old content was replaced, not merged with the new.
        WriteFile(window.Pedals(), "[lpedal]>[F5]\r\n[jack1]>[a]\r\n");
        SwitchAwayAndBack();
        // Only this check waits for the reading. Once box 1 has changed, the whole file is
        // expected to be in, so the others compare at once.
        QTRY_COMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        QCOMPARE(window.Box(2)->toPlainText(), QString());
        QCOMPARE(window.Box(4)->toPlainText(), QStringLiteral("[a]"));
        // Reading the file again does not count as a change to save.
        QVERIFY(!window.Button("bSave")->isEnabled());

        // With a change unsaved, nothing is read; the save asks instead.
        SetAction(3, kB);
        WriteFile(window.Pedals(), "[lpedal]>[q]\r\n");
        SwitchAwayAndBack();
        // Still the [F5] of the earlier reading, not the [q] now on disk.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        QVERIFY(window.Mark(3)->isVisible());
        TModalAnswer question(ClickButton(QStringLiteral("No")));
        window.Click("bSave");
        QVERIFY(question.Answered());
        QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[q]\r\n"));
    }

    void aUnitPulledOutIsShownAndOnlySaveAsWrites() {
        const QString file = MakeUnit(QStringLiteral("VM2"), kFile);
        window.Start(QString(), Native(file).toStdString());
        Form()->UnitWatcher()->SetPlaces(media.Places());
        // Made while the unit is still there, so that a change is waiting to be saved once it is
        // gone.
        SetAction(1, kB);
        QVERIFY(QDir(media.Path() + QStringLiteral("/VM2")).removeRecursively());
        // Look() is not called here: the watcher has to notice the missing unit by itself, within
        // the time QTRY_COMPARE allows.
        QTRY_COMPARE(window.FileNameLabel(), Native(file) + QStringLiteral(" (unit removed)"));

        TSeenMessage refused;
        {
            TModalAnswer answer(Note(refused, QStringLiteral("OK")));
            window.Click("bSave");
            QVERIFY(answer.Answered());
        }
        // Said as the line above says it, with what to do.
        QCOMPARE(refused.message,
                 Native(file) + QStringLiteral(" cannot be saved: its unit is not plugged in. "
                                               "Plug the unit in again, then save."));
        QCOMPARE(window.FileNameLabel(), Native(file) + QStringLiteral(" (unit removed)"));

        {
            // The file dialog comes first and the closing message after it. Checking the second
            // answer is enough, as that message follows only once a file was chosen and saved.
            TModalAnswer save(ChooseInFileDialog(window.Pedals()));
            TModalAnswer done(ClickButton(QStringLiteral("OK")));
            window.Click("bSaveAs");
            QVERIFY(done.Answered());
        }
        QCOMPARE(ReadFile(window.Pedals()),
                 QByteArray("[lpedal]>[b]\r\n# note\r\n[mpedal]>[F5]\r\n"));
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
        // Looking again leaves the saved file's label alone.
        Form()->UnitWatcher()->Look();
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
    }

    void aUnitPluggedInWhileNoFileIsInUseIsOpened() {
        // Without this file the window starts with none in use, the state in which a unit plugged
        // in may be opened.
        QFile::remove(window.Pedals());
        window.Start(QStringLiteral("No"));
        QCOMPARE(window.FileNameLabel(), QString());
        Form()->UnitWatcher()->SetPlaces(media.Places());

        // Two units at once: which one is meant is the user's choice, and a choice cancelled
        // opens none.
        MakeUnit(QStringLiteral("One"), "[lpedal]>[b]\r\n");
        const QString two = MakeUnit(QStringLiteral("Two"), kFile);
        {
            TModalAnswer cancel(ClickButton(QStringLiteral("Cancel")));
            // Called directly instead of waiting for the watcher, so the choice comes up and is
            // cancelled before the next line checks it.
            Form()->UnitWatcher()->Look();
            QVERIFY(cancel.Answered());
        }
        QCOMPARE(window.FileNameLabel(), QString());
        // Not asked again for the same units.
        Form()->UnitWatcher()->Look();

        // With One gone a single unit is left, so there is nothing to choose and Two is opened
        // without a question.
        QVERIFY(QDir(media.Path() + QStringLiteral("/One")).removeRecursively());
        QTRY_COMPARE(window.FileNameLabel(), Native(two));
        // [a] and [F5] come from kFile; One's file would have shown [b] and an empty second box.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[a]"));
        QCOMPARE(window.Box(2)->toPlainText(), QStringLiteral("[F5]"));
        QVERIFY(!window.Button("bSave")->isEnabled());

        // The unit's file is the one in use now: another unit plugged in opens nothing, and
        // the file line says which of the two is in use.
        MakeUnit(QStringLiteral("Three"), "[lpedal]>[b]\r\n");
        Form()->UnitWatcher()->Look();
        // The count covers the units plugged in now, Two and Three, as One was removed above.
        QCOMPARE(window.FileNameLabel(),
                 Native(two) + QStringLiteral(" (unit Two, one of 2 plugged in)"));
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[a]"));
    }

    // The first save turns input 1 from [a] to [b]; the second makes it [F5] and gives input 4
    // [a]. Restoring the oldest version must undo both in the editor, while the file on disk stays
    // as the second save left it.
    void earlierVersionsRestoresASelectedVersionAsUnsavedChanges() {
        window.StartWith(kFile);
        SetAction(1, kB);
        SaveAndConfirm();
        SetAction(1, kF5);
        SetAction(4, kA);
        SaveAndConfirm();
        const QByteArray latest = ReadFile(window.Pedals());

        QStringList listed;
        QString shownLeft;
        QString shownMiddle;
        QList<bool> differs;
        QColor middleColour;
        {
            // Everything is copied into the variables above while the dialog is open, because
            // Restore closes it. The comparisons follow once it is gone.
            TModalAnswer restore([&](QWidget* modal) {
                auto* list = modal->findChild<QListWidget*>(QStringLiteral("lstVersions"));
                QVERIFY(list != nullptr);
                for (int i = 0; i < list->count(); ++i) {
                    listed.append(list->item(i)->text());
                }
                // The oldest: the file as it was first read.
                list->setCurrentRow(list->count() - 1);
                for (const char* tag : {"lpedal", "mpedal", "rpedal", "jack1"}) {
                    differs.append(
                        modal
                            ->findChild<QLabel*>(QStringLiteral("lblDiffers_") + QLatin1String(tag))
                            ->isVisible());
                }
                auto* left = modal->findChild<TActionBox*>(QStringLiteral("memoVersion_lpedal"));
                auto* middle = modal->findChild<TActionBox*>(QStringLiteral("memoVersion_mpedal"));
                shownLeft = left->toPlainText();
                shownMiddle = middle->toPlainText();
                middleColour = middle->ColorAt(0);
                ClickButtonIn(modal, QStringLiteral("Restore"));
            });
            window.Click("bEarlierVersions");
            QVERIFY(restore.Answered());
        }
        // Two saves, two versions. Opening a file keeps none, as the next test shows.
        QCOMPARE(listed.size(), 2);
        // Compared as text: the newest version comes first, and its entry must sort after the
        // older one.
        QVERIFY2(listed[0] > listed[1], qPrintable(listed.join(QStringLiteral(", "))));
        // The version is compared with what the editor holds: lpedal has [a] against [F5] and
        // jack1 has nothing against [a], while mpedal and rpedal are the same in both.
        QCOMPARE(differs, (QList<bool>{true, false, false, true}));
        QCOMPARE(shownLeft, QStringLiteral("[a]"));
        // Named keys are shown as the window's boxes show them: red.
        QCOMPARE(shownMiddle, window.Box(2)->toPlainText());
        QCOMPARE(middleColour, window.Box(2)->ColorAt(0));

        // Restored into the editor, not written.
        QCOMPARE(ReadFile(window.Pedals()), latest);
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[a]"));
        QCOMPARE(window.Box(4)->toPlainText(), QString());
        QVERIFY(window.Mark(1)->isVisible());
        QVERIFY(window.Mark(4)->isVisible());
        // Input 2 is the same in the version and the editor, so restoring leaves it unmarked.
        QVERIFY(!window.Mark(2)->isVisible());
        QVERIFY(window.Button("bSave")->isEnabled());

        SaveAndConfirm();
        // The [jack1] line added by the second save is not removed again: its action is now empty,
        // so it is written with nothing after the arrow.
        QCOMPARE(ReadFile(window.Pedals()), kFile + QByteArray("[jack1]>\r\n"));
        QCOMPARE(ListVersions(window.Pedals().toStdString()).size(), std::size_t{3});
    }

    void earlierVersionsOfAFileWithNoneSaysSoAndRestoresNothing() {
        window.StartWith(kFile);
        // Starts as true so that the check below fails if the dialog's button was never read.
        bool restoreEnabled = true;
        QString state;
        {
            TModalAnswer close([&](QWidget* modal) {
                restoreEnabled = FindButton(modal, QStringLiteral("Restore"))->isEnabled();
                state = modal->findChild<QLabel*>(QStringLiteral("lblState"))->text();
                ClickButtonIn(modal, QStringLiteral("Close"));
            });
            window.Click("bEarlierVersions");
            QVERIFY(close.Answered());
        }
        QVERIFY(!restoreEnabled);
        QCOMPARE(state, QStringLiteral("No earlier versions are kept of this file."));
        QVERIFY(!window.Button("bSave")->isEnabled());
    }

    void theNewControlsHaveAccessibleNames() {
        window.StartWith(kFile);
        QCOMPARE(window.Button("bEarlierVersions")->accessibleName(),
                 QStringLiteral("Earlier versions"));
        QStringList unnamed;
        {
            TModalAnswer close([&](QWidget* modal) {
                for (QWidget* control : modal->findChildren<QWidget*>()) {
                    // Looks at visible controls that can take the focus, at any depth in the
                    // dialog. Push buttons are left out because Qt offers their text as the name
                    // when none is set.
                    if (control->focusPolicy() != Qt::NoFocus && control->isVisible() &&
                        control->accessibleName().isEmpty() &&
                        qobject_cast<QPushButton*>(control) == nullptr) {
                        unnamed.append(control->objectName());
                    }
                }
                ClickButtonIn(modal, QStringLiteral("Close"));
            });
            window.Click("bEarlierVersions");
            // Without this check a dialog that never opened would leave the list empty and the
            // test would pass.
            QVERIFY(close.Answered());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
};

// Makes the QApplication the widgets need and runs the slots on one TestLiveFile. The moc file is
// included below because a class with Q_OBJECT is defined in this source file rather than in a
// header.
QTEST_MAIN(TestLiveFile)
#include "tst_live_file.moc"
