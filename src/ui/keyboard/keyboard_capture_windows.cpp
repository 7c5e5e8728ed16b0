// On Windows the capture is a keyboard hook of the program's own thread: Windows calls it for
// every keyboard message the thread takes from its queue, before the message is dispatched, in
// Qt's windows and in the system's own dialogs alike. So it also sees what never becomes a Qt
// key event: Alt+F4, which the system would turn into a close, and the keys of a native file
// dialog.
#include "capture/key_translation.h"
#include "keys/key_codes.h"
#include "ui/keyboard/keyboard_capture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QObject>
#include <algorithm>
#include <deque>
#include <vector>
#include <windows.h>

namespace {

class TKeyboardHook final : public QObject, public TKeyboardCapture {
public:
    TKeyboardHook(TCaptureState& state, TCaptureClient& client);
    ~TKeyboardHook() override;
    TKeyboardHook(const TKeyboardHook&) = delete;
    TKeyboardHook& operator=(const TKeyboardHook&) = delete;

    QString TakeTypedText(std::uint16_t code) override;

protected:
    // The menu key opens a context menu at its release, which the hook passes on like any
    // other key's: the system makes the menu's message of it (Shift+F10 too) after the hook,
    // and Qt the menu's event of that, which is taken here in the middle of an edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    // The keyboard's own events, each with its time, as they come from the keyboard: before the
    // thread's hook sees their messages. It only notes them.
    static LRESULT CALLBACK LowLevelProc(int code, WPARAM wParam, LPARAM lParam);
    // The time of the keyboard event that made the message: the one noted with its scan code,
    // extended flag and direction; or the time of the message last taken, for none.
    static std::uint32_t EventTime(std::uint32_t flags);
    // True when this capture swallows the message.
    bool Handle(int code, WPARAM wParam, LPARAM lParam);

    TCaptureState& state;
    TCaptureClient& client;
    std::uint16_t typedCode = 0;
    QString typedText;

    // One system hook serves every capture of the thread, newest first, as a chain of hooks
    // would: a capture that swallows a message ends the chain.
    static std::vector<TKeyboardHook*>& Captures();
    static HHOOK systemHook;
    static HHOOK lowLevelHook;

    struct TNoted {
        std::uint32_t scanCode;
        bool extended;
        bool release;
        std::uint32_t time;
    };
    // The latest events, oldest first; those of other programs' keys drop out.
    static std::deque<TNoted>& Noted();
};

HHOOK TKeyboardHook::systemHook = nullptr;
HHOOK TKeyboardHook::lowLevelHook = nullptr;

std::deque<TKeyboardHook::TNoted>& TKeyboardHook::Noted() {
    static std::deque<TNoted> noted;
    return noted;
}

LRESULT CALLBACK TKeyboardHook::LowLevelProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        auto& noted = Noted();
        noted.push_back({static_cast<std::uint32_t>(event->scanCode & 0xFFU),
                         (event->flags & LLKHF_EXTENDED) != 0, (event->flags & LLKHF_UP) != 0,
                         static_cast<std::uint32_t>(event->time)});
        constexpr std::size_t kKept = 64;
        while (noted.size() > kKept) {
            noted.pop_front();
        }
    }
    return CallNextHookEx(lowLevelHook, code, wParam, lParam);
}

std::uint32_t TKeyboardHook::EventTime(std::uint32_t flags) {
    const std::uint32_t scanCode = (flags >> 16U) & 0xFFU;
    const bool extended = (flags & (1U << 24U)) != 0;
    const bool release = (flags & (1U << 31U)) != 0;
    auto& noted = Noted();
    const auto found = std::find_if(noted.begin(), noted.end(), [&](const TNoted& event) {
        return event.scanCode == scanCode && event.extended == extended && event.release == release;
    });
    if (found == noted.end()) {
        return static_cast<std::uint32_t>(GetMessageTime());
    }
    const std::uint32_t time = found->time;
    noted.erase(noted.begin(), std::next(found));
    return time;
}

std::vector<TKeyboardHook*>& TKeyboardHook::Captures() {
    static std::vector<TKeyboardHook*> captures;
    return captures;
}

TKeyboardHook::TKeyboardHook(TCaptureState& state, TCaptureClient& client)
    : state(state), client(client) {
    if (Captures().empty()) {
        systemHook =
            SetWindowsHookExW(WH_KEYBOARD, &TKeyboardHook::HookProc, nullptr, GetCurrentThreadId());
        // The thread's hook is called as a message is taken from the queue, when the message's
        // own time is not yet to be had: the keyboard's events bring it.
        lowLevelHook = SetWindowsHookExW(WH_KEYBOARD_LL, &TKeyboardHook::LowLevelProc,
                                         GetModuleHandleW(nullptr), 0);
    }
    Captures().push_back(this);
    qApp->installEventFilter(this);
}

TKeyboardHook::~TKeyboardHook() {
    qApp->removeEventFilter(this);
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
    if (captures.empty() && systemHook != nullptr) {
        UnhookWindowsHookEx(systemHook);
        systemHook = nullptr;
    }
    if (captures.empty() && lowLevelHook != nullptr) {
        UnhookWindowsHookEx(lowLevelHook);
        lowLevelHook = nullptr;
        Noted().clear();
    }
}

LRESULT CALLBACK TKeyboardHook::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0) {
        // A copy: a key may close a window whose capture goes while the chain runs.
        const std::vector<TKeyboardHook*> captures = Captures();
        for (auto it = captures.rbegin(); it != captures.rend(); ++it) {
            const auto& live = Captures();
            if (std::find(live.begin(), live.end(), *it) != live.end() &&
                (*it)->Handle(code, wParam, lParam)) {
                return 1;
            }
        }
    }
    return CallNextHookEx(systemHook, code, wParam, lParam);
}

bool TKeyboardHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        return !state.KeysPassThrough && client.Editing() && client.KeyService() != nullptr;
    }
    return QObject::eventFilter(watched, event);
}

bool TKeyboardHook::Handle(int code, WPARAM wParam, LPARAM lParam) {
    // Qt looks at the next keyboard message before it is done with the current one (whether a
    // release is half of a repeat): a message only looked at (HC_NOREMOVE) is taken later, in
    // its turn, and told then. Counted as a notification of its own, the look at a modifier's
    // release after a combination would make the modifier seem pressed alone.
    if (code != HC_ACTION) {
        return false;
    }
    const auto flags = static_cast<std::uint32_t>(lParam);
    TKeyNotification notification;
    notification.Release = (flags & (1U << 31)) != 0;
    notification.Extended = (flags & (1U << 24)) != 0;
    notification.Code =
        KeyCodeFromWindows(static_cast<std::uint32_t>(wParam), notification.Extended);
    // Print Screen and Print count at their release. Windows reports no press of them; where
    // one comes all the same (Wine does report it), it is left to the system, or the key would
    // count twice.
    if (!notification.Release &&
        (notification.Code == KeyCode::Print || notification.Code == KeyCode::PrintScreen)) {
        return false;
    }
    if (!notification.Release) {
        // The character the layout gives the key unshifted; asking leaves no trace in the
        // keyboard's state, unlike translating the key.
        const UINT typed = MapVirtualKeyW(static_cast<UINT>(wParam), MAPVK_VK_TO_CHAR) & 0xFFFFU;
        typedCode = notification.Code;
        typedText =
            typed >= 0x20U ? QString(QChar(static_cast<char16_t>(typed))).toLower() : QString();
    }
    // The key's own time, as the system stamped it when the key went down or up.
    state.EventTime = EventTime(flags);
    return HandleKeyEvent(state, client, notification) == TKeyVerdict::Swallow;
}

QString TKeyboardHook::TakeTypedText(std::uint16_t code) {
    const QString text = code == typedCode ? typedText : QString();
    typedCode = 0;
    typedText.clear();
    return text;
}

} // namespace

std::unique_ptr<TKeyboardCapture> InstallKeyboardCapture(TCaptureState& state,
                                                         TCaptureClient& client) {
    return std::make_unique<TKeyboardHook>(state, client);
}
