/*
 * Shows a read-only text with some ranges in red, changing only what differs from the text shown
 * before. ShowAction compares its input with shownText, shownRanges and shownNormal and edits the
 * document from the first difference on; when shownKnown is false or the text has special
 * characters, ShowWhole sets everything anew. A text change from elsewhere clears shownKnown
 * through the textChanged signal. SetBackground recolours the same ranges for a new background.
 * Painting adds the focus frame, the insertion mark and, at fractional screen scales, a redrawn
 * outer frame.
 */
#include "ui/widgets/action_box.h"

#include "support/contrast.h"
#include "ui/widgets/window_look.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The width of the frame that shows the keyboard focus.
constexpr int kFocusFrame = 2;

// The ranges inside a text of the given length, sorted, with overlapping and touching ones
// joined: two lists colour the text alike exactly when they are equal.
TPedalsPos Normalized(const TPedalsPos& ranges, int length) {
    TPedalsPos result;
    result.reserve(ranges.size());
    for (const TPedalPos& range : ranges) {
        const int from = std::clamp(range.StartPos, 0, length);
        const int to = std::clamp(range.EndPos, 0, length);
        // Leaves out empty and reversed ranges, and those wholly outside the text, which clamping
        // has made empty.
        if (from < to) {
            result.push_back({from, to});
        }
    }
    std::sort(result.begin(), result.end(),
              [](const TPedalPos& a, const TPedalPos& b) { return a.StartPos < b.StartPos; });
    // With length 10, the ranges 4-6, 0-4 and 8-12 are clamped and sorted to 0-4, 4-6 and 8-10,
    // and end as 0-6 and 8-10.
    TPedalsPos merged;
    merged.reserve(result.size());
    for (const TPedalPos& range : result) {
        if (!merged.empty() && range.StartPos <= merged.back().EndPos) {
            merged.back().EndPos = std::max(merged.back().EndPos, range.EndPos);
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

// The first position that one list colours red and the other does not.
int FirstDifference(const TPedalsPos& a, const TPedalsPos& b) {
    // Both lists must come from Normalized: the comparison relies on sorted ranges with a gap
    // between neighbours.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    if (i == a.size() && i == b.size()) {
        // No difference: the largest int lets the caller's std::min fall back on the common text
        // alone.
        return std::numeric_limits<int>::max();
    }
    if (i == a.size()) {
        return b[i].StartPos;
    }
    if (i == b.size()) {
        return a[i].StartPos;
    }
    if (a[i].StartPos != b[i].StartPos) {
        return std::min(a[i].StartPos, b[i].StartPos);
    }
    // Both start alike, so they part where the shorter one ends: 2-5 and 2-8 differ first at 5.
    return std::min(a[i].EndPos, b[i].EndPos);
}

int CommonPrefix(const QString& a, const QString& b) {
    const int limit = static_cast<int>(std::min(a.size(), b.size()));
    int n = 0;
    while (n < limit && a[n] == b[n]) {
        ++n;
    }
    // Never split a surrogate pair.
    if (n > 0 && a[n - 1].isHighSurrogate()) {
        // Two emoji may share their first half and differ in the second; stepping back replaces
        // the whole character.
        --n;
    }
    return n;
}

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
    // Text set by anyone else makes the next ShowAction start over.
    connect(this, &QTextEdit::textChanged, this, [this] {
        // ShowAction sets updating round its own edits; otherwise they would clear shownKnown, and
        // the next call would have to start over.
        if (!updating) {
            shownKnown = false;
        }
    });
}

void TActionBox::SetActionText(const QString& text) {
    setPlainText(text);
}

void TActionBox::HighlightRanges(const TPedalsPos& ranges) {
    highlighted = ranges;
    QTextCursor cursor(document());
    // One edit block: the text is laid out once, not once per range.
    cursor.beginEditBlock();
    // Everything gets the normal colour first, which removes the red of earlier ranges.
    cursor.select(QTextCursor::Document);
    QTextCharFormat normal;
    normal.setForeground(palette().color(QPalette::Text));
    cursor.mergeCharFormat(normal);

    const int end = document()->characterCount() - 1; // without the closing paragraph mark
    QTextCharFormat red;
    red.setForeground(look::RangeColour(Background()));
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
    cursor.endEditBlock();
}

// Tells whether positions in the text and in the document agree, which the incremental path needs.
// A line break starts a new block, and "\r\n" takes two places in the string but one in the
// document.
bool TActionBox::ShowsAsIs(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::Nbsp ||
               c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
               c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1; // frame marks
    });
}

void TActionBox::ShowAction(const QString& text, const TPedalsPos& ranges) {
    const QColor normal = palette().color(QPalette::Text);
    // Characters that are kept also keep their colour, so a changed normal colour rules out a
    // partial update. The length check compares the document itself with what is remembered.
    const bool incremental = shownKnown && normal == shownNormal && ShowsAsIs(text) &&
                             document()->characterCount() - 1 == shownText.size();
    if (!incremental) {
        ShowWhole(text, ranges, normal);
        return;
    }
    const int length = static_cast<int>(text.size());
    TPedalsPos newRanges = Normalized(ranges, length);
    const int kept = CommonPrefix(shownText, text);
    // Colours may differ earlier than the text. From "ab cd" with 0-2 red to "ab cx" with 0-2 and
    // 3-5 red, kept is 4 but recolouring starts at 3.
    const int recolourFrom = std::min(kept, FirstDifference(shownRanges, newRanges));

    updating = true;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // When the new text only adds to the old one, nothing is removed.
    if (kept < shownText.size()) {
        cursor.setPosition(kept);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (kept < length) {
        cursor.setPosition(kept);
        // The format setPlainText gives every character; colours are merged in below.
        cursor.insertText(text.mid(kept), QTextCharFormat());
    }
    if (recolourFrom < length) {
        QTextCharFormat normalFormat;
        normalFormat.setForeground(normal);
        cursor.setPosition(recolourFrom);
        cursor.setPosition(length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(normalFormat);
        QTextCharFormat red;
        red.setForeground(look::RangeColour(Background()));
        for (const TPedalPos& range : newRanges) {
            // A range that ends by here is red already; one that crosses this point is coloured
            // from it onwards.
            if (range.EndPos <= recolourFrom) {
                continue;
            }
            cursor.setPosition(std::max(range.StartPos, recolourFrom));
            cursor.setPosition(range.EndPos, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(red);
        }
    }
    cursor.endEditBlock();
    updating = false;

    shownText = text;
    highlighted = ranges;
    shownRanges = std::move(newRanges);
}

void TActionBox::ShowWhole(const QString& text, const TPedalsPos& ranges, const QColor& normal) {
    SetActionText(text);
    HighlightRanges(ranges);
    // Set only after the two calls above, whose changes to the document clear it through
    // textChanged.
    shownKnown = ShowsAsIs(text);
    shownText = text;
    shownRanges = Normalized(ranges, static_cast<int>(text.size()));
    shownNormal = normal;
}

int TActionBox::ShownLineCount() const {
    // Lay the text out at the box's current width before counting.
    document()->documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // A closing line break leaves an empty last block, which is not counted: "a\n" gives 1
        // line and an empty text 0.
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
    // A cursor reports the format of the character before it, so it is placed one past the
    // character asked about.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

void TActionBox::SetBackground(const QColor& color) {
    QPalette p = palette();
    // The old text and range colours are read before the palette changes, to tell below whether a
    // recolouring is needed.
    const QColor text = p.color(QPalette::Text);
    const QColor range = look::RangeColour(Background());
    p.setColor(QPalette::Base, color);
    const QColor themeText = look::Theme().color(QPalette::Text);
    // The theme's text colour stays if it is readable on the new background; otherwise TextOn
    // picks one.
    p.setColor(QPalette::Text,
               ContrastRatio(themeText, color) >= kReadableContrast ? themeText : TextOn(color));
    p.setColor(QPalette::PlaceholderText, Readable(Mixed(themeText, color, 0.5), color));
    setPalette(p);
    // What the box shows takes the new colours, when they changed.
    if ((p.color(QPalette::Text) != text || look::RangeColour(color) != range) &&
        !document()->isEmpty()) {
        // HighlightRanges changes formats, which emits textChanged and clears shownKnown, so the
        // value is saved and put back. It stays false if the text colour is no longer the one
        // ShowAction compares with.
        const bool known = shownKnown;
        HighlightRanges(highlighted);
        shownKnown = known && p.color(QPalette::Text) == shownNormal;
    }
}

QColor TActionBox::Background() const {
    return palette().color(QPalette::Base);
}

// A negative position means no mark.
void TActionBox::SetInsertionMark(int position) {
    if (position != insertionMark) {
        insertionMark = position;
        viewport()->update();
    }
}

bool TActionBox::event(QEvent* event) {
    const bool handled = QTextEdit::event(event);
    const qreal scale = devicePixelRatioF();
    // Runs after the base class has painted, so that it covers the style's frame. A scale of 1.5
    // gets here, 1 and 2 do not.
    if (event->type() == QEvent::Paint && frameWidth() > 0 && scale != std::floor(scale)) {
        WholeFrame();
    }
    return handled;
}

void TActionBox::WholeFrame() {
    // The style's frame as it draws it unscaled, where its edges' colours can be read.
    QImage unscaled(size(), QImage::Format_ARGB32_Premultiplied);
    unscaled.fill(Qt::transparent);
    {
        QPainter styled(&unscaled);
        QStyleOptionFrame option;
        initStyleOption(&option);
        option.rect = unscaled.rect();
        style()->drawPrimitive(QStyle::PE_Frame, &option, &styled, this);
    }
    QPainter painter(this);
    // The screen pixels that the box covers, its edges on the nearest pixel boundaries as the
    // window system places a widget (the area inside the frame likewise, over the style's
    // lines), and each of its edges' lines of them.
    const QTransform toScreen = painter.deviceTransform();
    const QTransform fromScreen = toScreen.inverted();
    const QRectF covered = toScreen.mapRect(QRectF(rect()));
    const int left = qRound(covered.left());
    const int top = qRound(covered.top());
    // The last pixel covered, not the one after it: an edge at 150 gives 149.
    const int right = qRound(covered.right()) - 1;
    const int bottom = qRound(covered.bottom()) - 1;
    const qreal scale = devicePixelRatioF();
    const int lines = std::max(1, static_cast<int>(std::floor(frameWidth() * scale)));
    auto fill = [&](const QRect& pixels, int x, int y) {
        painter.fillRect(fromScreen.mapRect(QRectF(pixels)), unscaled.pixelColor(x, y));
    };
    const int w = width();
    const int h = height();
    for (int line = 0; line < lines; ++line) {
        const int unscaledLine = std::min(frameWidth() - 1, static_cast<int>(line / scale));
        const int across = right - left + 1 - 2 * line;
        const int down = bottom - top + 1 - 2 * line;
        // Each side takes its colour from the middle of that edge, away from the corners, where
        // two sides meet.
        fill(QRect(left + line, top + line, across, 1), w / 2, unscaledLine);
        fill(QRect(left + line, bottom - line, across, 1), w / 2, h - 1 - unscaledLine);
        fill(QRect(left + line, top + line, 1, down), unscaledLine, h / 2);
        fill(QRect(right - line, top + line, 1, down), w - 1 - unscaledLine, h / 2);
    }
}

void TActionBox::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    // The focus frame runs round the whole viewport, so all of it is repainted.
    viewport()->update();
}

void TActionBox::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    viewport()->update();
}

void TActionBox::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    // As the style shows the focus: once the keyboard has moved it in the window.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrame));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its line; moving in by half its width keeps the full stroke inside
        // the viewport.
        const qreal half = kFocusFrame / 2.0;
        painter.drawRect(QRectF(viewport()->rect()).adjusted(half, half, -half, -half));
    }
    if (insertionMark < 0) {
        return;
    }
    QTextCursor at(document());
    // A mark beyond the text is drawn at its end, as the cursor cannot be placed further.
    at.setPosition(std::min(insertionMark, document()->characterCount() - 1));
    const QRect line = cursorRect(at);
    QPainter painter(viewport());
    painter.fillRect(QRect(line.left(), line.top(), 2, line.height()),
                     palette().color(QPalette::Text));
}
