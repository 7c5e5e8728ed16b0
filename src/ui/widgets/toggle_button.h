#pragma once

#include <QPushButton>

// A push button that shows pressed or released as the program sets it: a click reports itself
// but does not change the look, so a click that the program refuses leaves the button as it was.
// Pressed, it shows in the window's pressed colours (look::PressedFace) rather than the style's
// slightly darker face, so that the mode in use and the input being edited are seen at a glance.
class TToggleButton : public QPushButton {
    Q_OBJECT

public:
    explicit TToggleButton(const QString& caption, QWidget* parent);

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};
