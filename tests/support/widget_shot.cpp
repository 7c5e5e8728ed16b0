/*
 * Renders without the widget's own window background, so whatever is left unpainted stays white.
 */
#include "widget_shot.h"

#include <QWidget>

QImage ShotOverWhite(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
