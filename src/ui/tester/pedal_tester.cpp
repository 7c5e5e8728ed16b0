#include "ui/tester/pedal_tester.h"

#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "session/edit_narrator.h"
#include "support/qt_text.h"
#include "support/window_place.h"
#include "ui/keyboard/enter_key.h"
#include "ui/keyboard/escape_hold.h"
#include "ui/keyboard/keyboard_capture.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/window_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// A pedal's events follow each other within milliseconds; a pause this long ends the burst.
constexpr std::chrono::milliseconds kBurstPause(300);

// Set by the end-to-end tests only: a file that receives the rows whenever they change.
constexpr const char* kRowsFileVariable = "VELMORA_TESTER_ROWS_FILE";

enum TColumn { ColTime, ColSteps, ColInput, ColumnCount };

// What the keys do: they are a pedal's, or they reach the buttons.
QString KeysNote(bool toButtons) {
    return toButtons
               ? QCoreApplication::translate("TPedalTester",
                                             "The keys now reach the buttons: Tab moves between "
                                             "them, Space or Enter presses one. Escape goes back "
                                             "to the test.")
               : QCoreApplication::translate("TPedalTester",
                                             "While this window has the focus it takes every key, "
                                             "Tab and Enter too. Hold Escape for a second to reach "
                                             "Clear and Close with the keys.");
}

std::uint16_t MouseCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return KeyCode::LeftMouse;
    case Qt::MiddleButton:
        return KeyCode::MiddleMouse;
    case Qt::RightButton:
        return KeyCode::RightMouse;
    default:
        return KeyCode::None;
    }
}

// The display text as rich text with its ranges in red; the text itself is escaped.
QString RedRanges(const QString& text, const TPedalsPos& ranges, const QColor& red) {
    QString html;
    int at = 0;
    for (const TPedalPos& range : ranges) {
        const int start = std::clamp(range.StartPos, at, static_cast<int>(text.size()));
        const int end = std::clamp(range.EndPos, start, static_cast<int>(text.size()));
        html += text.mid(at, start - at).toHtmlEscaped();
        html += QStringLiteral("<span style=\"color:%1\">").arg(red.name()) +
                text.mid(start, end - start).toHtmlEscaped() + QStringLiteral("</span>");
        at = end;
    }
    html += text.mid(at).toHtmlEscaped();
    return QStringLiteral("<span style=\"white-space:pre\">") + html + QStringLiteral("</span>");
}

// For assistive technology a dialog, whose explanations are its description.
class TPedalTesterAccessible : public QAccessibleWidget {
public:
    explicit TPedalTesterAccessible(TPedalTester* tester)
        : QAccessibleWidget(tester, QAccessible::Dialog) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Description) {
            return static_cast<const TPedalTester*>(widget())->Explanations();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* PedalTesterInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TPedalTester::staticMetaObject.className())) {
        return new TPedalTesterAccessible(static_cast<TPedalTester*>(object));
    }
    return nullptr;
}

QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // The window takes every key for the test: the buttons take the focus only when the keys
    // are handed to them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setToolTip(KeysNote(false));
    button->setAccessibleDescription(KeysNote(false));
    return button;
}

} // namespace

QString TPedalTester::NoInputText() {
    return tr("no input sends this");
}

TPedalTester::TPedalTester(const TCaptureClient& editor, const PerInput<QString>& inputNames,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), editor(editor), names(inputNames),
      rowsFile(qEnvironmentVariable(kRowsFileVariable)) {
    static const bool installed = (QAccessible::installFactory(PedalTesterInterface), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("FormPedalTester"));
    setWindowTitle(tr("Test the pedals"));
    setAccessibleName(windowTitle());
    setFocusPolicy(Qt::StrongFocus);

    lblTesterInfo = new QLabel(tr("Switch the unit to play mode and press a pedal."));
    lblTesterInfo->setObjectName(QStringLiteral("lblTesterInfo"));
    lblTesterInfo->setTextFormat(Qt::PlainText);
    QFont bold = lblTesterInfo->font();
    bold.setBold(true);
    lblTesterInfo->setFont(bold);
    lblTesterKeys = new QLabel(KeysNote(false));
    lblTesterKeys->setObjectName(QStringLiteral("lblTesterKeys"));
    lblTesterKeys->setTextFormat(Qt::PlainText);
    lblTesterKeys->setWordWrap(true);

    tblTesterRows = new QTableWidget(0, ColumnCount);
    tblTesterRows->setObjectName(QStringLiteral("tblTesterRows"));
    tblTesterRows->setHorizontalHeaderLabels({tr("Time"), tr("Steps"), tr("Input")});
    tblTesterRows->setAccessibleName(tr("Pedal presses"));
    tblTesterRows->setAccessibleDescription(
        tr("One row for each burst of keys and clicks: its time, its steps and the input that "
           "sends it. Mouse clicks here are taken as a pedal's clicks."));
    tblTesterRows->setToolTip(tr("Clicks here are taken as a pedal's clicks."));
    tblTesterRows->setFocusPolicy(Qt::NoFocus);
    tblTesterRows->setSelectionMode(QAbstractItemView::NoSelection);
    tblTesterRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTesterRows->setContextMenuPolicy(Qt::NoContextMenu);
    tblTesterRows->verticalHeader()->hide();
    tblTesterRows->horizontalHeader()->setSectionResizeMode(ColTime, QHeaderView::ResizeToContents);
    tblTesterRows->horizontalHeader()->setSectionResizeMode(ColSteps, QHeaderView::Stretch);
    tblTesterRows->horizontalHeader()->setSectionResizeMode(ColInput,
                                                            QHeaderView::ResizeToContents);
    tblTesterRows->viewport()->installEventFilter(this);

    bTesterClear = MakeButton(tr("Clear"), "bTesterClear", this);
    bTesterClose = MakeButton(tr("Close"), "bTesterClose", this);
    connect(bTesterClear, &QPushButton::clicked, this, &TPedalTester::bTesterClearClick);
    connect(bTesterClose, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bTesterClear);
    buttons->addWidget(bTesterClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTesterInfo);
    layout->addWidget(lblTesterKeys);
    layout->addWidget(tblTesterRows, 1);
    layout->addLayout(buttons);
    resize(560, 360);
    // In the editor's window, where a screen reader reads a new row on its own: in this one it
    // would read the whole window with it each time.
    announcer = new TAnnouncer(parent != nullptr ? parent : this);
    // The explanations are the window's description; as labels of the rows they are not read
    // again as the window's loose text.
    lblTesterInfo->setBuddy(tblTesterRows);
    lblTesterKeys->setBuddy(tblTesterRows);

    burstEnd.setSingleShot(true);
    burstEnd.setInterval(kBurstPause);
    connect(&burstEnd, &QTimer::timeout, this, &TPedalTester::EndBurst);

    escapeHold = new TEscapeHold(this);
    connect(escapeHold, &TEscapeHold::Held, this, &TPedalTester::EscapeHeld);
    connect(escapeHold, &TEscapeHold::Tapped, this,
            [this] { announcer->Announce(std::exchange(heldBackRow, QString())); });
    capture = InstallKeyboardCapture(reader.State(), *this);
    // Installed after the capture, so it sees each key event first; it only notes it.
    qApp->installEventFilter(this);
    WriteRowsForTests();
}

TPedalTester::~TPedalTester() {
    qApp->removeEventFilter(this);
}

bool TPedalTester::Editing() const {
    return isActiveWindow() && !keysToButtons && !editor.Editing();
}

void TPedalTester::AddKeyToAction(std::uint16_t code, const std::string& modifiers) {
    // Where the capture takes keys before Qt does (Windows), a swallowed key is seen only here.
    NoteEvent();
    if (code == KeyCode::Escape && modifiers.empty()) {
        rowsAtEscape = tblTesterRows->rowCount();
        escapeHold->Pressed();
    } else {
        escapeHold->Cancel();
    }
    reader.AddKeyToAction(code, modifiers);
}

void TPedalTester::EscapeHeld() {
    heldBackRow.clear();
    if (!Editing()) {
        return;
    }
    // Whether the burst is still going on or has ended in a row of Escape alone, it was the
    // user's hold, not a pedal. Both may be: the key's repeats begin after the pause that ends
    // a burst, and each of them starts the pause again, though it adds no step.
    burstEnd.stop();
    static_cast<void>(reader.TakeSteps());
    burstStart = QDateTime();
    if (tblTesterRows->rowCount() == rowsAtEscape + 1) {
        const TKeyService* keys = reader.KeyService();
        TKeyList escape;
        escape.IsMacro = true;
        escape.Add(keys->FindByCode(KeyCode::Escape)->Clone());
        const QString last =
            tblTesterRows->item(rowsAtEscape, ColSteps)->data(Qt::AccessibleTextRole).toString();
        if (last == FromCore(keys->DisplayText(&escape).Text)) {
            tblTesterRows->removeRow(rowsAtEscape);
            WriteRowsForTests();
        }
    }
    SetKeysToButtons(true);
}

void TPedalTester::SetKeysToButtons(bool toButtons) {
    keysToButtons = toButtons;
    lblTesterKeys->setText(KeysNote(toButtons));
    for (QPushButton* button : {bTesterClear, bTesterClose}) {
        button->setFocusPolicy(toButtons ? Qt::TabFocus : Qt::NoFocus);
        button->setToolTip(KeysNote(toButtons));
        button->setAccessibleDescription(KeysNote(toButtons));
        // An Enter pressed on the button and released after the test took the keys again
        // presses nothing.
        button->setDown(false);
    }
    // Tab goes round the buttons, not by the window itself.
    setFocusPolicy(toButtons ? Qt::NoFocus : Qt::StrongFocus);
    if (toButtons) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        bTesterClose->setFocus(Qt::TabFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
        // The keys held now were pressed before the test took them again.
        reader.Reset();
    }
}

void TPedalTester::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Opened by the program, not brought back by the system (from a minimised state): over the
    // editor, as the program's dialogs open.
    if (!event->spontaneous()) {
        CentreOverParent(*this);
    }
    SetKeysToButtons(false);
}

void TPedalTester::keyPressEvent(QKeyEvent* event) {
    if (keysToButtons && event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        SetKeysToButtons(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPedalTester::NoteEvent() {
    if (!burstEnd.isActive() && reader.Steps().Count() == 0) {
        burstStart = QDateTime::currentDateTime();
    }
    burstEnd.start();
}

bool TPedalTester::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (Editing()) {
            NoteEvent();
        } else if (keysToButtons && (watched == bTesterClear || watched == bTesterClose) &&
                   IsEnterKey(static_cast<QKeyEvent*>(event))) {
            // Enter presses the button as Space does, as in the editor's window: down at the
            // press, clicked at the release.
            auto* button = static_cast<QPushButton*>(watched);
            if (event->type() == QEvent::KeyPress) {
                button->setDown(true);
            } else if (button->isDown()) {
                button->setDown(false);
                button->click();
            }
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second click of a double click comes as a double-click event: it is a click too.
        if (watched == tblTesterRows->viewport()) {
            const std::uint16_t code = MouseCode(static_cast<QMouseEvent*>(event)->button());
            if (code != KeyCode::None && !keysToButtons) {
                NoteEvent();
                escapeHold->Cancel();
                reader.MouseClick(code);
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == tblTesterRows->viewport()) {
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TPedalTester::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Keys released elsewhere are never seen: nothing counts as held any more.
        EndBurst();
        reader.Reset();
    }
}

void TPedalTester::EndBurst() {
    burstEnd.stop();
    // Keys still held stay held: a pedal held down longer than the pause is one burst.
    const TKeyList steps = reader.TakeSteps();
    if (steps.Count() > 0) {
        AddRow(burstStart.isValid() ? burstStart : QDateTime::currentDateTime(), steps);
    }
    burstStart = QDateTime();
}

void TPedalTester::AddRow(const QDateTime& time, const TKeyList& steps) {
    const TKeyService* keys = reader.KeyService();
    const TKeyService* editorKeys = editor.KeyService();
    const int input = editorKeys != nullptr ? InputSending(steps, editorKeys->InputKeys) : kNoInput;
    const TDisplayText shown = keys->DisplayText(&steps);
    const QString stepsText = FromCore(shown.Text);
    const QString inputText = IsInputNumber(input) ? names[input] : NoInputText();

    const int row = tblTesterRows->rowCount();
    tblTesterRows->insertRow(row);
    auto* timeItem = new QTableWidgetItem(time.toString(QStringLiteral("HH:mm:ss.zzz")));
    auto* stepsItem = new QTableWidgetItem;
    // The label over the cell shows the steps; the item keeps them for assistive technology.
    stepsItem->setData(Qt::AccessibleTextRole, stepsText);
    auto* inputItem = new QTableWidgetItem(inputText);
    tblTesterRows->setItem(row, ColTime, timeItem);
    tblTesterRows->setItem(row, ColSteps, stepsItem);
    tblTesterRows->setItem(row, ColInput, inputItem);
    auto* stepsLabel =
        new QLabel(RedRanges(stepsText, shown.Ranges,
                             look::RangeColour(tblTesterRows->palette().color(QPalette::Base))));
    stepsLabel->setTextFormat(Qt::RichText);
    stepsLabel->setAccessibleName(stepsText);
    stepsLabel->setContentsMargins(4, 0, 4, 0);
    tblTesterRows->setCellWidget(row, ColSteps, stepsLabel);
    tblTesterRows->scrollToBottom();
    const QString said = tr("%1: %2").arg(FromCore(SpokenAction(shown)), inputText);
    if (escapeHold->Pending()) {
        // Escape alone, which may yet be the user's hold that takes the row back.
        heldBackRow = said;
    } else {
        announcer->Announce(said);
    }
    WriteRowsForTests();
}

QString TPedalTester::Explanations() const {
    return lblTesterInfo->text() + QLatin1Char(' ') + lblTesterKeys->text();
}

QStringList TPedalTester::RowTexts() const {
    QStringList rows;
    for (int row = 0; row < tblTesterRows->rowCount(); ++row) {
        rows << tblTesterRows->item(row, ColTime)->text() + QLatin1Char('\t') +
                    tblTesterRows->item(row, ColSteps)->data(Qt::AccessibleTextRole).toString() +
                    QLatin1Char('\t') + tblTesterRows->item(row, ColInput)->text();
    }
    return rows;
}

void TPedalTester::bTesterClearClick() {
    tblTesterRows->setRowCount(0);
    WriteRowsForTests();
    // Cleared to test again.
    if (keysToButtons) {
        SetKeysToButtons(false);
    }
}

void TPedalTester::WriteRowsForTests() const {
    if (rowsFile.isEmpty()) {
        return;
    }
    // Written whole and renamed into place, so a reader never sees half a list.
    QSaveFile file(rowsFile);
    if (file.open(QIODevice::WriteOnly)) {
        const QStringList rows = RowTexts();
        for (const QString& row : rows) {
            file.write(row.toUtf8() + '\n');
        }
        file.commit();
    }
}
