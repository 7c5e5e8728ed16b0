/*
 * Tests the standard error box and the log file of an error. The box blocks until it is answered,
 * so an action copies what it shows and clicks OK, and the comparisons follow once the call has
 * returned. The log test writes twice under one name in a temporary folder.
 */
#include "config/error_log.h"
#include "modal_helper.h"
#include "support/error_box.h"
#include "window_check.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

// The default format and icon differ from the expected ones, so a box that was not read cannot
// pass the comparisons.
struct TShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The action keeps a reference, so the struct must be declared before the answer and outlive it.
TModalAnswer::Action InspectAndClickOk(TShownBox& shown) {
    return [&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown = {box->windowTitle(), box->text(), box->textFormat(), box->icon()};
        }
        ClickButtonIn(modal, QStringLiteral("OK"));
    };
}

// Holds "&" and a tag, which would show differently if the box took the text for markup.
const std::string Message = "Error loading file: /unit/R&D/<b>pedals</b>.txt, Permission denied";

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Error box test")); }

    void cleanup() {
        const QStringList left = TakeLeftoverWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

    void showsPlainTextWithErrorSign() {
        TShownBox shown;
        TModalAnswer answer(InspectAndClickOk(shown));
        ShowStandardErrorBox(Message);
        QVERIFY(answer.Answered());
        QCOMPARE(shown.text, QString::fromStdString(Message));
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QStringLiteral("Error box test"));
    }

    // Two failures in the same millisecond get the same log name: the later log replaces the
    // earlier one rather than adding to it.
    void aLaterLogOfTheSameMomentReplacesTheEarlier() {
        QTemporaryDir logs;
        QVERIFY(logs.isValid());
        // The name has no extension; WriteLogFile adds ".txt", as the folder listing below shows.
        const std::string name = (logs.path() + QStringLiteral("/20240102030405678")).toStdString();
        WriteLogFile(name, std::runtime_error("first reason"), "Error loading file: a.txt");
        WriteLogFile(name, std::runtime_error("second reason"), "Error saving file: b.txt");
        QCOMPARE(QDir(logs.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("20240102030405678.txt")});
        QFile file(logs.path() + QStringLiteral("/20240102030405678.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(content.startsWith("Error saving file: b.txt\r\n"), content.constData());
        QVERIFY(content.contains("Exception message: second reason\r\n"));
        QVERIFY(!content.contains("first reason"));
        // Only the first message names a.txt, so finding it would mean that old content was left.
        QVERIFY(!content.contains("a.txt"));
    }
};

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"
