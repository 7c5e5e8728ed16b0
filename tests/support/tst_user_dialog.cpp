/*
 * Opens the real message dialog through ShowUserDialog and checks its answers, buttons, pictures,
 * text and layout. That call blocks until the dialog closes, so each test that uses it first sets
 * up a TModalAnswer, whose action runs inside the call and presses, clicks or inspects. What the
 * dialog showed is copied into a TShownDialog and compared after the call has returned. The layout
 * and wrapping tests build a TFormUserDialog directly and never show it.
 */
#include "modal_helper.h"
#include "support/dialog_pictures.h"
#include "support/form_font.h"
#include "support/user_dialog.h"
#include "window_check.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// How a test answers: "click:Caption", "close box", or key names separated by blanks.
TModalAnswer::Action AnswerBy(const QString& how) {
    // The prefix is six characters long, so "click:Cancel" leaves "Cancel" as the caption to look
    // for.
    if (how.startsWith(QStringLiteral("click:"))) {
        return ClickButton(how.mid(6));
    }
    // Has to be tested before the split below, which would read "close box" as two key names.
    if (how == QStringLiteral("close box")) {
        return CloseByCloseBox();
    }
    // The lambda owns its list of names, because it runs later, when the string passed in may be
    // gone. "Tab Return" becomes two presses in that order.
    return [keys = how.split(u' ')](QWidget* modal) {
        for (const QString& name : keys) {
            const int key = name == QStringLiteral("Return")   ? Qt::Key_Return
                            : name == QStringLiteral("Enter")  ? Qt::Key_Enter
                            : name == QStringLiteral("Escape") ? Qt::Key_Escape
                            : name == QStringLiteral("Tab")    ? Qt::Key_Tab
                                                               : Qt::Key_unknown;
            // A misspelt name in a data row fails here instead of sending a key that the dialog
            // ignores. The check leaves only the lambda, not the test that opened the dialog.
            QVERIFY2(key != Qt::Key_unknown, qPrintable(name));
            PressKeyIn(modal, key);
        }
    };
}

// What one dialog showed, taken while it was open.
struct TShownDialog {
    QString title;
    QSize size;
    QString message;
    // The starting value differs from the PlainText that the message test expects, so a dialog
    // without the label cannot pass for a correct one.
    Qt::TextFormat messageFormat = Qt::AutoText;
    QImage picture;
    // This list and the next three run in parallel: the same index in each belongs to the same
    // button, in the order in which Buttons() gives them.
    QStringList captions;
    QStringList names;
    QList<QRect> buttonGeometry;
    QStringList buttonFaces;
    // Counts the user dialogs that exist as top-level widgets, hidden ones included, with the
    // inspected one among them.
    int dialogs = 0;
    QPoint offCentre; // from the middle of the screen's available area
};

// Copies values only and keeps no pointer to a widget, so the result stays valid after the dialog
// has closed. Labels that are not found leave their fields at the starting values.
TShownDialog Inspect(QWidget* modal) {
    TShownDialog shown;
    shown.title = modal->windowTitle();
    shown.size = modal->size();
    // The frame is included on the dialog's side, and the available area leaves out parts of the
    // screen reserved by the desktop, such as a task bar.
    shown.offCentre =
        modal->frameGeometry().center() - modal->screen()->availableGeometry().center();
    auto* message = modal->findChild<QLabel*>(QStringLiteral("lblMessage"));
    auto* image = modal->findChild<QLabel*>(QStringLiteral("imgDialog"));
    if (message != nullptr) {
        shown.message = message->text();
        shown.messageFormat = message->textFormat();
    }
    if (image != nullptr) {
        // Taken as an image because QImage can be compared pixel by pixel, which QPixmap does not
        // offer.
        shown.picture = image->pixmap().toImage();
    }
    // Another kind of modal window gives null here and leaves the button lists empty.
    if (auto* dialog = qobject_cast<TFormUserDialog*>(modal)) {
        for (QPushButton* button : dialog->Buttons()) {
            shown.captions << button->text();
            shown.names << button->objectName();
            shown.buttonGeometry << button->geometry();
            shown.buttonFaces << button->font().family();
        }
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        shown.dialogs += qobject_cast<TFormUserDialog*>(widget) != nullptr ? 1 : 0;
    }
    return shown;
}

// Shows the dialog, takes what it shows and closes it with its close box.
TShownDialog ShowAndInspect(const QString& caption, const QString& message, int kind, int buttons) {
    TShownDialog shown;
    // The answer has to exist before the dialog opens, since the next call returns only after the
    // close. Capturing by reference is fine because the result is declared first and so outlives
    // the answer.
    TModalAnswer answer([&shown](QWidget* modal) {
        shown = Inspect(modal);
        CloseWindowByCloseBox(modal);
    });
    // Kind and buttons travel as plain integers so that data rows can hold values outside the
    // enumeration, such as 7 or -1.
    ShowUserDialog(caption, message, TDialogKind(kind), TDialogButtons::fromInt(buttons));
    return shown;
}

} // namespace

class TestUserDialog : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        const QStringList left = TakeLeftoverWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

    void buttonRow_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("lefts");

        // The row is filled from the right: the last button starts at 481 - 10 - 90 = 381, and
        // each one before it 100 further left, at 281, 181 and 81. A single button therefore
        // stands at 381, whichever it is.
        QTest::newRow("11: Yes No Cancel")
            << (dbYes | dbNo | dbCancel).toInt() << QStringList{"Yes", "No", "Cancel"}
            << QList<int>{181, 281, 381};
        QTest::newRow("3: Yes No")
            << (dbYes | dbNo).toInt() << QStringList{"Yes", "No"} << QList<int>{281, 381};
        QTest::newRow("4: OK") << int(dbOK) << QStringList{"OK"} << QList<int>{381};
        QTest::newRow("15: all four")
            << (dbYes | dbNo | dbOK | dbCancel).toInt() << QStringList{"Yes", "No", "OK", "Cancel"}
            << QList<int>{81, 181, 281, 381};
        QTest::newRow("0: none") << 0 << QStringList{} << QList<int>{};
    }

    void buttonRow() {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, lefts);

        const TShownDialog shown =
            ShowAndInspect(QStringLiteral("Row"), QStringLiteral("m"), dkQuestion, buttons);

        QCOMPARE(shown.captions, captions);
        QCOMPARE(shown.size, QSize(481, 146));
        // Centres are whole pixels, so an even width or height rounds. The horizontal and vertical
        // offsets together may come to 2.
        QVERIFY2(
            shown.offCentre.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1, %2").arg(shown.offCentre.x()).arg(shown.offCentre.y())));
        QList<int> shownLefts;
        for (qsizetype i = 0; i < shown.buttonGeometry.size(); ++i) {
            const QRect& geometry = shown.buttonGeometry[i];
            shownLefts << geometry.x();
            // Positions are relative to the button's parent, so 0 is the top of the strip rather
            // than of the dialog. The names count from the left, starting at 1, whatever the
            // caption: a lone OK is btn1.
            QCOMPARE(geometry.size(), QSize(90, 30));
            QCOMPARE(geometry.y(), 0);
            QCOMPARE(shown.names[i], QStringLiteral("btn%1").arg(i + 1));
        }
        QCOMPARE(shownLefts, lefts);
        if (!shown.buttonGeometry.isEmpty()) {
            // QRect::right() is the last pixel inside, 381 + 90 - 1 = 470, so one is added to get
            // the edge, 471, which leaves a margin of 10. With no buttons there is no last element
            // to ask.
            QCOMPARE(shown.buttonGeometry.last().right() + 1, 481 - 10);
        }
    }

    void answers_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");

        const int yesNoCancel = (dbYes | dbNo | dbCancel).toInt();
        // Return with nothing done before it answers Yes, so Yes has to be the default when the
        // dialog opens.
        QTest::newRow("11 Enter on opening") << yesNoCancel << "Return" << int(drYes);
        QTest::newRow("11 keypad Enter") << yesNoCancel << "Enter" << int(drYes);
        QTest::newRow("11 Escape") << yesNoCancel << "Escape" << int(drCancel);
        QTest::newRow("11 click Yes") << yesNoCancel << "click:Yes" << int(drYes);
        QTest::newRow("11 click No") << yesNoCancel << "click:No" << int(drNo);
        QTest::newRow("11 click Cancel") << yesNoCancel << "click:Cancel" << int(drCancel);
        QTest::newRow("11 close box") << yesNoCancel << "close box" << int(drCancel);
        // Tab moves the focus on by one button, and Return then answers with the focused button
        // instead of the one that was the default on opening.
        QTest::newRow("11 Tab to No, Enter") << yesNoCancel << "Tab Return" << int(drNo);

        const int yesNo = (dbYes | dbNo).toInt();
        QTest::newRow("3 Enter on opening") << yesNo << "Return" << int(drYes);
        // Escape and the close box part ways here: without a Cancel button Escape answers No,
        // while the close box still gives drCancel, a result for which no button is shown.
        QTest::newRow("3 Escape") << yesNo << "Escape" << int(drNo);
        QTest::newRow("3 click Yes") << yesNo << "click:Yes" << int(drYes);
        QTest::newRow("3 click No") << yesNo << "click:No" << int(drNo);
        QTest::newRow("3 close box") << yesNo << "close box" << int(drCancel);

        QTest::newRow("4 Enter") << int(dbOK) << "Return" << int(drOK);
        QTest::newRow("4 click OK") << int(dbOK) << "click:OK" << int(drOK);
        QTest::newRow("4 close box") << int(dbOK) << "close box" << int(drCancel);

        // With no buttons the close box is the way out, so this row also shows that such a dialog
        // can be closed.
        QTest::newRow("0 close box") << 0 << "close box" << int(drCancel);
    }

    void answers() {
        QFETCH(int, buttons);
        QFETCH(QString, how);
        QFETCH(int, result);

        TModalAnswer answer(AnswerBy(how));
        const int answered = ShowUserDialog(QStringLiteral("Apply changes"),
                                            QStringLiteral("Key modification in progress, "
                                                           "apply changes?"),
                                            dkQuestion, TDialogButtons::fromInt(buttons));
        // Checked before the result, so that a dialog the answer never reached is reported as that
        // and not as a wrong button.
        QVERIFY(answer.Answered());
        QCOMPARE(answered, result);
    }

    // Without a No or Cancel button Escape does not answer: the user has to choose.
    void escapeWithoutCancelButtonKeepsDialogOpen() {
        bool openAfterEscape = false;
        TModalAnswer answer([&openAfterEscape](QWidget* modal) {
            PressKeyIn(modal, Qt::Key_Escape);
            // Visibility is noted while the dialog is still up and checked after the call. The
            // click on OK that follows is what ends the call.
            openAfterEscape = modal->isVisible();
            ClickButtonIn(modal, QStringLiteral("OK"));
        });
        const int answered = ShowUserDialog(
            QStringLiteral("Help"), QStringLiteral("Help file not found!"), dkWarning, dbOK);
        QVERIFY(answer.Answered());
        QVERIFY(openAfterEscape);
        QCOMPARE(answered, drOK);
    }

    void picture_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("picture");

        QTest::newRow("warning") << int(dkWarning) << DialogPictureWarning;
        QTest::newRow("error") << int(dkError) << DialogPictureError;
        QTest::newRow("information") << int(dkInformation) << DialogPictureInformation;
        QTest::newRow("question") << int(dkQuestion) << DialogPictureQuestion;
        // Values outside the four kinds fall back to the question picture, on both sides of the
        // range.
        QTest::newRow("kind 7") << 7 << DialogPictureQuestion;
        QTest::newRow("kind -1") << -1 << DialogPictureQuestion;
    }

    void picture() {
        QFETCH(int, kind);
        QFETCH(int, picture);

        const TShownDialog shown =
            ShowAndInspect(QStringLiteral("Kind"), QStringLiteral("m"), kind, dbOK);
        // Two null images compare equal, so without this check a missing picture could match a
        // missing expectation.
        QVERIFY(!shown.picture.isNull());
        QCOMPARE(shown.picture, DialogPicture(picture).toImage());
    }

    void picturesAreDistinct() {
        QList<QImage> pictures;
        for (int index = 0; index < 4; ++index) {
            const QImage picture = DialogPicture(index).toImage();
            QCOMPARE(picture.size(), QSize(DialogPictureSize, DialogPictureSize));
            // Each picture is compared with those before it, and the message names the index of
            // the second one of an equal pair.
            QVERIFY2(!pictures.contains(picture), qPrintable(QString::number(index)));
            pictures << picture;
        }
        // The valid indexes are 0 to 3; the first one past the end gives a null pixmap.
        QVERIFY(DialogPicture(4).isNull());
    }

    void message_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        // The rows fix how ampersands are shown: a pair becomes one, a single one before another
        // character is dropped, and one at the very end stays. Tags and entities are not
        // interpreted, so "&lt;" only loses its ampersand and reads "lt;".
        QTest::newRow("doubled ampersand") << "Add \"Different Press && Release\" to current macro?"
                                           << "Add \"Different Press & Release\" to current macro?";
        QTest::newRow("markup") << "<b>x</b>"
                                << "<b>x</b>";
        QTest::newRow("entity and tags") << "a &lt; <i>b</i>"
                                         << "a lt; <i>b</i>";
        QTest::newRow("line breaks")
            << "SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO IMPLEMENT CHANGES."
            << "SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO IMPLEMENT CHANGES.";
        QTest::newRow("single ampersand") << "R&D"
                                          << "RD";
        QTest::newRow("ampersand at the end") << "A &"
                                              << "A &";
        // Read from the left, the first two make one ampersand and the third is dropped before the
        // b, which gives "a&b".
        QTest::newRow("three ampersands") << "a&&&b"
                                          << "a&b";
        // Escaping has to double each ampersand to survive that reading: "R&&D" shows as "R&D",
        // and "&&&&x" as "&&x".
        QTest::newRow("escaped path")
            << EscapeAmpersands(QStringLiteral("Error loading file: /R&D/&&x.txt, denied"))
            << "Error loading file: /R&D/&&x.txt, denied";
    }

    void message() {
        QFETCH(QString, message);
        QFETCH(QString, shown);

        const TShownDialog dialog =
            ShowAndInspect(QStringLiteral("Caption <b>&&</b>"), message, dkQuestion, dbOK);
        QCOMPARE(dialog.message, shown);
        QCOMPARE(dialog.messageFormat, Qt::PlainText);
        // The ampersand rule holds for the message only: the title keeps both ampersands, and its
        // tags as well.
        QCOMPARE(dialog.title, QStringLiteral("Caption <b>&&</b>"));
    }

    void layout() {
        TFormUserDialog dialog;
        QCOMPARE(dialog.size(), QSize(481, 146));
        // Equal limits mean that the user cannot resize the dialog, on which the fixed geometry
        // below relies.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

        const auto* client = dialog.findChild<QWidget*>(QStringLiteral("pnlClient"));
        const auto* image = dialog.findChild<QWidget*>(QStringLiteral("pnlImage"));
        const auto* picture = dialog.findChild<QLabel*>(QStringLiteral("imgDialog"));
        const auto* message = dialog.findChild<QLabel*>(QStringLiteral("lblMessage"));
        const auto* bottom = dialog.findChild<QWidget*>(QStringLiteral("pnlBottom"));
        // findChild gives null for a name it does not find, so this has to come before the first
        // use of the pointers.
        QVERIFY(client && image && picture && message && bottom);

        // Each rectangle is relative to its parent. The parts fill the dialog without a gap: 88 +
        // 393 = 481 across and 104 + 42 = 146 down.
        QCOMPARE(client->geometry(), QRect(0, 0, 481, 104));
        QCOMPARE(image->geometry(), QRect(0, 0, 88, 104));
        QCOMPARE(image->parentWidget(), client);
        QCOMPARE(picture->geometry(), QRect(0, 0, 88, 104));
        QCOMPARE(picture->alignment(), Qt::AlignCenter);
        QCOMPARE(message->geometry(), QRect(88, 0, 393, 104));
        QCOMPARE(message->parentWidget(), client);
        QCOMPARE(bottom->geometry(), QRect(0, 104, 481, 42));

        QVERIFY(message->font().bold());
        QCOMPARE(message->font().pixelSize(), 16);
        QVERIFY(message->wordWrap());
        QCOMPARE(message->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // A label paints its Window colour only with this switched on; the palette check alone
        // would not show that the white is drawn.
        QVERIFY(message->autoFillBackground());
        QCOMPARE(message->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(Qt::white));
    }

    void longMessageWrapsWithinTextArea() {
        TFormUserDialog dialog;
        dialog.SetMessage(QStringLiteral("Error saving configuration file: Error saving file: "
                                         "/media/unit/active/pedals.txt, No space left on "
                                         "device"));
        const auto* message = dialog.findChild<QLabel*>(QStringLiteral("lblMessage"));
        const int lineHeight = message->fontMetrics().height();
        // Asks for the height the wrapped text needs at the text area's width of 393. More than
        // one line height proves a wrap, and at most 104 means that it fits the area.
        const int needed = message->heightForWidth(393);
        QVERIFY2(needed > lineHeight, "the message should wrap onto a second line");
        QVERIFY(needed <= 104);
    }

    // Buttons are made after the face is set; they take it from the bottom strip.
    void buttonsTakeTheDialogFace() {
        const TShownDialog shown = ShowAndInspect(QStringLiteral("Face"), QStringLiteral("m"),
                                                  dkQuestion, (dbYes | dbNo).toInt());
        // The expected face goes through the same lookup, because Segoe UI may not be installed
        // where the test runs.
        const QString face = ResolveFontFamily(QStringLiteral("Segoe UI"));
        QCOMPARE(shown.buttonFaces, QStringList({face, face}));
    }

    void secondCallShowsOnlyItsOwnButtons() {
        TModalAnswer first(ClickButton(QStringLiteral("No")));
        QCOMPARE(ShowUserDialog(QStringLiteral("Save"), QStringLiteral("Save?"), dkQuestion,
                                dbYes | dbNo | dbCancel),
                 drNo);
        QVERIFY(first.Answered());

        const TShownDialog second =
            ShowAndInspect(QStringLiteral("Save"), QStringLiteral("SAVE DONE."), dkQuestion, dbOK);
        QCOMPARE(second.captions, QStringList{QStringLiteral("OK")});
        // The open dialog counts itself, so 1 means that the first dialog has been destroyed by
        // now and not merely hidden.
        QCOMPARE(second.dialogs, 1);
    }
};

QTEST_MAIN(TestUserDialog)
#include "tst_user_dialog.moc"
