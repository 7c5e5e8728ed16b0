// The help document in the window's language: it was built, it names every command that the
// window and its dialogs offer as the window captions it in that language, every caption it
// quotes is one the program has, and the Help command opens it. Run once per language, with the
// system's locale set to it in the environment as a user's desktop sets it.
//
// In the help's source a caption of the program is written in bold, and bold is kept for
// captions (headings aside; tables have no header cells, which are bold); the captions are read
// from the real window, each screen reached as the user reaches it, and from the window's
// translations.
#include "keys/key_codes.h"
#include "modal_helper.h"
#include "recording_opener.h"
#include "screen_tour.h"
#include "session/edit_session.h"
#include "ui/dialogs/form_unit_choice.h"
#include "ui/dialogs/form_units_written.h"
#include "ui/i18n/translations.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "ui/window/help_menu.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

namespace {

QString Language() {
    return qEnvironmentVariable("VELMORA_EXPECTED_LANGUAGE");
}

QString HelpSource(const QString& language) {
    const QString folder = QStringLiteral(VELMORA_HELP_SOURCE_DIR "/");
    return language == QLatin1String("en") ? folder + QStringLiteral("help.html")
                                           : folder + QStringLiteral("help.%1.html").arg(language);
}

QString HelpPdfName(const QString& language) {
    return language == QLatin1String("en")
               ? QStringLiteral("VM2 Setwright App Help.pdf")
               : QStringLiteral("VM2 Setwright App Help.%1.pdf").arg(language);
}

// The runs of bold text of the help, as the document shows them: what it quotes as captions.
QSet<QString> BoldRuns(const QString& htmlFile) {
    QFile file(htmlFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    QSet<QString> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Headings are bold by their kind, not as a caption.
        if (block.blockFormat().headingLevel() > 0) {
            continue;
        }
        QString run;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontWeight() >= QFont::Bold) {
                run += fragment.text();
            } else if (!run.isEmpty()) {
                runs.insert(run.simplified());
                run.clear();
            }
        }
        if (!run.isEmpty()) {
            runs.insert(run.simplified());
        }
    }
    runs.remove(QString());
    return runs;
}

// Every text of the window in the language, as its translations give it (English: as written,
// the sources of any translation).
QSet<QString> TranslatedTexts(const QString& language) {
    const bool english = language == QLatin1String("en");
    QFile file(QStringLiteral(VELMORA_TRANSLATIONS_DIR "/velmora_%1.ts")
                   .arg(english ? QStringLiteral("de") : language));
    QSet<QString> texts;
    if (!file.open(QIODevice::ReadOnly)) {
        return texts;
    }
    const QString element = english ? QStringLiteral("source") : QStringLiteral("translation");
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == element) {
            texts.insert(CaptionAsRead(xml.readElementText()));
        }
    }
    return texts;
}

} // namespace

class TestHelpDocument : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;
    // Each caption the window offers, with the screen it is on.
    QMap<QString, QString> captions;

    TFormKeyPress* Form() const { return window.Form(); }

    void Collect(const QString& screenName, QWidget* screen) {
        QVERIFY2(screen != nullptr, qPrintable(screenName));
        const auto add = [this, &screenName](const QString& text) {
            const QString caption = CaptionAsRead(text);
            if (CaptionIsWords(caption) && !captions.contains(caption)) {
                captions.insert(caption, screenName);
            }
        };
        if (auto* menu = qobject_cast<QMenu*>(screen)) {
            for (const QAction* item : menu->actions()) {
                if (!item->isVisible() || item->isSeparator()) {
                    continue;
                }
                add(item->text());
                if (item->menu() != nullptr) {
                    Collect(screenName + QStringLiteral(" > ") + CaptionAsRead(item->text()),
                            item->menu());
                }
            }
            return;
        }
        for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
            // Another window's buttons are on another screen.
            if (button->window() == screen && button->isVisibleTo(screen)) {
                add(button->text());
            }
        }
    }
    // What the user meets, screen by screen.
    void CollectEveryScreen() {
        const TScreenVisit collect = [this](const QString& name, QWidget* screen) {
            Collect(name, screen);
        };
        VisitWindowStates(window, collect);
        VisitMenus(window, collect);
        VisitDialogs(window, collect);
    }

private slots:
    void initTestCase() {
        const QString language = Language();
        QVERIFY(!language.isEmpty());
        // As the program starts: in the system's language.
        QCOMPARE(QLocale::system().name().left(2), language);
        QCOMPARE(InstallTranslations(QLocale::system()), language != QLatin1String("en"));
        QCOMPARE(HelpDocumentLanguage(), language);
    }
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[a]\r\n[rpedal]>[b]\r\n");
    }
    void cleanup() {
        captions.clear();
        window.Finish();
    }

    void theDocumentIsBuilt() {
        QVERIFY2(QFile::exists(HelpSource(Language())), qPrintable(HelpSource(Language())));
        QFile pdf(QStringLiteral(VELMORA_HELP_PDF_DIR "/") + HelpPdfName(Language()));
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }

    // Each caption of the window and its dialogs is quoted by the help: a command that it does
    // not name, or names by a caption the window no longer shows, is missing from it.
    void theHelpNamesEveryCommand() {
        CollectEveryScreen();
        QVERIFY(captions.size() > 40);
        const QSet<QString> quoted = BoldRuns(HelpSource(Language()));
        QStringList missing;
        for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
            if (!quoted.contains(it.key())) {
                missing << it.value() + QStringLiteral(": ") + it.key();
            }
        }
        // One line each: a long message would be cut short.
        for (const QString& caption : missing) {
            qWarning("not in the help: %s", qPrintable(caption));
        }
        QVERIFY2(missing.isEmpty(), "the help does not name every command (listed above)");
    }

    // What the help quotes as a caption is one the program has in this language: a caption
    // renamed in the window or its translation leaves the help behind.
    void theHelpQuotesCurrentCaptions() {
        CollectEveryScreen();
        QSet<QString> known = TranslatedTexts(Language());
        QVERIFY(known.size() > 100);
        for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
            known.insert(it.key());
        }
        const QSet<QString> quoted = BoldRuns(HelpSource(Language()));
        QVERIFY(!quoted.isEmpty());
        QStringList unknown;
        for (const QString& run : quoted) {
            if (!known.contains(run)) {
                unknown << run;
            }
        }
        unknown.sort();
        for (const QString& run : unknown) {
            qWarning("quoted in bold, but no caption of the program: %s", qPrintable(run));
        }
        QVERIFY2(unknown.isEmpty(), "the help quotes captions the program does not have (above)");
    }

    // Help opens the document in the window's language beside the program, the English one
    // where there is none in it.
    void helpOpensTheLanguagesDocument_data() {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("opened");
        const QString english = QStringLiteral("VM2 Setwright App Help.pdf");
        const QString own = HelpPdfName(Language());
        QStringList every{english};
        for (const char* language : {"de", "fr", "es"}) {
            every << HelpPdfName(QString::fromLatin1(language));
        }
        QTest::newRow("every language") << every << own;
        QTest::newRow("English only") << QStringList{english} << english;
        // A unit's drive of old holds the English document under its first name.
        const QString old = QStringLiteral("VM2 Config App Help.pdf");
        QTest::newRow("the old name and this language's")
            << QStringList{old, own} << (Language() == QLatin1String("en") ? old : own);
    }
    void helpOpensTheLanguagesDocument() {
        QFETCH(QStringList, documents);
        QFETCH(QString, opened);
        for (const QString& document : documents) {
            WriteFile(window.Drive() + QLatin1Char('/') + document, "%PDF");
        }
        TRecordingOpener opener;
        window.Find<QMenu>("pmHelp")->findChild<QAction*>(QStringLiteral("miHelp"))->trigger();
        for (const QString& document : documents) {
            QFile::remove(window.Drive() + QLatin1Char('/') + document);
        }
        QCOMPARE(opener.Calls().size(), 1);
        QCOMPARE(opener.Calls()[0].target, Native(window.Drive() + QLatin1Char('/') + opened));
    }
};

QTEST_MAIN(TestHelpDocument)
#include "tst_help_document.moc"
