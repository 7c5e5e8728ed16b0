/*
 * Drives the editor's special actions menu with real mouse moves and clicks and checks what each
 * item does to the action being edited. A test starts an edit of the left pedal with chosen steps
 * and held modifiers, picks items by object name, and then compares three views that have to
 * agree: the key service's list, the mode buttons and the text of the editing area. Steps are
 * written as "name/modifiers" both going in and coming out, so the data rows read alike. Items
 * that open a dialog need their answer set up before the pick. The window has to be started before
 * any helper that reaches into it.
 */
#include "keys/key.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "ui/dialogs/pause_dialog.h"
#include "ui/widgets/action_box.h"
#include "ui/window/edit_way_out.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAction>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <string_view>

namespace {

// Codes handed to the key service as held modifiers. A held left Windows key reads back as "W"
// from HeldModifiers().
constexpr std::uint16_t kLeftWin = 91;
// Counts as the Windows modifier too: with it held the menu's toggle is checked, and picking the
// toggle releases it.
constexpr std::uint16_t kRightWin = 92;
constexpr std::uint16_t kShift = 16;

// Plain enumerators, because the kind travels through the test data as an int column.
enum ItemKind { SeparatorItem, HeaderItem, ActionItem };

// A string_view need not end in a zero, so the length goes along with the pointer.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class TestSpecialMenu : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    // Looks the widget up by name on each call, so no pointer is kept from one test's window to
    // the next.
    template <typename T> T* Find(const char* name) { return window.Find<T>(name); }
    QMenu* Menu() { return Find<QMenu>("pmSpecial"); }
    QPushButton* SpecialButton() { return Find<QPushButton>("bSpecialAction"); }
    QString EditingArea() { return Find<TActionBox>("memoConfig")->toPlainText(); }
    // Follows the running window's session without a null check, so the window must have been
    // started first.
    TKeyService& Keys() { return *window.Form()->Session().KeyService(); }

    QAction* Item(const QString& name) {
        for (QAction* action : Menu()->actions()) {
            // Items are told apart by object name, which headers and separators have too;
            // separators have no text to go by.
            if (action->objectName() == name) {
                return action;
            }
        }
        // Ends the whole test program, which is why no return follows: a wrong name is a mistake
        // in the test itself.
        qFatal("no menu item %s", qPrintable(name));
    }

    // The window on a drive whose pedals.txt gives the left pedal an action.
    void Start() { window.StartWith("[lpedal]>[F5]\r\n"); }

    // Starts editing the left pedal in the given mode, with these keys already in the action
    // ("token/modifiers") and these modifier codes held.
    void Edit(bool macro, const QStringList& before = {}, const QList<int>& held = {}) {
        Start();
        QTest::mouseClick(Find<QPushButton>("bLeft"), Qt::LeftButton);
        QVERIFY(window.Form()->Session().Editing());
        if (macro) {
            // The mode is set before any step is added, because changing the mode drops the steps.
            // The macro starts empty, without the F5 of the file, and the rows with no steps
            // before the pick rely on that.
            QTest::mouseClick(Find<QPushButton>("bMultipleKeys"), Qt::LeftButton);
        }
        for (const QString& step : before) {
            // "c/C" splits into the token c and the modifiers C. For plain "a" there is no second
            // part, and value(1) then gives an empty string where parts[1] would be out of range.
            const QStringList parts = step.split(QLatin1Char('/'));
            const TKey* key = Keys().FindByToken(parts[0].toStdString());
            QVERIFY2(key != nullptr, qPrintable(step));
            window.Form()->Session().AddKeyToAction(key->Code, parts.value(1).toStdString());
        }
        // The modifiers are pressed after the steps are in, so none of the steps is added while
        // one is held.
        for (int code : held) {
            Keys().PressModifier(static_cast<std::uint16_t>(code));
        }
        // Confirms that adding the steps left the mode as asked for, so a later change of mode
        // comes from the picked item.
        QCOMPARE(Keys().CurrentKeys()->IsMacro, macro);
    }

    // Opens the menu with its button, as the user does: the pointer over the button first.
    void OpenMenu() {
        QVERIFY(SpecialButton()->isEnabled());
        QTest::mouseMove(SpecialButton());
        QTest::mouseClick(SpecialButton(), Qt::LeftButton);
        // The click returns with the menu still open, so whoever calls this has to pick an item or
        // close the menu.
        QVERIFY(Menu()->isVisible());
    }

    // Opens the menu and clicks the item in it, the pointer moved from the button onto the
    // item in steps as a hand moves it: from Qt 6.8 on, a menu takes no click that no pointer
    // motion came before (a menu that opens under a still pointer is not to be picked from).
    void Pick(const QString& name) {
        OpenMenu();
        QAction* item = Item(name);
        const QRect place = Menu()->actionGeometry(item);
        // The place of an item is given in the menu's own coordinates. If the menu didn't fit and
        // the item lay outside it, the click below would miss, so this fails with the item's name
        // instead.
        QVERIFY2(Menu()->rect().contains(place.center()), qPrintable(name));
        const QPoint from = Menu()->mapFromGlobal(QCursor::pos());
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step) {
            // Multiplying before dividing spreads the way evenly, and the last step lands exactly
            // on the centre. For a distance of 80 by 40 the pointer moves 10 by 5 at a time.
            QTest::mouseMove(Menu(), from + (place.center() - from) * step / kSteps);
        }
        QTest::mouseClick(Menu(), Qt::LeftButton, Qt::NoModifier, place.center());
        // The menu has to close for headers and separators as well, which pickedItemFollowsTheEdit
        // also picks.
        QVERIFY2(!Menu()->isVisible(), qPrintable(name));
    }

    // The edited action, each key as "name/modifiers", with " marked" when it is pressed and
    // released apart.
    QStringList Action() {
        QStringList steps;
        const TKeyList* list = Keys().CurrentKeys();
        for (int i = 0; i < list->Count(); ++i) {
            const TKey* key = list->Items(i);
            // Plain a reads "a/", Ctrl with c reads "c/C", and Ctrl and Alt with Delete reads
            // "delete/C,A": the form that Edit() takes, apart from the mark.
            steps << Text(key->Name) + QLatin1Char('/') + Text(key->Modifiers) +
                         (key->DifPressRel ? QStringLiteral(" marked") : QString());
        }
        return steps;
    }

private slots:
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    void menuHoldsItsItemsInOrder_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("modeTag");
        // Gathers the columns of one menu line so the table below can be read like the menu
        // itself.
        struct Row {
            const char* name;
            const char* shown;
            int kind;
            int modeTag;
        };
        // The order is the order on screen. The last column is the item's mode tag: items with 1
        // end up in a macro, items with 2 in a single action, and the mouse clicks with 3 stay in
        // a macro when picked there. The double click has 1 because it takes several steps.
        // Headers and separators have 0 here, standing for no tag.
        const Row rows[] = {
            {"separator0_1", "", SeparatorItem, 0},
            {"mouseHeader", "MOUSE ACTIONS", HeaderItem, 0},
            {"separator0_2", "", SeparatorItem, 0},
            {"miLeftMouse", "Left Mouse Click", ActionItem, 3},
            {"miMouseDblClick", "Left Mouse Double Click", ActionItem, 1},
            {"miMiddleMouse", "Middle Mouse Click", ActionItem, 3},
            {"miRightMouse", "Right Mouse Click", ActionItem, 3},
            {"separator1_1", "", SeparatorItem, 0},
            {"editingHeader", "EDITING TOOLS", HeaderItem, 0},
            {"separator1_2", "", SeparatorItem, 0},
            {"miCut", "Cut (Ctrl + x)", ActionItem, 1},
            {"miCopy", "Copy (Ctrl + c)", ActionItem, 1},
            {"miPaste", "Paste (Ctrl + v)", ActionItem, 1},
            {"miSelectAll", "Select All (Ctrl + a)", ActionItem, 1},
            {"miUndo", "Undo (Ctrl + z)", ActionItem, 1},
            {"miTypeText", "Type text…", ActionItem, 1},
            {"separator2_1", "", SeparatorItem, 0},
            {"mediaHeader", "MEDIA CONTROLS", HeaderItem, 0},
            {"separator2_2", "", SeparatorItem, 0},
            {"miVolMute", "Mute", ActionItem, 2},
            {"miVolPlus", "Volume Up", ActionItem, 2},
            {"miVolMin", "Volume Down", ActionItem, 2},
            {"miPlay", "Play/Pause", ActionItem, 2},
            {"miPrev", "Previous Track", ActionItem, 2},
            {"miNext", "Next Track", ActionItem, 2},
            {"separator3_1", "", SeparatorItem, 0},
            {"commonHeader", "COMMONLY USED SHORTCUTS", HeaderItem, 0},
            {"separator3_2", "", SeparatorItem, 0},
            {"miWebFwd", "Web Browser Forward (Alt + right)", ActionItem, 1},
            {"miWebBack", "Web Browser Back (Alt + left)", ActionItem, 1},
            {"miAltTab", "Alt + Tab", ActionItem, 1},
            {"miCtrlAltDel", "Ctrl + Alt + Delete", ActionItem, 1},
            {"miCalc", "Calculator", ActionItem, 2},
            {"miWinKey", "Windows Combination (Win + _)", ActionItem, 1},
            {"separator4_1", "", SeparatorItem, 0},
            {"commonResponse", "PEDAL RESPONSE", HeaderItem, 0},
            {"separator4_2", "", SeparatorItem, 0},
            {"miSpeed1", "Slow Output (speed1)", ActionItem, 1},
            {"miSpeed3", "Default Output (speed3)", ActionItem, 1},
            {"miSpeed5", "Fast Output (speed5)", ActionItem, 1},
            {"mi125", "Short Delay (125ms)", ActionItem, 1},
            {"mi500", "Long Delay (500ms)", ActionItem, 1},
            {"miDelay", "Delay…", ActionItem, 1},
            {"miDifPressRel", "Different Press & Release", ActionItem, 1},
        };
        int position = 0;
        for (const Row& row : rows) {
            // The number in front keeps the row names in menu order, as in "01 separator0_1". The
            // shown text is read as UTF-8 because the "…" in it is not a Latin-1 character.
            QTest::addRow("%02d %s", position + 1, row.name)
                << position << QString::fromLatin1(row.name) << QString::fromUtf8(row.shown)
                << row.kind << row.modeTag;
            ++position;
        }
    }
    void menuHoldsItsItemsInOrder() {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, modeTag);
        Start();
        const QList<QAction*> items = Menu()->actions();
        // Checked before the list is indexed, so a missing item can't lead past its end; an extra
        // item is noticed as well.
        QCOMPARE(items.size(), 44);
        QAction* item = items[position];

        QCOMPARE(item->objectName(), name);
        QCOMPARE(item->isSeparator(), kind == SeparatorItem);
        // A separator's text would be drawn inside its line.
        QCOMPARE(item->iconText(), shown);
        QCOMPARE(item->font().bold(), kind == HeaderItem);
        // A missing property gives an invalid QVariant whose toInt() is 0. Checking isValid() as
        // well makes sure that headers and separators have no tag at all, not a tag of 0.
        const QVariant tag = item->property("ModeTag");
        QCOMPARE(tag.isValid(), kind == ActionItem);
        QCOMPARE(tag.toInt(), modeTag);

        // A single & in an action's text would mark the next letter as its mnemonic. The one in
        // "Different Press & Release" therefore has to be doubled in the text, and iconText()
        // gives it back as one.
        QVERIFY(QKeySequence::mnemonic(item->text()).isEmpty());
        QVERIFY(item->shortcut().isEmpty());
        QVERIFY(item->icon().isNull());
        QVERIFY(item->menu() == nullptr);
        // Headers are enabled too, although picking one changes nothing.
        QVERIFY(item->isEnabled());
        QVERIFY(item->isVisible());
        QCOMPARE(item->isCheckable(), name == QLatin1String("miWinKey"));
        // Every line is drawn, the first one too.
        QVERIFY(!Menu()->actionGeometry(item).isEmpty());
    }

    void menuOpensAtTheButton() {
        // The button has to be enabled for OpenMenu(), so an edit is started first.
        Edit(true);
        const QPoint corner = window.PlaceNearScreenCorner(SpecialButton());
        // Makes sure the button really moved to the requested corner, as the next check compares
        // against its position.
        QCOMPARE(SpecialButton()->mapToGlobal(QPoint(0, 0)), corner);
        OpenMenu();
        // The menu covers the button from its top left corner and doesn't drop down below it.
        QCOMPARE(Menu()->geometry().topLeft(), SpecialButton()->mapToGlobal(QPoint(0, 0)));
        Menu()->close();
    }

    // Each item picked during a macro edit that already holds "a", with Shift held: the mode
    // tag decides whether "a" stays, and the held Shift shows which keys take held modifiers.
    void pickedItemAddsItsKeys_data() {
        // The items not in these rows (the Windows toggle, the delay, typed text, and press and
        // release) depend on more than this one starting state or open a dialog, and have tests of
        // their own.
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<QStringList>("action");
        QTest::addColumn<QString>("shown");
        // The click takes the held Shift and stays in the macro after "a".
        QTest::newRow("left click")
            << "miLeftMouse" << true << QStringList{"a/", "lmouse/S"} << "a{shift+lmouse}";
        // Two clicks with a 125 ms delay between them, shown as one token. Unlike the single
        // click, neither takes the held Shift.
        QTest::newRow("double click")
            << "miMouseDblClick" << true << QStringList{"a/", "lmouse/", "d125/", "lmouse/"}
            << "a{lmouse-dblclick}";
        QTest::newRow("middle click")
            << "miMiddleMouse" << true << QStringList{"a/", "mmouse/S"} << "a{shift+mmouse}";
        QTest::newRow("right click")
            << "miRightMouse" << true << QStringList{"a/", "rmouse/S"} << "a{shift+rmouse}";
        // The item brings its own Ctrl, and the held Shift is not added to it: "x/C", not "x" with
        // both.
        QTest::newRow("cut") << "miCut" << true << QStringList{"a/", "x/C"} << "a{ctrl+x}";
        QTest::newRow("copy") << "miCopy" << true << QStringList{"a/", "c/C"} << "a{ctrl+c}";
        QTest::newRow("paste") << "miPaste" << true << QStringList{"a/", "v/C"} << "a{ctrl+v}";
        QTest::newRow("select all")
            << "miSelectAll" << true << QStringList{"a/", "a/C"} << "a{ctrl+a}";
        QTest::newRow("undo") << "miUndo" << true << QStringList{"a/", "z/C"} << "a{ctrl+z}";
        // A media key is a single action, so the "a" before it goes and the held Shift is not
        // taken.
        QTest::newRow("mute") << "miVolMute" << false << QStringList{"mute/"} << "[mute]";
        QTest::newRow("volume up") << "miVolPlus" << false << QStringList{"vol+/"} << "[vol+]";
        QTest::newRow("volume down") << "miVolMin" << false << QStringList{"vol-/"} << "[vol-]";
        QTest::newRow("play") << "miPlay" << false << QStringList{"play/"} << "[play]";
        QTest::newRow("previous") << "miPrev" << false << QStringList{"prev/"} << "[prev]";
        QTest::newRow("next") << "miNext" << false << QStringList{"next/"} << "[next]";
        QTest::newRow("forward") << "miWebFwd" << true << QStringList{"a/", "right/A"}
                                 << "a{alt+right}";
        QTest::newRow("back") << "miWebBack" << true << QStringList{"a/", "left/A"}
                              << "a{alt+left}";
        QTest::newRow("alt tab") << "miAltTab" << true << QStringList{"a/", "tab/A"}
                                 << "a{alt+tab}";
        QTest::newRow("ctrl alt delete")
            << "miCtrlAltDel" << true << QStringList{"a/", "delete/C,A"} << "a{ctrl+alt+delete}";
        QTest::newRow("calculator") << "miCalc" << false << QStringList{"calc/"} << "[calc]";
        QTest::newRow("slow") << "miSpeed1" << true << QStringList{"a/", "speed1/"} << "a{speed1}";
        QTest::newRow("default speed")
            << "miSpeed3" << true << QStringList{"a/", "speed3/"} << "a{speed3}";
        QTest::newRow("fast") << "miSpeed5" << true << QStringList{"a/", "speed5/"} << "a{speed5}";
        QTest::newRow("short delay") << "mi125" << true << QStringList{"a/", "d125/"} << "a{d125}";
        QTest::newRow("long delay") << "mi500" << true << QStringList{"a/", "d500/"} << "a{d500}";
    }
    void pickedItemAddsItsKeys() {
        QFETCH(QString, item);
        QFETCH(bool, macro);
        QFETCH(QStringList, action);
        QFETCH(QString, shown);
        Edit(true, {QStringLiteral("a")}, {kShift});
        Pick(item);
        // The list's mode and both mode buttons are checked, since the buttons could fall out of
        // step with the list when an item changes the mode.
        QCOMPARE(Keys().CurrentKeys()->IsMacro, macro);
        QCOMPARE(Find<QPushButton>("bMultipleKeys")->isChecked(), macro);
        QCOMPARE(Find<QPushButton>("bSingleKey")->isChecked(), !macro);
        QCOMPARE(Action(), action);
        QCOMPARE(EditingArea(), shown);
    }

    void pickedItemFollowsTheEdit_data() {
        // The first three columns describe the edit before the picks, and the last three what is
        // left of it afterwards, with the modifiers still held.
        QTest::addColumn<bool>("macroBefore");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<QStringList>("action");
        QTest::addColumn<QString>("heldAfter");

        QTest::newRow("mute replaces a single action")
            << false << QStringList{"a"} << QList<int>{} << QStringList{"miVolMute"} << false
            << QStringList{"mute/"} << "";
        // The change of mode drops the "a", so the macro starts with the copy alone. The next row
        // shows the same the other way round, where both steps of the macro go.
        QTest::newRow("copy turns a single action into a macro")
            << false << QStringList{"a"} << QList<int>{} << QStringList{"miCopy"} << true
            << QStringList{"c/C"} << "";
        QTest::newRow("calculator turns a macro into a single action")
            << true << QStringList{"a", "c/C"} << QList<int>{} << QStringList{"miCalc"} << false
            << QStringList{"calc/"} << "";
        // The toggle adds no step by itself. It holds the Windows modifier, the click takes it as
        // "lmouse/W", and it is still held after the click.
        QTest::newRow("left click carries the Windows toggle")
            << true << QStringList{} << QList<int>{} << QStringList{"miWinKey", "miLeftMouse"}
            << true << QStringList{"lmouse/W"} << "W";
        QTest::newRow("left click in a single action with a modifier held makes it a macro")
            << false << QStringList{"a"} << QList<int>{int{kLeftWin}} << QStringList{"miLeftMouse"}
            << true << QStringList{"lmouse/W"} << "W";
        // The key is held already, yet the pick doesn't release it: from a single action the item
        // first starts a macro and then ends with the modifier on. Within a macro the same pick
        // releases a held key, as the next row shows.
        QTest::newRow("Windows toggle from a single action turns it on in a macro")
            << false << QStringList{"a"} << QList<int>{int{kLeftWin}} << QStringList{"miWinKey"}
            << true << QStringList{} << "W";
        QTest::newRow("Windows toggle releases a held right Windows key")
            << true << QStringList{} << QList<int>{int{kRightWin}} << QStringList{"miWinKey"}
            << true << QStringList{} << "";
        QTest::newRow("Windows toggle twice holds nothing")
            << true << QStringList{"a"} << QList<int>{} << QStringList{"miWinKey", "miWinKey"}
            << true << QStringList{"a/"} << "";
        // Nothing stands before the separator here, so there is no key to ask about, and it is
        // added at once as a step named "{ }".
        QTest::newRow("press and release on an empty macro adds the separator")
            << true << QStringList{} << QList<int>{} << QStringList{"miDifPressRel"} << true
            << QStringList{"{ }/"} << "";
        // Shift as a key of its own has the modifier S, but it doesn't count as a key with
        // modifiers and no question is asked, unlike for "c/C".
        QTest::newRow("press and release after a lone Shift adds the separator")
            << true << QStringList{"shift/S"} << QList<int>{} << QStringList{"miDifPressRel"}
            << true << QStringList{"shift/S", "{ }/"} << "";
        QTest::newRow("press and release after a plain key adds the separator")
            << true << QStringList{"a"} << QList<int>{} << QStringList{"miDifPressRel"} << true
            << QStringList{"a/", "{ }/"} << "";
        QTest::newRow("press and release in a single action starts a macro")
            << false << QStringList{"a"} << QList<int>{} << QStringList{"miDifPressRel"} << true
            << QStringList{"{ }/"} << "";
        QTest::newRow("header in a macro")
            << true << QStringList{"a", "c/C"} << QList<int>{} << QStringList{"editingHeader"}
            << true << QStringList{"a/", "c/C"} << "";
        QTest::newRow("header in a single action")
            << false << QStringList{"a"} << QList<int>{} << QStringList{"mediaHeader"} << false
            << QStringList{"a/"} << "";
        // Picking a separator changes neither the steps nor the held Windows key.
        QTest::newRow("separator")
            << true << QStringList{"c/C"} << QList<int>{int{kLeftWin}}
            << QStringList{"separator3_2"} << true << QStringList{"c/C"} << "W";
    }
    void pickedItemFollowsTheEdit() {
        QFETCH(bool, macroBefore);
        QFETCH(QStringList, before);
        QFETCH(QList<int>, held);
        QFETCH(QStringList, picks);
        QFETCH(bool, macro);
        QFETCH(QStringList, action);
        QFETCH(QString, heldAfter);
        // Each row starts from a fresh window and edit, so the rows don't depend on each other.
        Edit(macroBefore, before, held);
        // None of these asks anything; a question would be answered and noticed.
        TModalAnswer question(ClickButton(QStringLiteral("No")));
        for (const QString& item : picks) {
            Pick(item);
        }
        QVERIFY(!question.Answered());
        QCOMPARE(Keys().CurrentKeys()->IsMacro, macro);
        QCOMPARE(Find<QPushButton>("bMultipleKeys")->isChecked(), macro);
        QCOMPARE(Action(), action);
        QCOMPARE(QString::fromStdString(Keys().HeldModifiers()), heldAfter);
    }

    // The check mark follows the held Windows modifier, however it came or went.
    void windowsToggleShowsItsCheckMark() {
        Edit(true);
        QAction* item = Item(QStringLiteral("miWinKey"));
        // Opens the menu to read the mark as the user would see it and closes it again without
        // picking, so looking doesn't change what is held.
        const auto checkMark = [&] {
            OpenMenu();
            const bool checked = item->isChecked();
            Menu()->close();
            return checked;
        };
        QVERIFY(!checkMark());
        Pick(QStringLiteral("miWinKey"));
        QCOMPARE(Keys().HeldModifiers(), std::string("W"));
        QVERIFY(checkMark());
        Pick(QStringLiteral("miWinKey"));
        QCOMPARE(Keys().HeldModifiers(), std::string());
        QVERIFY(!checkMark());
        // Two picks of the toggle leave no step behind.
        QCOMPARE(Action(), QStringList());

        Pick(QStringLiteral("miWinKey"));
        // Clear releases the held modifier together with the action.
        QTest::mouseClick(Find<QPushButton>("bClear"), Qt::LeftButton);
        QVERIFY(!checkMark());
        // This key is pressed through the key service and not by the menu, and it is the right one
        // where the toggle was used before; the mark shows it all the same.
        Keys().PressModifier(kRightWin);
        QVERIFY(checkMark());
    }

    // "Delay…": the pause asked for becomes its fewest delay steps, shown as one pause, and
    // Backspace takes them back together.
    void delayAddsTheStepsOfThePauseAskedFor_data() {
        QTest::addColumn<bool>("macroBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("shown");
        // 2.25 s is 2250 ms: four delays of 500 ms make 2000, and two of 125 ms make the remaining
        // 250.
        const QStringList twoAndAQuarter{"d500/", "d500/", "d500/", "d500/", "d125/", "d125/"};
        QTest::newRow("2.25 s in a macro") << true << "2.25" << (QStringList{"a/"} + twoAndAQuarter)
                                           << "Steps: 4 × {d500} + 2 × {d125}"
                                           << "a{pause\u20052.25\u2005s}";
        QTest::newRow("a single action becomes a macro")
            << false << "2.25" << twoAndAQuarter << "Steps: 4 × {d500} + 2 × {d125}"
            << "{pause\u20052.25\u2005s}";
        // 300 ms lies between two short delays (250, off by 50) and three (375, off by 75), so it
        // becomes 250 ms.
        QTest::newRow("a length between two steps goes to the nearest")
            << true << "0.3" << QStringList{"a/", "d125/", "d125/"} << "Steps: 2 × {d125}"
            << "a{pause\u20050.25\u2005s}";
        // A pause of one step keeps that step's own token and isn't shown as "pause".
        QTest::newRow("half a second is one long delay")
            << true << "0.5" << QStringList{"a/", "d500/"} << "Steps: 1 × {d500}"
            << "a{d500}";
        // 60 s is 60000 ms, or 120 delays of 500 ms with nothing left over.
        QTest::newRow("the longest")
            << true << "60" << (QStringList{"a/"} + QList<QString>(120, "d500/"))
            << "Steps: 120 × {d500}"
            << "a{pause\u200560\u2005s}";
    }
    void delayAddsTheStepsOfThePauseAskedFor() {
        QFETCH(bool, macroBefore);
        QFETCH(QString, typed);
        QFETCH(QStringList, steps);
        QFETCH(QString, said);
        QFETCH(QString, shown);
        Edit(macroBefore, {QStringLiteral("a")});
        QString saidThen;
        {
            TModalAnswer dialog([&](QWidget* modal) {
                QCOMPARE(modal->objectName(), QStringLiteral("dlgPause"));
                auto* spin = modal->findChild<QDoubleSpinBox*>(QStringLiteral("spinPause"));
                spin->setFocus();
                spin->selectAll();
                // In the notation of the spin box's language, as its user types it.
                QTest::keyClicks(
                    spin, QString(typed).replace(QLatin1Char('.'), spin->locale().decimalPoint()));
                // Tab moves the focus away, which finishes the editing in the spin box, so the
                // label is read after the typed value has been taken.
                QTest::keyClick(spin, Qt::Key_Tab);
                saidThen = modal->findChild<QLabel*>(QStringLiteral("lblPauseSteps"))->text();
                modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            Pick(QStringLiteral("miDelay"));
            // The dialog may open only after the pick has returned, so the test waits for its
            // answer. The block keeps the answer alive until then.
            QTRY_VERIFY(dialog.Answered());
        }
        QCOMPARE(saidThen, said);
        QVERIFY(Keys().CurrentKeys()->IsMacro);
        QCOMPARE(Action(), steps);
        QCOMPARE(EditingArea(), shown);
        QTest::mouseClick(Find<QPushButton>("bBackspace"), Qt::LeftButton);
        // One Backspace has taken all the steps of the pause, up to 120 of them, and leaves the
        // "a" that stood before it.
        QCOMPARE(Action(), macroBefore ? QStringList{"a/"} : QStringList{});
        // The file keeps the steps; the box shows one pause.
        Pick(QStringLiteral("mi500"));
        // Two picks in a row, 500 and 125 ms, show as one pause of 0.625 s, although no dialog put
        // them together.
        Pick(QStringLiteral("mi125"));
        QTest::mouseClick(Find<QPushButton>("bDone"), Qt::LeftButton);
        QCOMPARE(Find<TActionBox>("memoLeft")->toPlainText(),
                 macroBefore ? QStringLiteral("a{pause\u20050.625\u2005s}")
                             : QStringLiteral("{pause\u20050.625\u2005s}"));
    }

    // Enter in the spin box takes the pause, rounded to its steps.
    void enterInTheDelayTakesThePause() {
        Edit(true, {QStringLiteral("a")});
        {
            TModalAnswer dialog([](QWidget* modal) {
                auto* spin = modal->findChild<QDoubleSpinBox*>(QStringLiteral("spinPause"));
                spin->setFocus();
                spin->selectAll();
                QTest::keyClicks(spin, QStringLiteral("1"));
                // No button is clicked here: Return in the spin box has to take the value and also
                // close the dialog.
                QTest::keyClick(spin, Qt::Key_Return);
            });
            Pick(QStringLiteral("miDelay"));
            QTRY_VERIFY(dialog.Answered());
        }
        // 1 s is two delays of 500 ms.
        QCOMPARE(Action(), (QStringList{"a/", "d500/", "d500/"}));
    }

    // A Delay dialog that goes while it is shown, its spin box with the focus (as the help's
    // picture of it does): the spin box finishes its editing as the dialog hides, when the
    // dialog's own part is already gone, and nothing of it may answer (the sanitizers see it).
    void aDelayDialogGoesWhileShown() {
        Edit(true, {});
        auto* dialog = new TPauseDialog(Keys(), 2250, window.Form());
        // A window that isn't modal lets the test go on and delete the dialog itself; nothing here
        // runs a loop for it.
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        dialog->activateWindow();
        // A widget gets the keyboard focus only in the active window, and without the focus the
        // spin box would have no editing to finish when the dialog goes.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* spin = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spinPause"));
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        // No check follows: the test passes when the deletion runs through without a crash or a
        // sanitizer report.
        delete dialog;
    }

    // The edit's commands (Escape held) offer Delay… of their own, not only in their special
    // actions.
    void delayFromTheEditsCommands() {
        Edit(true, {QStringLiteral("a")});
        auto* wayOut = window.Form()->findChild<TEditWayOut*>();
        QVERIFY(wayOut != nullptr);
        QStringList offered;
        // The commands menu runs its own loop inside ShowEditCommands(), so the timer is set
        // beforehand and its lambda runs while the menu is open.
        QTimer::singleShot(0, this, [&offered] {
            auto* commands = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(commands != nullptr);
            QAction* delay = nullptr;
            for (QAction* item : commands->actions()) {
                offered << item->text();
                if (item->text() == QStringLiteral("Delay…")) {
                    delay = item;
                }
            }
            // The popup is closed before the item is triggered, so the dialog doesn't open
            // underneath a menu that still takes the input.
            commands->close();
            if (delay != nullptr) {
                delay->trigger();
            }
        });
        {
            TModalAnswer dialog([](QWidget* modal) {
                auto* spin = modal->findChild<QDoubleSpinBox*>(QStringLiteral("spinPause"));
                spin->setValue(0.75);
                modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            wayOut->ShowEditCommands();
            QTRY_VERIFY(dialog.Answered());
        }
        QVERIFY2(offered.contains(QStringLiteral("Delay…")), qPrintable(offered.join(u'|')));
        // 0.75 s is 750 ms: one delay of 500 ms and two of 125 ms.
        QCOMPARE(Action(), (QStringList{"a/", "d500/", "d125/", "d125/"}));
    }

    // Cancelled, the dialog changes nothing: not even the mode of a single action.
    void delayCancelledChangesNothing() {
        // Starts from a single action because an accepted delay would turn it into a macro and
        // drop the "a", so any change made before Cancel would show.
        Edit(false, {QStringLiteral("a")});
        {
            TModalAnswer dialog([](QWidget* modal) {
                modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            });
            Pick(QStringLiteral("miDelay"));
            QTRY_VERIFY(dialog.Answered());
        }
        QVERIFY(!Keys().CurrentKeys()->IsMacro);
        QCOMPARE(Action(), QStringList{"a/"});
    }

    // "Type text…" through the menu reads the system's keymap; where there is none to read (the
    // window system of these tests), the dialog says so and nothing can be added.
    void typeTextWithoutAKeymapAddsNothing() {
        Edit(true, {QStringLiteral("a")});
        QString said;
        // Starts as true, the value that fails on the offscreen platform, so a dialog that wasn't
        // looked at can't pass.
        bool addable = true;
        {
            TModalAnswer dialog([&](QWidget* modal) {
                QCOMPARE(modal->objectName(), QStringLiteral("dlgTypeText"));
                QTest::keyClicks(modal->findChild<QPlainTextEdit*>(), QStringLiteral("hello"));
                said = modal->findChild<QLabel*>(QStringLiteral("lblNotTyped"))->text();
                auto* buttons = modal->findChild<QDialogButtonBox*>();
                addable = buttons->button(QDialogButtonBox::Ok)->isEnabled();
                buttons->button(QDialogButtonBox::Cancel)->click();
            });
            Pick(QStringLiteral("miTypeText"));
            QTRY_VERIFY(dialog.Answered());
        }
        // On another platform a keymap may be there to read, so the message is checked on the
        // offscreen one alone. The action has to be unchanged on all of them, because the dialog
        // is cancelled.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QVERIFY(!addable);
            QVERIFY2(said.startsWith(QStringLiteral("This computer's keyboard layout")),
                     qPrintable(said));
        }
        QCOMPARE(Action(), QStringList{"a/"});
    }

    // Each row ends in a key with modifiers, the case in which the item has to ask. An empty
    // answer stands for closing the question without a button.
    void pressAndReleaseAsksAboutAKeyWithModifiers_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("action");
        QTest::addColumn<QString>("shown");
        // A marked key carries the sign inside its own braces, "{ctrl+c+{␣}}", while the separator
        // is a step of its own after it, "{ctrl+c}{{␣}}".
        QTest::newRow("yes marks the key")
            << QStringList{"c/C"} << "Yes" << QStringList{"c/C marked"} << "{ctrl+c+{␣}}";
        QTest::newRow("no adds the separator")
            << QStringList{"c/C"} << "No" << QStringList{"c/C", "{ }/"} << "{ctrl+c}{{␣}}";
        QTest::newRow("closed adds the separator")
            << QStringList{"c/C"} << "" << QStringList{"c/C", "{ }/"} << "{ctrl+c}{{␣}}";
        // Both keys have modifiers, but the mark goes to the last one only. Shift with a is shown
        // as a capital A.
        QTest::newRow("yes marks only the last key")
            << QStringList{"x/C", "a/S"} << "Yes" << QStringList{"x/C", "a/S marked"}
            << "{ctrl+x}{A+{␣}}";
        QTest::newRow("a Windows key combination")
            << QStringList{"e/W"} << "Yes" << QStringList{"e/W marked"} << "{win+e+{␣}}";
    }
    void pressAndReleaseAsksAboutAKeyWithModifiers() {
        QFETCH(QStringList, before);
        QFETCH(QString, answer);
        QFETCH(QStringList, action);
        QFETCH(QString, shown);
        Edit(true, before);
        TSeenMessage seen;
        {
            // Note() copies the question's caption, text, buttons and picture into seen as it
            // answers, so they can be checked once the box is gone.
            TModalAnswer question(Note(seen, answer));
            Pick(QStringLiteral("miDifPressRel"));
            QVERIFY(question.Answered());
        }
        QCOMPARE(seen.caption, QStringLiteral("Different Press & Release"));
        QCOMPARE(seen.message,
                 QStringLiteral("Add \"Different Press & Release\" to current macro?"));
        QCOMPARE(seen.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(seen.picture, DialogPictureQuestion);
        // Whatever the answer, the edit stays a macro, and closing the question has the same
        // result as No.
        QVERIFY(Keys().CurrentKeys()->IsMacro);
        QCOMPARE(Action(), action);
        QCOMPARE(EditingArea(), shown);
    }
};

QTEST_MAIN(TestSpecialMenu)
#include "tst_special_menu.moc"
