#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// Tells assistive technology something that happened where no focus moves: a notification that
// is shown with the text, which a screen reader speaks as it appears. Changed names and texts
// are not spoken by every screen reader; a notification shown is. Takes no room and draws
// nothing: sighted users see what happened in the window itself.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* window);

    // Said once the program is idle again, joined with whatever else is said until then, so
    // that one command is one announcement.
    void Announce(const QString& text);
    // What was last said (tests).
    QString LastSaid() const { return said; }

private:
    void Say();

    QString pending;
    QString said;
    QTimer sayTimer;
};
