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

} // namespace

QString ResolveFontFamily(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) {
        return family;
    }
    for (const QString& near : NearFaces(family)) {
        if (installed.contains(near, Qt::CaseInsensitive)) {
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
