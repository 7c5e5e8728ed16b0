/*
 * Paints an SVG resource stretched over the whole widget, drawing it afresh at each paint.
 */
#include "ui/svg_picture.h"

#include "ui/accessibility.h"

#include <QPainter>
#include <QSvgRenderer>

TSvgPicture::TSvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer(new QSvgRenderer(resource, this)) {
    InstallAccessibleInterfaces();
    // Mouse events go to whatever lies beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TSvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter, rect());
}
