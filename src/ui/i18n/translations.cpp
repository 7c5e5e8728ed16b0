#include "ui/i18n/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// The translations are compiled into this static library; their resource is registered by hand.
static void InitTranslationResources() {
    Q_INIT_RESOURCE(translations);
}

bool InstallTranslations(const QLocale& locale) {
    InitTranslationResources();
    // For the program's life: the application keeps pointers to them.
    static QTranslator program;
    static QTranslator qt;
    for (QTranslator* translator : {&program, &qt}) {
        QCoreApplication::removeTranslator(translator);
    }
    const QString folder = QStringLiteral(":/i18n");
    const bool found = program.load(locale, QStringLiteral("velmora"), QStringLiteral("_"), folder);
    if (found) {
        QCoreApplication::installTranslator(&program);
    }
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(&qt);
    }
    return found;
}
