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
    // Shows the text with the ranges in red, as SetActionText and HighlightRanges do. When the
    // box still shows what the previous call gave it, only the text after the common beginning
    // is replaced and only colours from the first changed one on are set again, so that adding
    // to a long macro stays quick.
    void ShowAction(const QString& text, const TPedalsPos& ranges);
    // True when the box shows the text character for character: no line breaks or other
    // characters that plain text turns into something else.
    static bool ShowsAsIs(const QString& text);
    // The number of lines in which the box shows its text, wrapped lines counted and an empty
    // last line not.
    int ShownLineCount() const;
    // The colour of the characters at a position (tests and screenshots read it back).
    QColor ColorAt(int position) const;

    // The background, with the text, the red ranges and the placeholder in colours readable on
    // it: a light background under a dark theme takes dark text.
    void SetBackground(const QColor& color);
    QColor Background() const;

    // Shows an insertion point before the character at the position; -1 shows none.
    void SetInsertionMark(int position);
    int InsertionMark() const { return insertionMark; }

protected:
    // The frame whole on a screen scaled by a fraction (see WholeFrame).
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The keyboard focus shows as a frame.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowWhole(const QString& text, const TPedalsPos& ranges, const QColor& normal);
    // Draws the frame again as filled edges in the style's own colours. On a screen scaled by a
    // fraction a box may begin or end part-way into a pixel: the style's one-pixel lines fall on
    // pixels that the area inside the frame, placed on the nearest whole pixels, paints over,
    // and an edge goes missing.
    void WholeFrame();

    // What ShowAction last showed; any other change to the document forgets it.
    bool shownKnown = false;
    bool updating = false;
    QString shownText;
    TPedalsPos shownRanges; // clamped to the text, sorted and merged
    QColor shownNormal;
    // The ranges last shown red, to colour them again on another background.
    TPedalsPos highlighted;
    int insertionMark = -1;
};
