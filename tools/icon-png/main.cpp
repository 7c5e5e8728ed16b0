// Build-time tool: draws an SVG icon into PNG files of the given sizes, laid out as a freedesktop
// icon theme folder (<out>/<n>x<n>/apps/<name>.png), or into one Windows .ico file.
//
//   velmora-icon-png <icon.svg> <out-folder> <name> <size>...
//   velmora-icon-png <icon.svg> --ico <file.ico> <size>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// Renders the whole drawing into a size by size square. The target rectangle fills the square, so
// a drawing that is not square comes out stretched.
QImage Draw(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this, whatever the drawing leaves uncovered
    // would be garbage instead of transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

bool Write(const QImage& image, const QString& path, const QByteArray& format) {
    QImageWriter writer(path, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "velmora-icon-png: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Returns 0 for anything unusable, so callers need only one check: "48" gives 48, while "0", "-5",
// "48px" and "2000" all give 0.
int ParseSize(const QString& text) {
    bool ok = false;
    const int size = text.toInt(&ok);
    return ok && size > 0 && size <= 1024 ? size : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Painting needs no window system; the offscreen platform keeps the tool off any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // The program's own name counts as args[0], so five entries mean four arguments, the least
    // either form needs; args[4] can then be read below.
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: velmora-icon-png <icon.svg> <out-folder> <name> <size>...\n"
                             "       velmora-icon-png <icon.svg> --ico <file.ico> <size>\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "velmora-icon-png: %s is not a readable SVG file\n",
                     qPrintable(args[1]));
        return 1;
    }

    if (args[2] == QStringLiteral("--ico")) {
        const int size = ParseSize(args[4]);
        // The limit is tighter here than in ParseSize: 512 passes there but is refused for an
        // .ico.
        if (size == 0 || size > 256) {
            std::fprintf(stderr, "velmora-icon-png: an .ico size is 1 to 256 pixels\n");
            return 2;
        }
        return Write(Draw(renderer, size), args[3], "ico") ? 0 : 1;
    }

    const QString outFolder = args[2];
    const QString name = args[3];
    // Sizes are checked one at a time, so "16 abc" writes the 16 pixel icon before ending with 2.
    for (qsizetype i = 4; i < args.size(); ++i) {
        const int size = ParseSize(args[i]);
        if (size == 0) {
            std::fprintf(stderr, "velmora-icon-png: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        // Both %2 take the same number, so 48 gives "48x48". Passing both values in one arg() call
        // keeps a "%2" in the folder's own name from being replaced.
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(outFolder, QString::number(size));
        // mkpath also succeeds when the folder already exists, so the tool can be run again over
        // its earlier output.
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "velmora-icon-png: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        if (!Write(Draw(renderer, size), folder + QLatin1Char('/') + name + ".png", "png")) {
            return 1;
        }
    }
    return 0;
}
