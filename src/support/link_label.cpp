/*
 * Makes a plain label behave as a link for both the mouse and assistive technology. Both routes
 * end in the same clicked signal, so a receiver connects once. The first label constructed
 * registers the factory through which Qt obtains the accessible interface.
 */
#include "support/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// A screen reader meets the label as a link that it can follow, not as plain text.
class TLinkLabelAccessible : public QAccessibleWidget {
public:
    explicit TLinkLabelAccessible(TLinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    // A name found by the base class takes precedence; the caption only fills in for an empty one.
    QString text(QAccessible::Text type) const override {
        QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Name && text.isEmpty()) {
            text = Label()->text();
        }
        return text;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            emit Label()->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    TLinkLabel* Label() const { return static_cast<TLinkLabel*>(widget()); }
};

// Returning null lets Qt go on to its other factories, so widgets of other classes keep their
// usual interface.
QAccessibleInterface* LinkInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TLinkLabel::staticMetaObject.className())) {
        return new TLinkLabelAccessible(static_cast<TLinkLabel*>(object));
    }
    return nullptr;
}

} // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    static const bool interfaceKnown = (QAccessible::installFactory(LinkInterface), true);
    Q_UNUSED(interfaceKnown);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    // A press of another button clears the flag, so its release cannot count as a click.
    pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The position is relative to the label, so sliding off it before releasing cancels the click.
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the flag is reset and the base class is done, so nothing here touches the
    // label after a slot has run.
    if (click) {
        emit clicked();
    }
}
