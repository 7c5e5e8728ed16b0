// Each command that a screen offers has a caption of its own there, in every language: two
// buttons or menu items that read alike cannot be told apart (a translation that gives Undo and
// Cancel one word). Run once per language, with the system's locale set to it in the
// environment; each screen is reached as the user reaches it.
#include "keys/key_codes.h"
#include "screen_tour.h"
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
        const QString caption = CaptionAsRead(text);
        if (CaptionIsWords(caption)) {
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
                    Check(name + QStringLiteral(" > ") + CaptionAsRead(item->text()), item->menu());
                }
            }
        }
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
        VisitWindowStates(window,
                          [this](const QString& name, QWidget* screen) { Check(name, screen); });
        Report();
    }

    // The menus: a box's commands (a right click), the special actions while an input is
    // edited, and Help.
    void theMenusItemsDiffer() {
        VisitMenus(window, [this](const QString& name, QWidget* screen) { Check(name, screen); });
        Report();
    }

    // The dialogs the window opens.
    void theDialogsCommandsDiffer() {
        VisitDialogs(window, [this](const QString& name, QWidget* screen) { Check(name, screen); });
        Report();
    }
};

QTEST_MAIN(TestDistinctCaptions)
#include "tst_distinct_captions.moc"
