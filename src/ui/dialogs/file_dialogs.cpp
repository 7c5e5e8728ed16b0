#include "ui/dialogs/file_dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

QFileDialog* MakeFileDialog(QWidget* parent, TFileDialogKind kind, const QString& folder) {
    const bool save = kind == TFileDialogKind::Save;
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(save ? QStringLiteral("pedalSaveDialog")
                               : QStringLiteral("pedalOpenDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilter(QCoreApplication::translate("TFileDialogs", "Text files (*.txt)"));
    dialog->setViewMode(QFileDialog::Detail);
    if (save) {
        // A name typed without an extension gets the filter's, as desktop programs do.
        dialog->setDefaultSuffix(QStringLiteral("txt"));
        dialog->selectFile(QStringLiteral("pedals.txt"));
    }
    if (!folder.isEmpty()) {
        dialog->setDirectory(folder);
    }
    return dialog;
}

QString RunFileDialog(QFileDialog* dialog) {
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    // Enter in the name box may have gone to its completion list, which then stays open on its
    // own and would take the next click meant for the window.
    for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
        if (QAbstractItemView* list = completer->popup()) {
            list->hide();
        }
    }
    // The path as the system writes it: the file-name line and the messages show it.
    return chosen ? QDir::toNativeSeparators(dialog->selectedFiles().constFirst()) : QString();
}
