#pragma once

#include "config/pedal_records.h"

#include <QTextEdit>

// A read-only box that shows an action's display text with some of its ranges in red.
class TActionBox : public QTextEdit {
    Q_OBJECT

public:
    explicit TActionBox(QWidget* parent);

    // Shows the text as plain text, every character in the default colour.
    void SetActionText(const QString& text);
    // Gives the whole text the default colour, then each range red.
    void HighlightRanges(const TPedalsPos& ranges);
    // The number of lines in which the box shows its text, wrapped lines counted and an empty
    // last line not.
    int ShownLineCount() const;
    // The colour of the characters at a position (tests and screenshots read it back).
    QColor ColorAt(int position) const;

    void SetBackground(const QColor& color);
    QColor Background() const;
};
