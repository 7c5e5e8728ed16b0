#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

// What the widget and its children paint, over white, at the widget's size.
QImage ShotOverWhite(QWidget& widget);

// The colour most pixels of the area have: what a text or a mark is drawn on.
QColor MostCommon(const QImage& image, const QRect& area);
