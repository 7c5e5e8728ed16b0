// The window in another language: run once per language, with the system's locale set to it in
// the environment. The window shows the language's texts, the translation file has no entry left
// unfinished or obsolete, and every text fits its control at the window's fixed layout, measured
// with the window's own fonts.
#include "modal_helper.h"
#include "support/user_dialog.h"
#include "text_fit.h"
#include "ui/i18n/translations.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QXmlStreamReader>

// One entry of a translation file.
struct TEntry {
    QString context;
    QString source;
    QString translation;
    QString type;
};

namespace {

// The language's translation file, entry by entry.
QList<TEntry> ReadTranslations(const QString& language) {
    QFile file(QStringLiteral(VELMORA_TRANSLATIONS_DIR "/velmora_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no translation file for %s", qPrintable(language));
    }
    QList<TEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    return entries;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;
    QString language;
    QList<TEntry> entries;

    // Every control of the window's two panels with a text of its own.
    QList<QWidget*> PanelControls() const {
        return ControlsWithText(*window.Find<QWidget>("pnlLeft")) +
               ControlsWithText(*window.Find<QWidget>("pnlRight"));
    }
    // The labels and buttons in the widget that show an English text the language translates.
    QStringList ShownInEnglish(const QWidget& widget) const {
        const QMap<QString, QString> translated = Translated();
        QStringList english;
        for (const QWidget* control : ControlsWithText(widget)) {
            if (translated.contains(TextOf(control))) {
                english << control->objectName() + QStringLiteral(": ") + TextOf(control);
            }
        }
        return english;
    }
    // Why the layout cannot be measured here (see FormFaceMissing), on the widest line it
    // holds, in English.
    QString FaceMissing() const {
        const auto* info = window.Find<QLabel>("lblInfoInput");
        for (const TEntry& entry : entries) {
            if (entry.translation == info->text()) {
                return FormFaceMissing(*info, entry.source);
            }
        }
        return QStringLiteral("no English text for lblInfoInput");
    }
    // The English texts that the language translates otherwise.
    QMap<QString, QString> Translated() const {
        QMap<QString, QString> translated;
        for (const TEntry& entry : entries) {
            if (entry.translation != entry.source) {
                translated.insert(entry.source, entry.translation);
            }
        }
        return translated;
    }

private slots:
    void initTestCase() {
        language = qEnvironmentVariable("VELMORA_EXPECTED_LANGUAGE");
        QVERIFY(!language.isEmpty());
        // As the program starts: in the system's language.
        QCOMPARE(QLocale::system().name().left(2), language);
        QVERIFY(InstallTranslations(QLocale::system()));
        entries = ReadTranslations(language);
        QVERIFY(entries.size() > 100);
    }
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[a]\r\n");
    }
    void cleanup() { window.Finish(); }

    // Every entry is translated and none is left over from texts the program no longer has;
    // the place markers and the menus' "&&" survive.
    void everyEntryIsFinished() {
        for (const TEntry& entry : entries) {
            const QString where = entry.context + QStringLiteral(": ") + entry.source;
            QVERIFY2(entry.type.isEmpty(), qPrintable(entry.type + QStringLiteral(" ") + where));
            QVERIFY2(!entry.translation.isEmpty(), qPrintable(where));
            static const QRegularExpression marker(QStringLiteral("%\\d"));
            QStringList sourceMarkers;
            QStringList translationMarkers;
            for (const auto& match : marker.globalMatch(entry.source)) {
                sourceMarkers << match.captured();
            }
            for (const auto& match : marker.globalMatch(entry.translation)) {
                translationMarkers << match.captured();
            }
            sourceMarkers.sort();
            translationMarkers.sort();
            QVERIFY2(sourceMarkers == translationMarkers, qPrintable(where));
            QCOMPARE(entry.translation.count(QStringLiteral("&&")),
                     entry.source.count(QStringLiteral("&&")));
        }
    }

    // No control of the window shows an English text that has a translation.
    void theWindowShowsTheLanguage() {
        const QMap<QString, QString> translated = Translated();
        const QStringList english = ShownInEnglish(*window.Form());
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
        int shownTranslated = 0;
        for (const QWidget* control : PanelControls()) {
            shownTranslated += translated.values().contains(TextOf(control)) ? 1 : 0;
        }
        QVERIFY(shownTranslated > 20);
        QCOMPARE(window.Button("bOpenFile")->text(),
                 QCoreApplication::translate("TFileBar", "Open another file"));
        QVERIFY(window.Button("bOpenFile")->text() != QStringLiteral("Open another file"));
    }

    // The dialogs the window opens speak it too: the setups with their preview of the actions.
    void theSetupsListShowsTheLanguage() {
        QStringList english;
        QString title;
        {
            TModalAnswer close([this, &english, &title](QWidget* modal) {
                english = ShownInEnglish(*modal);
                title = modal->windowTitle();
                qobject_cast<QDialog*>(modal)->reject();
            });
            window.Click("bSetups");
            QVERIFY(close.Answered());
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
        QCOMPARE(title, QCoreApplication::translate("TFormSetups", "Setups"));
    }

    // Every translated caption and label fits the place the layout gives it.
    void everyTextFitsItsControl() {
        if (const QString why = FaceMissing(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        const QMap<QString, QString> translated = Translated();
        QList<QWidget*> shownTranslated;
        for (QWidget* control : PanelControls()) {
            if (translated.values().contains(TextOf(control))) {
                shownTranslated << control;
            }
        }
        const QStringList tooWide = TextsThatDoNotFit(shownTranslated);
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral(", "))));
    }

    // An input's title ends before its modified mark's text begins; the editing area's line
    // holds each input's name.
    void namesFitBesideTheirMarks() {
        if (const QString why = FaceMissing(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        const char* const titles[8] = {"",          "lblMiddle2", "lblRight",  "lblRight1",
                                       "lblRight2", "lblRight3",  "lblRight4", "lblRight5"};
        for (int n = 1; n <= 7; ++n) {
            const QLabel* title = window.Find<QLabel>(titles[n]);
            const QLabel* mark = window.Mark(n);
            const int markTextLeft =
                mark->x() + (mark->width() - TextWidth(mark, mark->text())) / 2;
            QVERIFY2(title->x() + TextWidth(title, title->text()) < markTextLeft,
                     qPrintable(title->text()));

            window.Configure(n);
            const QLabel* pedal = window.Find<QLabel>("lblPedal");
            QVERIFY2(TextWidth(pedal, pedal->text()) <= pedal->width(), qPrintable(pedal->text()));
            window.Click("bCancel");
        }
    }

    // The message dialog's buttons hold their captions at their fixed width.
    void theMessageButtonsHoldTheirCaptions() {
        if (const QString why = FaceMissing(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        QStringList tooWide;
        TModalAnswer answer([&tooWide](QWidget* modal) {
            for (const QPushButton* button : modal->findChildren<QPushButton*>()) {
                if (TextWidth(button, button->text()) > CaptionRoom(button)) {
                    tooWide << button->text();
                }
            }
            qobject_cast<QDialog*>(modal)->reject();
        });
        ShowUserDialog(QStringLiteral("caption"), QStringLiteral("message"), dkQuestion,
                       dbYes | dbNo | dbOK | dbCancel);
        QVERIFY(answer.Answered());
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
