#pragma once

#include <QWidget>

class QSvgRenderer;

// Draws a vector picture scaled to the widget's size, sharp at any screen scale.
class TSvgPicture : public QWidget {
    Q_OBJECT

public:
    TSvgPicture(const QString& resource, QWidget* parent);

    // The picture's pixels as the build rendered them for a screen scale of 1 (rows of
    // premultiplied ARGB32, kept uncompressed in the resources): drawn as they are where they
    // fit the widget, which is much quicker than rendering the picture. Elsewhere, on another
    // scale or at another size, the picture is rendered.
    void UsePixels(const QString& pixelsResource);
    // True when the last paint drew the prepared pixels.
    bool DrewPixels() const { return drewPixels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool DrawPixels(QPainter& painter);

    QString resource;
    QString pixels;
    bool drewPixels = false;
    QSvgRenderer* renderer = nullptr; // made when first needed
};
