#include "ui/window/form_keypress.h"

#include "config/paths.h"
#include "session/edit_session.h"
#include "support/form_font.h"
#include "support/qt_text.h"
#include "support/window_place.h"
#include "ui/i18n/input_names.h"
#include "ui/keyboard/desktop_shortcuts.h"
#include "ui/keyboard/keyboard_capture.h"
#include "ui/tester/pedal_tester.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/window_look.h"
#include "ui/window/action_commands.h"
#include "ui/window/command_row.h"
#include "ui/window/edit_announcements.h"
#include "ui/window/edit_way_out.h"
#include "ui/window/editing_panel.h"
#include "ui/window/file_bar.h"
#include "ui/window/input_rows.h"
#include "ui/window/keyboard_focus.h"
#include "ui/window/live_file.h"
#include "ui/window/session_dialogs.h"
#include "ui/window/setup_commands.h"
#include "ui/window/window_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <algorithm>

namespace {

constexpr int kClientHeight = 675;
constexpr int kScreenMargin = 20;
// The lowest controls end at 657 (the row of commands under the picture): below that the window
// shows scroll bars.
constexpr int kContentHeight = 662;

// The area under the two panels. The panels keep the design's places: side by side, the window's
// usual size showing them in its top-left corner with its margin at the right and the bottom. A
// larger window (maximised) centres them; between the two their margins grow at the left and
// the top until they are as wide as the others, so that they never jump.
class TPanelsArea : public QWidget {
public:
    TPanelsArea(int usualWidth, int usualHeight)
        : usualWidth(usualWidth), usualHeight(usualHeight) {}

    void SetPanels(QWidget& leftPanel, QWidget& rightPanel) {
        left = &leftPanel;
        right = &rightPanel;
        PlacePanels();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        PlacePanels();
    }

private:
    static int Offset(int room, int usual, int used) {
        return std::max(0, std::min(room - usual, (room - used) / 2));
    }
    void PlacePanels() {
        if (left == nullptr || right == nullptr) {
            return;
        }
        const int x = Offset(width(), usualWidth, left->width() + right->width());
        const int y = Offset(height(), usualHeight, kContentHeight);
        // Down to the bottom, as before the panels were centred.
        const int panelHeight = std::max(kContentHeight, height() - y);
        left->setGeometry(x, y, left->width(), panelHeight);
        right->setGeometry(x + left->width(), y, right->width(), panelHeight);
    }

    const int usualWidth;
    const int usualHeight;
    QWidget* left = nullptr;
    QWidget* right = nullptr;
};

} // namespace

// The pictures are compiled into this static library; its resources must be registered by hand.
static void InitUiResources() {
    Q_INIT_RESOURCE(ui);
    Q_INIT_RESOURCE(unit_pixels);
}

TFormKeyPress::TFormKeyPress(std::string fileToOpen, std::vector<std::string> unitDrives,
                             QWidget* parent)
    : QMainWindow(parent), dialogs(std::make_unique<TSessionDialogs>(*this)),
      session(
          std::make_unique<TEditSession>(*dialogs, static_cast<TSessionView&>(*this), AppPaths())) {
    InitUiResources();
    setObjectName(QStringLiteral("FormKeyPress"));
    // The controls inherit the form's face from the start: a caption measured before the face
    // is set would be measured, and its font loaded, twice; and no pass over the controls is
    // needed to give it to them afterwards.
    QFont formFont = font();
    formFont.setFamilies({ResolveFontFamily(kFormFamily)});
    setFont(formFont);
    auto* content =
        new TPanelsArea(kLeftPanelWidth + kRightPanelWidth + kScreenMargin, kClientHeight);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(kLeftPanelWidth + kRightPanelWidth, kContentHeight);
    auto* pnlLeft = new QWidget(content);
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    pnlLeft->setFixedWidth(kLeftPanelWidth);
    auto* pnlRight = new QWidget(content);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    pnlRight->setFixedWidth(kRightPanelWidth);
    content->SetPanels(*pnlLeft, *pnlRight);

    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(content);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scrollArea);

    QPalette white = palette();
    white.setColor(QPalette::Window, look::WindowColour());
    look::MakeDisabledTextReadable(white);
    setPalette(white);
    content->setAutoFillBackground(true);

    desktopShortcuts = MakeDesktopShortcuts();
    MakePanels(*pnlLeft, *pnlRight);
    MakeKeyboardWays(*pnlLeft, *pnlRight);
    connect(desktopShortcuts.get(), &TDesktopShortcuts::KeptChanged, editingPanel,
            &TEditingPanel::ShowShortcutsKept);
    Place();
    setWindowTitle(FromCore(AppName));

    // The capture hands its keys to the session by way of the edit's way out, which watches
    // for Escape held.
    keyboardCapture = InstallKeyboardCapture(session->Capture(), *wayOut);
    session->Start(fileToOpen, unitDrives);
    // The unit and the file are watched once the file is open.
    liveFile = new TLiveFile(*session, *this, *actions);
    actions->ShowCommands();
}

TFormKeyPress::~TFormKeyPress() = default;

void TFormKeyPress::MakePanels(QWidget& left, QWidget& right) {
    actions = new TWindowActions(*session, *this);
    fileBar = new TFileBar(*session, left, *this, *actions);
    editingPanel = new TEditingPanel(*session, right);
    inputRows = new TInputRows(*session, left, right, *actions);
    commandRow = new TCommandRow(*actions, left);
    actionCommands =
        new TActionCommands(*session, *inputRows, *this, *scrollArea->viewport(), *actions);
    commandRow->AddCommand(actions->Action(TCommand::EarlierVersions), "bEarlierVersions");
    commandRow->AddCommand(actions->Action(TCommand::TestPedals), "bTestPedals");
    connect(&actions->Action(TCommand::TestPedals), &QAction::triggered, this,
            &TFormKeyPress::bTestPedalsClick);
    commandRow->AddCommand(actions->Action(TCommand::Setups), "bSetups");
    setupCommands = new TSetupCommands(*session, *this, *actions);
    commandRow->AddCommand(actions->Action(TCommand::WriteToEveryUnit), "bWriteToEveryUnit");
}

void TFormKeyPress::MakeKeyboardWays(QWidget& left, QWidget& right) {
    QList<QWidget*> controls;
    for (QWidget* panel : {&left, &right}) {
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
            controls << button;
        }
    }
    controls << inputRows->Boxes();
    keyboardFocus = new TKeyboardFocus(*this, {&left, &right}, controls);
    auto* announcer = new TAnnouncer(this);
    wayOut = new TEditWayOut(*session, editingPanel->EditControls(), *this, *announcer);
    announcements =
        new TEditAnnouncements(*session, editingPanel->EditControls(), *wayOut, *announcer);
}

void TFormKeyPress::Place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(1920, 1080);
    resize(ClientSizeFor(screenSize));
    if (screen != nullptr) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QSize TFormKeyPress::ClientSizeFor(const QSize& screen) {
    int width = kLeftPanelWidth + kRightPanelWidth + kScreenMargin;
    if (screen.width() < width) {
        width = screen.width() - kScreenMargin;
    }
    int height = kClientHeight;
    if (screen.height() < height) {
        height = screen.height() - kScreenMargin;
    }
    return {width, height};
}

TUnitWatcher* TFormKeyPress::UnitWatcher() const {
    return liveFile->UnitWatcher();
}

void TFormKeyPress::Refresh(TViewParts parts) {
    // Before the panels exist there is nothing to show.
    if (wayOut == nullptr) {
        return;
    }
    if (parts.Has(TViewPart::Actions)) {
        inputRows->ShowActions();
    }
    if (parts.Has(TViewPart::EditState)) {
        desktopShortcuts->Hold(session->Editing());
        editingPanel->ShowEditState();
        inputRows->ShowEditedInput();
        keyboardFocus->ShowEditState(session->Editing(),
                                     inputRows->ConfigureButton(session->LastInput()));
        wayOut->ShowEditState();
    }
    if (parts.Has(TViewPart::Mode)) {
        editingPanel->ShowMode();
    }
    if (parts.Has(TViewPart::EditedAction)) {
        editingPanel->ShowEditedAction();
    }
    if (parts.Has(TViewPart::Marks)) {
        inputRows->ShowMarks();
        actions->ShowSaveEnabled();
    }
    if (parts.Has(TViewPart::FileName)) {
        fileBar->ShowFileName();
    }
    if (parts.Has(TViewPart::Commands) || parts.Has(TViewPart::EditState)) {
        // While an input is edited every key is a step of its action.
        actions->ShowCommands();
    }
    announcements->Follow();
}

void TFormKeyPress::KeyAdded(std::uint16_t code) {
    editingPanel->ShowLayoutHint(code, keyboardCapture ? keyboardCapture->TakeTypedText(code)
                                                       : QString());
}

void TFormKeyPress::bTestPedalsClick() {
    auto* tester = findChild<TPedalTester*>(QString(), Qt::FindDirectChildrenOnly);
    if (tester == nullptr) {
        PerInput<QString> names;
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            names[n] = InputTitle(n);
        }
        // A child window: it stays above the editor and goes with it.
        tester = new TPedalTester(*session, names, this);
    }
    tester->show();
    tester->raise();
    tester->activateWindow();
}

void TFormKeyPress::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown by the program, not brought back by the system (from a minimised state).
    if (!event->spontaneous()) {
        CentreOnScreen(*this);
    }
}

void TFormKeyPress::closeEvent(QCloseEvent* event) {
    if (!session->CanClose()) {
        event->ignore();
        return;
    }
    session->Close();
    event->accept();
}
