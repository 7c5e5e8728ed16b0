#include "ui/form_keypress.h"

#include "config/paths.h"
#include "support/error_box.h"
#include "support/form_about.h"
#include "support/form_font.h"
#include "support/system_opener.h"
#include "support/user_dialog.h"
#include "ui/accessibility.h"
#include "ui/action_box.h"
#include "ui/file_dialogs.h"
#include "ui/keyboard_capture.h"
#include "ui/special_menu.h"
#include "ui/svg_picture.h"
#include "ui/toggle_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <filesystem>
#include <vector>

namespace {

constexpr int kClientHeight = 675;
constexpr int kScreenMargin = 20;
// The lowest controls end at 657 (the row of commands under the picture): below that the window
// shows scroll bars.
constexpr int kContentHeight = 662;

const QColor kWhite(255, 255, 255);

} // namespace

const QString TFormKeyPress::kFormFamily = QStringLiteral("Segoe UI");

// The pictures are compiled into this static library; its resources must be registered by hand.
static void InitUiResources() {
    Q_INIT_RESOURCE(ui);
    Q_INIT_RESOURCE(unit_pixels);
}

TFormKeyPress::TFormKeyPress(std::string fileToOpen, QWidget* parent)
    : QMainWindow(parent), startFile(std::move(fileToOpen)) {
    InitUiResources();
    setObjectName(QStringLiteral("FormKeyPress"));
    // The controls inherit the form's face from the start: a caption measured before the face
    // is set would be measured, and its font loaded, twice.
    QFont formFont = font();
    formFont.setFamilies({ResolveFontFamily(kFormFamily)});
    setFont(formFont);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(kLeftPanelWidth + kRightPanelWidth, kContentHeight);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlLeft = new QWidget(content);
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    pnlLeft->setFixedWidth(kLeftPanelWidth);
    pnlRight = new QWidget(content);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    pnlRight->setFixedWidth(kRightPanelWidth);
    layout->addWidget(pnlLeft);
    layout->addWidget(pnlRight);
    layout->addStretch();

    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(content);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scrollArea);

    QPalette white = palette();
    white.setColor(QPalette::Window, kWhite);
    setPalette(white);
    content->setAutoFillBackground(true);

    CreateLeftPanel(pnlLeft);
    CreateRightPanel(pnlRight);
    DescribeForAssistiveTech(*this);
    FormCreate();
}

TFormKeyPress::~TFormKeyPress() = default;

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

QFileDialog* TFormKeyPress::FileDialog(bool save) {
    QFileDialog*& dialog = save ? pedalSaveDialog : pedalOpenDialog;
    if (dialog == nullptr) {
        // Made when first needed: building the two dialogs took a third of the start-up.
        dialog = MakeFileDialog(this, save ? TFileDialogKind::Save : TFileDialogKind::Open,
                                dialogFolder);
    }
    return dialog;
}

void TFormKeyPress::FormCreate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(1920, 1080);
    resize(ClientSizeFor(screenSize));
    if (screen != nullptr) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    ApplyFonts();
    setWindowTitle(QString::fromUtf8(AppName.data(), static_cast<int>(AppName.size())));

    // The document builds the key table with its key service.
    document = std::make_unique<TPedalDocument>();
    keyService = &document->Keys();
    fileService = &document->File();
    specialMenu = new TSpecialMenu(*this, *pmSpecial, *bSpecialAction);
    CreateInputCommands();
    SetChangeState(0);
    capture.KeysPassThrough = false;
    memoHeight = rows[1].box->height();
    memoColor = rows[1].box->Background();
    keyboardCapture = std::make_unique<TKeyboardCapture>(capture, *this);

    OpenConfigFile(startFile.empty() ? PedalsFile() : startFile);
    OfferJournal();
    StartWatchingUnit();

    std::error_code ec;
    if (std::filesystem::is_directory(ToFsPath(ActiveFolder()), ec)) {
        dialogFolder = QString::fromUtf8(ActiveFolder().c_str());
    }
}

void TFormKeyPress::ApplyFonts() {
    SetFormFont(this, kFormFamily);
    memoConfig->SetBackground(kWhite);
    const QColor windowBackground = QApplication::palette().color(QPalette::Base);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        rows[n].box->SetBackground(windowBackground);
    }
    configIdleColor = kWhite;
}

void TFormKeyPress::bExitClick() {
    close();
}

void TFormKeyPress::bHelpClick() {
    pmHelp->popup(bHelp->mapToGlobal(QPoint(0, 0)));
}

void TFormKeyPress::miHelpClick() {
    const char* const names[] = {"VM2 Config App Help.pdf", "VM2 Setwright App Help.pdf"};
    // Beside the program first, as on the unit's drive; then where an installed program keeps
    // its data: beside its bin folder, then the system's data folders.
    std::vector<std::string> candidates;
    for (const char* name : names) {
        candidates.push_back(AppFolder() + name);
    }
    const std::string& app = AppFolder();
    const std::string prefix = ExtractFolder(std::string_view(app).substr(0, app.size() - 1));
    if (!prefix.empty()) {
        for (const char* name : names) {
            candidates.push_back(prefix + "share" + PathDelim + "velmora-setwright" + PathDelim +
                                 name);
        }
    }
    for (const char* name : names) {
        const QString found =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("velmora-setwright/") + QString::fromUtf8(name));
        if (!found.isEmpty()) {
            candidates.push_back(found.toStdString());
        }
    }
    for (const std::string& path : candidates) {
        if (TFileService::IsExistingFile(path)) {
            const QString document = QString::fromUtf8(path.c_str());
            if (!OpenFileWithSystem(document)) {
                ShowUserDialog(QStringLiteral("Help"),
                               QStringLiteral("The help file could not be opened: ") +
                                   EscapeAmpersands(document),
                               dkWarning, dbOK);
            }
            return;
        }
    }
    ShowUserDialog(QStringLiteral("Help"), QStringLiteral("Help file not found!"), dkWarning, dbOK);
}

void TFormKeyPress::miAboutClick() {
    // A version.txt that exists but cannot be read stops the About box; the user is told why
    // and the program goes on.
    try {
        TFormAbout about(this);
        about.exec();
    } catch (const std::exception& failure) {
        ShowStandardErrorBox(failure.what());
    }
}

void TFormKeyPress::closeEvent(QCloseEvent* event) {
    // However the window is closed, an edit in progress is settled first, as before a save;
    // Cancel keeps the window open and the edit going. Changes whose save did not complete
    // (it failed, or its Save as was cancelled) keep the window open too.
    if (!closed && (!AskApplyChanges(true) || !AskSaveChanges())) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFormKeyPress::FormClose() {
    if (closed) {
        return;
    }
    closed = true;
    keyService = nullptr;
    fileService = nullptr;
    document.reset();
}
