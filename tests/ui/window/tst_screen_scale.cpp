// The window on a scaled screen: built once per scale factor, which the program sets as the
// environment's QT_SCALE_FACTOR before the application is made. The unit's picture is rendered at
// the screen's pixels rather than the prepared ones enlarged, every frame is drawn whole, every
// text fits its control, and no two controls that lie apart share a pixel.
#include "text_fit.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/svg_picture.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The largest difference of one colour channel between the two pictures, over the area.
int LargestDifference(const QImage& a, const QImage& b, const QRect& area) {
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The screen pixels a control covers: its place scaled, each edge on the nearest pixel
// boundary, as the window system places it.
QRect ScreenPixels(const QWidget* control, const QWidget* window, qreal scale) {
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    const QPoint end = at + QPoint(control->width(), control->height());
    return {QPoint(qRound(at.x() * scale), qRound(at.y() * scale)),
            QPoint(qRound(end.x() * scale) - 1, qRound(end.y() * scale) - 1)};
}

// A line of pixels of the frame's colour, differing from the area inside it.
bool IsFrame(const QColor& pixel, const QColor& inside) {
    return pixel != inside;
}

} // namespace

class TestScreenScale : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;
    qreal scale = 1;

    TFormKeyPress* Form() const { return window.Form(); }

private slots:
    void initTestCase() {
        scale = QStringLiteral(VELMORA_SCALE_FACTOR).toDouble();
        QVERIFY(scale > 1);
    }
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[F5]\r\n{mpedal}>{-ctrl}{c}{+ctrl}\r\n");
        QCOMPARE(Form()->devicePixelRatioF(), scale);
        // The whole window, as on a screen large enough for it: the test screen is smaller.
        Form()->resize(TFormKeyPress::ClientSizeFor(QSize(1920, 1080)));
    }
    void cleanup() { window.Finish(); }

    // The picture as the drawing gives it at the screen's own pixels: sharp, not the pixels
    // prepared for an unscaled screen, enlarged.
    void thePictureIsRenderedAtTheScreensPixels() {
        auto* picture = window.Find<TSvgPicture>("Image1");
        QImage shown = picture->grab().toImage();
        // Compared pixel for pixel with pictures made at that size.
        shown.setDevicePixelRatio(1);
        QVERIFY(!picture->DrewPixels());
        QCOMPARE(shown.size(), (QSizeF(picture->size()) * scale).toSize());
        QVERIFY(shown.size() != picture->size());

        QImage rendered(shown.size(), QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::white);
        {
            QPainter painter(&rendered);
            painter.setRenderHint(QPainter::Antialiasing);
            // At the picture's exact size on the screen, which may end part-way into a pixel.
            QSvgRenderer(QStringLiteral(":/ui/unit.svg"))
                .render(&painter, QRectF(QPointF(0, 0), QSizeF(picture->size()) * scale));
        }
        QImage enlarged(QStringLiteral(":/ui/unit.svg"));
        {
            QImage unscaled(picture->size(), QImage::Format_ARGB32_Premultiplied);
            unscaled.fill(Qt::white);
            QPainter painter(&unscaled);
            painter.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer(QStringLiteral(":/ui/unit.svg")).render(&painter, QRectF(unscaled.rect()));
            painter.end();
            enlarged = unscaled.scaled(shown.size());
        }
        // Away from the edges, where scaling rounds the picture's size.
        const QRect inside = shown.rect().adjusted(4, 4, -4, -4);
        const QImage onWhite = [&shown] {
            QImage white(shown.size(), QImage::Format_ARGB32_Premultiplied);
            white.fill(Qt::white);
            QPainter painter(&white);
            painter.drawImage(QPoint(0, 0), shown);
            return white;
        }();
        const int fromDrawing = LargestDifference(onWhite, rendered, inside);
        const int fromEnlarged = LargestDifference(onWhite, enlarged, inside);
        QVERIFY2(fromDrawing <= 8, qPrintable(QString::number(fromDrawing)));
        QVERIFY2(fromEnlarged > 4 * std::max(fromDrawing, 8),
                 qPrintable(QString::number(fromEnlarged)));
    }

    // The editing area's frame shows all four edges, each whole, at rest and while an input is
    // edited.
    void theEditingAreasFrameIsWhole_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("no input edited") << false;
        QTest::newRow("an input edited") << true;
    }
    void theEditingAreasFrameIsWhole() {
        QFETCH(bool, editing);
        if (editing) {
            window.Configure(1);
        }
        TActionBox* area = window.EditingArea();
        const QImage shot = Form()->grab().toImage();
        const QRect pixels = ScreenPixels(area, Form(), scale);
        const QColor inside = shot.pixelColor(pixels.center());
        // An edge is the outermost line of pixels, or the one inside it, that is all frame.
        auto edgeWhole = [&](bool vertical, int from, int step) {
            for (int line = from; std::abs(line - from) < 3; line += step) {
                bool whole = true;
                const int begin = (vertical ? pixels.top() : pixels.left()) + 3;
                const int end = (vertical ? pixels.bottom() : pixels.right()) - 3;
                for (int along = begin; along <= end && whole; ++along) {
                    whole = IsFrame(vertical ? shot.pixelColor(line, along)
                                             : shot.pixelColor(along, line),
                                    inside);
                }
                if (whole) {
                    return true;
                }
            }
            return false;
        };
        QVERIFY2(edgeWhole(true, pixels.left(), 1), "left");
        QVERIFY2(edgeWhole(true, pixels.right(), -1), "right");
        QVERIFY2(edgeWhole(false, pixels.top(), 1), "top");
        QVERIFY2(edgeWhole(false, pixels.bottom(), -1), "bottom");
        if (editing) {
            window.Click("bCancel");
        }
    }

    void everyTextFitsItsControl() {
        const auto* info = window.Find<QLabel>("lblInfoInput");
        if (const QString why = FormFaceMissing(*info, info->text()); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        const QStringList tooWide =
            TextsThatDoNotFit(ControlsWithText(*window.Find<QWidget>("pnlLeft")) +
                              ControlsWithText(*window.Find<QWidget>("pnlRight")));
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral(", "))));
    }

    // Controls that lie apart keep apart on the screen's pixels too.
    void nothingOverlaps() {
        QList<const QWidget*> controls;
        for (const char* panel : {"pnlLeft", "pnlRight"}) {
            for (const QWidget* child : window.Find<QWidget>(panel)->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                if (child->isVisible()) {
                    controls << child;
                }
            }
        }
        QVERIFY(controls.size() > 40);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget* a = controls[i];
                const QWidget* b = controls[j];
                const QRect apartA(a->mapTo(Form(), QPoint(0, 0)), a->size());
                const QRect apartB(b->mapTo(Form(), QPoint(0, 0)), b->size());
                if (apartA.intersects(apartB)) {
                    continue; // laid over each other by design (the picture and its buttons)
                }
                QVERIFY2(!ScreenPixels(a, Form(), scale).intersects(ScreenPixels(b, Form(), scale)),
                         qPrintable(a->objectName() + QStringLiteral(" and ") + b->objectName()));
            }
        }
    }
};

int main(int argc, char* argv[]) {
    // Read by Qt when the application is made, as a desktop's setting is.
    qputenv("QT_SCALE_FACTOR", VELMORA_SCALE_FACTOR);
    QApplication app(argc, argv);
    TestScreenScale test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screen_scale.moc"
