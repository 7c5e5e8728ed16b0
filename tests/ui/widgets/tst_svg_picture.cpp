#include "ui/widgets/svg_picture.h"
#include "widget_shot.h"
#include "window_fixture.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace {

const QString kPicture = QStringLiteral(":/ui/unit.svg");
const QString kPixels = QStringLiteral(":/ui/unit.pixels");

// Whether the pixel lies on an edge of the picture: its neighbours are not all its colour.
bool OnAnEdge(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at(x + dx, y + dy);
            if (image.rect().contains(at) && image.pixel(at) != image.pixel(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// The largest difference of one colour channel between two pictures of the same size, inside
// the first one's areas of one colour and on its edges.
struct TLargestDifference {
    int inside = 0;
    int onEdges = 0;
};
TLargestDifference LargestDifference(const QImage& a, const QImage& b) {
    TLargestDifference largest;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            int& kept = OnAnEdge(a, x, y) ? largest.onEdges : largest.inside;
            kept = std::max(kept, difference);
        }
    }
    return largest;
}

int NonWhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    return count;
}

// Blending the prepared pixels over the background rounds a little differently from rendering
// the picture over it; anything more is another picture. Inside an area of one colour the last
// layer covers the pixel whole, and one rounding of each way remains.
constexpr int kRoundingTolerance = 1;
#ifdef _WIN32
// The build machine's Qt Svg prepares the pixels, while Qt for Windows renders with a later
// release's Qt Svg built for Qt 6.4: it smooths the curved edges (the rounded corners and the
// circles) a little differently, which moves their partly covered pixels by up to a fifth of
// their range (52 of 255 measured), and nowhere else. Areas of one colour still agree.
constexpr int kEdgeTolerance = 64;
#else
// On an edge a pixel may be partly covered by two layers, a shape's fill and its outline (the
// rounded corners of the treadles and of their hinges). Rendered over white it is rounded at
// each of the two blends; rendered over transparent, at each blend and once more when drawn over
// white. At most half a step each, the two results can then lie 2 apart. With Qt 6.4 they
// came out at most 1 apart; Qt 6.8's rasterizer covers those corner pixels a little differently
// (one that 6.4 covers whole is left at alpha 252), and six of them come out 2 apart.
constexpr int kEdgeTolerance = 2;
#endif

} // namespace

class TestSvgPicture : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

private slots:
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    // The window draws the unit's picture from the pixels the build prepared, and they are the
    // picture the drawing gives.
    void windowDrawsThePreparedPixels() {
        window.StartWith("[lpedal]>[a]\r\n");
        auto* shown = window.Find<TSvgPicture>("Image1");
        const QImage fromPixels = ShotOverWhite(*shown);
        QVERIFY(shown->DrewPixels());

        TSvgPicture rendered(kPicture, nullptr);
        rendered.resize(shown->size());
        const QImage fromDrawing = ShotOverWhite(rendered);
        QVERIFY(!rendered.DrewPixels());
        QVERIFY(NonWhitePixels(fromDrawing) > fromDrawing.width() * fromDrawing.height() / 4);
        const TLargestDifference difference = LargestDifference(fromPixels, fromDrawing);
        QVERIFY2(difference.inside <= kRoundingTolerance,
                 qPrintable(QString::number(difference.inside)));
        QVERIFY2(difference.onEdges <= kEdgeTolerance,
                 qPrintable(QString::number(difference.onEdges)));
    }

    // At another size the pixels do not fit: the picture is rendered at that size instead.
    void anotherSizeIsRendered() {
        window.StartWith("[lpedal]>[a]\r\n");
        TSvgPicture halfSize(kPicture, nullptr);
        halfSize.UsePixels(kPixels);
        halfSize.resize(278, 251);
        const QImage shot = ShotOverWhite(halfSize);
        QVERIFY(!halfSize.DrewPixels());
        QVERIFY(NonWhitePixels(shot) > shot.width() * shot.height() / 4);
    }
};

QTEST_MAIN(TestSvgPicture)
#include "tst_svg_picture.moc"
