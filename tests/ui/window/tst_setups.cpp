// The setups in the window: the list with each input's action as the boxes show it, a setup
// applied as one step of history, kept, renamed, deleted, exported and imported, and the
// commands reached from the keyboard.
#include "config/setup_store.h"
#include "document/starter_setups.h"
#include "file_dialog_helper.h"
#include "key_typing.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Key code of the letter b, shown as "[b]" in a box; kB + 1 is 67 and shows as "[c]".
constexpr std::uint16_t kB = 66;

// The drive's file in these tests: an action for the left and the middle pedal, a comment line
// between them, and no line for the right pedal or the jacks, so their boxes are empty. Tests
// compare it byte for byte, CRLF line ends included.
const QByteArray kFile = "[lpedal]>[a]\r\n# note\r\n[mpedal]>[F5]\r\n";

// Types the name into the setup name question and clicks its button.
TModalAnswer::Action GiveName(const QString& name, const QString& button = QStringLiteral("OK")) {
    // The name and button are captured by value because the lambda runs later, when the dialog
    // opens, and by then the arguments of GiveName are gone.
    return [name, button](QWidget* modal) {
        // QVERIFY2 returns from this lambda, not from the test, so on a wrong kind of dialog
        // nothing is typed or clicked in it.
        auto* edit = modal->findChild<QLineEdit*>();
        QVERIFY2(qobject_cast<QInputDialog*>(modal) != nullptr && edit != nullptr,
                 qPrintable(DescribeWindow(modal)));
        // Selecting first lets the typed name replace whatever the field offers, such as the old
        // name in a rename. An empty name types nothing and leaves the field as it was, so the
        // "empty" row of the name test counts on a field that starts empty.
        edit->selectAll();
        QTest::keyClicks(edit, name);
        ClickButtonIn(modal, button);
    };
}

QListWidget* SetupList(QWidget* modal) {
    return modal->findChild<QListWidget*>(QStringLiteral("lstSetups"));
}

// Reads the names in the order of the list's rows. Without a list in the dialog the result is
// empty, and the comparison in the test fails instead of the program crashing.
QStringList Listed(QWidget* modal) {
    QStringList names;
    const QListWidget* list = SetupList(modal);
    for (int i = 0; list != nullptr && i < list->count(); ++i) {
        names << list->item(i)->text();
    }
    return names;
}

// Makes the named setup the current one, so that the boxes, labels and buttons read afterwards
// belong to it. The match is on the whole name, and the first hit wins. A name that isn't listed
// records a failure but returns only from here, so the caller's next steps still run.
void Select(QWidget* modal, const QString& name) {
    QListWidget* list = SetupList(modal);
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->setCurrentItem(found.front());
}

// An input without an action gives an empty string, so a missing box has to answer with something
// else: "<no box>" keeps the two cases apart in a comparison.
QString Shown(QWidget* modal, const char* tag) {
    const auto* box =
        modal->findChild<TActionBox*>(QStringLiteral("memoSetup_") + QLatin1String(tag));
    return box != nullptr ? box->toPlainText() : QStringLiteral("<no box>");
}

// isVisible() is also false for a child of a hidden window, so this has to be called while the
// dialog is open. A missing mark counts as "does not differ".
bool Differs(QWidget* modal, const char* tag) {
    const auto* mark =
        modal->findChild<QLabel*>(QStringLiteral("lblDiffers_") + QLatin1String(tag));
    return mark != nullptr && mark->isVisible();
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it. The tests
// share a pattern: the TModalAnswer objects are made first, then a click or key opens the dialog,
// the lambda copies what it sees into locals, and the checks follow once the dialog has closed.
// Checking outside the lambda matters because a failed check inside it would leave only the
// lambda.
class TestSetups : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;
    // Holds the files that are exported and imported, apart from the folder of kept setups, so
    // they don't show up in the list by themselves. The folder is removed with the test object.
    QTemporaryDir files;

    TFormKeyPress* Form() { return window.Form(); }

    // Changes an input the way the user does: open its edit, add the key, press Done. In a single
    // action the new key takes the place of the old one, so with kFile the left pedal goes from
    // "[a]" to "[b]".
    void SetAction(int input, std::uint16_t key) {
        window.Configure(input);
        Form()->Session().AddKeyToAction(key, "");
        window.Click("bDone");
    }
    // A kept setup is one file in the setups folder, named after the setup: "Mine" is Mine.txt.
    QString KeptFile(const QString& name) const {
        return window.Setups() + QLatin1Char('/') + name + QStringLiteral(".txt");
    }
    QString File(const QString& name) const { return files.path() + QLatin1Char('/') + name; }
    // A shortcut typed in the window, which the user has brought to the front.
    void Press(Qt::Key key) {
        // Window shortcuts work only in the active window, and the window system activates it in
        // its own time, so the key waits until that has happened.
        Form()->activateWindow();
        QTRY_VERIFY(Form()->isActiveWindow());
        TypeKey(Form(), key, Qt::ControlModifier);
    }

private slots:
    // When this check fails, Qt Test runs none of the tests, which would otherwise all miss their
    // folder.
    void initTestCase() { QVERIFY(files.isValid()); }
    void init() {
        window.ResetDrive();
        // Setups kept by an earlier test would stay in the list and break the checks that count on
        // the starters alone, such as the exact list in the first test and the empty folder in the
        // name test.
        for (const QString& file : QDir(window.Setups()).entryList(QDir::Files)) {
            QFile::remove(window.Setups() + QLatin1Char('/') + file);
        }
    }
    void cleanup() { window.Finish(); }

    void theListShowsEachSetupsActionsAndAppliesOneAsOneStep() {
        window.StartWith(kFile);
        QStringList listed;
        QString description;
        QStringList shown;
        QList<bool> differs;
        {
            // The answer has to exist before the click: Click("bSetups") comes back only after the
            // dialog has closed, so nothing placed after it could answer.
            TModalAnswer apply([&](QWidget* modal) {
                listed = Listed(modal);
                Select(modal, QStringLiteral("Transcription"));
                description = modal->findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
                for (const char* tag : {"lpedal", "mpedal", "rpedal", "jack1"}) {
                    shown << Shown(modal, tag);
                    differs << Differs(modal, tag);
                }
                ClickButtonIn(modal, QStringLiteral("Apply"));
            });
            window.Click("bSetups");
            QVERIFY(apply.Answered());
        }
        QStringList starters;
        for (const TStarterSetup& starter : StarterSetups()) {
            // The starter's name is a view without a promised terminating zero, so its length is
            // passed along.
            starters << QString::fromUtf8(starter.Name.data(),
                                          static_cast<qsizetype>(starter.Name.size()));
        }
        QCOMPARE(listed, starters);
        // The dialog showed "Transcription", and its description is compared with that of the
        // first starter, so this setup has to stay first in StarterSetups().
        const std::string_view first = StarterSetups().front().Description;
        QCOMPARE(description,
                 QString::fromUtf8(first.data(), static_cast<qsizetype>(first.size())));
        // As the window's boxes show them; the three pedals differ from the editor's actions,
        // the jack, without an action in either, does not.
        QCOMPARE(shown, (QStringList{QStringLiteral("[F7]"), QStringLiteral("[F4]"),
                                     QStringLiteral("[F8]"), QString()}));
        // Against kFile: F7 for a, F4 for F5, F8 for no action, and nothing for nothing.
        QCOMPARE(differs, (QList<bool>{true, true, true, false}));

        // The unsaved changes: nothing written, marks on what differs from the file.
        QCOMPARE(ReadFile(window.Pedals()), kFile);
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F7]"));
        QCOMPARE(window.Box(3)->toPlainText(), QStringLiteral("[F8]"));
        for (int n : {1, 2, 3}) {
            QVERIFY(window.Mark(n)->isVisible());
        }
        QVERIFY(!window.Mark(4)->isVisible());
        QVERIFY(window.Button("bSave")->isEnabled());

        // One step of history.
        window.Click("bUndo");
        // A single undo has to bring back all three pedals. Had the setup been applied input by
        // input, some of them would still show its keys here. Since the actions then equal the
        // file again, Save is off and the mark is gone.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[a]"));
        QCOMPARE(window.Box(2)->toPlainText(), QStringLiteral("[F5]"));
        QCOMPARE(window.Box(3)->toPlainText(), QString());
        QVERIFY(!window.Button("bSave")->isEnabled());
        QVERIFY(!window.Mark(1)->isVisible());
    }

    // A setup that names only some inputs: the list says the others keep their actions, and
    // applying it leaves them as they are.
    void anInputASetupDoesNotNameKeepsItsAction() {
        // The jack gets an action of its own, because an empty jack would look the same whether it
        // was kept or cleared.
        window.StartWith(kFile + "[jack1]>[F9]\r\n");
        QString middleShown;
        QString middlePlaceholder;
        QString jackPlaceholder;
        // Starts with the value that fails, so a dialog that was never answered can't pass for a
        // correct one.
        bool middleDiffers = true;
        {
            TModalAnswer apply([&](QWidget* modal) {
                Select(modal, QStringLiteral("Page turning"));
                const auto* middle =
                    modal->findChild<TActionBox*>(QStringLiteral("memoSetup_mpedal"));
                middleShown = middle->toPlainText();
                middlePlaceholder = middle->placeholderText();
                jackPlaceholder = modal->findChild<TActionBox*>(QStringLiteral("memoSetup_jack1"))
                                      ->placeholderText();
                middleDiffers = Differs(modal, "mpedal");
                ClickButtonIn(modal, QStringLiteral("Apply"));
            });
            window.Click("bSetups");
            QVERIFY(apply.Answered());
        }
        QCOMPARE(middleShown, QString());
        QCOMPARE(middlePlaceholder, QStringLiteral("Not in it: keeps its own action"));
        // The jack has an action in the editor, yet its box shows the placeholder and not F9: the
        // boxes show what the setup holds.
        QCOMPARE(jackPlaceholder, middlePlaceholder);
        QVERIFY(!middleDiffers);
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[pup]"));
        QCOMPARE(window.Box(2)->toPlainText(), QStringLiteral("[F5]"));
        QCOMPARE(window.Box(3)->toPlainText(), QStringLiteral("[pdown]"));
        QCOMPARE(window.Box(4)->toPlainText(), QStringLiteral("[F9]"));
        QVERIFY(!window.Mark(2)->isVisible());
        QVERIFY(!window.Mark(4)->isVisible());
    }

    void keepRenameAndDelete() {
        window.StartWith(kFile);
        SetAction(1, kB);
        QStringList afterKeep;
        QString keptLeft;
        QStringList afterRename;
        QStringList afterDelete;
        bool renameForStarter = true;
        {
            // This lambda stays on the stack while the name and delete questions open above the
            // setups dialog. Each ClickButtonIn that asks something returns when its question is
            // answered, so the list read next is already up to date.
            TModalAnswer setupsDialog([&](QWidget* modal) {
                Select(modal, QStringLiteral("Transcription"));
                renameForStarter = FindButton(modal, QStringLiteral("Rename\u2026"))->isEnabled();
                // The kept setup becomes the current one: the box read below shows its "[b]", and
                // Rename and Delete act on it without another Select().
                ClickButtonIn(modal, QStringLiteral("Keep as setup\u2026"));
                afterKeep = Listed(modal);
                keptLeft = Shown(modal, "lpedal");
                ClickButtonIn(modal, QStringLiteral("Rename\u2026"));
                afterRename = Listed(modal);
                ClickButtonIn(modal, QStringLiteral("Delete"));
                afterDelete = Listed(modal);
                ClickButtonIn(modal, QStringLiteral("Close"));
            });
            // The answers stand in the order in which the questions open: the name for Keep, the
            // name for Rename, then the confirmation for Delete.
            TModalAnswer keep(GiveName(QStringLiteral("Mine")));
            TModalAnswer rename(GiveName(QStringLiteral("Ours")));
            TModalAnswer confirm(ClickButton(QStringLiteral("Yes")));
            window.Click("bSetups");
            QVERIFY(confirm.Answered());
        }
        // What comes with the program is not renamed or deleted.
        QVERIFY(!renameForStarter);
        // Kept setups come after the starters, so the new one is last.
        QCOMPARE(afterKeep.last(), QStringLiteral("Mine"));
        QCOMPARE(keptLeft, QStringLiteral("[b]"));
        QCOMPARE(afterRename.last(), QStringLiteral("Ours"));
        QCOMPARE(afterDelete.size(), static_cast<qsizetype>(StarterSetups().size()));
        QVERIFY(!QFile::exists(KeptFile(QStringLiteral("Ours"))));
        // Nothing of this touches the editor's actions.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[b]"));
    }

    void keepAsSetupFromTheKeyboardKeepsTheFileOfTheSevenActions() {
        window.StartWith(kFile);
        SetAction(1, kB);
        {
            TModalAnswer name(GiveName(QStringLiteral("Calls")));
            Press(Qt::Key_K);
            QVERIFY(name.Answered());
        }
        // All seven inputs get a line in a fixed order, also those without an action, as in
        // "[rpedal]>". The comment line of the drive's file is not taken over, and the left pedal
        // has the edited b.
        QCOMPARE(ReadFile(KeptFile(QStringLiteral("Calls"))),
                 QByteArray("[lpedal]>[b]\r\n[mpedal]>[F5]\r\n[rpedal]>\r\n[jack1]>\r\n"
                            "[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n"));
        QVERIFY(window.Button("bSetups")->toolTip().contains(QStringLiteral("Ctrl+K")));

        // A name kept already is replaced only when the user says so.
        SetAction(1, kB + 1);
        {
            // One press of Ctrl+K leads through four questions: the name, "No" to replacing, the
            // name again, and "Yes". So "No" goes back to the name question and doesn't end the
            // command.
            TModalAnswer name(GiveName(QStringLiteral("Calls")));
            TModalAnswer replace(ClickButton(QStringLiteral("No")));
            TModalAnswer again(GiveName(QStringLiteral("Calls")));
            TModalAnswer replaceNow(ClickButton(QStringLiteral("Yes")));
            Press(Qt::Key_K);
            QVERIFY(replaceNow.Answered());
        }
        QVERIFY(ReadFile(KeptFile(QStringLiteral("Calls"))).startsWith("[lpedal]>[c]\r\n"));
    }

    // Each row is a name and the exact message that refuses it. The rows cover separate rules, so
    // a name should break just the one it stands for: "a:b" has no separator and "NUL" no
    // forbidden character.
    void aNameThatIsNoSafeFileNameIsAskedAgain_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("a separator")
            << QStringLiteral("../up") << QStringLiteral("A setup's name cannot hold / or \\.");
        QTest::newRow("a device on Windows")
            << QStringLiteral("NUL")
            << QStringLiteral("\"NUL\" names a device on Windows and cannot be a setup's name.");
        QTest::newRow("a starter's") << QStringLiteral("Push to talk")
                                     << QStringLiteral("\"Push to talk\" is the name of a setup "
                                                       "that comes with the program.");
        QTest::newRow("Windows' own characters")
            << QStringLiteral("a:b")
            << QStringLiteral("A setup's name cannot hold any of < > : \" "
                              "| ? *.");
        QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("A setup needs a name.");
    }
    void aNameThatIsNoSafeFileNameIsAskedAgain() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        window.StartWith(kFile);
        TSeenMessage refused;
        {
            TModalAnswer first(GiveName(name));
            TModalAnswer tell(Note(refused, QStringLiteral("OK")));
            // A refusal brings the name question back, so the test needs Cancel to get out of it.
            TModalAnswer again(GiveName(QString(), QStringLiteral("Cancel")));
            Press(Qt::Key_K);
            QVERIFY(again.Answered());
        }
        QCOMPARE(refused.message, message);
        // init() emptied the folder, so any file here would come from the refused name.
        QCOMPARE(QDir(window.Setups()).entryList(QDir::Files), QStringList());
    }

    void exportAndImportAreACopyAndAMalformedFileIsRefused() {
        window.StartWith(kFile);
        const QString exported = File(QStringLiteral("video.txt"));
        const QString typo = File(QStringLiteral("typo.txt"));
        const QString notes = File(QStringLiteral("notes.txt"));
        // The bad key is on the third line, after a comment and a good line, which shows that the
        // reported number counts comment lines and that one good line doesn't save the file.
        WriteFile(typo, "# mine\r\n[lpedal]>[a]\r\n[mpedal]>[pgdn]\r\n");
        WriteFile(notes, "nothing here\r\n");
        TSeenMessage refusedTypo;
        TSeenMessage refusedNotes;
        QStringList listed;
        {
            TModalAnswer setupsDialog([&](QWidget* modal) {
                Select(modal, QStringLiteral("Video editing"));
                ClickButtonIn(modal, QStringLiteral("Export\u2026"));
                ClickButtonIn(modal, QStringLiteral("Import\u2026"));
                ClickButtonIn(modal, QStringLiteral("Import\u2026"));
                ClickButtonIn(modal, QStringLiteral("Import\u2026"));
                listed = Listed(modal);
                ClickButtonIn(modal, QStringLiteral("Close"));
            });
            // One answer for each dialog, in the order of the four clicks above: the export's
            // file, the typo file and its refusal, the notes file and its refusal, then the
            // exported file and the question for its name.
            TModalAnswer exportTo(ChooseInFileDialog(exported));
            TModalAnswer importTypo(ChooseInFileDialog(typo));
            TModalAnswer tellTypo(Note(refusedTypo, QStringLiteral("OK")));
            TModalAnswer importNotes(ChooseInFileDialog(notes));
            TModalAnswer tellNotes(Note(refusedNotes, QStringLiteral("OK")));
            TModalAnswer importExported(ChooseInFileDialog(exported));
            // The file's name is offered as the setup's, and kept.
            TModalAnswer name([](QWidget* modal) {
                QCOMPARE(qobject_cast<QInputDialog*>(modal)->textValue(), QStringLiteral("video"));
                ClickButtonIn(modal, QStringLiteral("OK"));
            });
            window.Click("bSetups");
            QVERIFY(name.Answered());
        }
        QByteArray starter;
        for (const TStarterSetup& setup : StarterSetups()) {
            if (setup.Name == "Video editing") {
                starter =
                    QByteArray(setup.Bytes.data(), static_cast<qsizetype>(setup.Bytes.size()));
            }
        }
        // Both copies match the starter's bytes exactly: export writes them unchanged, and so does
        // keeping the imported file.
        QCOMPARE(ReadFile(exported), starter);
        QCOMPARE(ReadFile(KeptFile(QStringLiteral("video"))), starter);
        QCOMPARE(listed.last(), QStringLiteral("video"));
        // Refused with what is wrong quoted, as check says it.
        QCOMPARE(refusedTypo.caption, QStringLiteral("Import setup"));
        QCOMPARE(refusedTypo.message,
                 QStringLiteral("\"typo.txt\" is not imported as a setup: line 3, Middle pedal: "
                                "unknown key \"pgdn\" in \"[pgdn]\": the input has no action"));
        QCOMPARE(refusedNotes.message,
                 QStringLiteral("\"notes.txt\" is not imported as a setup: it "
                                "holds no input's line, such as "
                                "[lpedal]>[escape]."));
    }

    void aKeptSetupThatIsNoLongerOneCannotBeApplied() {
        // Written straight into the setups folder, past the checks of keep and import, since this
        // is how a setup that can't be read gets into the list.
        WriteFile(KeptFile(QStringLiteral("Broken & old")), "[lpedal]>[escap]\r\n");
        window.StartWith(kFile);
        bool applyEnabled = true;
        QString state;
        Qt::TextFormat format = Qt::AutoText;
        {
            TModalAnswer close([&](QWidget* modal) {
                Select(modal, QStringLiteral("Broken & old"));
                applyEnabled = FindButton(modal, QStringLiteral("Apply"))->isEnabled();
                const auto* label = modal->findChild<QLabel*>(QStringLiteral("lblState"));
                state = label->text();
                // With AutoText, a QLabel shows text that looks like markup as rich text;
                // PlainText shows it as it is.
                format = modal->findChild<QLabel*>(QStringLiteral("lblDescription"))->textFormat();
                ClickButtonIn(modal, QStringLiteral("Close"));
            });
            window.Click("bSetups");
            QVERIFY(close.Answered());
        }
        QVERIFY(!applyEnabled);
        QCOMPARE(state, QStringLiteral("This setup cannot be applied: line 1, Left pedal: unknown "
                                       "key \"escap\" in \"[escap]\": the input has no action"));
        QCOMPARE(format, Qt::PlainText);
    }

    void theCommandsWaitForAnEditAndTheShortcutsAreKeysOfItMeanwhile() {
        window.StartWith(kFile);
        window.Configure(1);
        // While an input is edited, Ctrl+L is a step of its action like any other key (and
        // makes the single action a macro, which can hold the Ctrl).
        Press(Qt::Key_L);
        // The shortcut for the setups is taken as a key here, so no dialog opens, and the earlier
        // "[a]" is gone with the change to a macro.
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("{ctrl+l}"));
        // The button asks about the edit first; Cancel keeps it going.
        {
            TModalAnswer keepEditing(ClickButton(QStringLiteral("Cancel")));
            window.Click("bSetups");
            QVERIFY(keepEditing.Answered());
        }
        QVERIFY(Form()->Session().Editing());
        // Ends the edit, after which the same Ctrl+L opens the setups dialog.
        window.Click("bCancel");
        {
            TModalAnswer close(ClickButton(QStringLiteral("Close")));
            Press(Qt::Key_L);
            QVERIFY(close.Answered());
        }
        QCOMPARE(window.Button("bSetups")->accessibleName(), QStringLiteral("Setups"));
        QVERIFY(window.Button("bSetups")->toolTip().contains(QStringLiteral("Ctrl+L")));
    }
};

// Makes the QApplication the widgets need and runs the slots. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSetups)
#include "tst_setups.moc"
