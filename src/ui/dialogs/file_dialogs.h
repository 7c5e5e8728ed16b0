#pragma once

#include <QString>

class QFileDialog;
class QWidget;

enum class TFileDialogKind { Open, Save };

// The editor's open or save dialog for configuration files, with its one filter and its
// settings; it starts in the folder given, or where the platform puts it when that is empty.
// Qt's own dialog, so that every key typed in it passes through the program.
QFileDialog* MakeFileDialog(QWidget* parent, TFileDialogKind kind, const QString& folder);

// Shows the dialog modally; returns the chosen path, or an empty text when it was cancelled.
// No completion list of its name box is left on screen afterwards.
QString RunFileDialog(QFileDialog* dialog);
