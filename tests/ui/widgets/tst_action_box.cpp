/*
 * Checks that a TActionBox updated step by step through ShowAction ends with the same text and
 * formats as a fresh box filled by SetActionText and then HighlightRanges. The first test also
 * listens to the document's change signal, so an update that rewrites too much fails even when the
 * result looks right. A second test makes the comparison after a long run of edits. The last
 * checks which texts ShowsAsIs accepts, and that those come back from the box unchanged.
 */
#include "ui/widgets/action_box.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>

Q_DECLARE_METATYPE(TPedalsPos)

namespace {

const QString kOpenBox = QString(QChar(0x2423));

// The format of every character, as the box shows it.
QList<QTextCharFormat> Formats(const TActionBox& box) {
    QList<QTextCharFormat> formats;
    QTextCursor cursor(box.document());
    // charFormat describes the character before the cursor, so positions start at 1.
    // characterCount includes the closing paragraph separator: "ab" counts 3, the loop visits 1
    // and 2, and an empty box gives an empty list.
    for (int i = 1; i < box.document()->characterCount(); ++i) {
        cursor.setPosition(i);
        formats.append(cursor.charFormat());
    }
    return formats;
}

} // namespace

// QTest calls a slot ending in _data to fill the table for the slot of the same name, so the two
// must be renamed together.
class TestActionBox : public QObject {
    Q_OBJECT

private slots:
    // A box updated from one action to the next shows the same text in the same colours and
    // formats as a box that is given the second action whole, and changes nothing before the
    // first character that differs.
    void updateLooksLikeAWholeRedraw_data() {
        // The order and types of the columns must match the values streamed into the rows, and
        // QFETCH finds a column by its name.
        QTest::addColumn<QString>("before");
        QTest::addColumn<TPedalsPos>("beforeRanges");
        QTest::addColumn<bool>("clearedBetween");
        QTest::addColumn<QString>("after");
        QTest::addColumn<TPedalsPos>("afterRanges");
        QTest::addColumn<int>("firstChange"); // -1: the document is not touched

        const QString dblClick = QStringLiteral("{lmouse}{d125}{lmouse}");
        QTest::newRow("a letter added")
            << "ab" << TPedalsPos{} << false << "abc" << TPedalsPos{} << 2;
        // Ranges are half-open: {2, 6} colours positions 2 to 5, the four characters of {F5}.
        QTest::newRow("a red key added")
            << "ab" << TPedalsPos{} << false << "ab{F5}" << TPedalsPos{{2, 6}} << 2;
        QTest::newRow("a letter after a red key")
            << "{F5}" << TPedalsPos{{0, 4}} << false << "{F5}a" << TPedalsPos{{0, 4}} << 4;
        QTest::newRow("a red key touching a red key")
            << "{F5}" << TPedalsPos{{0, 4}} << false << "{F5}{F6}" << TPedalsPos{{0, 4}, {4, 8}}
            << 4;
        QTest::newRow("a space shown as its sign")
            << "a" << TPedalsPos{} << false << "a" + kOpenBox << TPedalsPos{} << 1;
        QTest::newRow("the last key removed")
            << "abc{F5}" << TPedalsPos{{3, 7}} << false << "abc" << TPedalsPos{} << 3;
        // The steps are 8, 6 and 8 characters long, hence the ends 8, 14 and 22. Both texts begin
        // with the seven characters "{lmouse", in red, so the first change is at 7.
        QTest::newRow("earlier steps shown anew")
            << dblClick << TPedalsPos{{0, 8}, {8, 14}, {14, 22}} << false << "{lmouse-dblclick}"
            << TPedalsPos{{0, 17}} << 7;
        QTest::newRow("only a colour changes")
            << "abcd" << TPedalsPos{} << false << "abcd" << TPedalsPos{{1, 2}} << 1;
        QTest::newRow("a red range ends earlier")
            << "abcdef" << TPedalsPos{{1, 5}} << false << "abcdef" << TPedalsPos{{1, 3}} << 3;
        QTest::newRow("nothing changes") << "ab" + kOpenBox + "c" << TPedalsPos{{0, 1}} << false
                                         << "ab" + kOpenBox + "c" << TPedalsPos{{0, 1}} << -1;
        QTest::newRow("from empty")
            << "" << TPedalsPos{} << false << "abc" << TPedalsPos{{0, 1}} << 0;
        QTest::newRow("to empty") << "abc" << TPedalsPos{{0, 3}} << false << "" << TPedalsPos{}
                                  << 0;
        // Clipped to the seven characters, the ranges colour 2 to 4 and 6; {-3, 0} and {5, 5}
        // cover nothing. The colour at 2 changes before the letter added at 6.
        QTest::newRow("ranges outside, overlapping and unsorted")
            << "abcdef" << TPedalsPos{} << false << "abcdefg"
            << TPedalsPos{{6, 100}, {2, 4}, {3, 5}, {-3, 0}, {5, 5}} << 2;
        // The two emoji share their first UTF-16 unit and differ in the second, at 2. The change
        // must still start at 1, where the pair begins.
        QTest::newRow("a surrogate pair is not split")
            << QString::fromUtf8("a\xF0\x9F\x98\x80") << TPedalsPos{} << false
            << QString::fromUtf8("a\xF0\x9F\x98\x81") << TPedalsPos{{1, 3}} << 1;
        QTest::newRow("a line break: shown whole")
            << "ab" << TPedalsPos{} << false << "ab\ncd" << TPedalsPos{{3, 4}} << 0;
        QTest::newRow("after a line break: shown whole")
            << "ab\ncd" << TPedalsPos{} << false << "ab\ncde" << TPedalsPos{} << 0;
        QTest::newRow("cleared by someone else: shown whole")
            << "abc" << TPedalsPos{} << true << "abcd" << TPedalsPos{{0, 1}} << 0;
    }
    void updateLooksLikeAWholeRedraw() {
        QFETCH(QString, before);
        QFETCH(TPedalsPos, beforeRanges);
        QFETCH(bool, clearedBetween);
        QFETCH(QString, after);
        QFETCH(TPedalsPos, afterRanges);
        QFETCH(int, firstChange);

        TActionBox updated(nullptr);
        updated.ShowAction(before, beforeRanges);
        if (clearedBetween) {
            updated.clear();
        }
        // The largest int stands for "no change seen". Connecting only now keeps the first
        // ShowAction and the clear out of the record.
        int changedFrom = std::numeric_limits<int>::max();
        connect(updated.document(), &QTextDocument::contentsChange, this,
                [&changedFrom](int position, int, int) {
                    changedFrom = std::min(changedFrom, position);
                });
        updated.ShowAction(after, afterRanges);

        TActionBox whole(nullptr);
        whole.SetActionText(after);
        whole.HighlightRanges(afterRanges);

        QCOMPARE(updated.toPlainText(), whole.toPlainText());
        QCOMPARE(updated.document()->blockCount(), whole.document()->blockCount());
        QCOMPARE(Formats(updated), Formats(whole));
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(updated.ColorAt(i), whole.ColorAt(i));
        }
        QCOMPARE(changedFrom == std::numeric_limits<int>::max() ? -1 : changedFrom, firstChange);
    }

    // A run of additions and removals, as typing and Backspace make them, ends as a whole
    // redraw of the last action would.
    void aRunOfEditsEndsLikeAWholeRedraw() {
        TActionBox updated(nullptr);
        QString text;
        TPedalsPos ranges;
        for (int step = 0; step < 40; ++step) {
            if (step % 5 == 4) {
                text.chop(4);
                // Ranges are appended in text order, so checking the last is enough. At step 14
                // the text shrinks from 32 to 28 and the range {25, 29} goes, leaving "{F5"
                // uncoloured.
                while (!ranges.empty() && ranges.back().EndPos > text.size()) {
                    ranges.pop_back();
                }
            } else if (step % 3 == 0) {
                const int start = static_cast<int>(text.size());
                text += QStringLiteral("{F5}");
                ranges.push_back({start, start + 4});
            } else {
                text += kOpenBox + QStringLiteral("ab");
            }
            updated.ShowAction(text, ranges);
        }
        TActionBox whole(nullptr);
        whole.SetActionText(text);
        whole.HighlightRanges(ranges);
        QCOMPARE(updated.toPlainText(), text);
        QCOMPARE(Formats(updated), Formats(whole));
    }

    void showsAsIsOnlyWithoutLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asIs");
        QTest::newRow("keys and the space sign") << "{ctrl+c}" + kOpenBox + "A" << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("a new line") << "a\nb" << false;
        QTest::newRow("a carriage return") << "a\rb" << false;
        // This breaks no line, but toPlainText returns it as an ordinary space, so the text would
        // not come back the same.
        QTest::newRow("a no-break space") << QString(QChar::Nbsp) << false;
        QTest::newRow("a paragraph separator") << QString(QChar::ParagraphSeparator) << false;
        QTest::newRow("a line separator") << QString(QChar::LineSeparator) << false;
    }
    void showsAsIsOnlyWithoutLineBreaks() {
        QFETCH(QString, text);
        QFETCH(bool, asIs);
        QCOMPARE(TActionBox::ShowsAsIs(text), asIs);
        if (asIs) {
            TActionBox box(nullptr);
            box.SetActionText(text);
            QCOMPARE(box.toPlainText(), text);
        }
    }
};

QTEST_MAIN(TestActionBox)
#include "tst_action_box.moc"
