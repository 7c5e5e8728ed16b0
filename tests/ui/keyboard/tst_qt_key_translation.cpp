/*
 * Turns Qt keys, with a flag for the keypad, into key codes and looks those codes up in the key
 * table. The functions ending in _data supply rows, and QTest runs the function of the same name
 * once for each row. The last test goes in one step earlier, with whole key events instead of bare
 * keys. The tests share no state: each one that needs the key table makes its own service.
 */
#include "config/pedal_records.h"
#include "table_key_service.h"
#include "ui/keyboard/qt_key_translation.h"

#include <QTest>

class TestQtKeyTranslation : public QObject {
    Q_OBJECT

private slots:
    void keysOfTheTable_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("token");
        // The key parameter is an int so that the Qt::Key values are stored in the type of their
        // column; QFETCH insists on a matching type.
        const auto row = [](const char* name, int key, bool keypad, int code, const char* token) {
            QTest::newRow(name) << key << keypad << code << QString::fromLatin1(token);
        };
        row("a", Qt::Key_A, false, 65, "a");
        row("z", Qt::Key_Z, false, 90, "z");
        row("0", Qt::Key_0, false, 48, "0");
        // Qt reports the same key for both digits, so the flag alone separates them: Key_0 is 48
        // in the main row and 96 on the keypad, and Key_9 there is 96 + 9 = 105.
        row("keypad 0", Qt::Key_0, true, 96, "kp0");
        row("keypad 9", Qt::Key_9, true, 105, "kp9");
        // Qt names the typed symbol, while the code names the key under it: the exclamation mark
        // gives 49, the code of 1.
        row("shifted 1", Qt::Key_Exclam, false, 49, "1");
        row("shifted 2", Qt::Key_At, false, 50, "2");
        row("shifted 0", Qt::Key_ParenRight, false, 48, "0");
        row("F1", Qt::Key_F1, false, 112, "F1");
        row("F24", Qt::Key_F24, false, 135, "F24");
        row("return", Qt::Key_Return, false, 13, "enter");
        row("keypad enter", Qt::Key_Enter, true, 10000, "kpenter");
        row("tab", Qt::Key_Tab, false, 9, "tab");
        row("shift tab", Qt::Key_Backtab, false, 9, "tab");
        row("escape", Qt::Key_Escape, false, 27, "escape");
        row("print screen", Qt::Key_Print, false, 44, "prtscr");
        row("minus", Qt::Key_Minus, false, 189, "hyphen");
        row("keypad minus", Qt::Key_Minus, true, 109, "kpmin");
        row("slash", Qt::Key_Slash, false, 191, "/");
        row("keypad slash", Qt::Key_Slash, true, 111, "kpdiv");
        row("keypad star", Qt::Key_Asterisk, true, 106, "kpmult");
        row("shifted 8", Qt::Key_Asterisk, false, 56, "8");
        row("keypad plus", Qt::Key_Plus, true, 107, "kpplus");
        row("shifted equals", Qt::Key_Plus, false, 187, "=");
        row("keypad point", Qt::Key_Period, true, 110, "kp.");
        row("brace", Qt::Key_BraceLeft, false, 219, "obrack");
        row("bar", Qt::Key_Bar, false, 220, "\\");
        row("tilde", Qt::Key_AsciiTilde, false, 192, "`");
        row("space", Qt::Key_Space, false, 32, "space");
        row("shift", Qt::Key_Shift, false, 16, "shift");
        row("control", Qt::Key_Control, false, 17, "ctrl");
        row("alt", Qt::Key_Alt, false, 18, "alt");
        row("left super", Qt::Key_Super_L, false, 91, "win");
        row("right super", Qt::Key_Super_R, false, 92, "win");
        row("mute", Qt::Key_VolumeMute, false, 173, "mute");
        row("play", Qt::Key_MediaTogglePlayPause, false, 179, "play");
        row("next track", Qt::Key_MediaNext, false, 176, "next");
    }
    void keysOfTheTable() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        QFETCH(QString, token);
        QCOMPARE(int(KeyCodeFromQtKey(key, keypad)), code);
        const TTableKeyService service;
        const TKey* found = service.FindByCode(static_cast<std::uint16_t>(code));
        // Stops the test before the token is read through a null pointer.
        QVERIFY(found != nullptr);
        QCOMPARE(QString::fromStdString(found->Token), token);
    }

    void keysOutsideTheTableFindNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("menu") << int(Qt::Key_Menu);
        QTest::newRow("calculator key") << int(Qt::Key_Calculator);
        QTest::newRow("media stop") << int(Qt::Key_MediaStop);
        QTest::newRow("unknown") << int(Qt::Key_unknown);
        QTest::newRow("a letter of another alphabet") << 0x0416;
    }
    void keysOutsideTheTableFindNothing() {
        QFETCH(int, key);
        const TTableKeyService service;
        // The code itself is left open: whatever comes back must not be one that the table holds.
        QVERIFY(service.FindByCode(KeyCodeFromQtKey(key, false)) == nullptr);
    }

    void eventsWithoutANativeCodeUseTheirQtKey() {
        // This constructor leaves the event's native codes at zero, so the Qt key and the keypad
        // modifier decide: Key_7 gives 96 + 7 = 103.
        const QKeyEvent keypadEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(int(KeyCodeOfEvent(keypadEnter)), 10000);
        const QKeyEvent keypadSeven(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier);
        QCOMPARE(int(KeyCodeOfEvent(keypadSeven)), 103);
    }
};

QTEST_MAIN(TestQtKeyTranslation)
#include "tst_qt_key_translation.moc"
