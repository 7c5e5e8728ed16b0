#include "ui/file_dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace {

// Keeps the dialog's name box selected from the moment the dialog opens until the user types
// in it: the dialog fills in the name itself, sometimes only once it has read its folder.
class TNameSelection : public QObject {
public:
    TNameSelection(QFileDialog& dialog, QLineEdit& name) : QObject(&dialog), name(name) {
        dialog.installEventFilter(this);
        connect(&name, &QLineEdit::textEdited, this, [this] { typed = true; });
        // Told apart from typing only once the change is complete: a typed character reports
        // the change first and the edit after it.
        connect(&name, &QLineEdit::textChanged, this, &TNameSelection::SelectUntilTyped,
                Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            typed = false;
            name.selectAll();
            // Once the dialog has done its own showing, in case that moved the cursor.
            QTimer::singleShot(0, this, &TNameSelection::SelectUntilTyped);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void SelectUntilTyped() {
        if (!typed) {
            name.selectAll();
        }
    }

    QLineEdit& name;
    bool typed = false;
};

} // namespace

QFileDialog* MakeFileDialog(QWidget* parent, TFileDialogKind kind, const QString& folder) {
    const bool save = kind == TFileDialogKind::Save;
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(save ? QStringLiteral("pedalSaveDialog")
                               : QStringLiteral("pedalOpenDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("Text files (*.txt)"));
    dialog->setViewMode(QFileDialog::Detail);
    if (save) {
        // A name typed without an extension gets the filter's, as desktop programs do.
        dialog->setDefaultSuffix(QStringLiteral("txt"));
        dialog->selectFile(QStringLiteral("pedals.txt"));
    }
    if (!folder.isEmpty()) {
        dialog->setDirectory(folder);
    }
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        new TNameSelection(*dialog, *name);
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
    return chosen ? dialog->selectedFiles().constFirst() : QString();
}
