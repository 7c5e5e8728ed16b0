#pragma once

#include <QLabel>
#include <QString>

// A label that shows its text as it stands: names, paths and messages from outside the program
// are never read as markup.
inline QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
