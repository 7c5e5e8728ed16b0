/*
 * Runs the main window on throwaway folders and works it through its controls' object names. The
 * constructor points the version, journal and setup stores at one temporary folder that lasts as
 * long as the fixture, while ResetDrive swaps in a new unit's drive and sets the program's paths
 * on it. A test then opens the window with Start or StartWith and ends with Finish, which closes
 * it and looks for windows left behind. Helpers that reach the session or the controls need a
 * started window.
 */
#include "window_fixture.h"

#include "config/journal_store.h"
#include "config/paths.h"
#include "config/setup_store.h"
#include "config/version_store.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_check.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The filler at index 0 lets an input's number serve as the index in each of these tables: input 4
// is "bJack1" here and "memoJack1" in kBoxNames.
const char* const kConfigureNames[8] = {"",       "bLeft",  "bMiddle", "bRight",
                                        "bJack1", "bJack2", "bJack3",  "bJack4"};
const char* const kMarkNames[8] = {"",
                                   "lblLeftModified",
                                   "lblMiddleModified",
                                   "lblRightModified",
                                   "lblJack1Modified",
                                   "lblJack2Modified",
                                   "lblJack3Modified",
                                   "lblJack4Modified"};
const char* const kBoxNames[8] = {"",          "memoLeft",  "memoMiddle", "memoRight",
                                  "memoJack1", "memoJack2", "memoJack3",  "memoJack4"};
const char* const kMoreNames[8] = {"",           "bMoreLeft",  "bMoreMiddle", "bMoreRight",
                                   "bMoreJack1", "bMoreJack2", "bMoreJack3",  "bMoreJack4"};
const char* const kEditingControls[7] = {"bBackspace",     "bClear",     "bCancel",      "bDone",
                                         "bSpecialAction", "bSingleKey", "bMultipleKeys"};

TWindowFixture::TWindowFixture() {
    if (!stores.isValid()) {
        qFatal("no temporary folder for the stores");
    }
    for (const QString& folder : {Versions(), Journals(), Setups()}) {
        if (!QDir().mkpath(folder)) {
            qFatal("no folder %s", qPrintable(folder));
        }
    }
    SetVersionsFolder(Versions().toStdString());
    SetJournalsFolder(Journals().toStdString());
    SetSetupsFolder(Setups().toStdString());
    // The drive pointer starts null and the path methods dereference it, so it is filled before
    // anyone can ask for a path.
    ResetDrive();
}

TWindowFixture::~TWindowFixture() {
    // Members are destroyed after this body, so the stores let go of the temporary folder while it
    // still exists.
    SetVersionsFolder({});
    SetJournalsFolder({});
    SetSetupsFolder({});
}

QString TWindowFixture::Drive() const {
    return drive->path();
}

QString TWindowFixture::Active() const {
    return drive->path() + QStringLiteral("/active");
}

QString TWindowFixture::Pedals() const {
    return Active() + QStringLiteral("/pedals.txt");
}

QString TWindowFixture::Logs() const {
    return drive->path() + QStringLiteral("/Logs");
}

QString TWindowFixture::Versions() const {
    return stores.path() + QStringLiteral("/versions");
}

QString TWindowFixture::Journals() const {
    return stores.path() + QStringLiteral("/journals");
}

QString TWindowFixture::Setups() const {
    return stores.path() + QStringLiteral("/setups");
}

void TWindowFixture::SetPaths() const {
    // The program's own file sits on the drive, beside the active folder.
    SetAppPaths(MakeAppPaths(Native(drive->path() + QStringLiteral("/editor")).toStdString()));
}

void TWindowFixture::ResetDrive() {
    // The new folder is made before the assignment deletes the old one, so the two cannot share a
    // path.
    drive = std::make_unique<QTemporaryDir>();
    if (!drive->isValid()) {
        qFatal("no temporary folder for the drive");
    }
    SetPaths();
    QVERIFY(QDir(drive->path()).mkpath(QStringLiteral("active")));
}

void TWindowFixture::Start(const QString& answerToFileQuestion, const std::string& file,
                           const std::vector<std::string>& unitDrives) {
    std::unique_ptr<TModalAnswer> answer;
    if (!answerToFileQuestion.isEmpty()) {
        // Set up before the window is built, because a modal question holds this thread until it
        // is answered.
        answer = std::make_unique<TModalAnswer>(ClickButton(answerToFileQuestion));
    }
    form = std::make_unique<TFormKeyPress>(file, unitDrives);
    form->show();
    // A failed QVERIFY normally returns only from the function it stands in: the test is marked
    // failed, but the caller carries on after Start.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (answer) {
        QVERIFY(answer->Answered());
    }
}

void TWindowFixture::StartWith(const QByteArray& pedals) {
    WriteFile(Pedals(), pedals);
    Start();
}

void TWindowFixture::CloseAndRelease() {
    if (form) {
        // The result of close is not looked at: the window is destroyed even if it declined to
        // close.
        form->close();
        form.reset();
    }
}

void TWindowFixture::Finish() {
    if (form) {
        // A test that failed half-way may leave an edit going or changes unsaved: the close
        // drops them.
        std::unique_ptr<TModalAnswer> dropEdit;
        // One close may raise both questions, so both answers are prepared beforehand and live
        // until CloseAndRelease has returned.
        std::unique_ptr<TModalAnswer> discard;
        if (form->Session().Editing()) {
            dropEdit = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("No")));
        }
        if (form->Session().ChangeState() == 1) {
            discard = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("No")));
        }
        CloseAndRelease();
    }
    SetPaths();
    // The form is gone by now, so whatever is found was left by something else. The names are kept
    // in a variable because the call deletes the widgets, and a second call for the message would
    // not find them again.
    const QStringList left = TakeLeftoverWindows();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
}

QPoint TWindowFixture::PlaceNearScreenCorner(const QWidget* control) const {
    const QPoint corner = form->screen()->availableGeometry().topLeft() + QPoint(20, 20);
    QWindow* handle = form->windowHandle();
    // Platforms differ in whether a position includes the window's frame: correct until the
    // control is there.
    for (int tries = 0; tries < 3 && control->mapToGlobal(QPoint(0, 0)) != corner; ++tries) {
        // With a free area starting at (0, 25) the corner is (20, 45); a control at (110, 160)
        // gives off = (-90, -115), and the frame moves by that much.
        const QPoint off = corner - control->mapToGlobal(QPoint(0, 0));
        handle->setFramePosition(handle->framePosition() + off);
        // The system may move the window later, so this waits up to a second for the control to
        // leave its old place, corner - off, which is (110, 160) in the example. A timeout is
        // ignored because the loop measures again, at most three times.
        static_cast<void>(QTest::qWaitFor(
            [&] { return control->mapToGlobal(QPoint(0, 0)) != corner - off; }, 1000));
    }
    return corner;
}

QObject* TWindowFixture::FindObject(const char* name) const {
    if (!form) {
        qFatal("no window to find %s in", name);
    }
    // Searches children at every depth. A null result is passed on to Find, which stops the run
    // for it just as for an object of the wrong class.
    return form->findChild<QObject*>(QString::fromLatin1(name));
}

QPushButton* TWindowFixture::Button(const char* name) const {
    return Find<QPushButton>(name);
}

void TWindowFixture::Click(const char* name) const {
    QPushButton* button = Button(name);
    // A disabled button ignores a mouse click without a word, so the test would otherwise fail
    // later and further from the cause.
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TWindowFixture::Configure(int input) const {
    Click(kConfigureNames[input]);
}

void TWindowFixture::GiveLongMacro(int input) const {
    constexpr std::uint16_t kF5 = 116;
    Configure(input);
    Click("bMultipleKeys");
    for (int i = 0; i < 300; ++i) {
        // The steps go straight to the session instead of through 300 key presses; the clicks
        // around them open and finish the edit as a user would.
        form->Session().AddKeyToAction(kF5, "");
    }
    Click("bDone");
}

void TWindowFixture::ExpectIdle() const {
    // Session and controls are checked separately, since one could be reset while the other still
    // shows the last edit.
    QVERIFY(!form->Session().Editing());
    QCOMPARE(form->Session().KeyService()->CurrentInput, 0);
    for (const char* name : kEditingControls) {
        QVERIFY2(!Button(name)->isEnabled(), name);
    }
    for (int n = 1; n <= 7; ++n) {
        QVERIFY(!Button(kConfigureNames[n])->isChecked());
    }
    QCOMPARE(Find<QLabel>("lblPedal")->text(), QString());
    QCOMPARE(EditingArea()->Background(), QColor(255, 255, 255));
    QCOMPARE(EditingArea()->toPlainText(), QString());
}

TActionBox* TWindowFixture::Box(int input) const {
    return Find<TActionBox>(kBoxNames[input]);
}

QLabel* TWindowFixture::Mark(int input) const {
    return Find<QLabel>(kMarkNames[input]);
}

TActionBox* TWindowFixture::EditingArea() const {
    return Find<TActionBox>("memoConfig");
}

QString TWindowFixture::FileNameLabel() const {
    return Find<QLabel>("lblFileName")->text();
}

TKeyList& TWindowFixture::Keys(int input) const {
    // This is the session's own list and not a copy, so a change made through it is a change to
    // what the program holds.
    return form->Session().KeyService()->InputKeys[input];
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // An empty file gives empty bytes, so a comparison can tell it from one that could not be
    // opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    // QFile buffers, so the count tells what it accepted; the file is closed, and the rest written
    // out, when it goes out of scope here.
    QCOMPARE(file.write(bytes), bytes.size());
}
