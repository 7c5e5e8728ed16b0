#pragma once

#include <QString>

class QWidget;

// The face the program's windows and dialogs are meant for; a near one where it is not installed.
inline const QString kFormFamily = QStringLiteral("Segoe UI");

// The face that a request for family gets: family itself when it is installed, otherwise a face
// of about the same width when one is installed, otherwise the platform's general font face.
QString ResolveFontFamily(const QString& family);

// Gives the form and every widget it holds, those inside panels too, the face family (or the
// platform's fallback, see ResolveFontFamily). Size, weight, style and colour stay as they are.
// Widgets that are windows of their own, such as menus and dialogs, are left alone.
void SetFormFont(QWidget* form, const QString& family);
