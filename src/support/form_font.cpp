#include "support/form_font.h"

#include <QFontDatabase>
#include <QWidget>

namespace {

// Faces whose letters are about as wide as the family's, so that captions sized for the family
// still fit where it is not installed.
QStringList NearFaces(const QString& family) {
    if (family.compare(QStringLiteral("Segoe UI"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("Selawik"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Arial")};
    }
    return {};
}

// Asks for the one family's styles: listing every family would load the styles of every face
// the system has, which took a good part of the program's start.
bool IsInstalled(const QString& family) {
    return !QFontDatabase::styles(family).isEmpty();
}

} // namespace

QString ResolveFontFamily(const QString& family) {
    if (IsInstalled(family)) {
        return family;
    }
    for (const QString& near : NearFaces(family)) {
        if (IsInstalled(near)) {
            return near;
        }
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

namespace {

void SetFaceOf(QWidget* widget, const QString& face) {
    // Starting from the widget's own font keeps every other attribute; only the face is new.
    QFont font = widget->font();
    font.setFamilies({face});
    widget->setFont(font);
}

void SetFaceOfChildren(QWidget* parent, const QString& face) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        SetFaceOf(child, face);
        SetFaceOfChildren(child, face);
    }
}

} // namespace

void SetFormFont(QWidget* form, const QString& family) {
    const QString face = ResolveFontFamily(family);
    SetFaceOf(form, face);
    SetFaceOfChildren(form, face);
}
