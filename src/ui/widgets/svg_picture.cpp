#include "ui/widgets/svg_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace {

// A picture is a graphic to the accessibility layer, not a container of controls.
QAccessibleInterface* PictureInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TSvgPicture::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<TSvgPicture*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

TSvgPicture::TSvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource(resource) {
    // Before any interface of a picture exists; once.
    static const bool installed = (QAccessible::installFactory(PictureInterface), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TSvgPicture::UsePixels(const QString& pixelsResource) {
    pixels = pixelsResource;
    update();
}

bool TSvgPicture::DrawPixels(QPainter& painter) {
    if (pixels.isEmpty() || devicePixelRatioF() != 1.0) {
        return false;
    }
    const QResource data(pixels);
    const qint64 rowBytes = static_cast<qint64>(width()) * 4;
    if (!data.isValid() || data.compressionAlgorithm() != QResource::NoCompression ||
        data.size() != rowBytes * height()) {
        return false;
    }
    // The image reads the resource where it lies, without a copy; its rows must then start on
    // word boundaries.
    if (reinterpret_cast<quintptr>(data.data()) % alignof(quint32) != 0) {
        return false;
    }
    const QImage image(data.data(), width(), height(), rowBytes,
                       QImage::Format_ARGB32_Premultiplied);
    painter.drawImage(QPoint(), image);
    return true;
}

void TSvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drewPixels = DrawPixels(painter);
    if (drewPixels) {
        return;
    }
    if (renderer == nullptr) {
        renderer = new QSvgRenderer(resource, this);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter, rect());
}
