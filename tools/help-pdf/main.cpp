// Build-time tool: makes the help document. It starts the editor's real window on a temporary
// demo drive, takes pictures of it, and prints the help text (HTML) with those pictures to PDF.
//
//   velmora-help-pdf <help.html> <pedals.txt> <version.txt> <out.pdf> [<picture-folder>
//   [<language>]]
//
// Run on the offscreen platform. Pictures are named in the HTML by their file names
// ("window.png", "editing.png", "setups.png", "macro.png", "delay.png"); the optional picture
// folder receives copies of them.
// With a language ("de", "fr", "es"), the window speaks it, as it does for a user of that language.

#include "config/journal_store.h"
#include "config/paths.h"
#include "config/setup_store.h"
#include "config/version_store.h"
#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/dialogs/form_setups.h"
#include "ui/dialogs/pause_dialog.h"
#include "ui/i18n/translations.h"
#include "ui/window/form_keypress.h"
#include "version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Fail(const QString& message) {
    std::fprintf(stderr, "velmora-help-pdf: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("cannot read %1").arg(path));
    }
    return file.readAll();
}

void Click(TFormKeyPress& form, const char* name) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr || !button->isEnabled()) {
        Fail(QStringLiteral("the window has no usable button %1").arg(QLatin1String(name)));
    }
    button->click();
}

QImage Picture(QWidget& window) {
    QApplication::processEvents();
    return window.grab().toImage();
}

// A build must never wait for a click: any dialog that the window opens ends the tool.
void WatchForDialogs() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Fail(QStringLiteral("the window opened a dialog (%1)").arg(modal->windowTitle()));
        }
    });
    timer->start(50);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: velmora-help-pdf <help.html> <pedals.txt> <version.txt> "
                             "<out.pdf> [<picture-folder> [<language>]]\n");
        return 2;
    }
    const QString htmlFile = args[1];
    const QString outFile = args[4];
    const QString language = args.size() > 6 ? args[6] : QStringLiteral("en");
    if (language != QLatin1String("en") && !InstallTranslations(QLocale(language))) {
        Fail(QStringLiteral("the window has no translation for %1").arg(language));
    }

    // The demo drive: the program's folder holding an "active" folder with the sample files.
    QTemporaryDir drive;
    if (!drive.isValid() || !QDir(drive.path()).mkpath(QStringLiteral("active"))) {
        Fail(QStringLiteral("cannot make a temporary drive"));
    }
    const QString active = drive.path() + QStringLiteral("/active/");
    if (!QFile::copy(args[2], active + QStringLiteral("pedals.txt")) ||
        !QFile::copy(args[3], active + QStringLiteral("version.txt"))) {
        Fail(QStringLiteral("cannot copy the sample files to the temporary drive"));
    }
    SetAppPaths(MakeAppPaths(ToCore(drive.path() + QStringLiteral("/velmora-setwright"))));
    // The stores in the temporary folder too: the pictures show the starter setups only, never
    // what the builder keeps, and the build leaves nothing in the builder's data folder.
    const std::string stores = ToCore(drive.path()) + PathDelim;
    SetSetupsFolder(stores + "setups" + PathDelim);
    SetVersionsFolder(stores + "versions" + PathDelim);
    SetJournalsFolder(stores + "journals" + PathDelim);

    WatchForDialogs();
    auto form = std::make_unique<TFormKeyPress>();
    form->resize(TFormKeyPress::ClientSizeFor(QSize(1920, 1080)));
    form->show();
    // The pictures show the file where a unit's drive is usually mounted, not the temporary one.
    if (auto* fileName = form->findChild<QLabel*>(QStringLiteral("lblFileName"))) {
        fileName->setText(QStringLiteral("/media/user/VELMORA/active/pedals.txt"));
    }
    const QImage window = Picture(*form);

    // The middle pedal being given the macro Ctrl+C; cancelled again afterwards.
    constexpr std::uint16_t kKeyC = 67;
    Click(*form, "bMiddle");
    Click(*form, "bMultipleKeys");
    form->Session().AddKeyToAction(kKeyC, "C");
    const QImage editing = Picture(*form);
    Click(*form, "bCancel");

    // A macro with a pause in it, Record pauses on; cancelled again afterwards, the toggle off.
    constexpr std::uint16_t kKeyH = 72;
    constexpr std::uint16_t kKeyI = 73;
    Click(*form, "bMiddle");
    Click(*form, "bMultipleKeys");
    Click(*form, "bRecordPauses");
    form->Session().AddKeyToAction(kKeyH, "");
    form->Session().AddPause(2250);
    form->Session().AddKeyToAction(kKeyI, "");
    const QImage macro = Picture(*form);
    Click(*form, "bRecordPauses");
    Click(*form, "bCancel");

    // The Delay dialog as it asks for a pause of 2.25 s.
    QImage delayPicture;
    {
        TPauseDialog delay(*form->Session().KeyService(), 2250, form.get());
        delay.setWindowModality(Qt::NonModal);
        delay.show();
        delayPicture = Picture(delay);
    }

    // The setups list as the Setups command opens it, the first setup selected.
    QImage setupsPicture;
    {
        TFormSetups setups(*form->Session().Document(), form.get());
        // Shown for its picture only, not modal: the watch above ends the tool on any modal
        // dialog, the one that a command of the window would open unasked.
        setups.setWindowModality(Qt::NonModal);
        setups.show();
        setupsPicture = Picture(setups);
    }
    // Destroyed without closing: nothing was changed, and closing could only ask about saving.
    form.reset();

    if (args.size() > 5) {
        const QString folder = args[5];
        if (!QDir().mkpath(folder) || !window.save(folder + QStringLiteral("/window.png")) ||
            !editing.save(folder + QStringLiteral("/editing.png")) ||
            !setupsPicture.save(folder + QStringLiteral("/setups.png")) ||
            !macro.save(folder + QStringLiteral("/macro.png")) ||
            !delayPicture.save(folder + QStringLiteral("/delay.png"))) {
            Fail(QStringLiteral("cannot write the pictures to %1").arg(folder));
        }
    }

    QString html = QString::fromUtf8(ReadAll(htmlFile));
    html.replace(QStringLiteral("@VERSION@"), QStringLiteral(VELMORA_VERSION_STRING));

    QTextDocument document;
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("window.png")), window);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("editing.png")),
                         editing);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("setups.png")),
                         setupsPicture);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("macro.png")), macro);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("delay.png")),
                         delayPicture);
    document.setHtml(html);

    QPdfWriter writer(outFile);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Velmora Setwright " VELMORA_VERSION_STRING));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setResolution(300);
    document.print(&writer);
    if (!QFile::exists(outFile)) {
        Fail(QStringLiteral("cannot write %1").arg(outFile));
    }
    return 0;
}
