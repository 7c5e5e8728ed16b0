#pragma once

#include <QWidget>

class QSvgRenderer;

// Draws a vector picture scaled to the widget's size, sharp at any screen scale.
class TSvgPicture : public QWidget {
    Q_OBJECT

public:
    TSvgPicture(const QString& resource, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer;
};
