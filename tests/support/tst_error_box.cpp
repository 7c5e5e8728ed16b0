#include "config/error_log.h"
#include "modal_helper.h"
#include "support/error_box.h"
#include "window_check.h"

#include <QMessageBox>
#include <QTest>

namespace {

struct TShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

TModalAnswer::Action InspectAndClickOk(TShownBox& shown) {
    return [&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown = {box->windowTitle(), box->text(), box->textFormat(), box->icon()};
        }
        ClickButtonIn(modal, QStringLiteral("OK"));
    };
}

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

    void coreErrorsReachTheBox() {
        InstallErrorBox();
        TShownBox shown;
        TModalAnswer answer(InspectAndClickOk(shown));
        ShowErrorBox(Message);
        QVERIFY(answer.Answered());
        QCOMPARE(shown.text, QString::fromStdString(Message));
        SetErrorBoxHandler({});
    }
};

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"
