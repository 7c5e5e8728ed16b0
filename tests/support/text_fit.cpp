/*
 * Measures the texts of labels and buttons against the space they have, in pixels.
 * TextsThatDoNotFit takes a list such as ControlsWithText gives and picks the measure by the kind
 * of control. The results depend on the current font and size, so the layout must be final before
 * they are asked for.
 */
#include "text_fit.h"

#include "support/form_font.h"
#include "support/user_dialog.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

QString FormFaceMissing(const QLabel& label, const QString& english) {
    if (TextWidth(&label, english) <= label.contentsRect().width()) {
        return {};
    }
    return QStringLiteral("the English text of %1 is wider than it in this system's %2: the "
                          "layout is sized for a face of the width of %3")
        .arg(label.objectName(), label.font().family(), kFormFamily);
}

// Looks through children at every depth, hidden ones too, but not at the root itself.
QList<QWidget*> ControlsWithText(const QWidget& root) {
    QList<QWidget*> controls;
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (!TextOf(child).isEmpty()) {
            controls << child;
        }
    }
    return controls;
}

QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

// Asks the style for the contents area, then takes off the icon and 4 pixels beside it: contents
// of 100 with a 16 pixel icon leave 80.
int CaptionRoom(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (!button->icon().isNull()) {
        room -= button->iconSize().width() + 4;
    }
    return room;
}

int TextWidth(const QWidget* control, const QString& text) {
    return QFontMetrics(control->font()).horizontalAdvance(MessageDisplayText(text));
}

QStringList TextsThatDoNotFit(const QList<QWidget*>& controls) {
    QStringList tooWide;
    for (const QWidget* control : controls) {
        const QString text = TextOf(control);
        // What the text needs and what it has.
        int needs = 0;
        // Both stay 0 for a button that is no push button, such as a check box, so it is not
        // listed.
        int has = 0;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->wordWrap()) {
                // A wrapping label is compared by height: the lines it needs at its present width
                // against the height it has.
                needs = label->heightForWidth(label->width());
                has = label->height();
            } else {
                needs = TextWidth(label, text);
                has = label->contentsRect().width();
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // A flat button's size hint already counts its outline, so it is held against the full
            // width; otherwise the bare caption is held against the caption room.
            needs = button->isFlat() ? button->sizeHint().width() : TextWidth(button, text);
            has = button->isFlat() ? button->width() : CaptionRoom(button);
        }
        if (needs > has) {
            tooWide << QStringLiteral("%1: %2 (needs %3, has %4)")
                           .arg(control->objectName(), text)
                           .arg(needs)
                           .arg(has);
        }
    }
    return tooWide;
}
