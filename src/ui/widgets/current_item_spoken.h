#pragma once

#include <QObject>

class QAbstractItemView;

// A list that says its current entry when it takes the focus, as a list does on the desktop:
// a list's own focus tells only its name and length, and the entry chosen when a dialog opens
// is then never heard. Its owner is the list.
class TCurrentItemSpoken : public QObject {
    Q_OBJECT

public:
    explicit TCurrentItemSpoken(QAbstractItemView& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SayCurrent();

    QAbstractItemView& list;
};
