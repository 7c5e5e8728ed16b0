#pragma once

#include <QDialog>
#include <QFlags>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Kinds of message: they choose the picture beside the message. Any other value shows the
// question picture.
enum TDialogKind : int { dkWarning = 0, dkError = 1, dkInformation = 2, dkQuestion = 3 };

// Buttons, as flags combined with "|". They appear in this order, left to right.
enum TDialogButton : int { dbYes = 1, dbNo = 2, dbOK = 4, dbCancel = 8 };
Q_DECLARE_FLAGS(TDialogButtons, TDialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDialogButtons)

// Results of ShowUserDialog. Closing the window by its close box gives drCancel.
enum TDialogResult : int { drOK = 1, drCancel = 2, drYes = 6, drNo = 7 };

// The kind of a button decides its result and whether Enter (Yes, OK) or Escape (No, Cancel)
// answers with it.
enum class TDialogButtonKind { Yes, No, OK, Cancel };

// The program's one message dialog: picture at the left, the message in bold at the right and a
// row of buttons at the bottom right.
class TFormUserDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFormUserDialog(QWidget* parent = nullptr);

    // The message is plain text; "&&" shows as "&", a single "&" is not shown.
    void SetMessage(const QString& message);
    // One of the DialogPicture indexes.
    void SetPicture(int index);
    // Adds a button at the right end of the bottom row and lays the row out again.
    void AddDialogButton(const QString& caption, TDialogButtonKind kind);

    const QList<QPushButton*>& Buttons() const { return buttons; }

    // The close box ends up here and answers drCancel; Escape is handled in keyPressEvent.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Centred on the screen with its frame, which Qt's own placement only guesses.
    void showEvent(QShowEvent* event) override;

private:
    void LayOutButtons();

    QWidget* pnlBottom = nullptr;
    QLabel* imgDialog = nullptr;
    QLabel* lblMessage = nullptr;
    QList<QPushButton*> buttons;
    // The button that Escape clicks: Cancel, or No where there is no Cancel.
    QPushButton* escapeButton = nullptr;
};

// Shows the message modally and returns the result of the button that answered it.
TDialogResult ShowUserDialog(const QString& caption, const QString& message, TDialogKind kind,
                             TDialogButtons buttons);

// The message text as the dialog shows it: "&&" becomes "&"; a single "&" marks a mnemonic
// elsewhere in the program and is dropped, unless it is the last character.
QString MessageDisplayText(const QString& message);

// Text from outside the program (paths, error messages) with every "&" doubled, so that the
// dialog shows it as it stands.
QString EscapeAmpersands(const QString& text);
