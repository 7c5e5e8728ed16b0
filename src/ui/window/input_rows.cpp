/*
 * Builds the controls of the inputs at fixed places in two panels and keeps them in step with the
 * edit session. The constructor makes the picture, then one row per input from a table, then
 * records the closed height and colour that later tell an expanded box from a closed one. The Show
 * methods pull the current state out of the session and have to be called after it changes. User
 * events go the other way: the event filter finds the input from the box that got the event, then
 * starts an edit or emits a signal with the input's number.
 */
#include "ui/window/input_rows.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/i18n/input_names.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/toggle_button.h"
#include "ui/widgets/window_look.h"
#include "ui/window/window_actions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Height that an expanded box gets for each line of its action, so three lines ask for 75 pixels.
constexpr int kPixelsPerShownLine = 25;

// Where each input's controls are and what they are called.
struct TRowPlace {
    const char* configureName;
    // The button's place counts from the left panel's corner; the other coordinates count from the
    // right panel's.
    int configureX;
    int configureY;
    // Shared by the title and the modified mark; in each row of the table the box starts 20 pixels
    // below it.
    int titleY;
    int markX;
    int boxY;
    const char* titleName;
    const char* markName;
    const char* boxName;
    const char* moreName;
};

// The input's number is the index. The empty first entry keeps bLeft at 1 and bJack4 at 7, so the
// order must stay that of the input numbers.
constexpr PerInput<TRowPlace> kRowPlaces{{
    {},
    {"bLeft", 57, 450, 160, 93, 180, "lblMiddle2", "lblLeftModified", "memoLeft", "bMoreLeft"},
    {"bMiddle", 259, 450, 226, 115, 246, "lblRight", "lblMiddleModified", "memoMiddle",
     "bMoreMiddle"},
    {"bRight", 457, 450, 294, 104, 314, "lblRight1", "lblRightModified", "memoRight", "bMoreRight"},
    {"bJack1", 498, 256, 378, 64, 398, "lblRight2", "lblJack1Modified", "memoJack1", "bMoreJack1"},
    {"bJack2", 498, 310, 446, 64, 466, "lblRight3", "lblJack2Modified", "memoJack2", "bMoreJack2"},
    {"bJack3", 14, 256, 514, 64, 534, "lblRight4", "lblJack3Modified", "memoJack3", "bMoreJack3"},
    {"bJack4", 14, 310, 582, 64, 602, "lblRight5", "lblJack4Modified", "memoJack4", "bMoreJack4"},
}};

// The parent owns the label. Plain text keeps Qt from reading a caption as markup.
QLabel* MakeLabel(const QString& caption, QWidget& parent, int pixels, bool bold) {
    auto* label = new QLabel(caption, &parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::PixelFont(pixels, bold));
    return label;
}

// Keys that act on a box with the focus: they edit its steps, as a double click does.
bool IsActivationKey(const QKeyEvent* key) {
    // The keypad's Enter carries the keypad modifier, so that one is masked out before the test
    // for no modifiers. Repeats of a held key do not count, so holding Space is one press.
    const int code = key->key();
    return (code == Qt::Key_Space || code == Qt::Key_Return || code == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat();
}

// The menu key itself is not tested here: it reaches the filter as a context menu event with the
// keyboard as its reason.
bool IsMenuKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

// Where a box's commands open when the keyboard asks for them: over its first line.
QPoint MenuPlaceOf(const QWidget* box) {
    return box->mapToGlobal(QPoint(8, 12));
}

} // namespace

// The right panel is the parent and so deletes this object; the session is only referred to and
// must outlive it.
TInputRows::TInputRows(TEditSession& session, QWidget& left, QWidget& right,
                       TWindowActions& actions)
    : QObject(&right), session(session) {
    // Later siblings lie on top in Qt: made after the Configure buttons, the picture would cover
    // them.
    MakePicture(left);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        MakeRow(n, left, right, actions);
    }
    // The boxes take the system's base colour; the editing area stays white.
    const QColor base = QApplication::palette().color(QPalette::Base);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        rows[n].box->SetBackground(base);
    }
    // Read only after the rows have their geometry and colour. The first box stands for all, since
    // MakeRow gives each the same height.
    boxHeight = rows[kFirstInput].box->height();
    boxColor = rows[kFirstInput].box->Background();
}

void TInputRows::MakePicture(QWidget& left) {
    auto* picture = new TSvgPicture(QStringLiteral(":/ui/unit.svg"), &left);
    picture->setObjectName(QStringLiteral("Image1"));
    // In the same coordinates as the Configure buttons, which lie on it: the rightmost end at its
    // edge, as 498 + 72 and 14 + 556 both make 570.
    picture->setGeometry(14, 121, 556, 503);
    picture->UsePixels(QStringLiteral(":/ui/unit.pixels"));
    picture->setAccessibleName(tr("Picture of the unit"));
    picture->setAccessibleDescription(
        tr("The unit's box with the USB cable. On its left side the sockets Jack 3 and Jack 4, "
           "on its right side Jack 1 and Jack 2; below it the left, middle and right pedal. Each "
           "input has a Configure button on the picture."));
}

// Fills the row's pointers. The panels own the widgets, so nothing here deletes them.
void TInputRows::MakeRow(int n, QWidget& left, QWidget& right, TWindowActions& actions) {
    const TRowPlace& place = kRowPlaces[n];
    const QString title = InputTitle(n);
    TRow& row = rows[n];

    row.configure = new TToggleButton(tr("Configure"), &left);
    row.configure->setObjectName(QString::fromLatin1(place.configureName));
    row.configure->setGeometry(place.configureX, place.configureY, 72, 25);
    // A click on the button leaves the keyboard focus where it is.
    row.configure->setFocusPolicy(Qt::NoFocus);
    row.configure->setFont(look::PixelFont(look::kButtonPixels));
    row.configure->setAccessibleName(tr("Configure %1").arg(InputNameInSentence(n)));
    // Its keys; how an edit is left is told once, as one begins.
    row.configure->setAccessibleDescription(CommandKeysText(ConfigureCommand(n)));
    BindButton(*row.configure, actions.Action(ConfigureCommand(n)));

    row.title = MakeLabel(title, right, look::kTitlePixels, true);
    row.title->setObjectName(QString::fromLatin1(place.titleName));
    row.title->move(7, place.titleY);
    // No layout sizes the title, so it takes its size from the caption and the font, both set by
    // now.
    row.title->adjustSize();
    row.modified = MakeLabel(tr("*Modified"), right, look::kMarkPixels, true);
    row.modified->setObjectName(QString::fromLatin1(place.markName));
    row.modified->setGeometry(place.markX, place.titleY, 64, 21);
    row.modified->setAlignment(Qt::AlignCenter);
    // Reached only while it is shown; its name says which input it is about.
    row.modified->setAccessibleName(tr("%1 modified").arg(title));
    // Stays hidden until ShowMarks finds the input marked.
    row.modified->hide();
    row.box = new TActionBox(&right);
    row.box->setObjectName(QString::fromLatin1(place.boxName));
    row.box->setGeometry(7, place.boxY, 450, 43);
    row.box->setFrameShape(QFrame::NoFrame);
    row.box->setAccessibleName(tr("%1 action").arg(title));
    row.box->setAccessibleDescription(
        tr("Space or Enter edits the steps; the menu key or Shift+F10 opens the commands"));
    // The title is the box's visible label: a screen reader can tell the one from the other.
    row.title->setBuddy(row.box);
    // The box's mouse events arrive at its viewport, its keys at the box.
    row.box->viewport()->installEventFilter(this);
    row.box->installEventFilter(this);
    row.more = new QPushButton(QStringLiteral("..."), &right);
    row.more->setObjectName(QString::fromLatin1(place.moreName));
    row.more->setGeometry(460, place.boxY, 19, 24);
    row.more->setFocusPolicy(Qt::NoFocus);
    row.more->setFont(look::PixelFont(look::kButtonPixels));
    row.more->setToolTip(tr("Show more..."));
    row.more->setAccessibleName(tr("Show more of %1").arg(title));
    // Not the tooltip, which its name already says.
    row.more->setAccessibleDescription(tr("Shows the whole action in its box"));
    // The lambda copies this pointer, so it does not depend on the local reference to the row.
    TActionBox* box = row.box;
    connect(row.more, &QPushButton::clicked, this, [this, box] { ShowMore(box); });
}

// Without a key service the boxes keep what they last showed.
void TInputRows::ShowActions() {
    const TKeyService* keys = session.KeyService();
    if (keys == nullptr) {
        return;
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TDisplayText shown = keys->DisplayText(&keys->InputKeys[n]);
        // The ranges belong to this text, so it goes in before they are highlighted.
        rows[n].box->SetActionText(FromCore(shown.Text));
        rows[n].box->HighlightRanges(shown.Ranges);
    }
}

void TInputRows::ShowMarks() {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        rows[n].modified->setVisible(session.Marked(n));
    }
}

void TInputRows::ShowEditedInput() {
    // The edited input is asked for only during an edit. Otherwise kNoInput matches no row and
    // every button comes up.
    const int edited = session.Editing() ? session.EditedInput() : kNoInput;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        rows[n].configure->setChecked(n == edited);
    }
}

// Compares addresses only, so any watched object may be passed. A box and its viewport give the
// same input, as mouse and key events arrive at different ones.
int TInputRows::InputOfBox(const QObject* object) const {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (object == rows[n].box || object == rows[n].box->viewport()) {
            return n;
        }
    }
    return kNoInput;
}

int TInputRows::InputUnderPointer(const QWidget& shownArea) const {
    const QPoint pointer = QCursor::pos();
    // The panels scroll in a small window: a box outside the shown part is not under it.
    if (!shownArea.rect().contains(shownArea.mapFromGlobal(pointer))) {
        return kNoInput;
    }
    // Closed boxes never overlap, but an expanded one can cover others. With memoLeft at 125
    // pixels it spans 180 to 304, so a pointer at 250 also hits memoMiddle at 246; that one has
    // the closed height and input 1 stays the answer.
    int under = kNoInput;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TActionBox* box = rows[n].box;
        if (box->isVisible() && box->rect().contains(box->mapFromGlobal(pointer))) {
            // An expanded box lies in front of the ones it covers.
            if (under == kNoInput || box->height() != boxHeight) {
                under = n;
            }
        }
    }
    return under;
}

int TInputRows::FocusedInput() const {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (rows[n].box->hasFocus()) {
            return n;
        }
    }
    return kNoInput;
}

QList<QWidget*> TInputRows::Boxes() const {
    QList<QWidget*> boxes;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        boxes << rows[n].box;
    }
    return boxes;
}

// A number that is no input gives nullptr instead of reading outside the rows.
QWidget* TInputRows::ConfigureButton(int input) const {
    return IsInputNumber(input) ? rows[input].configure : nullptr;
}

// Returning true keeps an event from the box; events of other objects pass through untouched.
bool TInputRows::eventFilter(QObject* watched, QEvent* event) {
    const int input = InputOfBox(watched);
    if (input == kNoInput) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const auto* asked = static_cast<QContextMenuEvent*>(event);
        // A menu asked for by key opens over the box, wherever the mouse pointer happens to be.
        emit MenuAsked(input, asked->reason() == QContextMenuEvent::Keyboard
                                  ? MenuPlaceOf(rows[input].box)
                                  : asked->globalPos());
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsMenuKey(key)) {
            emit MenuAsked(input, MenuPlaceOf(rows[input].box));
            return true;
        }
        // At the release, as a button acts: the edit must not take the key's release. A release
        // whose press went elsewhere (to a menu that it closed) does nothing.
        if (IsActivationKey(key)) {
            // Remembers both parts, so that only the same key released on the same box starts the
            // edit.
            pressedKey = {input, key->key()};
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsActivationKey(key)) {
            // Space pressed and Enter released do not match, nor does a press on another box.
            const bool pressedHere = pressedKey == std::pair{input, key->key()};
            // Cleared before the edit starts, so one press starts one edit at most. The empty pair
            // holds no activation key and matches no release.
            pressedKey = {};
            if (pressedHere && !session.Editing()) {
                session.EditSteps(input);
            }
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // A press is forgotten once the focus leaves, so a release after it comes back starts
        // nothing.
        pressedKey = {};
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            session.EditSteps(input);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TInputRows::ShowMore(TActionBox* box) {
    // The other boxes close first, which leaves at most one expanded.
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (rows[n].box != box) {
            RestoreBox(rows[n].box);
        }
    }
    // A second click on the button of an expanded box closes it again.
    if (box->height() != boxHeight) {
        RestoreBox(box);
        return;
    }
    // Two lines want 50 pixels and open a box 43 high; one line wants 25 and leaves it as it is.
    const int wanted = box->ShownLineCount() * kPixelsPerShownLine;
    if (boxHeight < wanted) {
        box->resize(box->width(), wanted);
        // Without this the boxes made later would show through in front of the enlarged one.
        box->raise();
        box->SetBackground(look::kExpandedBox);
    }
}

// Also called for closed boxes, where it sets the same height and colour again. The stacking order
// can stay, since closed boxes do not overlap.
void TInputRows::RestoreBox(TActionBox* box) {
    box->resize(box->width(), boxHeight);
    box->SetBackground(boxColor);
}
