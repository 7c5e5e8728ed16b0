#pragma once

#include <QPushButton>

// A flat button with a thin outline, so that it is still seen as a button on a white panel;
// lighter when the pointer is over it, bluer while pressed, grey when disabled.
class TFlatButton : public QPushButton {
    Q_OBJECT

public:
    TFlatButton(const QString& caption, QWidget* parent);

    // Keeps room free at the right end, for something drawn over the button there.
    void SetRightPadding(int pixels);
    // Draws a down-pointing arrow in the place, in the caption's colour: the button opens a menu.
    void ShowMenuArrow(const QRect& place);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ShowsFocus() const;

    int rightPadding = 0;
    QRect menuArrow;
};
