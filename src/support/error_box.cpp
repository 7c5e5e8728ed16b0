/*
 * Runs a blocking critical message box, fixed to plain text beforehand so that markup in the
 * message stays literal.
 */
#include "support/error_box.h"

#include "support/qt_text.h"

#include <QCoreApplication>
#include <QMessageBox>

void ShowStandardErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), FromCore(message),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
