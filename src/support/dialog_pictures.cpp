/*
 * Renders one of four embedded SVG files into a fresh pixmap, and translates the matching spoken
 * name. Both functions index a fixed table and return an empty value outside its range, so the two
 * tables must keep the same order as the index constants in the header.
 */
#include "support/dialog_pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <array>

// The pictures are compiled into this static library; a program only links the resource's
// object file when something refers to it, hence the explicit initialisation.
static void InitSupportResources() {
    Q_INIT_RESOURCE(support);
}

QPixmap DialogPicture(int index) {
    static constexpr std::array<const char*, 4> files = {
        ":/support/dialog_warning.svg",
        ":/support/dialog_error.svg",
        ":/support/dialog_information.svg",
        ":/support/dialog_question.svg",
    };
    if (index < 0 || index >= static_cast<int>(files.size())) {
        return {};
    }
    // The static runs the initialisation once, on the first call with a valid index. It has to
    // come before the renderer opens a resource path.
    static const bool resourcesReady = (InitSupportResources(), true);
    Q_UNUSED(resourcesReady);

    QSvgRenderer renderer(QString::fromLatin1(files[static_cast<std::size_t>(index)]));
    QPixmap picture(DialogPictureSize, DialogPictureSize);
    // A new pixmap has undefined contents, so it is cleared before the SVG is painted over it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

QString DialogPictureName(int index) {
    static constexpr std::array<const char*, 4> names = {
        QT_TRANSLATE_NOOP("DialogPictures", "Warning"),
        QT_TRANSLATE_NOOP("DialogPictures", "Error"),
        QT_TRANSLATE_NOOP("DialogPictures", "Information"),
        QT_TRANSLATE_NOOP("DialogPictures", "Question")};
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return {};
    }
    // The table holds only marked source texts; translating here follows the language in use at
    // the call.
    return QCoreApplication::translate("DialogPictures", names[static_cast<std::size_t>(index)]);
}
