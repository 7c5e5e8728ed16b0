// Each command that a screen offers has a caption of its own there, in every language: two
// buttons or menu items that read alike cannot be told apart (a translation that gives Undo and
// Cancel one word). Run once per language, with the system's locale set to it in the
// environment; each screen is reached as the user reaches it.
#include "keys/key_codes.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "ui/dialogs/form_unit_choice.h"
#include "ui/dialogs/form_units_written.h"
#include "ui/i18n/translations.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// A caption as the user reads it: without its "&" marks and the keys after a tab.
QString AsRead(QString caption) {
    caption = caption.section(QLatin1Char('\t'), 0, 0);
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption.simplified();
}

// Whether the caption is a word rather than a mark such as "...", which each input's row
// shows on its own button for the same command.
bool IsWords(const QString& caption) {
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

// Each input's own Configure button, beside the input's name: one command for each input.
bool IsInputsButton(const QString& name) {
    static const QStringList inputs{QStringLiteral("bLeft"),  QStringLiteral("bMiddle"),
                                    QStringLiteral("bRight"), QStringLiteral("bJack1"),
                                    QStringLiteral("bJack2"), QStringLiteral("bJack3"),
                                    QStringLiteral("bJack4")};
    return inputs.contains(name);
}

// The captions of what the screen offers, each with where it is: its visible buttons, or a
// menu's visible items (a submenu is a list of its own).
QMultiMap<QString, QString> Captions(QWidget* screen) {
    QMultiMap<QString, QString> captions;
    const auto add = [&captions](const QString& text, const QString& where) {
        const QString caption = AsRead(text);
        if (IsWords(caption)) {
            captions.insert(caption.toCaseFolded(), where + QStringLiteral(": ") + caption);
        }
    };
    if (auto* menu = qobject_cast<QMenu*>(screen)) {
        for (const QAction* item : menu->actions()) {
            if (item->isVisible() && !item->isSeparator()) {
                add(item->text(), item->objectName());
            }
        }
        return captions;
    }
    for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        // Another window's buttons are on another screen.
        if (button->window() != screen || !button->isVisibleTo(screen)) {
            continue;
        }
        if (!IsInputsButton(button->objectName())) {
            add(button->text(), button->objectName());
        } else if (button->objectName() == QLatin1String("bLeft")) {
            add(button->text(), QStringLiteral("each input's button"));
        }
    }
    return captions;
}

// "caption (where, where)" of each caption that the screen shows more than once.
QStringList Duplicates(QWidget* screen) {
    const QMultiMap<QString, QString> captions = Captions(screen);
    QStringList duplicates;
    for (const QString& key : captions.uniqueKeys()) {
        if (captions.count(key) > 1) {
            duplicates << captions.values(key).join(QStringLiteral(" / "));
        }
    }
    return duplicates;
}

} // namespace

class TestDistinctCaptions : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;
    // What each screen showed twice, by the screen's name.
    QStringList found;

    TFormKeyPress* Form() const { return window.Form(); }

    void Check(const QString& name, QWidget* screen) {
        QVERIFY2(screen != nullptr, qPrintable(name));
        for (const QString& duplicate : Duplicates(screen)) {
            found << name + QStringLiteral(": ") + duplicate;
        }
        if (auto* menu = qobject_cast<QMenu*>(screen)) {
            for (const QAction* item : menu->actions()) {
                if (item->menu() != nullptr && item->isVisible()) {
                    Check(name + QStringLiteral(" > ") + AsRead(item->text()), item->menu());
                }
            }
        }
    }
    // Checks the modal dialog that the call opens, then closes it.
    void CheckDialog(const QString& name, const std::function<void()>& open) {
        TModalAnswer answer([this, name](QWidget* modal) {
            Check(name, modal);
            CloseModalsDownTo(modal);
        });
        open();
        QVERIFY2(answer.Answered(), qPrintable(name));
    }
    void Report() {
        const QStringList duplicates = std::exchange(found, {});
        QVERIFY2(duplicates.isEmpty(),
                 qPrintable(QStringLiteral("\n") + duplicates.join(QStringLiteral("\n"))));
    }

private slots:
    void initTestCase() {
        const QString language = qEnvironmentVariable("VELMORA_EXPECTED_LANGUAGE");
        QVERIFY(!language.isEmpty());
        // As the program starts: in the system's language.
        QCOMPARE(QLocale::system().name().left(2), language);
        QCOMPARE(InstallTranslations(QLocale::system()), language != QLatin1String("en"));
    }
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[a]\r\n[rpedal]>[b]\r\n");
    }
    void cleanup() {
        found.clear();
        window.Finish();
    }

    // The window with no input edited, while one is edited, and while its steps are edited.
    void theWindowsCommandsDiffer() {
        Check(QStringLiteral("window"), Form());
        window.Configure(1);
        Check(QStringLiteral("window, an input edited"), Form());
        window.Click("bCancel");
        window.Click("bEditSteps");
        QVERIFY(Form()->Session().EditingSteps());
        Check(QStringLiteral("window, the steps edited"), Form());
        window.Click("bCancel");
        Report();
    }

    // The menus: a box's commands (a right click), the special actions while an input is
    // edited, and Help.
    void theMenusItemsDiffer() {
        QWidget* viewport = window.Box(1)->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &event);
        auto* boxMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(boxMenu != nullptr);
        Check(QStringLiteral("a box's menu"), boxMenu);
        boxMenu->close();

        window.Configure(1);
        window.Click("bSpecialAction");
        QTRY_VERIFY(window.Find<QMenu>("pmSpecial")->isVisible());
        Check(QStringLiteral("special actions"), window.Find<QMenu>("pmSpecial"));
        window.Find<QMenu>("pmSpecial")->close();
        window.Click("bCancel");

        window.Click("bHelp");
        QTRY_VERIFY(window.Find<QMenu>("pmHelp")->isVisible());
        Check(QStringLiteral("help"), window.Find<QMenu>("pmHelp"));
        window.Find<QMenu>("pmHelp")->close();
        Report();
    }

    // The dialogs the window opens.
    void theDialogsCommandsDiffer() {
        CheckDialog(QStringLiteral("setups"), [this] { window.Click("bSetups"); });
        {
            // Keep as setup, from the setups: the name asked.
            TModalAnswer setups([](QWidget* modal) {
                modal->findChild<QAbstractButton*>(QStringLiteral("bKeep"))->click();
                CloseModalsDownTo(modal);
            });
            TModalAnswer naming([this](QWidget* modal) {
                Check(QStringLiteral("keep as setup"), modal);
                CloseModalsDownTo(modal);
            });
            window.Click("bSetups");
            QVERIFY(naming.Answered());
        }
        CheckDialog(QStringLiteral("earlier versions"),
                    [this] { window.Click("bEarlierVersions"); });
        CheckDialog(QStringLiteral("about"), [this] {
            window.Click("bHelp");
            auto* help = window.Find<QMenu>("pmHelp");
            QTRY_VERIFY(help->isVisible());
            help->close();
            help->actions().constLast()->trigger();
        });
        // The question about changes not saved, before another file is opened.
        window.Configure(1);
        Form()->Session().AddKeyToAction(KeyCode::Letter('B'), "");
        window.Click("bDone");
        CheckDialog(QStringLiteral("save changes?"), [this] { window.Click("bOpenFile"); });
        {
            // Saved, so that the window closes without the question at the end.
            TModalAnswer saved([](QWidget* modal) { CloseModalsDownTo(modal); });
            QVERIFY(Form()->Session().Save());
            QVERIFY(saved.Answered());
        }

        window.Click("bTestPedals");
        auto* tester = Form()->findChild<QWidget*>(QStringLiteral("FormPedalTester"));
        QVERIFY(tester != nullptr);
        QTRY_VERIFY(tester->isVisible());
        Check(QStringLiteral("test the pedals"), tester);
        tester->close();

        // The dialogs for several units, as the window makes them.
        const std::vector<TUnitDrive> units{{"/media/u/A/", "A", "v2.1.7"},
                                            {"/media/u/B/", "B", {}}};
        {
            TFormUnitChoice choice(units, Form());
            choice.show();
            Check(QStringLiteral("choose a unit"), &choice);
        }
        {
            std::vector<TUnitWritten> written(2);
            written[0].Unit = units[0];
            written[1].Unit = units[1];
            written[1].Result.Outcome = TActionsWritten::TOutcome::Written;
            TFormUnitsWritten report(written, Form());
            report.show();
            Check(QStringLiteral("write to every unit"), &report);
        }
        Report();
    }
};

QTEST_MAIN(TestDistinctCaptions)
#include "tst_distinct_captions.moc"
