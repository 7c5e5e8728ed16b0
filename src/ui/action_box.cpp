#include "ui/action_box.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

namespace {

const QColor kRangeColor(255, 0, 0);

} // namespace

TActionBox::TActionBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // The box only shows; it has no caret and offers no selection.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TActionBox::SetActionText(const QString& text) {
    setPlainText(text);
}

void TActionBox::HighlightRanges(const TPedalsPos& ranges) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat normal;
    normal.setForeground(palette().color(QPalette::Text));
    cursor.mergeCharFormat(normal);

    const int end = document()->characterCount() - 1; // without the closing paragraph mark
    QTextCharFormat red;
    red.setForeground(kRangeColor);
    for (const TPedalPos& range : ranges) {
        const int from = std::clamp(range.StartPos, 0, end);
        const int to = std::clamp(range.EndPos, 0, end);
        if (from >= to) {
            continue;
        }
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(red);
    }
}

int TActionBox::ShownLineCount() const {
    // Lay the text out at the box's current width before counting.
    document()->documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Text ending in a line break has an empty closing block that is not counted: "a" and a
        // line break give 1, and an empty document gives 0.
        const bool emptyLastLine = !block.next().isValid() && block.text().isEmpty();
        if (emptyLastLine) {
            continue;
        }
        lines += std::max(1, block.layout()->lineCount());
    }
    return lines;
}

QColor TActionBox::ColorAt(int position) const {
    QTextCursor cursor(document());
    // A cursor reports the format of the character before it, hence the step past the one asked
    // for; the position must be that of an existing character.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

void TActionBox::SetBackground(const QColor& color) {
    QPalette p = palette();
    // Only the base role changes, so the text colour that ShowAction compares stays as it was.
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor TActionBox::Background() const {
    return palette().color(QPalette::Base);
}
