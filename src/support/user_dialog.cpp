/*
 * Builds a modal message box whose buttons are added one by one, and turns the button pressed into
 * a result code. ShowUserDialog creates the form, fills in message, picture and buttons, and runs
 * it; each button ends the dialog through done with the result that TraitsOf gives its kind. The
 * close box comes through reject, and Escape is routed to a remembered button. Message text passes
 * through MessageDisplayText, so callers double literal ampersands with EscapeAmpersands first.
 */
#include "support/user_dialog.h"

#include "support/contrast.h"
#include "support/dialog_pictures.h"
#include "support/form_font.h"
#include "support/window_place.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace {

constexpr int ClientWidth = 481;
constexpr int ClientHeight = 146;
// Taken from the client height, which leaves 146 - 42 = 104 for the picture and the message.
constexpr int BottomHeight = 42;
constexpr int PictureWidth = 88;
constexpr int ButtonWidth = 90;
constexpr int ButtonGap = 10;
constexpr int ButtonHeight = 30;
constexpr int FontPixelSize = 16;

// What a button's kind decides: the code the dialog returns, the icon, and whether Enter or Escape
// answers with it.
struct TButtonTraits {
    int result;
    QStyle::StandardPixmap icon;
    bool isDefault;
    bool isCancel;
};

TButtonTraits TraitsOf(TDialogButtonKind kind) {
    switch (kind) {
    case TDialogButtonKind::Yes:
        return {drYes, QStyle::SP_DialogYesButton, true, false};
    case TDialogButtonKind::No:
        return {drNo, QStyle::SP_DialogNoButton, false, true};
    case TDialogButtonKind::OK:
        return {drOK, QStyle::SP_DialogOkButton, true, false};
    case TDialogButtonKind::Cancel:
        // Leaves the switch for the return below it, so the function also returns a value for a
        // kind outside the enumeration.
        break;
    }
    return {drCancel, QStyle::SP_DialogCancelButton, false, true};
}

QWidget* MakePanel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    return panel;
}

} // namespace

TFormUserDialog::TFormUserDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientWidth, ClientHeight);

    // White, as designed; a dark theme's own window colour under a dark theme.
    QPalette white = palette();
    // Judged by the application's palette, not by the copy being changed. The panels do not fill
    // their own background, so this colour shows through them.
    white.setColor(QPalette::Window, FormBackground(QApplication::palette()));
    setPalette(white);
    setAutoFillBackground(true);

    QFont font = this->font();
    font.setPixelSize(FontPixelSize);
    // Set before the children are created so that they inherit the size.
    setFont(font);

    QWidget* pnlClient = MakePanel(this, QStringLiteral("pnlClient"),
                                   {0, 0, ClientWidth, ClientHeight - BottomHeight});
    QWidget* pnlImage =
        MakePanel(pnlClient, QStringLiteral("pnlImage"), {0, 0, PictureWidth, pnlClient->height()});

    imgDialog = new QLabel(pnlImage);
    imgDialog->setObjectName(QStringLiteral("imgDialog"));
    imgDialog->setGeometry(pnlImage->rect());
    imgDialog->setAlignment(Qt::AlignCenter);

    lblMessage = new QLabel(pnlClient);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(PictureWidth, 0, ClientWidth - PictureWidth, pnlClient->height());
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblMessage->setAutoFillBackground(true);
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);

    pnlBottom = MakePanel(this, QStringLiteral("pnlBottom"),
                          {0, ClientHeight - BottomHeight, ClientWidth, BottomHeight});

    // Buttons do not exist yet and are not visited here; they take the face from pnlBottom when
    // they are added to it.
    SetFormFont(this, kFormFamily);
}

void TFormUserDialog::SetMessage(const QString& message) {
    lblMessage->setText(MessageDisplayText(message));
}

void TFormUserDialog::SetPicture(int index) {
    // Picture and spoken name come from the same index, so a screen reader hears what is shown; an
    // index out of range clears both.
    imgDialog->setPixmap(DialogPicture(index));
    imgDialog->setAccessibleName(DialogPictureName(index));
}

void TFormUserDialog::AddDialogButton(const QString& caption, TDialogButtonKind kind) {
    const TButtonTraits traits = TraitsOf(kind);
    auto* button = new QPushButton(caption, pnlBottom);
    // The list has not grown yet, hence the + 1: the first button is btn1.
    button->setObjectName(QStringLiteral("btn%1").arg(buttons.size() + 1));
    button->setIcon(style()->standardIcon(traits.icon, nullptr, button));
    button->setGeometry(0, 0, ButtonWidth, ButtonHeight);
    // A copy for the lambda, which runs long after traits has gone.
    const int result = traits.result;
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    if (traits.isDefault) {
        // A dialog has one default button, so if both Yes and OK are added, the later one takes
        // over Enter and the focus.
        button->setDefault(true);
        button->setFocus();
    }
    if (traits.isCancel) {
        // A later button replaces an earlier one. ShowUserDialog adds Cancel after No, so with
        // both present Escape means Cancel.
        escapeButton = button;
    }
    buttons.append(button);
    LayOutButtons();
}

void TFormUserDialog::LayOutButtons() {
    // Right-aligned: the last button ends one gap before the right edge.
    const int width = pnlBottom->width();
    const auto count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        const int fromRight = count - i;
        // With two buttons in a width of 481 the first goes to 481 - 180 - 20 = 281 and the second
        // to 481 - 90 - 10 = 381, ending at 471. Four buttons start at 81; a fifth would begin
        // left of the panel.
        buttons[i]->move(width - fromRight * ButtonWidth - fromRight * ButtonGap, 0);
    }
}

void TFormUserDialog::reject() {
    // QDialog's own reject would end with 0, which is not a TDialogResult value.
    done(drCancel);
}

void TFormUserDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown by the program, not brought back by the system (from a minimised state).
    if (!event->spontaneous()) {
        CentreOnScreen(*this);
    }
}

void TFormUserDialog::keyPressEvent(QKeyEvent* event) {
    // Escape answers only through a No or Cancel button; without one the user has to choose.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (escapeButton != nullptr) {
            // Clicking the button takes the same path as the mouse, so Escape returns that
            // button's result: drNo or drCancel.
            escapeButton->click();
        }
        // Accepted even when no button was clicked; otherwise QDialog would handle Escape and
        // reject the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TDialogResult ShowUserDialog(const QString& caption, const QString& message, TDialogKind kind,
                             TDialogButtons buttons) {
    // The dialog lives for this call only: nothing of it is needed once it has answered, and a
    // call made while another dialog is still open must not pull that one from under its caller.
    TFormUserDialog form;
    form.setWindowTitle(caption);
    form.SetMessage(message);
    // The three kinds tested have the same numbers as their picture indexes, so the cast is
    // enough; any other value, such as 7, falls back to the question picture.
    form.SetPicture(kind == dkWarning || kind == dkError || kind == dkInformation
                        ? int(kind)
                        : DialogPictureQuestion);
    // The order of these tests is the order on screen, left to right. Yes, No and Cancel together
    // land at 181, 281 and 381, with Enter on Yes and Escape on Cancel. With no flag set there is
    // no button, and the close box is what remains.
    if (buttons.testFlag(dbYes)) {
        form.AddDialogButton(TFormUserDialog::tr("Yes"), TDialogButtonKind::Yes);
    }
    if (buttons.testFlag(dbNo)) {
        form.AddDialogButton(TFormUserDialog::tr("No"), TDialogButtonKind::No);
    }
    if (buttons.testFlag(dbOK)) {
        form.AddDialogButton(TFormUserDialog::tr("OK"), TDialogButtonKind::OK);
    }
    if (buttons.testFlag(dbCancel)) {
        form.AddDialogButton(TFormUserDialog::tr("Cancel"), TDialogButtonKind::Cancel);
    }
    // The cast holds because the buttons and reject pass TDialogResult values to done.
    return static_cast<TDialogResult>(form.exec());
}

QString MessageDisplayText(const QString& message) {
    QString shown;
    shown.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        // The length test keeps a final \"&\" and prevents a read past the end. \"&Save\" becomes
        // \"Save\", \"A && B\" becomes \"A & B\", and \"R&\" stays as it is.
        if (message[i] == u'&' && i + 1 < message.size()) {
            ++i; // "&&" keeps the second "&"; "&x" keeps the x
        }
        shown.append(message[i]);
    }
    return shown;
}

QString EscapeAmpersands(const QString& text) {
    QString escaped = text;
    // Undone by one pass of MessageDisplayText: \"a&b\" becomes \"a&&b\" and shows as \"a&b\".
    // Apply it once only, as escaping twice would show \"a&&b\".
    escaped.replace(u'&', QStringLiteral("&&"));
    return escaped;
}
