#pragma once

#include "modal_helper.h"

#include <QByteArray>
#include <QDir>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;
class TActionBox;
class TFormKeyPress;
class TKeyList;

// A path as the program writes and shows it: with the system's own separators. The fixture's
// paths are Qt's (with "/"), which every system reads.
inline QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Object names of each input's controls, index 1 to 7 (0 is no input).
extern const char* const kConfigureNames[8];
extern const char* const kMarkNames[8];
extern const char* const kBoxNames[8];
extern const char* const kMoreNames[8];
// The seven editing controls, in the order in which they are enabled.
extern const char* const kEditingControls[7];

// What every window test needs around the main window: a unit's drive in a temporary folder
// (the program beside its active folder), the program's paths set to it, and the window
// started on it and closed again after the test. Each test gets a drive of its own, so that
// nothing a file dialog remembers of an earlier test's folders can pass for this test's.
// The folders where the program keeps earlier versions, journals and setups are temporary ones
// of the fixture's, for as long as it lives: a test sees what its own program kept there, not
// what an earlier run left in the user's data folder.
class TWindowFixture {
public:
    TWindowFixture();
    ~TWindowFixture();
    TWindowFixture(const TWindowFixture&) = delete;
    TWindowFixture& operator=(const TWindowFixture&) = delete;

    QString Drive() const;    // the drive's root: the program's own folder
    QString Active() const;   // the active folder
    QString Pedals() const;   // the unit's pedals.txt
    QString Logs() const;     // where error logs go
    QString Versions() const; // the earlier versions kept
    QString Journals() const; // the journals of unsaved changes
    QString Setups() const;   // the setups the user keeps
    // The program's paths on the drive, as the start of each test leaves them.
    void SetPaths() const;

    // For the start of each test: a new drive with an empty active folder and the paths on it.
    void ResetDrive();
    // Starts the window on the drive (or on the file given) and shows it, with the unit drives
    // given as plugged in. A question about a missing pedals.txt is answered with the button
    // given; without one none may come.
    void Start(const QString& answerToFileQuestion = QString(), const std::string& file = {},
               const std::vector<std::string>& unitDrives = {});
    // Writes pedals.txt, then starts the window.
    void StartWith(const QByteArray& pedals);
    // For the end of each test: closes the window without saving what a failed test may have
    // left unsaved, and fails when a window is left behind.
    void Finish();

    TFormKeyPress* Form() const { return form.get(); }
    // Closes the window as its close box does and lets it go; questions are the caller's.
    void CloseAndRelease();
    // Moves the window so that the control's top-left corner lies near the top-left corner of
    // the screen's free area, where a menu opened there fits below it; returns that point.
    QPoint PlaceNearScreenCorner(const QWidget* control) const;

    // The window's control of that name; the test stops when there is none.
    template <typename T> T* Find(const char* name) const;
    QPushButton* Button(const char* name) const;
    // A user's click on an enabled button; fails when it is disabled.
    void Click(const char* name) const;
    void Configure(int input) const;
    // Gives the input, with Done, a macro of 300 F5 steps: a file that holds it is too large
    // for a file-size limit of 1 KiB, which still leaves room for an error log.
    void GiveLongMacro(int input) const;
    // No input is being edited: editing controls off, no Configure pressed, the editing area empty.
    void ExpectIdle() const;
    TActionBox* Box(int input) const;
    QLabel* Mark(int input) const;
    TActionBox* EditingArea() const;
    QString FileNameLabel() const;
    TKeyList& Keys(int input) const;

private:
    QObject* FindObject(const char* name) const;

    QTemporaryDir stores;
    std::unique_ptr<QTemporaryDir> drive;
    std::unique_ptr<TFormKeyPress> form;
    TDialogWatch watch;
};

template <typename T> T* TWindowFixture::Find(const char* name) const {
    T* found = qobject_cast<T*>(FindObject(name));
    if (found == nullptr) {
        qFatal("no control %s of the expected kind", name);
    }
    return found;
}

// The file's bytes; "<unreadable>" when it cannot be read.
QByteArray ReadFile(const QString& path);
// Replaces the file's content; fails the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);
