#include "ui/window/special_menu.h"

#include "capture/key_event_handler.h"
#include "capture/keys_to_dialogs.h"
#include "keys/key.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "support/user_dialog.h"
#include "ui/dialogs/pause_dialog.h"
#include "ui/dialogs/type_text_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Before an item's keys are added, the edit is switched to a macro, to a single action, or left.
constexpr int kToMacro = 1;
constexpr int kToSingle = 2;
constexpr int kKeepMode = 3;

// The action property that carries an item's mode tag; headers and separators have none.
constexpr char kModeTagProperty[] = "ModeTag";

constexpr char kWinKeyName[] = "miWinKey";
constexpr char kDifPressRelName[] = "miDifPressRel";
constexpr char kPauseName[] = "miDelay";
constexpr char kTypeTextName[] = "miTypeText";

enum class TItemKind { Separator, Header, Action };

// One key an item adds. A null modifiers text stands for the modifiers held at the moment of
// the click, so that a mouse item can carry a held Windows key.
struct TItemKey {
    std::uint16_t code;
    const char* modifiers;
};

constexpr const char* kHeld = nullptr;

struct TSpecialItem {
    TItemKind kind;
    const char* name;
    const char* caption;
    int modeTag;
    std::vector<TItemKey> keys;
};

TSpecialItem Separator(const char* name) {
    return {TItemKind::Separator, name, "", 0, {}};
}

TSpecialItem Header(const char* name, const char* caption) {
    return {TItemKind::Header, name, caption, 0, {}};
}

TSpecialItem Item(const char* name, const char* caption, int modeTag,
                  std::vector<TItemKey> keys = {}) {
    return {TItemKind::Action, name, caption, modeTag, std::move(keys)};
}

const std::vector<TSpecialItem>& SpecialItems() {
    static const std::vector<TSpecialItem> items{
        Separator("separator0_1"),
        Header("mouseHeader", QT_TRANSLATE_NOOP("TSpecialMenu", "MOUSE ACTIONS")),
        Separator("separator0_2"),
        Item("miLeftMouse", QT_TRANSLATE_NOOP("TSpecialMenu", "Left Mouse Click"), kKeepMode,
             {{KeyCode::LeftMouse, kHeld}}),
        Item("miMouseDblClick", QT_TRANSLATE_NOOP("TSpecialMenu", "Left Mouse Double Click"),
             kToMacro,
             {{KeyCode::LeftMouse, ""}, {KeyCode::ShortDelay, ""}, {KeyCode::LeftMouse, ""}}),
        Item("miMiddleMouse", QT_TRANSLATE_NOOP("TSpecialMenu", "Middle Mouse Click"), kKeepMode,
             {{KeyCode::MiddleMouse, kHeld}}),
        Item("miRightMouse", QT_TRANSLATE_NOOP("TSpecialMenu", "Right Mouse Click"), kKeepMode,
             {{KeyCode::RightMouse, kHeld}}),
        Separator("separator1_1"),
        Header("editingHeader", QT_TRANSLATE_NOOP("TSpecialMenu", "EDITING TOOLS")),
        Separator("separator1_2"),
        Item("miCut", QT_TRANSLATE_NOOP("TSpecialMenu", "Cut (Ctrl + x)"), kToMacro,
             {{KeyCode::Letter('X'), "C"}}),
        Item("miCopy", QT_TRANSLATE_NOOP("TSpecialMenu", "Copy (Ctrl + c)"), kToMacro,
             {{KeyCode::Letter('C'), "C"}}),
        Item("miPaste", QT_TRANSLATE_NOOP("TSpecialMenu", "Paste (Ctrl + v)"), kToMacro,
             {{KeyCode::Letter('V'), "C"}}),
        Item("miSelectAll", QT_TRANSLATE_NOOP("TSpecialMenu", "Select All (Ctrl + a)"), kToMacro,
             {{KeyCode::Letter('A'), "C"}}),
        Item("miUndo", QT_TRANSLATE_NOOP("TSpecialMenu", "Undo (Ctrl + z)"), kToMacro,
             {{KeyCode::Letter('Z'), "C"}}),
        // Asks for a text and adds the keys that type it on the computer's layout.
        Item(kTypeTextName, QT_TRANSLATE_NOOP("TSpecialMenu", "Type text…"), kToMacro),
        Separator("separator2_1"),
        Header("mediaHeader", QT_TRANSLATE_NOOP("TSpecialMenu", "MEDIA CONTROLS")),
        Separator("separator2_2"),
        Item("miVolMute", QT_TRANSLATE_NOOP("TSpecialMenu", "Mute"), kToSingle,
             {{KeyCode::VolumeMute, ""}}),
        Item("miVolPlus", QT_TRANSLATE_NOOP("TSpecialMenu", "Volume Up"), kToSingle,
             {{KeyCode::VolumeUp, ""}}),
        Item("miVolMin", QT_TRANSLATE_NOOP("TSpecialMenu", "Volume Down"), kToSingle,
             {{KeyCode::VolumeDown, ""}}),
        Item("miPlay", QT_TRANSLATE_NOOP("TSpecialMenu", "Play/Pause"), kToSingle,
             {{KeyCode::MediaPlayPause, ""}}),
        Item("miPrev", QT_TRANSLATE_NOOP("TSpecialMenu", "Previous Track"), kToSingle,
             {{KeyCode::MediaPrev, ""}}),
        Item("miNext", QT_TRANSLATE_NOOP("TSpecialMenu", "Next Track"), kToSingle,
             {{KeyCode::MediaNext, ""}}),
        Separator("separator3_1"),
        Header("commonHeader", QT_TRANSLATE_NOOP("TSpecialMenu", "COMMONLY USED SHORTCUTS")),
        Separator("separator3_2"),
        Item("miWebFwd", QT_TRANSLATE_NOOP("TSpecialMenu", "Web Browser Forward (Alt + right)"),
             kToMacro, {{KeyCode::Right, "A"}}),
        Item("miWebBack", QT_TRANSLATE_NOOP("TSpecialMenu", "Web Browser Back (Alt + left)"),
             kToMacro, {{KeyCode::Left, "A"}}),
        Item("miAltTab", QT_TRANSLATE_NOOP("TSpecialMenu", "Alt + Tab"), kToMacro,
             {{KeyCode::Tab, "A"}}),
        Item("miCtrlAltDel", QT_TRANSLATE_NOOP("TSpecialMenu", "Ctrl + Alt + Delete"), kToMacro,
             {{KeyCode::Delete, "C,A"}}),
        Item("miCalc", QT_TRANSLATE_NOOP("TSpecialMenu", "Calculator"), kToSingle,
             {{KeyCode::Calculator, ""}}),
        Item(kWinKeyName, QT_TRANSLATE_NOOP("TSpecialMenu", "Windows Combination (Win + _)"),
             kToMacro),
        Separator("separator4_1"),
        Header("commonResponse", QT_TRANSLATE_NOOP("TSpecialMenu", "PEDAL RESPONSE")),
        Separator("separator4_2"),
        Item("miSpeed1", QT_TRANSLATE_NOOP("TSpecialMenu", "Slow Output (speed1)"), kToMacro,
             {{KeyCode::Speed1, ""}}),
        Item("miSpeed3", QT_TRANSLATE_NOOP("TSpecialMenu", "Default Output (speed3)"), kToMacro,
             {{KeyCode::Speed3, ""}}),
        Item("miSpeed5", QT_TRANSLATE_NOOP("TSpecialMenu", "Fast Output (speed5)"), kToMacro,
             {{KeyCode::Speed5, ""}}),
        Item("mi125", QT_TRANSLATE_NOOP("TSpecialMenu", "Short Delay (125ms)"), kToMacro,
             {{KeyCode::ShortDelay, ""}}),
        Item("mi500", QT_TRANSLATE_NOOP("TSpecialMenu", "Long Delay (500ms)"), kToMacro,
             {{KeyCode::LongDelay, ""}}),
        // Asks for a pause of any length and adds the delay steps that make it up.
        Item(kPauseName, QT_TRANSLATE_NOOP("TSpecialMenu", "Delay…"), kToMacro),
        // "&&" is the menu's escape for a plain ampersand.
        Item(kDifPressRelName, QT_TRANSLATE_NOOP("TSpecialMenu", "Different Press && Release"),
             kToMacro),
    };
    return items;
}

const TSpecialItem* FindItem(const QString& name) {
    for (const TSpecialItem& item : SpecialItems()) {
        if (name == QLatin1String(item.name)) {
            return &item;
        }
    }
    return nullptr;
}

// Marks the macro's step before the insertion point (its last key, unless steps are being
// edited in place) to be pressed and released apart when it carries modifiers (after
// asking), otherwise adds the press/release separator as a step of its own.
void DifferentPressRelease(TCaptureClient& client, TKeyService& keys) {
    TKey* last = keys.KeyBeforeInsertPoint();
    if (last != nullptr && !last->Modifiers.empty() && !IsModifierKey(last->Code)) {
        // The caption is a window title and shows as it stands; the message dialog shows "&&"
        // as one "&".
        if (ShowUserDialog(
                QCoreApplication::translate("TSpecialMenu", "Different Press & Release"),
                QCoreApplication::translate("TSpecialMenu",
                                            "Add \"Different Press && Release\" to current macro?"),
                dkQuestion, dbYes | dbNo) == drYes) {
            last->DifPressRel = true;
            client.ShowEditedAction();
            return;
        }
    }
    client.AddKeyToAction(KeyCode::Separator, "");
}

} // namespace

TSpecialMenu::TSpecialMenu(TCaptureClient& client, TCaptureState& capture, QMenu& pmSpecial,
                           QPushButton& button)
    : QObject(&pmSpecial), client(client), capture(capture), pmSpecial(pmSpecial), button(button) {
    BuildSpecialMenu();
    connect(&button, &QPushButton::clicked, this, &TSpecialMenu::bSpecialActionClick);
    // However it opens, from its button or from the keyboard's commands of the edit.
    connect(&pmSpecial, &QMenu::aboutToShow, this, &TSpecialMenu::ShowWinHeld);
    pmSpecial.installEventFilter(this);
}

bool TSpecialMenu::eventFilter(QObject* watched, QEvent* event) {
    // Some styles leave Space to the menu's search by letters, where it does nothing.
    if (watched != &pmSpecial || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) {
        return QObject::eventFilter(watched, event);
    }
    QAction* item = pmSpecial.activeAction();
    if (item == nullptr || item->isSeparator() || !item->isEnabled()) {
        return true;
    }
    // As a click on the item: the menus close, this one and any it was opened from, and then
    // the item acts.
    for (QWidget* popup = QApplication::activePopupWidget();
         popup != nullptr && qobject_cast<QMenu*>(popup) != nullptr;
         popup = QApplication::activePopupWidget()) {
        popup->hide();
        if (QApplication::activePopupWidget() == popup) {
            break;
        }
    }
    pmSpecial.hide();
    item->trigger();
    return true;
}

void TSpecialMenu::BuildSpecialMenu() {
    pmSpecial.clear();
    // The menu opens with a line and puts lines around each header: none of them may be merged
    // away.
    pmSpecial.setSeparatorsCollapsible(false);
    QFont bold;
    bold.setBold(true);
    for (const TSpecialItem& item : SpecialItems()) {
        QAction* action = nullptr;
        switch (item.kind) {
        case TItemKind::Separator:
            action = pmSpecial.addSeparator();
            break;
        case TItemKind::Header:
            // No handler: picking a header only closes the menu.
            action = pmSpecial.addAction(tr(item.caption));
            action->setFont(bold);
            break;
        case TItemKind::Action:
            action = pmSpecial.addAction(tr(item.caption));
            action->setProperty(kModeTagProperty, item.modeTag);
            connect(action, &QAction::triggered, this, [this, action] { miSpecialClick(action); });
            break;
        }
        action->setObjectName(QString::fromLatin1(item.name));
        // Only the Windows toggle ever shows a check mark.
        action->setCheckable(action->objectName() == QLatin1String(kWinKeyName));
    }
}

void TSpecialMenu::bSpecialActionClick() {
    pmSpecial.popup(button.mapToGlobal(QPoint(0, 0)));
}

void TSpecialMenu::ShowWinHeld() {
    if (const TKeyService* keys = client.KeyService()) {
        const bool winHeld = keys->IsWinHeld();
        for (QAction* action : pmSpecial.actions()) {
            if (action->isVisible() && action->objectName() == QLatin1String(kWinKeyName)) {
                action->setChecked(winHeld);
            }
        }
    }
}

bool TSpecialMenu::ApplyModeTag(const QAction& item) {
    // The mode first: a switch clears the action and the held modifiers, and what follows is
    // added to the action as it is then.
    const int modeTag = item.property(kModeTagProperty).toInt();
    if (modeTag == kToSingle || modeTag == kToMacro) {
        const bool macro = modeTag == kToMacro;
        client.SetActionMode(macro);
        // A switch the user declined (the action is kept) leaves the item unchosen.
        const TKeyService* keys = client.KeyService();
        if (const TKeyList* list = keys != nullptr ? keys->CurrentKeys() : nullptr;
            list != nullptr && list->IsMacro != macro) {
            return false;
        }
    }
    return true;
}

void TSpecialMenu::AskAndAdd(QAction* item) {
    TKeyService* keys = client.KeyService();
    if (item == nullptr || keys == nullptr || !client.Editing()) {
        return;
    }
    // The question first, so that a cancelled one changes nothing.
    const bool pause = item->objectName() == QLatin1String(kPauseName);
    std::optional<int> pauseMs;
    std::optional<std::vector<TTypedStep>> typed;
    {
        const TKeysToDialogs keysToDialog(capture);
        if (pause) {
            pauseMs = TPauseDialog::Ask(*keys, button.window());
        } else {
            typed = TTypeTextDialog::Ask(*keys, button.window());
        }
    }
    if (!pauseMs && !typed) {
        return;
    }
    // The dialog had the keys: a key held as it opened is no longer the edit's.
    capture.LastKeyDown = 0;
    capture.PreviousKey = 0;
    if (!ApplyModeTag(*item)) {
        return;
    }
    if (pauseMs) {
        client.AddPause(*pauseMs);
    } else {
        client.AddTypedSteps(*typed);
    }
}

void TSpecialMenu::miSpecialClick(QAction* item) {
    if (item == nullptr) {
        return;
    }
    const TSpecialItem* special = FindItem(item->objectName());
    TKeyService* keys = client.KeyService();
    if (special == nullptr || special->kind != TItemKind::Action || keys == nullptr) {
        return;
    }

    const std::string_view name = special->name;
    if (name == kPauseName || name == kTypeTextName) {
        // Asked once the click is over and the menus have closed: a modal dialog opened inside
        // the click would hold up whatever made it, the assistive technology that pressed the
        // item on its user's behalf too.
        QTimer::singleShot(0, this, [this, item = QPointer<QAction>(item)] { AskAndAdd(item); });
        return;
    }
    if (!ApplyModeTag(*item)) {
        return;
    }
    if (name == kWinKeyName) {
        if (keys->IsWinHeld()) {
            keys->ReleaseModifier(KeyCode::LeftWin);
            keys->ReleaseModifier(KeyCode::RightWin);
        } else {
            keys->PressModifier(KeyCode::LeftWin);
        }
        return;
    }
    if (name == kDifPressRelName) {
        DifferentPressRelease(client, *keys);
        return;
    }
    for (const TItemKey& key : special->keys) {
        const std::string modifiers =
            key.modifiers == kHeld ? keys->HeldModifiers() : key.modifiers;
        client.AddKeyToAction(key.code, modifiers);
    }
}
