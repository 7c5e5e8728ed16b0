#pragma once

#include <QImage>

class QWidget;

// What the widget and its children paint, over white, at the widget's size.
QImage ShotOverWhite(QWidget& widget);
