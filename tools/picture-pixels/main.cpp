// Build-time tool: renders an SVG picture at its own size into raw pixels, rows of
// premultiplied ARGB32 words in the machine's byte order, top to bottom and without padding:
// what a QImage of Format_ARGB32_Premultiplied holds. The window draws them as they are.
//
//   velmora-picture-pixels <picture.svg> <out-file>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Painting needs no window system; the offscreen platform keeps the tool off any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: velmora-picture-pixels <picture.svg> <out-file>\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "velmora-picture-pixels: %s is not a readable SVG file\n",
                     qPrintable(args[1]));
        return 1;
    }

    // As TSvgPicture renders it on a screen of scale 1.
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(image.size())));
    painter.end();

    QFile out(args[2]);
    const auto rowBytes = static_cast<qint64>(image.width()) * 4;
    bool written = out.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < image.height(); ++y) {
        written =
            out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "velmora-picture-pixels: cannot write %s: %s\n", qPrintable(args[2]),
                     qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
