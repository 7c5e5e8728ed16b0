/*
 * Makes one QAction per window command and keeps its caption, tooltip, shortcuts and enabled
 * state, so that keys and buttons run the same handlers. The constructor creates the actions from
 * the text table and the inputs' range, files them in a map by command, and connects some of them
 * to the session. Afterwards ShowSaveEnabled and ShowCommands copy the session's state into the
 * actions, and buttons tied by ShowAction or BindButton follow through the actions' change signal.
 * The shortcuts are taken off while an input is being edited.
 */
#include "ui/window/window_actions.h"

#include "session/edit_session.h"
#include "ui/i18n/input_names.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <array>

namespace {

// A command's caption and tooltip. The texts keep the translation contexts of the panels that
// first showed them, where their translations are.
struct TActionTexts {
    TCommand command;
    // Must be the context given to the caption's QT_TRANSLATE_NOOP: the lookup goes by context and
    // text together, and a mismatch shows the untranslated text.
    const char* captionContext;
    const char* caption;
    const char* tipContext;
    // The tooltip, before its keys; nullptr for the caption.
    const char* tip;
};

// clang-format off
const std::array<TActionTexts, 15> kActionTexts{{
    {TCommand::OpenAnother, "TFileBar", QT_TRANSLATE_NOOP("TFileBar", "Open another file"), nullptr, nullptr},
    {TCommand::Save, "TFileBar", QT_TRANSLATE_NOOP("TFileBar", "Save"), nullptr, nullptr},
    {TCommand::SaveAs, "TFileBar", QT_TRANSLATE_NOOP("TFileBar", "Save as"), nullptr, nullptr},
    {TCommand::Exit, "TFileBar", QT_TRANSLATE_NOOP("TFileBar", "Exit program"), nullptr, nullptr},
    {TCommand::Help, "TFileBar", QT_TRANSLATE_NOOP("TFileBar", "Help"), nullptr, nullptr},
    {TCommand::Undo, "TCommandRow", QT_TRANSLATE_NOOP("TCommandRow", "Undo"),
     "TCommandRow", QT_TRANSLATE_NOOP("TCommandRow", "Undo the last change to the actions")},
    {TCommand::Redo, "TCommandRow", QT_TRANSLATE_NOOP("TCommandRow", "Redo"),
     "TCommandRow", QT_TRANSLATE_NOOP("TCommandRow", "Redo the change last undone")},
    // Its tooltip names the input it acts on (ShowCommands).
    {TCommand::EditSteps, "TCommandRow", QT_TRANSLATE_NOOP("TCommandRow", "Edit steps"), nullptr, nullptr},
    {TCommand::CopyAction, "TActionCommands", QT_TRANSLATE_NOOP("TActionCommands", "Copy action"), nullptr, nullptr},
    {TCommand::PasteAction, "TActionCommands", QT_TRANSLATE_NOOP("TActionCommands", "Paste action"), nullptr, nullptr},
    {TCommand::EarlierVersions, "TFormKeyPress", QT_TRANSLATE_NOOP("TFormKeyPress", "Earlier versions"),
     "TLiveFile", QT_TRANSLATE_NOOP("TLiveFile", "Show the earlier versions kept of this file")},
    {TCommand::TestPedals, "TFormKeyPress", QT_TRANSLATE_NOOP("TFormKeyPress", "Test the pedals"),
     "TFormKeyPress", QT_TRANSLATE_NOOP("TFormKeyPress", "Show what the unit sends in play mode and which input sends it")},
    // Its tooltip tells Keep as setup's keys too (CreateActions).
    {TCommand::Setups, "TFormKeyPress", QT_TRANSLATE_NOOP("TFormKeyPress", "Setups"), nullptr, nullptr},
    {TCommand::KeepAsSetup, "TSetupCommands", QT_TRANSLATE_NOOP("TSetupCommands", "Keep as setup"), nullptr, nullptr},
    {TCommand::WriteToEveryUnit, "TFormKeyPress", QT_TRANSLATE_NOOP("TFormKeyPress", "Write to every unit"),
     "TLiveFile", QT_TRANSLATE_NOOP("TLiveFile", "Write the current actions to the pedals.txt of every unit plugged in")},
}};
// clang-format on

} // namespace

// As a child of the window, this object and the actions it owns are deleted with it.
TWindowActions::TWindowActions(TEditSession& session, QWidget& window)
    : QObject(&window), session(session), window(window) {
    CreateActions();
}

void TWindowActions::CreateActions() {
    auto make = [this](TCommand command, const QString& caption, const QString& tip) {
        auto* action = new QAction(caption, this);
        action->setToolTip(tip);
        // The window's keys, not a control's: they act wherever the focus is in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcuts(CommandKeys(command));
        // A shortcut works only once its action belongs to a widget, so being a child of this
        // object is not enough.
        window.addAction(action);
        actions[command] = action;
        return action;
    };
    // Fills the map before the Action calls below, which end the program for a command not yet
    // made. A row without a tip uses its caption: Save gets "Save" followed by its keys in
    // brackets.
    for (const TActionTexts& texts : kActionTexts) {
        const QString caption = QCoreApplication::translate(texts.captionContext, texts.caption);
        const QString tip = texts.tip == nullptr
                                ? caption
                                : QCoreApplication::translate(texts.tipContext, texts.tip);
        make(texts.command, caption, WithKeys(tip, texts.command));
    }
    // Replaces the tooltip the loop has just set, since this one tells the keys of two commands.
    Action(TCommand::Setups)
        .setToolTip(
            QCoreApplication::translate(
                "TSetupCommands",
                "Apply, rename, delete, export and import setups (%1); %2 keeps the "
                "current actions as a setup")
                .arg(CommandKeysText(TCommand::Setups), CommandKeysText(TCommand::KeepAsSetup)));
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TCommand command = ConfigureCommand(n);
        const QString named =
            QCoreApplication::translate("TInputRows", "Configure %1").arg(InputNameInSentence(n));
        QAction* configure = make(command, QCoreApplication::translate("TInputRows", "Configure"),
                                  WithKeys(named, command));
        // n is captured by value, so each action keeps its own input after the loop has moved on.
        connect(configure, &QAction::triggered, this, [this, n] { session.Configure(n); });
    }

    // Nothing to save until something changes.
    Action(TCommand::Save).setEnabled(false);
    connect(&Action(TCommand::OpenAnother), &QAction::triggered, this,
            [this] { session.OpenAnother(); });
    connect(&Action(TCommand::Save), &QAction::triggered, this, [this] { session.Save(); });
    connect(&Action(TCommand::SaveAs), &QAction::triggered, this, [this] { session.SaveAs(); });
    // Goes through the widget's close, so the window's close event can still refuse it.
    connect(&Action(TCommand::Exit), &QAction::triggered, &window, &QWidget::close);
    connect(&Action(TCommand::Undo), &QAction::triggered, this, [this] { session.Undo(); });
    connect(&Action(TCommand::Redo), &QAction::triggered, this, [this] { session.Redo(); });
}

// The map holds pointers, so even this const method hands out an action the caller can change.
QAction& TWindowActions::Action(TCommand command) const {
    const auto found = actions.find(command);
    if (found == actions.end()) {
        qFatal("a command without its action");
    }
    return *found->second;
}

void TWindowActions::ShowSaveEnabled() {
    // Any state other than 1 leaves Save disabled, for its key as well as for the buttons that
    // follow it.
    Action(TCommand::Save).setEnabled(session.ChangeState() == 1);
}

void TWindowActions::ShowCommands() {
    const bool editing = session.Editing();
    Action(TCommand::Undo).setEnabled(session.CanUndo());
    Action(TCommand::Redo).setEnabled(session.CanRedo());
    // What changes the actions waits for the edit in progress to end.
    Action(TCommand::PasteAction).setEnabled(!editing);
    // Set again at each call because the last input changes; the keys come from the table, so the
    // text still names them while the shortcuts are off.
    Action(TCommand::EditSteps)
        .setToolTip(WithKeys(QCoreApplication::translate("TCommandRow",
                                                         "Edit the steps of %1's action in place "
                                                         "(double-click a box for another input)")
                                 .arg(InputName(session.LastInput())),
                             TCommand::EditSteps));
    // With the shortcuts off, a combination such as Ctrl+C can reach the edit as a key to record
    // instead of running Copy action.
    SetKeysOn(!editing);
}

void TWindowActions::SetKeysOn(bool on) {
    // Skips rebuilding every action's shortcuts when nothing changes, as ShowCommands passes the
    // state at each call.
    if (on == keysOn) {
        return;
    }
    keysOn = on;
    for (const auto& [command, action] : actions) {
        // An empty list removes the keys only: the action stays enabled and a button can still
        // trigger it.
        action->setShortcuts(on ? CommandKeys(command) : QList<QKeySequence>());
    }
}

void ShowAction(QAbstractButton& button, const QAction& action) {
    auto show = [&button, &action] {
        button.setText(action.text());
        button.setToolTip(action.toolTip());
        button.setEnabled(action.isEnabled());
    };
    show();
    // With the button as context, the connection ends when the button is destroyed, and it ends
    // with the action too, so neither captured reference is used after its object is gone. The
    // link runs one way: changes made to the button do not reach the action.
    QObject::connect(&action, &QAction::changed, &button, show);
}

void BindButton(QAbstractButton& button, QAction& action) {
    ShowAction(button, action);
    // The click triggers the action instead of calling a handler, so it runs whatever is connected
    // to triggered, just as the shortcut does, and a disabled action ignores it.
    QObject::connect(&button, &QAbstractButton::clicked, &action, [&action] { action.trigger(); });
}
