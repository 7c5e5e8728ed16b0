// Takes a picture of the editor's window on a demo drive, as the offscreen platform draws it, for
// the documentation: in the system's language, at the screen scale the environment sets
// (QT_SCALE_FACTOR), with --dark under a dark desktop theme, with --edit during an edit begun
// with a click on the middle pedal's Configure button, before its first step.
// Usage: window_picture DEMO_ACTIVE_FOLDER OUTPUT.png [--dark] [--edit]
#include "config/paths.h"
#include "dark_theme.h"
#include "ui/i18n/translations.h"
#include "ui/window/form_keypress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: window_picture DEMO_ACTIVE_FOLDER OUTPUT.png [--dark] [--edit]\n");
        return 2;
    }
    const QStringList options = QApplication::arguments().mid(3);
    if (options.contains(QStringLiteral("--dark"))) {
        UseDarkTheme(app);
    }
    InstallTranslations(QLocale::system());
    QTemporaryDir drive;
    QDir(drive.path()).mkdir(QStringLiteral("active"));
    for (const char* name : {"pedals.txt", "version.txt"}) {
        QFile::copy(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + QLatin1String(name),
                    drive.path() + QStringLiteral("/active/") + QLatin1String(name));
    }
    SetAppPaths(MakeAppPaths((drive.path() + QStringLiteral("/editor")).toStdString()));
    TFormKeyPress form;
    form.resize(TFormKeyPress::ClientSizeFor(QSize(1920, 1080)));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    // The picture shows the file where a unit's drive is usually mounted, not the temporary one,
    // as the help document's pictures do.
    if (auto* fileName = form.findChild<QLabel*>(QStringLiteral("lblFileName"))) {
        fileName->setText(QStringLiteral("/media/user/VELMORA/active/pedals.txt"));
    }
    if (options.contains(QStringLiteral("--edit"))) {
        auto* configure = form.findChild<QPushButton*>(QStringLiteral("bMiddle"));
        if (configure == nullptr) {
            return 1;
        }
        QTest::mouseClick(configure, Qt::LeftButton);
        // The pointer away from the controls, as a picture shows none under it.
        QTest::mouseMove(&form, QPoint(1, 1));
    }
    return form.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
