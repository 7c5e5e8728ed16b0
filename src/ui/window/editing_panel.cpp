#include "ui/window/editing_panel.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/i18n/input_names.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/toggle_button.h"
#include "ui/widgets/window_look.h"
#include "ui/window/special_menu.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>

namespace {

const QString kOpenBox = QString(QChar(0x2423));

// The platform's cancel and OK pictures. Where the desktop sets an icon theme they come from it;
// without one, looking through the fallback theme's folders for each size finds nothing and took
// a quarter of the start, so Qt's own pictures, which the style would fall back to, are used.
QIcon DialogButtonPicture(const QStyle* style, QStyle::StandardPixmap which, const char* name) {
    const QString theme = QIcon::themeName();
    if (!theme.isEmpty() && theme != QLatin1String("hicolor")) {
        return style->standardIcon(which);
    }
    const QString base =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-") +
        QLatin1String(name);
    QIcon icon;
    for (const int size : {16, 32}) {
        // Read as the PNGs they are: given a file name, the icon asks every image plug-in
        // whether it reads the file, and loading them all took a tenth of the start.
        QImageReader reader(
            base + QLatin1Char('-') + QString::number(size) + QStringLiteral(".png"), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon.isNull() ? style->standardIcon(which) : icon;
}

template <typename Button>
Button* Place(Button* button, const char* name, int x, int y, int w, int h) {
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, w, h);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(look::PixelFont(look::kButtonPixels));
    return button;
}

// A line of small text beside the editing area, hidden until it has something to say.
QLabel* HintLine(QWidget& panel, const char* name, const QRect& place, const QString& title) {
    auto* line = new QLabel(&panel);
    line->setObjectName(QString::fromLatin1(name));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    QFont small = line->font();
    small.setPixelSize(look::kHintPixels);
    line->setFont(small);
    line->setGeometry(place);
    line->setAccessibleName(title);
    line->hide();
    return line;
}

} // namespace

TEditingPanel::TEditingPanel(TEditSession& session, QWidget& panel)
    : QObject(&panel), session(session) {
    auto* info = new QLabel(tr("SELECT SINGLE OR MULTIPLE THEN TYPE IN THE BOX OR "
                               "SELECT SPECIAL ACTION"),
                            &panel);
    info->setObjectName(QStringLiteral("lblInfoConfig2"));
    info->setTextFormat(Qt::PlainText);
    info->setFont(look::PixelFont(look::kEditingInfoPixels));
    info->setGeometry(-6, 10, 491, 22);
    info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblPedal = new QLabel(&panel);
    lblPedal->setObjectName(QStringLiteral("lblPedal"));
    lblPedal->setTextFormat(Qt::PlainText);
    lblPedal->setFont(look::PixelFont(look::kTitlePixels, true));
    lblPedal->setGeometry(8, 35, 113, 21);
    lblPedal->setAlignment(Qt::AlignCenter);
    QPalette highlight = lblPedal->palette();
    highlight.setColor(QPalette::WindowText, look::EditedNameColour());
    lblPedal->setPalette(highlight);

    MakeModeButtons(panel);
    MakeSpecialButton(panel);

    memoConfig = new TActionBox(&panel);
    memoConfig->setObjectName(QStringLiteral("memoConfig"));
    memoConfig->setGeometry(7, 61, 478, 61);
    memoConfig->setFont(look::PixelFont(look::kEditingAreaPixels, true));
    memoConfig->setAccessibleName(tr("Action being edited"));
    memoConfig->SetBackground(look::EditingIdleColour());
    memoConfig->viewport()->installEventFilter(this);

    MakeEditButtons(panel);
    MakeLayoutHint(panel);
    MakeShortcutsLine(panel);
    MakeRecordPauses(panel);
}

void TEditingPanel::MakeModeButtons(QWidget& panel) {
    bSingleKey =
        Place(new TToggleButton(tr("Single Action"), &panel), "bSingleKey", 122, 32, 92, 25);
    bSingleKey->setChecked(true);
    bMultipleKeys = Place(new TToggleButton(tr("Multiple Actions (Macro)"), &panel),
                          "bMultipleKeys", 217, 32, 152, 25);
    connect(bSingleKey, &QPushButton::clicked, this, [this] { session.SetActionMode(false); });
    connect(bMultipleKeys, &QPushButton::clicked, this, [this] { session.SetActionMode(true); });
}

void TEditingPanel::MakeSpecialButton(QWidget& panel) {
    auto* special =
        Place(new TFlatButton(tr("Special Actions"), &panel), "bSpecialAction", 371, 32, 114, 25);
    // Leave room at the right end for the line and the arrow, drawn in the caption's colour so
    // that it shows on the face under every theme.
    special->SetRightPadding(20);
    special->ShowMenuArrow(QRect(464 - 371 + 6, 10, 10, 6));
    special->setAccessibleDescription(tr("Opens the menu of special actions"));
    bSpecialAction = special;
    auto* line = new QFrame(bSpecialAction);
    line->setObjectName(QStringLiteral("shSpecialAction"));
    line->setGeometry(464 - 371, 1, 1, 23);
    QPalette lineColour = line->palette();
    lineColour.setColor(QPalette::Window, look::kMenuButtonLine);
    line->setPalette(lineColour);
    line->setAutoFillBackground(true);

    pmSpecial = new QMenu(panel.window());
    pmSpecial->setObjectName(QStringLiteral("pmSpecial"));
    new TSpecialMenu(session, session.Capture(), *pmSpecial, *bSpecialAction);
}

void TEditingPanel::MakeEditButtons(QWidget& panel) {
    bBackspace = Place(new TFlatButton(tr("Backspace"), &panel), "bBackspace", 8, 128, 70, 25);
    bClear = Place(new TFlatButton(tr("Clear"), &panel), "bClear", 94, 128, 66, 25);
    const QStyle* style = panel.style();
    bCancel =
        Place(new QPushButton(DialogButtonPicture(style, QStyle::SP_DialogCancelButton, "cancel"),
                              tr("Cancel"), &panel),
              "bCancel", 176, 128, 75, 27);
    bDone = Place(new QPushButton(DialogButtonPicture(style, QStyle::SP_DialogOkButton, "ok"),
                                  tr("Done"), &panel),
                  "bDone", 402, 128, 75, 27);
    connect(bBackspace, &QPushButton::clicked, this, [this] { session.Backspace(); });
    connect(bClear, &QPushButton::clicked, this, [this] { session.ClearEdited(); });
    connect(bCancel, &QPushButton::clicked, this, [this] { session.Cancel(); });
    connect(bDone, &QPushButton::clicked, this, [this] { session.Done(); });
}

void TEditingPanel::MakeLayoutHint(QWidget& panel) {
    // Between Cancel and Done, under Record pauses, over the line on the desktop's shortcuts.
    lblLayoutHint =
        HintLine(panel, "lblLayoutHint", QRect(254, 155, 146, 25), tr("Keyboard layout hint"));
}

void TEditingPanel::MakeRecordPauses(QWidget& panel) {
    // In the free gap between Cancel and Done.
    bRecordPauses =
        Place(new TToggleButton(tr("Record pauses"), &panel), "bRecordPauses", 256, 129, 142, 25);
    const QString tip = tr("While pressed, the time between two keys typed into a macro becomes "
                           "a pause, to the nearest 0.125 s (at most 10 s; none under 0.125 s).");
    bRecordPauses->setToolTip(tip);
    bRecordPauses->setAccessibleDescription(tip);
    connect(bRecordPauses, &QPushButton::clicked, this, [this] {
        session.SetRecordPauses(!session.RecordsPauses());
        ShowRecordPauses();
    });
    ShowRecordPauses();
}

void TEditingPanel::ShowRecordPauses() {
    bRecordPauses->setChecked(session.RecordsPauses());
}

void TEditingPanel::ShowHintLine(bool shown) {
    lblLayoutHint->setVisible(shown);
    lblShortcutsKept->setVisible(shortcutsKept && !shown);
}

void TEditingPanel::MakeShortcutsLine(QWidget& panel) {
    // Under the editing buttons, beside the first input's mark and above its box.
    lblShortcutsKept =
        HintLine(panel, "lblShortcutsKept", QRect(162, 156, 323, 24), tr("Desktop shortcuts"));
    lblShortcutsKept->setText(
        tr("Your desktop keeps Super, Alt+Tab and its other shortcuts: pick them from Special "
           "Actions"));
    const QString sentence =
        tr("The desktop does not hand its own shortcuts (Super, Alt+Tab, Print) to the editor, so "
           "they do not reach the action: Special Actions adds Alt + Tab and Windows "
           "combinations.");
    lblShortcutsKept->setToolTip(sentence);
    lblShortcutsKept->setAccessibleDescription(sentence);
}

void TEditingPanel::ShowShortcutsKept(bool kept) {
    shortcutsKept = kept;
    lblShortcutsKept->setVisible(kept && lblLayoutHint->isHidden());
}

TEditingPanel::TEditControls TEditingPanel::EditControls() const {
    return {memoConfig,
            bDone,
            bCancel,
            bSingleKey,
            bMultipleKeys,
            bSpecialAction,
            pmSpecial,
            bBackspace,
            bClear,
            bRecordPauses,
            pmSpecial->findChild<QAction*>(QStringLiteral("miDelay"))};
}

void TEditingPanel::ShowEditState() {
    const bool editing = session.Editing();
    for (QWidget* control :
         std::initializer_list<QWidget*>{bBackspace, bClear, bCancel, bDone, bSpecialAction,
                                         bSingleKey, bMultipleKeys, bRecordPauses}) {
        control->setEnabled(editing);
    }
    memoConfig->SetBackground(editing ? look::kEditing : look::EditingIdleColour());
    // However the edit began (a click, a key, a menu): the empty area says how to go on, until
    // the first step takes its place.
    memoConfig->setPlaceholderText(
        editing ? tr("Type the keys or pick Special Actions, then Done or Cancel. Hold Escape a "
                     "second for the edit's commands.")
                : QString());
    lblPedal->setText(editing ? InputName(session.EditedInput()) : QString());
    ShowLayoutHint(0, QString());
}

void TEditingPanel::ShowMode() {
    bMultipleKeys->setChecked(session.MacroMode());
    bSingleKey->setChecked(!session.MacroMode());
    ShowMadeMacro();
}

void TEditingPanel::ShowMadeMacro() {
    // In the layout hint's place, which a key's layout note takes while it is shown.
    if (!session.Editing() || !session.MadeMacroForModifiers()) {
        ShowHintLine(false);
        lblLayoutHint->setToolTip(QString());
        lblLayoutHint->setAccessibleDescription(QString());
        return;
    }
    const QString sentence = tr("A single action is one key without modifiers: the edit became a "
                                "macro, which holds the modifier with the key.");
    lblLayoutHint->setText(tr("Now a macro, which can hold modifiers"));
    lblLayoutHint->setToolTip(sentence);
    lblLayoutHint->setAccessibleDescription(sentence);
    ShowHintLine(true);
}

void TEditingPanel::ShowEditedAction() {
    const TKeyService* keys = session.KeyService();
    if (!session.Editing() || keys == nullptr) {
        memoConfig->clear();
        memoConfig->SetInsertionMark(-1);
        return;
    }
    const TDisplayText shown = keys->DisplayText(keys->CurrentKeys());
    QString text = FromCore(shown.Text);
    if (!TActionBox::ShowsAsIs(text)) {
        // The signs are replaced in the text as the box shows it.
        memoConfig->SetActionText(text);
        text = memoConfig->toPlainText();
    }
    // Spaces are shown as a visible sign; it takes one position, so the ranges still fit.
    text.replace(QChar(' '), kOpenBox);
    // Only what changed is redrawn: a long macro stays quick to add to.
    memoConfig->ShowAction(text, shown.Ranges);
    QTextCursor end = memoConfig->textCursor();
    end.movePosition(QTextCursor::End);
    if (session.EditingSteps()) {
        // The insertion point is shown and kept in view instead of the end.
        const int mark = session.InsertionMark(shown);
        memoConfig->SetInsertionMark(mark);
        end.setPosition(std::min(mark, static_cast<int>(text.size())));
    }
    memoConfig->setTextCursor(end);
    memoConfig->ensureCursorVisible();
}

bool TEditingPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memoConfig->viewport() && event->type() == QEvent::MouseButtonPress &&
        session.EditingSteps() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        session.PlaceInsertPoint(memoConfig->cursorForPosition(point).position());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TEditingPanel::ShowLayoutHint(std::uint16_t code, const QString& typed) {
    const TKeyService* keys = session.KeyService();
    const TKey* key = code != 0 && keys != nullptr ? keys->FindByCode(code) : nullptr;
    auto text = [](std::string_view utf8) { return FromCore(utf8); };
    const QString recorded = key != nullptr ? text(key->TypedChar) : QString();
    const QString shifted = key != nullptr ? text(key->ShiftedChar) : QString();
    // Only a printable character says what the layout types: with Ctrl the text is a control
    // character, and Shift's character is the key's own shifted one.
    if (recorded.isEmpty() || typed.size() != 1 || !typed[0].isPrint() ||
        typed.compare(recorded, Qt::CaseInsensitive) == 0 || typed == shifted) {
        ShowMadeMacro();
        return;
    }
    const QString sentence =
        tr("Recorded by position as %1 — on your keyboard layout this key types %2")
            .arg(recorded, typed.toLower());
    lblLayoutHint->setText(
        tr("Recorded as %1; your layout types %2").arg(recorded, typed.toLower()));
    lblLayoutHint->setToolTip(sentence);
    lblLayoutHint->setAccessibleDescription(sentence);
    ShowHintLine(true);
}
