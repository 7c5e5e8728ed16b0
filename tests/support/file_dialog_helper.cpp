/*
 * Operates a Qt file dialog in tests the way a user does: wait until it is in front with its
 * folder listed, go to the file's folder, type the name key by key, then accept or cancel. The
 * functions at the end return actions that run later, when they are handed the modal window. A
 * failed step is recorded as a test failure and returns null, and the action then stops without
 * accepting the dialog.
 */
#include "file_dialog_helper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// QFileSystemModel fills in the background, so the folder counts as shown once the model has as
// many rows as the disk has entries under the same filters. With 3 matching files and 0 rows yet,
// this is false.
bool ShowsItsFolder(const QFileDialog* dialog) {
    const auto* model = dialog->findChild<QFileSystemModel*>();
    if (model == nullptr) {
        return false;
    }
    const QString folder = dialog->directory().absolutePath();
    // When the model only greys out files that miss the name filter, they still have rows, so the
    // disk count must not filter by name either.
    const QStringList names = model->nameFilterDisables() ? QStringList() : model->nameFilters();
    const auto onDisk = QDir(folder).entryList(names, model->filter()).size();
    return model->rowCount(model->index(folder)) == onDisk;
}

QLineEdit* FileNameBox(const QFileDialog* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QLineEdit* TypeIntoFileDialog(QWidget* modal, const QString& text) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
        // qFail records the failure but does not leave the function, hence the return after it.
        QTest::qFail(qPrintable(QStringLiteral("the modal window %1 is not a file dialog")
                                    .arg(DescribeWindow(modal))),
                     __FILE__, __LINE__);
        return nullptr;
    }
    QLineEdit* name = FileNameBox(dialog);
    // The user types once the dialog is in front with its name box taking the keys, and shows
    // its folder.
    if (name == nullptr || !QTest::qWaitFor(
                               [dialog, name] {
                                   return dialog->isActiveWindow() && name->hasFocus() &&
                                          ShowsItsFolder(dialog);
                               },
                               kFileDialogPatience)) {
        QTest::qFail("the file dialog did not come to the front with its folder shown", __FILE__,
                     __LINE__);
        return nullptr;
    }
    // A relative text is resolved in the dialog's folder, while an absolute one ignores it. In
    // /tmp/a, "b.txt" stays there and "/tmp/c/b.txt" leads to the folder change below.
    const QFileInfo wanted(dialog->directory(), text);
    if (wanted.absolutePath() != dialog->directory().absolutePath()) {
        // A file elsewhere: the user goes to its folder first.
        dialog->setDirectory(wanted.absolutePath());
        // The new folder loads in the background as well, so typing has to wait for it again.
        if (!QTest::qWaitFor([dialog] { return ShowsItsFolder(dialog); }, kFileDialogPatience)) {
            QTest::qFail("the file dialog did not show the file's folder", __FILE__, __LINE__);
            return nullptr;
        }
    }
    // Keys as the platform delivers them: to the dialog's window, where an open completion list
    // takes them first, as it does for the user.
    for (const QChar c : wanted.fileName()) {
        // toLatin1 gives 0 for a character outside Latin-1, so file names used here must stay
        // within that set.
        QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    }
    // Lost keys or a completion that altered the name are caught here, before anything is
    // accepted.
    if (name->text() != wanted.fileName()) {
        QTest::qFail(qPrintable(QStringLiteral("typing \"%1\" into the file dialog left \"%2\"")
                                    .arg(wanted.fileName(), name->text())),
                     __FILE__, __LINE__);
        return nullptr;
    }
    return name;
}

QAbstractButton* AcceptButton(const QFileDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (buttons == nullptr) {
        return nullptr;
    }
    // button() gives null for a button the box lacks, so a dialog without Save falls through to
    // Open.
    QAbstractButton* accept = buttons->button(QDialogButtonBox::Save);
    return accept != nullptr ? accept : buttons->button(QDialogButtonBox::Open);
}

TModalAnswer::Action ChooseInFileDialog(const QString& path) {
    // The path is captured by value because the action runs after this function has returned.
    return [path](QWidget* modal) {
        if (TypeIntoFileDialog(modal, path) == nullptr) {
            return;
        }
        QAbstractButton* accept = AcceptButton(qobject_cast<QFileDialog*>(modal));
        // On failure QVERIFY returns from the lambda, so the click is not reached.
        QVERIFY(accept != nullptr && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

TModalAnswer::Action TypeInFileDialogAndEnter(const QString& name) {
    return [name](QWidget* modal) {
        QLineEdit* box = TypeIntoFileDialog(modal, name);
        if (box == nullptr) {
            return;
        }
        // To the window, so that an open completion list takes it first.
        QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
    };
}

TModalAnswer::Action CancelFileDialog() {
    return [](QWidget* modal) { ClickButtonIn(modal, QStringLiteral("Cancel")); };
}
