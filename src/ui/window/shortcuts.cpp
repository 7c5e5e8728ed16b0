/*
 * Maps each window command to the key sequences that trigger it, and turns those into the texts
 * for tooltips and menu captions. One constant table holds a row per command. CommandKeys chooses
 * between the platform's bindings and the row's own keys, and the text functions all go through
 * it, so what they show follows the same choice.
 */
#include "ui/window/shortcuts.h"

#include <QCoreApplication>
#include <array>

namespace {

struct TCommandKeys {
    TCommand command;
    // The platform's own keys for the command, or QKeySequence::UnknownKey for none.
    QKeySequence::StandardKey standard;
    // The program's keys, used where the platform has none of its own for the command.
    std::array<QKeyCombination, 2> own;
};

// Fills a row's unused second slot; CommandKeys drops it, so it never becomes a key sequence.
constexpr QKeyCombination kNoKey{};

// clang-format off
const std::array<TCommandKeys, 22> kCommandKeys{{
    {TCommand::OpenAnother, QKeySequence::Open, {Qt::CTRL | Qt::Key_O, kNoKey}},
    {TCommand::Save, QKeySequence::Save, {Qt::CTRL | Qt::Key_S, kNoKey}},
    {TCommand::SaveAs, QKeySequence::SaveAs, {Qt::CTRL | Qt::SHIFT | Qt::Key_S, kNoKey}},
    {TCommand::Exit, QKeySequence::Quit, {Qt::CTRL | Qt::Key_Q, kNoKey}},
    {TCommand::Help, QKeySequence::HelpContents, {QKeyCombination(Qt::Key_F1), kNoKey}},
    {TCommand::Undo, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_Z, kNoKey}},
    {TCommand::Redo, QKeySequence::UnknownKey, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}},
    {TCommand::EditSteps, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_E, kNoKey}},
    {TCommand::CopyAction, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_C, kNoKey}},
    {TCommand::PasteAction, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_V, kNoKey}},
    {TCommand::EarlierVersions, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_H, kNoKey}},
    {TCommand::TestPedals, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_T, kNoKey}},
    {TCommand::Setups, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_L, kNoKey}},
    {TCommand::KeepAsSetup, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_K, kNoKey}},
    {TCommand::WriteToEveryUnit, QKeySequence::UnknownKey, {Qt::CTRL | Qt::SHIFT | Qt::Key_U, kNoKey}},
    {TCommand::ConfigureLeft, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_1, kNoKey}},
    {TCommand::ConfigureMiddle, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_2, kNoKey}},
    {TCommand::ConfigureRight, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_3, kNoKey}},
    {TCommand::ConfigureJack1, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_4, kNoKey}},
    {TCommand::ConfigureJack2, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_5, kNoKey}},
    {TCommand::ConfigureJack3, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_6, kNoKey}},
    {TCommand::ConfigureJack4, QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_7, kNoKey}},
}};
// clang-format on

const TCommandKeys& KeysOf(TCommand command) {
    for (const TCommandKeys& keys : kCommandKeys) {
        if (keys.command == command) {
            return keys;
        }
    }
    // qFatal does not return: a command added to the enum without a row ends the program when its
    // keys are first asked for.
    qFatal("a command without keys");
}

} // namespace

const std::vector<TCommand>& AllCommands() {
    static const std::vector<TCommand> commands = [] {
        std::vector<TCommand> all;
        for (const TCommandKeys& keys : kCommandKeys) {
            all.push_back(keys.command);
        }
        return all;
    }();
    return commands;
}

TCommand ConfigureCommand(int input) {
    // Relies on the Configure values standing together in the enum in input order: input 1 gives
    // ConfigureLeft itself, input 4 the value three places on, ConfigureJack1. The caller must
    // keep input within 1 to 7.
    return static_cast<TCommand>(static_cast<int>(TCommand::ConfigureLeft) + input - 1);
}

QList<QKeySequence> CommandKeys(TCommand command) {
    const TCommandKeys& keys = KeysOf(command);
    if (keys.standard != QKeySequence::UnknownKey) {
        const QList<QKeySequence> platform = QKeySequence::keyBindings(keys.standard);
        // Qt may have no binding for a standard key on this platform; the row's own keys then
        // apply. The two lists are never mixed.
        if (!platform.isEmpty()) {
            return platform;
        }
    }
    QList<QKeySequence> own;
    for (const QKeyCombination key : keys.own) {
        if (key != kNoKey) {
            own << QKeySequence(key);
        }
    }
    return own;
}

QString CommandKeysText(TCommand command) {
    QStringList shown;
    for (const QKeySequence& keys : CommandKeys(command)) {
        shown << keys.toString(QKeySequence::NativeText);
    }
    // Redo, which has two keys of its own, reads like "Ctrl+Shift+Z or Ctrl+Y".
    return shown.join(QCoreApplication::translate("TShortcuts", " or "));
}

QString WithKeys(const QString& tip, TCommand command) {
    return QCoreApplication::translate("TShortcuts", "%1 (%2)").arg(tip, CommandKeysText(command));
}

QString MenuCaption(const QString& caption, TCommand command) {
    // Qt's menus show what follows a tab as the shortcut text. constFirst needs a non-empty list,
    // which holds because each row's first own key is a real one.
    return caption + QLatin1Char('\t') +
           CommandKeys(command).constFirst().toString(QKeySequence::NativeText);
}
