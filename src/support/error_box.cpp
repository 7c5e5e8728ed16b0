#include "support/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowStandardErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
