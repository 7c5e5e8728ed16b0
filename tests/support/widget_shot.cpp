/*
 * Paints a widget into an image in memory and counts the colours in it, so that a test can judge
 * what was drawn.
 */
#include "widget_shot.h"

#include <QHash>
#include <QWidget>

QImage ShotOverWhite(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // Without DrawWindowBackground the white fill shows through wherever nothing is painted.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor MostCommon(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    // QRect's bottom and right lie inside the area, hence the <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}
