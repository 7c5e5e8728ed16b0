// On Windows the keyboard capture is a hook of the thread, which sees only the keyboard
// messages the thread takes from its queue: keys are typed as real key input, with the
// virtual-key code and scan code a keyboard gives, into the window brought to the front.
#include "key_typing.h"

#include <QCoreApplication>
#include <QList>
#include <QTest>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>
#include <windows.h>

namespace {

struct TStroke {
    WORD virtualKey = 0;
    WORD scanCode = 0;
    bool extended = false;
};

// The key as a US keyboard sends it.
std::optional<TStroke> StrokeOf(Qt::Key key, bool keypad) {
    auto mapped = [](WORD virtualKey, bool extended = false) {
        return TStroke{virtualKey, static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
                       extended};
    };
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return mapped(static_cast<WORD>('A' + (key - Qt::Key_A)));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        return mapped(static_cast<WORD>(keypad ? VK_NUMPAD0 + digit : '0' + digit));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return mapped(static_cast<WORD>(VK_F1 + (key - Qt::Key_F1)));
    }
    switch (key) {
    case Qt::Key_Tab:
        return mapped(VK_TAB);
    case Qt::Key_Return:
        return mapped(VK_RETURN);
    case Qt::Key_Enter:
        return mapped(VK_RETURN, true);
    case Qt::Key_Escape:
        return mapped(VK_ESCAPE);
    case Qt::Key_Space:
        return mapped(VK_SPACE);
    case Qt::Key_Backspace:
        return mapped(VK_BACK);
    case Qt::Key_Shift:
        return mapped(VK_SHIFT);
    case Qt::Key_Control:
        return mapped(VK_CONTROL);
    case Qt::Key_Alt:
        return mapped(VK_MENU);
    // The keys of the extended set: their scan codes follow 0xE0.
    case Qt::Key_Print:
        return TStroke{VK_SNAPSHOT, 0x37, true};
    case Qt::Key_Menu:
        return TStroke{VK_APPS, 0x5D, true};
    case Qt::Key_Left:
        return TStroke{VK_LEFT, 0x4B, true};
    case Qt::Key_Right:
        return TStroke{VK_RIGHT, 0x4D, true};
    case Qt::Key_Up:
        return TStroke{VK_UP, 0x48, true};
    case Qt::Key_Down:
        return TStroke{VK_DOWN, 0x50, true};
    case Qt::Key_Delete:
        return TStroke{VK_DELETE, 0x53, true};
    default:
        return std::nullopt;
    }
}

INPUT Input(const TStroke& stroke, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = stroke.virtualKey;
    input.ki.wScan = stroke.scanCode;
    input.ki.dwFlags =
        (stroke.extended ? KEYEVENTF_EXTENDEDKEY : 0U) | (release ? KEYEVENTF_KEYUP : 0U);
    return input;
}

std::optional<TStroke> Stroke(Qt::Key key, bool keypad = false) {
    const std::optional<TStroke> stroke = StrokeOf(key, keypad);
    if (!stroke) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("no key stroke for Qt key 0x%1").arg(static_cast<int>(key), 0, 16)),
            __FILE__, __LINE__);
    }
    return stroke;
}

// The window in front with the keyboard's focus, as after a user's click on it.
bool BringToFront(QWidget* window) {
    QWidget* top = window->window();
    const auto handle = reinterpret_cast<HWND>(top->winId());
    if (GetForegroundWindow() != handle) {
        SetForegroundWindow(handle);
    }
    const bool front = QTest::qWaitFor(
        [top, handle] {
            return GetForegroundWindow() == handle && GetFocus() == handle && top->isActiveWindow();
        },
        5000);
    if (!front) {
        QTest::qFail("the window did not come to the front to take the keys", __FILE__, __LINE__);
    }
    return front;
}

// Sends the input and lets the thread take it from its queue: the hook sees each key there,
// and Qt's events of the keys that pass have been delivered when this returns.
void Send(QWidget* window, std::vector<INPUT> inputs) {
    if (inputs.empty() || !BringToFront(window)) {
        return;
    }
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent != inputs.size()) {
        QTest::qFail("the system did not take the key input", __FILE__, __LINE__);
        return;
    }
    const bool taken =
        QTest::qWaitFor([] { return (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) == 0; }, 5000);
    QCoreApplication::processEvents();
    if (!taken) {
        QTest::qFail("the typed keys stayed in the queue", __FILE__, __LINE__);
    }
}

struct TModifierKey {
    Qt::KeyboardModifier modifier;
    Qt::Key key;
};
// Pressed in the order Qt Test presses them on the other systems, so that a test expects one
// order of modifier letters everywhere.
constexpr TModifierKey kModifierKeys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                          {Qt::ControlModifier, Qt::Key_Control},
                                          {Qt::AltModifier, Qt::Key_Alt}};

QList<Qt::Key>& HeldKeys() {
    static QList<Qt::Key> held;
    return held;
}

} // namespace

void TypeKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::vector<INPUT> down;
    std::vector<INPUT> up;
    for (const TModifierKey& modifier : kModifierKeys) {
        if (modifiers.testFlag(modifier.modifier)) {
            const std::optional<TStroke> stroke = Stroke(modifier.key);
            down.push_back(Input(*stroke, false));
            up.insert(up.begin(), Input(*stroke, true));
        }
    }
    const std::optional<TStroke> stroke = Stroke(key, modifiers.testFlag(Qt::KeypadModifier));
    if (!stroke) {
        return;
    }
    down.push_back(Input(*stroke, false));
    down.push_back(Input(*stroke, true));
    down.insert(down.end(), up.begin(), up.end());
    Send(window, std::move(down));
}

void HoldDownKey(QWidget* window, Qt::Key key) {
    if (const std::optional<TStroke> stroke = Stroke(key)) {
        Send(window, {Input(*stroke, false)});
        HeldKeys().append(key);
    }
}

void LetGoOfKey(QWidget* window, Qt::Key key) {
    if (const std::optional<TStroke> stroke = Stroke(key)) {
        Send(window, {Input(*stroke, true)});
        HeldKeys().removeAll(key);
    }
}

void ReleaseHeldKeys() {
    // A key left down would stay down for the whole session, for every later test's keys.
    std::vector<INPUT> up;
    for (const Qt::Key key : std::exchange(HeldKeys(), {})) {
        up.push_back(Input(*StrokeOf(key, false), true));
    }
    if (!up.empty()) {
        SendInput(static_cast<UINT>(up.size()), up.data(), sizeof(INPUT));
        static_cast<void>(
            QTest::qWaitFor([] { return (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) == 0; }, 5000));
    }
}

void HoldKeyRepeating(QWidget* window, Qt::Key key, int repeats) {
    const std::optional<TStroke> stroke = Stroke(key);
    if (!stroke) {
        return;
    }
    // Each repeat is another press while the key is down: the system marks it so itself.
    std::vector<INPUT> inputs(static_cast<std::size_t>(repeats) + 1, Input(*stroke, false));
    inputs.push_back(Input(*stroke, true));
    Send(window, std::move(inputs));
}

void AskContextMenuByKeyboard(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    TypeKey(widget, Qt::Key_Menu);
}
