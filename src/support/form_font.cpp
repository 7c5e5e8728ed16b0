#include "support/form_font.h"

#include <QFontDatabase>
#include <QWidget>

QString ResolveFontFamily(const QString& family) {
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        return family;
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
