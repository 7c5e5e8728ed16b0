#include "ui/widgets/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <utility>

namespace {

class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return static_cast<const TAnnouncer*>(widget())->LastSaid();
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* AnnouncerInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TAnnouncer::staticMetaObject.className())) {
        return new TAnnouncerAccessible(static_cast<TAnnouncer*>(object));
    }
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window) {
    static const bool installed = (QAccessible::installFactory(AnnouncerInterface), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    sayTimer.setSingleShot(true);
    sayTimer.setInterval(0);
    connect(&sayTimer, &QTimer::timeout, this, &TAnnouncer::Say);
}

void TAnnouncer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (!pending.isEmpty()) {
        pending += QLatin1Char(' ');
    }
    pending += text;
    sayTimer.start();
}

void TAnnouncer::Say() {
    // Shown anew each time: a screen reader speaks a notification as it appears. One that keeps
    // the names it has read learns the new one while the notification is hidden, so that the
    // change itself is not read out.
    hide();
    said = std::exchange(pending, QString());
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
}
