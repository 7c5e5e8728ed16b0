// Commands on whole actions in the main window: Undo and Redo with the marks and Save, the
// boxes' context menu (copy, paste, swap, clear), the shortcuts, Edit steps with its insertion
// point, and the keyboard layout line.
#include "key_typing.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "platform_skips.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

namespace {

// Passed to AddKeyToAction as a plain key and, with "C" as the second argument, as a Ctrl
// combination; the editing area shows the two as x and {ctrl+x}.
constexpr std::uint16_t kX = 'X';

// Fills inputs 1 (left pedal), 2 (middle), 3 (right) and 7 (jack 4), and leaves 4 to 6 empty.
// Inputs 1 and 7 hold single actions in square brackets, 2 and 3 macros in braces. Some tests save
// and compare the file with this text byte for byte, so the line order, the letter case and the
// CRLF ends matter.
const QByteArray kFile = "[lpedal]>[a]\r\n"
                         "{mpedal}>{-ctrl}{c}{+ctrl}\r\n"
                         "{rpedal}>{a}{b}{c}\r\n"
                         "[jack4]>[F5]\r\n";

} // namespace

// Each test drives the real window through the shared fixture: it loads a file with StartWith,
// acts through buttons, menus or key events, then checks the keys in memory, the marks, the Save
// button and sometimes the written file. The fixture lives as long as the test object, so init()
// and cleanup() have to bring it back to a known state between tests.
class TestInputCommands : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    TFormKeyPress* Form() { return window.Form(); }
    // Reads the keys held in memory, not the file, so it shows a change before it is saved. An
    // input without keys gives an empty string.
    QString Text(int input) {
        return QString::fromStdString(
            Form()->Session().KeyService()->KeysToText(&window.Keys(input)).Text);
    }
    // isVisible() is true only if the parents are visible too, so this also depends on the window
    // being shown.
    bool MarkShown(int input) { return window.Mark(input)->isVisible(); }
    bool SaveEnabled() { return window.Button("bSave")->isEnabled(); }

    // Configure, one key, Done: one applied step.
    void Change(int input, std::uint16_t code) {
        // Configure starts from an empty action, so the added key replaces what was there:
        // Change(1, 'B') turns [a] into [b], not into two keys. Done then applies it as one step
        // that a single Undo takes back.
        window.Configure(input);
        Form()->Session().AddKeyToAction(code, "");
        window.Click("bDone");
    }

    // Opens the box's context menu as a right click does and returns it.
    QMenu* OpenMenu(int input) {
        // A scroll area gets its mouse and context menu events through its viewport, so the event
        // goes there, with its position in viewport coordinates.
        QWidget* viewport = window.Box(input)->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                viewport->mapToGlobal(QPoint(5, 5)));
        // sendEvent returns once the event has been handled, so the menu has to be up, and not
        // blocking, by the next line.
        QApplication::sendEvent(viewport, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || menu->objectName() != QLatin1String("pmInput")) {
            // The QVERIFY macros return without a value and cannot be used in a function that
            // returns a pointer, so a missing menu ends the whole test program.
            qFatal("no context menu opened");
        }
        return menu;
    }
    // Looks in the menu first and then in its submenus. It does not return null: an unknown name
    // ends the program, so callers use the result unchecked.
    QAction* Item(QMenu* menu, const char* name) {
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (action == nullptr) {
            // The swap submenu's items belong to the submenu.
            for (QMenu* sub : menu->findChildren<QMenu*>()) {
                // A submenu without the item sets action back to null, so the check after the loop
                // still works when none of them has it.
                if ((action = sub->findChild<QAction*>(QString::fromLatin1(name)))) {
                    break;
                }
            }
        }
        if (action == nullptr) {
            qFatal("no menu item %s", name);
        }
        return action;
    }
    // Chooses the item of the box's context menu as a user does.
    void Choose(int input, const char* name) {
        QMenu* menu = OpenMenu(input);
        QAction* action = Item(menu, name);
        // Triggering a disabled action does nothing, so without this check a test would fail later
        // with a less clear message. A failure here returns from Choose only: the caller runs on
        // and the menu stays open until cleanup() closes it.
        QVERIFY2(action->isEnabled(), name);
        // The menu closes first, so that a message box brought up by the action does not appear
        // while a popup is active. The action must outlive the closing, as it is used on the next
        // line.
        menu->close();
        action->trigger();
    }

    // Clicks Save and answers "SAVE DONE." with OK.
    void Save() {
        // The answer is set up before the click, because the message appears while the click is
        // being handled.
        TModalAnswer answer(ClickButton(QStringLiteral("OK")));
        window.Click("bSave");
        // Fails if no message came up, so each call also checks that the save was reported.
        QVERIFY(answer.Answered());
    }

    // A click in the editing area at the boundary before the character at the position.
    void ClickEditingAreaAt(int position) {
        // The position counts displayed characters, not steps: {ctrl+x} is one step but eight
        // characters. The cursor made here is a separate one and does not move the area's own, so
        // any change of the insertion point comes from the click.
        TActionBox* area = window.EditingArea();
        QTextCursor at(area->document());
        at.setPosition(position);
        // cursorRect gives viewport coordinates, which is why the click is sent to the viewport
        // and not to the area.
        const QRect rect = area->cursorRect(at);
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, rect.center());
    }

private slots:
    void init() { window.ResetDrive(); }
    void cleanup() {
        // Popups can be stacked, such as a submenu over its menu, so they are closed one by one
        // until none is active. This also clears up after a test that failed with a menu open,
        // before the fixture finishes.
        for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
             popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        window.Finish();
    }

    void commandsSayWhatTheyDoAndWaitUntilTheyCanAct() {
        window.StartWith(kFile);
        for (const char* name : {"bUndo", "bRedo", "bEditSteps"}) {
            QPushButton* button = window.Button(name);
            QVERIFY2(!button->accessibleName().isEmpty(), name);
            QVERIFY2(!button->toolTip().isEmpty(), name);
            QVERIFY2(button->isVisible(), name);
        }
        QVERIFY(window.Button("bUndo")->toolTip().contains(QStringLiteral("Ctrl+Z")));
        QVERIFY(window.Button("bRedo")->toolTip().contains(QStringLiteral("Ctrl+Y")));
        QVERIFY(!window.Button("bUndo")->isEnabled());
        QVERIFY(!window.Button("bRedo")->isEnabled());
        QVERIFY(window.Button("bEditSteps")->isEnabled());

        // Gives Undo something to take back, so that its being disabled below comes from the edit
        // and not from an empty history.
        Change(1, 'B');
        QVERIFY(window.Button("bUndo")->isEnabled());
        // Nothing is undone in the middle of an edit.
        window.Configure(2);
        QVERIFY(!window.Button("bUndo")->isEnabled());
        window.Click("bCancel");
        QVERIFY(window.Button("bUndo")->isEnabled());
    }

    // The marks and Save follow the difference between the keys and the file, not the number of
    // steps taken. Both changes are undone one at a time, one is redone, and then a save moves the
    // point of comparison.
    void undoAndRedoShowMarksAgainstTheFile() {
        window.StartWith(kFile);
        Change(1, 'B');
        Change(4, 'C');
        QVERIFY(MarkShown(1) && MarkShown(4) && SaveEnabled());

        window.Click("bUndo");
        QCOMPARE(Text(4), QString());
        QVERIFY(MarkShown(1));
        QVERIFY(!MarkShown(4));
        QVERIFY(SaveEnabled());
        QCOMPARE(window.Box(4)->toPlainText(), QString());

        window.Click("bUndo");
        QCOMPARE(Text(1), QStringLiteral("[a]"));
        // Runs over all seven inputs, three pedals and four jacks, so a mark left on an untouched
        // one is found too.
        for (int n = 1; n <= 7; ++n) {
            QVERIFY(!MarkShown(n));
        }
        QVERIFY(!SaveEnabled());
        QCOMPARE(Form()->Session().ChangeState(), 0);
        QVERIFY(!window.Button("bUndo")->isEnabled());

        window.Click("bRedo");
        QCOMPARE(Text(1), QStringLiteral("[b]"));
        QVERIFY(MarkShown(1) && SaveEnabled());

        // After a save the file holds b: undoing makes the action differ from it again.
        Save();
        QVERIFY(!MarkShown(1) && !SaveEnabled());
        window.Click("bUndo");
        QCOMPARE(Text(1), QStringLiteral("[a]"));
        QVERIFY(MarkShown(1) && SaveEnabled());
        Save();
        // Undoing past a save and saving again brings back the first file byte for byte.
        QCOMPARE(ReadFile(window.Pedals()), kFile);
    }

    // The edit ends with the same keys it began with, so Done must add nothing to the history and
    // leave the file state as it was.
    void doneWithoutAChangeAddsNoStep() {
        window.StartWith(kFile);
        window.Click("bEditSteps");
        window.Click("bDone");
        QVERIFY(!window.Button("bUndo")->isEnabled());
        QVERIFY(!MarkShown(1) && !SaveEnabled());
    }

    void openingAFileEmptiesTheHistory() {
        window.StartWith(kFile);
        Change(1, 'B');
        Save();
        // A save keeps the history. Opening a file empties it, even when it is the very file just
        // saved, as here.
        QVERIFY(window.Button("bUndo")->isEnabled());
        QVERIFY(Form()->Session().Open(window.Pedals().toStdString()));
        QVERIFY(!window.Button("bUndo")->isEnabled());
        QVERIFY(!window.Button("bRedo")->isEnabled());
    }

    void copyPutsTheActionInTheFilesGrammar_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("text");
        QTest::newRow("single") << 1 << QStringLiteral("[a]");
        QTest::newRow("macro") << 2 << QStringLiteral("{-ctrl}{c}{+ctrl}");
        QTest::newRow("empty") << 5 << QString();
    }
    void copyPutsTheActionInTheFilesGrammar() {
        QFETCH(int, input);
        QFETCH(QString, text);
        window.StartWith(kFile);
        // For the empty input the expected text is empty, so this shows that copying really
        // replaces the clipboard's content.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Choose(input, "miCopyAction");
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void pasteIsOneStepAndMarksTheInput() {
        window.StartWith(kFile);
        Choose(2, "miCopyAction");
        Choose(5, "miPasteAction");
        QCOMPARE(Text(5), QStringLiteral("{-ctrl}{c}{+ctrl}"));
        QVERIFY(MarkShown(5) && SaveEnabled());
        QVERIFY(!MarkShown(2));
        // Text pasted from elsewhere, with the line end a copy from an editor brings along.
        QGuiApplication::clipboard()->setText(QStringLiteral("[F1]\n"));
        Choose(6, "miPasteAction");
        QCOMPARE(Text(6), QStringLiteral("[F1]"));

        // Each paste is a step of its own: the first Undo empties input 6 and leaves input 5
        // alone, the second empties input 5, and the window then matches the file again.
        window.Click("bUndo");
        QCOMPARE(Text(6), QString());
        window.Click("bUndo");
        QCOMPARE(Text(5), QString());
        QVERIFY(!SaveEnabled());
    }

    // A text is pasted only whole, as velmora-pedals set takes an action: one that gives no step,
    // or of which anything is not read, changes nothing, and the message quotes it (on one line,
    // cut short) and names what was not read.
    void pasteTakesOnlyAWholeAction_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        // The message for a text without a single readable step; it quotes the text and gives no
        // further reason.
        const auto noStep = [](const QString& quoted) {
            return QStringLiteral("The clipboard holds no action to paste: \"%1\"").arg(quoted);
        };
        // The message for a text that holds an action and something more. Passing both strings to
        // one arg call keeps a percent sign in the quoted text from being taken for a placeholder.
        const auto notRead = [](const QString& quoted, const QString& what) {
            return QStringLiteral("The clipboard's text \"%1\" is not pasted: %2")
                .arg(quoted, what);
        };
        QTest::newRow("empty") << QString() << noStep(QString());
        // The line break becomes a space in the quotation, which keeps the message on one line.
        QTest::newRow("prose") << QStringLiteral("hello\nworld") << noStep("hello world");
        QTest::newRow("unknown key") << QStringLiteral("{nosuchkey}") << noStep("{nosuchkey}");
        QTest::newRow("markup") << QStringLiteral("<b>[x</b>") << noStep("<b>[x</b>");
        // Of the 200 characters the first 60 are quoted, followed by an ellipsis.
        QTest::newRow("long") << QString(200, QChar('y'))
                              << noStep(QString(60, QChar('y')) + QChar(0x2026));
        QTest::newRow("text between items")
            << QStringLiteral("{a}garbage{b}")
            << notRead("{a}garbage{b}", "text between items is skipped: \"garbage\"");
        QTest::newRow("a whole line")
            << QStringLiteral("[b]>[c]")
            << notRead("[b]>[c]", "text after \"]\" is not read: \">[c]\"");
        // The same line break appears twice in the message: as a space in the quotation, and as
        // the visible text \x0A in the part that names what was not read.
        QTest::newRow("several lines")
            << QStringLiteral("[b]\n[c]")
            << notRead("[b] [c]", "text after \"]\" is not read: \"\\x0A[c]\"");
        // In the quotation the CRLF between the items becomes one space and the one at the end is
        // dropped, while the reason spells out both characters.
        QTest::newRow("several macro lines")
            << QStringLiteral("{a}\r\n{b}\r\n")
            << notRead("{a} {b}", "text between items is skipped: \"\\x0D\\x0A\"");
    }
    void pasteTakesOnlyAWholeAction() {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        window.StartWith(kFile);
        QGuiApplication::clipboard()->setText(clipboard);
        TSeenMessage seen;
        {
            // Note stores the caption and text in seen before OK closes the message; seen is
            // declared outside the block because it is checked after the answer is gone.
            TModalAnswer answer(Note(seen, QStringLiteral("OK")));
            Choose(1, "miPasteAction");
            QVERIFY(answer.Answered());
        }
        QCOMPARE(seen.caption, QStringLiteral("Paste action"));
        QCOMPARE(seen.message, message);
        // A refused paste must leave no trace: the action, the mark, Save and the history are all
        // as they were after loading.
        QCOMPARE(Text(1), QStringLiteral("[a]"));
        QVERIFY(!MarkShown(1) && !SaveEnabled());
        QVERIFY(!window.Button("bUndo")->isEnabled());
    }

    void swapExchangesTwoActionsInOneStep() {
        window.StartWith(kFile);
        QMenu* menu = OpenMenu(2);
        QStringList names;
        // The submenu offers the six other inputs and leaves out the one whose menu is open, here
        // the middle pedal.
        for (QAction* action : Item(menu, "miSwapWith")->menu()->actions()) {
            names << action->text();
        }
        QCOMPARE(names, (QStringList{"Left pedal", "Right pedal", "Jack 1", "Jack 2", "Jack 3",
                                     "Jack 4"}));
        menu->close();

        // The number in the item's name is the input to swap with, so 7 is the entry shown as
        // "Jack 4". The mode moves with the keys: the single [F5] and the macro change places, and
        // one Undo returns both.
        Choose(2, "miSwapWith7");
        QCOMPARE(Text(2), QStringLiteral("[F5]"));
        QCOMPARE(Text(7), QStringLiteral("{-ctrl}{c}{+ctrl}"));
        QVERIFY(MarkShown(2) && MarkShown(7) && SaveEnabled());
        window.Click("bUndo");
        QCOMPARE(Text(2), QStringLiteral("{-ctrl}{c}{+ctrl}"));
        QCOMPARE(Text(7), QStringLiteral("[F5]"));
        QVERIFY(!MarkShown(2) && !MarkShown(7) && !SaveEnabled());
    }

    void clearEmptiesOneInput() {
        window.StartWith(kFile);
        Choose(3, "miClearInput");
        QCOMPARE(window.Keys(3).Count(), 0);
        // An input with no keys can still be a macro; the count alone does not tell the mode.
        QVERIFY(window.Keys(3).IsMacro);
        QVERIFY(MarkShown(3) && SaveEnabled());
        Save();
        QVERIFY(!ReadFile(window.Pedals()).contains("{a}{b}{c}"));
        // Clearing an empty input is no step: Undo takes back the first clear.
        Choose(3, "miClearInput");
        // If the second clear had added a step, this Undo would only lead back to an empty input.
        window.Click("bUndo");
        QCOMPARE(Text(3), QStringLiteral("{a}{b}{c}"));
    }

    void aMenuDuringAnEditOffersOnlyWhatLeavesTheActionsAlone() {
        window.StartWith(kFile);
        Change(1, 'B');
        window.Configure(2);
        QMenu* menu = OpenMenu(3);
        for (const char* name :
             {"miPasteAction", "miSwapWith", "miClearInput", "miUndo", "miRedo"}) {
            QVERIFY2(!Item(menu, name)->isEnabled(), name);
        }
        QVERIFY(Item(menu, "miCopyAction")->isEnabled());
        QVERIFY(Item(menu, "miEditSteps")->isEnabled());
        menu->close();
        window.Click("bCancel");
    }

    void shortcutsActOnlyWhileNoInputIsEdited() {
        window.StartWith(kFile);
        // Qt matches shortcuts against the active window, so the form has to be active before keys
        // are typed.
        Form()->activateWindow();
        Change(1, 'B');
        TypeKey(Form(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(1), QStringLiteral("[a]"));
        TypeKey(Form(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Text(1), QStringLiteral("[b]"));
        TypeKey(Form(), Qt::Key_Z, Qt::ControlModifier);
        TypeKey(Form(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Text(1), QStringLiteral("[b]"));

        // During an edit the same keys are steps of the action.
        window.Configure(2);
        // No question comes up here because Configure has emptied the action; switching the mode
        // of a kept action asks first.
        window.Click("bMultipleKeys");
        TypeKey(Form(), Qt::Key_Z, Qt::ControlModifier);
        TypeKey(Form(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("{ctrl+z}{ctrl+v}"));
        window.Click("bDone");
        // Input 1 still holds [b], so Ctrl+Z did not also undo. The area's short form {ctrl+z}
        // becomes press, key and release in the file's grammar.
        QCOMPARE(Text(1), QStringLiteral("[b]"));
        QCOMPARE(Text(2), QStringLiteral("{-ctrl}{z}{+ctrl}{-ctrl}{v}{+ctrl}"));
    }

    // Points near the boxes' left ends: on a small screen the right panel is partly scrolled
    // out of view.
    void copyAndPasteKeysActOnTheBoxUnderThePointer() {
        window.StartWith(kFile);
        Form()->activateWindow();
        QCursor::setPos(window.Box(2)->mapToGlobal(QPoint(20, 10)));
        // Emptied first, so that text left by an earlier test cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        TypeKey(Form(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("{-ctrl}{c}{+ctrl}"));

        QCursor::setPos(window.Box(6)->mapToGlobal(QPoint(20, 10)));
        TypeKey(Form(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text(6), QStringLiteral("{-ctrl}{c}{+ctrl}"));
        QVERIFY(MarkShown(6));

        // Away from the boxes the keys do nothing.
        QCursor::setPos(window.Button("bSave")->mapToGlobal(QPoint(2, 2)));
        TypeKey(Form(), Qt::Key_V, Qt::ControlModifier);
        // The clipboard still holds the macro from the copy above, so the empty input is not due
        // to having nothing to paste.
        QCOMPARE(Text(5), QString());
    }

    void editStepsKeepsTheActionAndItsMode() {
        window.StartWith(kFile);
        QTest::mouseDClick(window.Box(3)->viewport(), Qt::LeftButton);
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, 3);
        QVERIFY(window.Button("bMultipleKeys")->isChecked());
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("abc"));
        // The insertion point starts behind the last step, after the three characters of abc. A
        // mark of -1 means that none is shown, as after Cancel below.
        QCOMPARE(window.EditingArea()->InsertionMark(), 3);
        window.Click("bCancel");
        QCOMPARE(Text(3), QStringLiteral("{a}{b}{c}"));
        QCOMPARE(window.EditingArea()->InsertionMark(), -1);
        QVERIFY(!MarkShown(3));

        // The row's button edits the input last chosen; Configure still starts empty.
        window.Click("bEditSteps");
        // Cancel ends the edit but input 3 stays the chosen one, which is what the row's button
        // goes by.
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, 3);
        window.Click("bDone");
        QVERIFY(!MarkShown(3) && !SaveEnabled());
        window.Configure(4);
        QCOMPARE(window.Keys(4).Count(), 0);
        QCOMPARE(window.EditingArea()->InsertionMark(), -1);
        window.Click("bCancel");
    }

    void aClickPlacesTheInsertionPointForKeysAndBackspace() {
        window.StartWith(kFile);
        Choose(3, "miEditSteps");
        ClickEditingAreaAt(1);
        // InsertPoint counts steps and InsertionMark counts characters. They agree here because
        // each step before the point is one character wide.
        QCOMPARE(Form()->Session().KeyService()->InsertPoint(), 1);
        QCOMPARE(window.EditingArea()->InsertionMark(), 1);
        Form()->Session().AddKeyToAction(kX, "");
        Form()->Session().AddKeyToAction(kX, "C");
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("ax{ctrl+x}bc"));
        // Both keys went in after a, in the order added: 1 character for a, 1 for x and 8 for
        // {ctrl+x} make 10, while only three steps precede the point.
        QCOMPARE(window.EditingArea()->InsertionMark(), 10);
        // Backspace removes the whole step before the insertion point, so all eight characters of
        // {ctrl+x} go at once and the steps after it stay.
        window.Click("bBackspace");
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("axbc"));
        ClickEditingAreaAt(4);
        window.Click("bBackspace");
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("axb"));
        ClickEditingAreaAt(0);
        window.Click("bBackspace"); // nothing before the start
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("axb"));
        window.Click("bDone");
        QCOMPARE(Text(3), QStringLiteral("{a}{x}{b}"));
        QVERIFY(MarkShown(3) && SaveEnabled());
        Save();
        QVERIFY(ReadFile(window.Pedals()).contains("{rpedal}>{a}{x}{b}\r\n"));
        window.Click("bUndo");
        Save();
        QCOMPARE(ReadFile(window.Pedals()), kFile);
    }

    void aClickOnADoubleClickGoesToAnEndOfIt() {
        // The two clicks with the delay between them are three steps but are drawn as one item.
        // Its 17 characters reach from position 1 to 18, and the insertion point may not fall
        // inside.
        window.StartWith("{lpedal}>{a}{lmouse}{d125}{lmouse}{b}\r\n");
        window.Click("bEditSteps");
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("a{lmouse-dblclick}b"));
        ClickEditingAreaAt(12); // nearer the item's end
        // The item's end lies behind a and the three steps, so the point is 4; its start lies
        // behind a alone, so the other click gives 1.
        QCOMPARE(Form()->Session().KeyService()->InsertPoint(), 4);
        ClickEditingAreaAt(5); // nearer its start
        QCOMPARE(Form()->Session().KeyService()->InsertPoint(), 1);
        window.Click("bCancel");
    }

    void switchingTheModeOfAKeptActionAsksFirst() {
        window.StartWith(kFile);
        window.Click("bEditSteps"); // left pedal, [a]
        {
            TModalAnswer answer(ClickButton(QStringLiteral("No")));
            window.Click("bMultipleKeys");
            QVERIFY(answer.Answered());
        }
        // Answering No keeps the key and also puts the buttons back, so bSingleKey must be the
        // checked one again.
        QCOMPARE(window.Keys(1).Count(), 1);
        QVERIFY(window.Button("bSingleKey")->isChecked());
        QVERIFY(!window.Button("bMultipleKeys")->isChecked());
        {
            TModalAnswer answer(ClickButton(QStringLiteral("Yes")));
            window.Click("bMultipleKeys");
            QVERIFY(answer.Answered());
        }
        // Yes empties the action being edited and makes it a macro. Cancel must still restore [a],
        // since nothing was applied.
        QCOMPARE(window.Keys(1).Count(), 0);
        QVERIFY(window.Keys(1).IsMacro);
        window.Click("bCancel");
        QCOMPARE(Text(1), QStringLiteral("[a]"));
    }

    void specialActionsGoInAtTheInsertionPoint() {
        window.StartWith(kFile);
        Choose(3, "miEditSteps"); // abc
        ClickEditingAreaAt(2);
        auto* special = Form()->findChild<QMenu*>(QStringLiteral("pmSpecial"));
        QVERIFY(special != nullptr);
        special->findChild<QAction*>(QStringLiteral("miCopy"))->trigger();
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("ab{ctrl+c}c"));
        // The insertion point moves from 2 to 3: the combination counts as one step, though it is
        // written as three items in the file.
        QCOMPARE(Form()->Session().KeyService()->InsertPoint(), 3);
        window.Click("bDone");
        QCOMPARE(Text(3), QStringLiteral("{a}{b}{-ctrl}{c}{+ctrl}{c}"));
    }

    void aDeclinedModeSwitchLeavesTheSpecialActionUnchosen() {
        window.StartWith(kFile);
        window.Click("bEditSteps"); // left pedal, the single action [a]
        auto* special = Form()->findChild<QMenu*>(QStringLiteral("pmSpecial"));
        {
            TModalAnswer answer(ClickButton(QStringLiteral("No")));
            // A special action chosen for a kept single action raises the same question as the
            // mode button. After No it must not be added, so Done finds nothing changed.
            special->findChild<QAction*>(QStringLiteral("miCopy"))->trigger();
            QVERIFY(answer.Answered());
        }
        QCOMPARE(window.Keys(1).Count(), 1);
        QVERIFY(!window.Keys(1).IsMacro);
        window.Click("bDone");
        QCOMPARE(Text(1), QStringLiteral("[a]"));
        QVERIFY(!MarkShown(1));
    }

    void aKeyTheLayoutTypesDifferentlyIsExplained() {
#ifdef _WIN32
        // QSKIP returns from the test at run time, so the code below is still compiled on Windows.
        QSKIP(kSkipNoOtherKeyboardLayout);
#endif
        window.StartWith(kFile);
        window.Configure(2);
        window.Click("bMultipleKeys");
        auto* hint = window.Find<QLabel>("lblLayoutHint");
        QVERIFY(!hint->isVisible());
        // Builds the key events by hand so that the text can differ from the key, as on a layout
        // where Y and Z are exchanged.
        auto type = [this](Qt::Key key, const QString& text) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(Form(), &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QApplication::sendEvent(Form(), &release);
        };
        type(Qt::Key_Y, QStringLiteral("z"));
        QVERIFY(hint->isVisible());
        const QString sentence = QStringLiteral(
            "Recorded by position as y \u2014 on your keyboard layout this key types z");
        QCOMPARE(hint->toolTip(), sentence);
        QCOMPARE(hint->accessibleDescription(), sentence);
        QVERIFY(!hint->accessibleName().isEmpty());
        // The hint has to fit between Cancel and Done without overlapping either. geometry() is
        // relative to the parent, so this comparison needs all three in the same parent.
        QVERIFY(hint->geometry().left() >= window.Button("bCancel")->geometry().right());
        QVERIFY(hint->geometry().right() < window.Button("bDone")->geometry().left());
        // A key whose text matches its position hides the hint again. It is then brought back to
        // show that Done hides it as well.
        type(Qt::Key_A, QStringLiteral("a"));
        QVERIFY(!hint->isVisible());
        type(Qt::Key_Y, QStringLiteral("z"));
        window.Click("bDone");
        QVERIFY(!hint->isVisible());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// below is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestInputCommands)
#include "tst_input_commands.moc"
