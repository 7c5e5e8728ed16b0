/*
 * Looks up the core's English input names in the installed translations. Each function takes its
 * text from the core's table and passes it through Translated, whose context "Input" must stay the
 * same as in the list below, or the lookups find nothing.
 */
#include "ui/i18n/input_names.h"

#include "config/pedal_records.h"
#include "support/qt_text.h"

#include <QCoreApplication>

// The names of the core's input table, spelled out once more only so that the translation
// tool finds them; a test checks that they are the table's.
[[maybe_unused]] static const char* const kNamesToTranslate[] = {
    QT_TRANSLATE_NOOP("Input", "Left Pedal"),   QT_TRANSLATE_NOOP("Input", "Middle Pedal"),
    QT_TRANSLATE_NOOP("Input", "Right Pedal"),  QT_TRANSLATE_NOOP("Input", "Jack 1"),
    QT_TRANSLATE_NOOP("Input", "Jack 2"),       QT_TRANSLATE_NOOP("Input", "Jack 3"),
    QT_TRANSLATE_NOOP("Input", "Jack 4"),       QT_TRANSLATE_NOOP("Input", "Left pedal"),
    QT_TRANSLATE_NOOP("Input", "Middle pedal"), QT_TRANSLATE_NOOP("Input", "Right pedal"),
    QT_TRANSLATE_NOOP("Input", "left pedal"),   QT_TRANSLATE_NOOP("Input", "middle pedal"),
    QT_TRANSLATE_NOOP("Input", "right pedal"),  QT_TRANSLATE_NOOP("Input", "jack 1"),
    QT_TRANSLATE_NOOP("Input", "jack 2"),       QT_TRANSLATE_NOOP("Input", "jack 3"),
    QT_TRANSLATE_NOOP("Input", "jack 4"),
};

namespace {

// Without a translation, translate gives the English text back; an empty name skips the lookup.
QString Translated(const QString& english) {
    return english.isEmpty() ? english
                             : QCoreApplication::translate("Input", english.toUtf8().constData());
}

} // namespace

QString InputTitle(int input) {
    return Translated(FromCore(InputRowTitle(input)));
}

QString InputName(int input) {
    return Translated(FromCore(InputDisplayName(input)));
}

// Lower-cased before the lookup, not after: "Left pedal" is looked up as "left pedal", an entry of
// its own, so the translation decides its capitals.
QString InputNameInSentence(int input) {
    return Translated(FromCore(InputDisplayName(input)).toLower());
}
