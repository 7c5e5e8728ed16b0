// The window's journal of unsaved changes: there while changes are unsaved, gone once they are
// saved or dropped, and offered back by a window started on a file that has one.
#include "config/file_stamp.h"
#include "config/journal_store.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "support/user_dialog.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

// Runs the main window on a pedal file and compares what lies on disk, both the journal and the
// file itself, with the session's change state and the marks. Changes are made by SetAction, a
// whole edit from Configure to Done, and dialogs are answered by a TModalAnswer set up before the
// step that raises them. The tests of restoring work the other way round: LeaveJournal writes a
// journal by hand before the window starts. It stamps the pedal file as it is at that moment, so
// the file has to be written first.
constexpr std::uint16_t kB = 66;

// The note between the actions shows whether a save keeps lines that are no action. F5 is in
// capitals here, while LeaveJournal writes it in small letters.
const QByteArray kFile = "[lpedal]>[a]\r\n# note\r\n[mpedal]>[F5]\r\n";
const QString kSaveDone =
    QStringLiteral("SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO IMPLEMENT CHANGES.");

// Asks only whether the file exists, so a journal that no longer fits its pedal file counts too.
bool HasJournal(const QString& file) {
    return QFile::exists(QString::fromStdString(JournalPath(file.toStdString())));
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    TFormKeyPress* Form() { return window.Form(); }

    // Replaces the input's action by one key, since Configure starts an empty single action. No
    // other edit may be open, or Configure would stop at the question about it.
    void SetAction(int input, std::uint16_t key) {
        window.Configure(input);
        Form()->Session().AddKeyToAction(key, "");
        window.Click("bDone");
    }

    // What a window that never closed leaves: input 1 given [b], input 4 the macro {x}{y}.
    static std::int64_t LeaveJournal(const QString& file) {
        TJournal journal;
        // Ties the journal to the pedal file as it is now. Writing other content to that file
        // afterwards makes the journal outdated, which the last test relies on.
        journal.Base = StampOfFile(file.toStdString());
        // A fixed moment in local time, returned to the caller so that it can work out the text
        // the question should show.
        journal.WrittenMs = QDateTime(QDate(2026, 12, 1), QTime(9, 30)).toMSecsSinceEpoch();
        journal.Actions[1] = {"[b]", false};
        // The same action as the file's [F5] but for the case of the letter, so restoring it must
        // not mark input 2 as changed.
        journal.Actions[2] = {"[f5]", false};
        // The index is the input's number; the flag is true for a macro and false for the single
        // actions above.
        journal.Actions[4] = {"{x}{y}", true};
        WriteJournal(file.toStdString(), journal);
        return journal.WrittenMs;
    }

private slots:
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    void theJournalIsThereExactlyWhileChangesAreUnsaved() {
        window.StartWith(kFile);
        QVERIFY(!HasJournal(window.Pedals()));
        SetAction(1, kB);
        QVERIFY(HasJournal(window.Pedals()));
        const std::optional<TJournal> kept = PendingJournal(window.Pedals().toStdString());
        // Has to come before the next line: it returns from the test when there is no journal, so
        // the empty optional is not read.
        QVERIFY(kept);
        QCOMPARE(kept->Actions[1].Text, std::string("[b]"));

        // Undo back to what the file holds leaves nothing unsaved; Redo makes it unsaved again.
        window.Click("bUndo");
        QVERIFY(!HasJournal(window.Pedals()));
        window.Click("bRedo");
        QVERIFY(HasJournal(window.Pedals()));
    }

    void savedOrDroppedChangesTakeTheJournalAway_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("fileAfterwards");
        QTest::newRow("Save") << QStringLiteral("save")
                              << QByteArray("[lpedal]>[b]\r\n# note\r\n[mpedal]>[F5]\r\n");
        QTest::newRow("No at the question on closing") << QStringLiteral("close, No") << kFile;
        QTest::newRow("Yes at the question on closing")
            << QStringLiteral("close, Yes")
            << QByteArray("[lpedal]>[b]\r\n# note\r\n[mpedal]>[F5]\r\n");
    }
    void savedOrDroppedChangesTakeTheJournalAway() {
        QFETCH(QString, how);
        QFETCH(QByteArray, fileAfterwards);
        window.StartWith(kFile);
        SetAction(1, kB);
        QVERIFY(HasJournal(window.Pedals()));
        TSeenMessage asked;
        TSeenMessage done;
        {
            std::unique_ptr<TModalAnswer> question;
            if (how.startsWith(QStringLiteral("close"))) {
                // "close, " is seven characters long, so mid(7) leaves the button to click: "No"
                // or "Yes".
                question = std::make_unique<TModalAnswer>(Note(asked, how.mid(7)));
            }
            std::unique_ptr<TModalAnswer> saved;
            // A save reports that it is done, both from the button and after Yes on closing. Only
            // No saves nothing, and waiting for a message there would fail.
            if (how != QStringLiteral("close, No")) {
                saved = std::make_unique<TModalAnswer>(Note(done, QStringLiteral("OK")));
            }
            if (question) {
                // Both answers are in place by now, because with Yes the question and then the
                // report come up while this call is still running.
                window.CloseAndRelease();
                QVERIFY(question->Answered());
                QCOMPARE(asked.message, QStringLiteral("Do you want to save changes to the pedal "
                                                       "configuration file?"));
            } else {
                window.Click("bSave");
            }
            if (saved) {
                QVERIFY(saved->Answered());
                QCOMPARE(done.message, kSaveDone);
            }
        }
        QVERIFY(!HasJournal(window.Pedals()));
        // Compares every byte, so the note and the line endings must come through a save
        // unchanged, and No must leave the file as it was.
        QCOMPARE(ReadFile(window.Pedals()), fileAfterwards);
    }

    // Escape, the question's close box and Cancel answer Cancel: the window stays with the
    // changes unsaved and marked, and their journal; the next close asks again.
    void cancellingTheCloseQuestionKeepsEverything_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << QStringLiteral("Cancel");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("the close box") << QStringLiteral("close box");
    }
    void cancellingTheCloseQuestionKeepsEverything() {
        QFETCH(QString, how);
        window.StartWith(kFile);
        SetAction(1, kB);
        QVERIFY(HasJournal(window.Pedals()));
        {
            TModalAnswer question(how == QStringLiteral("Cancel")   ? ClickButton(how)
                                  : how == QStringLiteral("Escape") ? PressKey(Qt::Key_Escape)
                                                                    : CloseByCloseBox());
            window.Click("bExit");
            QVERIFY(question.Answered());
        }
        QVERIFY(Form()->isVisible());
        // The state, the mark, the journal and the untouched file are checked together: a
        // cancelled close must neither save nor drop anything.
        QCOMPARE(Form()->Session().ChangeState(), 1);
        QVERIFY(Form()->Session().Marked(1));
        QVERIFY(HasJournal(window.Pedals()));
        QCOMPARE(ReadFile(window.Pedals()), kFile);
        // And the same question comes again at the next close, whose No lets the window go.
        {
            TModalAnswer question(ClickButton(QStringLiteral("No")));
            window.Click("bExit");
            QVERIFY(question.Answered());
        }
        QVERIFY(!Form()->isVisible());
        // The window is already hidden and its changes dropped, so no answer is set up for this
        // call.
        window.CloseAndRelease();
    }

    void aJournalLeftBehindIsOfferedAtStart_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Yes") << QString() << QStringLiteral("Yes");
        QTest::newRow("No") << QString() << QStringLiteral("No");
        // The path is shown as it stands, never read as markup or mnemonics.
#ifdef _WIN32
        // Windows allows no "<" or ">" in a name: markup written with entities instead.
        QTest::newRow("Yes, a path with & and markup")
            << QStringLiteral("R&D &lt;b&gt;%1&amp;") << QStringLiteral("Yes");
#else
        // An & could be taken for a mnemonic, the tags for rich text, and %1 for a place to fill
        // in if the path went through QString's arg(). The message must show all of them as they
        // are.
        QTest::newRow("Yes, a path with & and markup")
            << QStringLiteral("R&D <b>%1</b>") << QStringLiteral("Yes");
#endif
    }
    void aJournalLeftBehindIsOfferedAtStart() {
        QFETCH(QString, folder);
        QFETCH(QString, answer);
        QString file = window.Pedals();
        if (!folder.isEmpty()) {
            // The folder has to exist before WriteFile can put the pedal file in it.
            QVERIFY(QDir(window.Drive()).mkpath(folder));
            file = window.Drive() + QLatin1Char('/') + folder + QStringLiteral("/pedals.txt");
        }
        WriteFile(file, kFile);
        // Comes after the file is written, as the journal takes its stamp from it, and before the
        // window starts, as that is when the journal is looked for.
        const std::int64_t written = LeaveJournal(file);

        TSeenMessage asked;
        {
            // Set up before Start, since the question appears while the window is starting.
            TModalAnswer question(Note(asked, answer));
            // As the command line gives it: in the system's form.
            window.Start(QString(), Native(file).toStdString());
            QVERIFY(question.Answered());
        }
        // Uses the default locale's short format, so the expected text follows the settings of the
        // machine running the test.
        const QString when =
            QLocale().toString(QDateTime::fromMSecsSinceEpoch(written), QLocale::ShortFormat);
        QCOMPARE(asked.message, QStringLiteral("Unsaved changes to ") + Native(file) +
                                    QStringLiteral(" from ") + when +
                                    QStringLiteral(" were found. Restore them?"));
        QCOMPARE(asked.picture, static_cast<int>(DialogPictureQuestion));
        QCOMPARE(asked.buttons, QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));

        if (answer == QStringLiteral("No")) {
            // No deletes the journal at once, so the next start has nothing to offer.
            QVERIFY(!HasJournal(file));
            QCOMPARE(Form()->Session().ChangeState(), 0);
            QVERIFY(!window.Button("bSave")->isEnabled());
            QVERIFY(!window.Button("bUndo")->isEnabled());
            QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[a]"));
            return;
        }
        // Unsaved changes with their marks, kept in the journal again.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[b]"));
        QVERIFY(window.Mark(1)->isVisible());
        // The journal has an entry for input 2, but [f5] and the file's [F5] are the same action,
        // so there is no change to mark.
        QVERIFY(!window.Mark(2)->isVisible());
        QVERIFY(window.Mark(4)->isVisible());
        QCOMPARE(Form()->Session().ChangeState(), 1);
        QVERIFY(window.Button("bSave")->isEnabled());
        QVERIFY(HasJournal(file));
        // Restoring touches only the window and the journal; the pedal file waits for a save.
        QCOMPARE(ReadFile(file), kFile);

        // One step: a single Undo gives the file's actions back and nothing is left unsaved.
        window.Click("bUndo");
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[a]"));
        // The file gives input 4 no action, so undoing the macro {x}{y} leaves its box empty.
        QCOMPARE(window.Box(4)->toPlainText(), QString());
        QVERIFY(!window.Button("bUndo")->isEnabled());
        QVERIFY(!window.Mark(1)->isVisible());
        QVERIFY(!window.Mark(4)->isVisible());
        QVERIFY(!window.Button("bSave")->isEnabled());
        QVERIFY(!HasJournal(file));
    }

    void aJournalOfAnEarlierSaveIsNotOffered() {
        WriteFile(window.Pedals(), kFile);
        LeaveJournal(window.Pedals());
        // Done after the journal was written, so the stamp in the journal no longer fits the file.
        WriteFile(window.Pedals(), "[lpedal]>[q]\r\n");
        // Start fails on any question it does not expect.
        window.Start();
        QCOMPARE(Form()->Session().ChangeState(), 0);
        // The outdated journal is removed and not merely passed over.
        QVERIFY(!HasJournal(window.Pedals()));
    }
};

// Supplies main with a QApplication and runs the private slots, each data row between init and
// cleanup.
QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
