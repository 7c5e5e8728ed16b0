#include "ui/widgets/toggle_button.h"

#include "support/user_dialog.h"
#include "ui/widgets/window_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// A toggle button as Qt shows a checkable button, with one difference: its action clicks it.
// Qt's own toggle action flips the check state without a click, so the program would never
// hear of it and the button would show pressed with nothing begun.
class TToggleButtonAccessible : public QAccessibleWidget {
public:
    explicit TToggleButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::CheckBox) {}

    QString text(QAccessible::Text type) const override {
        QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Name && text.isEmpty()) {
            text = MessageDisplayText(Button()->text());
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Button()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Later, not now: the click may open a modal question, and the caller must have its
        // answer before that.
        if (Button()->isEnabled()) {
            Button()->animateClick();
        }
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* ToggleButtonInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TToggleButton::staticMetaObject.className())) {
        return new TToggleButtonAccessible(static_cast<TToggleButton*>(object));
    }
    return nullptr;
}

} // namespace

TToggleButton::TToggleButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // Before any interface of a toggle button exists; once.
    static const bool installed = (QAccessible::installFactory(ToggleButtonInterface), true);
    Q_UNUSED(installed);
    setCheckable(true);
}

void TToggleButton::paintEvent(QPaintEvent* event) {
    // Released, held down or disabled, the button is the style's.
    if (!isChecked() || isDown() || !isEnabled()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look::PressedOutline(), 1));
    painter.setBrush(look::PressedFace());
    constexpr qreal kCornerRadius = 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                            kCornerRadius);
    option.palette.setColor(QPalette::ButtonText, look::PressedText());
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
