#pragma once

#include "modal_helper.h"

#include <QString>

class QAbstractButton;
class QFileDialog;
class QLineEdit;

// How long a test waits for a file dialog to settle before it fails: long, since only a broken
// dialog ever takes it.
constexpr int kFileDialogPatience = 15000;

// True once the dialog's list shows its folder as the folder is on disk. The dialog reads the
// folder in the background and fills in the name it proposes from what it read.
bool ShowsItsFolder(const QFileDialog* dialog);
// The dialog's file name box; null when it has none.
QLineEdit* FileNameBox(const QFileDialog* dialog);

// Waits until the file dialog shows its folder, goes to the folder of the path (a name alone is
// in the dialog's folder), then types the file's name into the name box as a user does; fails
// the test and gives null unless the box then holds exactly that name.
QLineEdit* TypeIntoFileDialog(QWidget* modal, const QString& text);
// The dialog's Save or Open button.
QAbstractButton* AcceptButton(const QFileDialog* dialog);

// Waits until the file dialog shows its folder, types the path into its name box as a user does
// (typing replaces the name the dialog proposes) and clicks its Save or Open button.
TModalAnswer::Action ChooseInFileDialog(const QString& path);
// The same, but the typed name is confirmed with Enter, as most users do.
TModalAnswer::Action TypeInFileDialogAndEnter(const QString& name);
// Clicks the dialog's Cancel button.
TModalAnswer::Action CancelFileDialog();
