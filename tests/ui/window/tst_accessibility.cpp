// What the accessibility layer tells a screen reader about the window's controls and the
// dialogs, and that acting on a control through it does what a click does. The bus itself is
// tested by tests/a11y; this test catches the same faults without one.
#include "keys/key_service.h"
#include "recording_opener.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "support/error_box.h"
#include "support/form_about.h"
#include "support/link_label.h"
#include "support/user_dialog.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The names of the interfaces under root with that role, depth first.
QStringList NamesWithRole(QAccessibleInterface* root, QAccessible::Role role) {
    QStringList names;
    if (root->role() == role) {
        names << root->text(QAccessible::Name);
    }
    for (int i = 0; i < root->childCount(); ++i) {
        names << NamesWithRole(root->child(i), role);
    }
    return names;
}

QAccessibleInterface* Interface(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return found;
}

QString NameOf(QObject* object) {
    return Interface(object)->text(QAccessible::Name);
}

void Act(QObject* object, const QString& action) {
    QAccessibleActionInterface* actions = Interface(object)->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(action));
    actions->doAction(action);
}

const char* const kInputTitles[8] = {"",       "Left Pedal", "Middle Pedal", "Right Pedal",
                                     "Jack 1", "Jack 2",     "Jack 3",       "Jack 4"};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

private slots:
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    void inputRowsAreNamed_data() {
        QTest::addColumn<int>("input");
        for (int n = 1; n <= 7; ++n) {
            QTest::newRow(kInputTitles[n]) << n;
        }
    }
    // Each box says whose action it holds and reads as it shows; the mark says whose it is
    // and is out of reach while hidden.
    void inputRowsAreNamed() {
        QFETCH(int, input);
        window.StartWith("{lpedal}>{-ctrl}{c}{+ctrl}\r\n[jack4]>[F5]\r\n");
        const QString title = QString::fromLatin1(kInputTitles[input]);

        TActionBox* box = window.Box(input);
        QAccessibleInterface* boxInterface = Interface(box);
        QCOMPARE(boxInterface->text(QAccessible::Name), title + QStringLiteral(" action"));
        QCOMPARE(boxInterface->role(), QAccessible::EditableText);
        QVERIFY(boxInterface->state().readOnly);
        QAccessibleTextInterface* text = boxInterface->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), box->toPlainText());

        QLabel* mark = window.Mark(input);
        QCOMPARE(NameOf(mark), title + QStringLiteral(" modified"));
        QVERIFY(Interface(mark)->state().invisible);
    }

    void boxesReadWhatTheyShow() {
        window.StartWith("{lpedal}>{-ctrl}{c}{+ctrl}\r\n[jack4]>[F5]\r\n");
        QAccessibleTextInterface* left = Interface(window.Box(1))->textInterface();
        QCOMPARE(left->text(0, left->characterCount()), QStringLiteral("{ctrl+c}"));
        QAccessibleTextInterface* jack4 = Interface(window.Box(7))->textInterface();
        QCOMPARE(jack4->text(0, jack4->characterCount()), QStringLiteral("[F5]"));
    }

    void editingAreaAndPictureAreDescribed() {
        window.StartWith("[lpedal]>[a]\r\n");
        QCOMPARE(NameOf(window.EditingArea()), QStringLiteral("Action being edited"));
        QAccessibleInterface* picture = Interface(window.Find<QWidget>("Image1"));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
        const QString description = picture->text(QAccessible::Description);
        for (const char* part : {"USB", "Jack 1", "Jack 2", "Jack 3", "Jack 4", "pedal"}) {
            QVERIFY2(description.contains(QLatin1String(part)), part);
        }
    }

    void configureButtonsAreCheckable_data() {
        QTest::addColumn<int>("input");
        for (int n = 1; n <= 7; ++n) {
            QTest::newRow(kInputTitles[n]) << n;
        }
    }
    // Acting on a Configure button through the accessibility layer begins the edit as a click
    // does; flipping its state alone would show it pressed with nothing begun.
    void configureButtonsAreCheckable() {
        QFETCH(int, input);
        window.StartWith("[lpedal]>[a]\r\n");
        auto* button = window.Find<QPushButton>(kConfigureNames[input]);
        QAccessibleInterface* configure = Interface(button);
        QCOMPARE(configure->role(), QAccessible::CheckBox);
        QVERIFY(configure->state().checkable);
        QVERIFY(!configure->state().checked);
        QVERIFY(!NameOf(button).isEmpty());

        Act(button, QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(window.Form()->Session().KeyService()->CurrentInput, input);
        QVERIFY(window.Form()->Session().Editing());
        QVERIFY(configure->state().checked);

        // Done through the layer ends the edit; the button reads released again.
        Act(window.Button("bDone"), QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!window.Form()->Session().Editing());
        QVERIFY(!configure->state().checked);
    }

    // The mode buttons read which mode is on; acting on one while they are disabled does
    // nothing, and during an edit switches the mode as a click does.
    void modeButtonsReadTheMode() {
        window.StartWith("[lpedal]>[a]\r\n");
        auto* single = window.Find<QPushButton>("bSingleKey");
        auto* macro = window.Find<QPushButton>("bMultipleKeys");
        QVERIFY(Interface(single)->state().checked);
        QVERIFY(!Interface(macro)->state().checked);

        QVERIFY(!macro->isEnabled());
        Interface(macro)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!macro->isChecked());

        window.Configure(1);
        Act(macro, QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(window.Form()->Session().KeyService()->CurrentKeys()->IsMacro);
        QVERIFY(Interface(macro)->state().checked);
        QVERIFY(!Interface(single)->state().checked);
    }

    void dialogPictureIsNamedByItsKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("warning") << int(dkWarning) << "Warning";
        QTest::newRow("error") << int(dkError) << "Error";
        QTest::newRow("information") << int(dkInformation) << "Information";
        QTest::newRow("question") << int(dkQuestion) << "Question";
    }
    void dialogPictureIsNamedByItsKind() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        TFormUserDialog dialog;
        dialog.SetPicture(kind);
        auto* picture = dialog.findChild<QLabel*>(QStringLiteral("imgDialog"));
        QCOMPARE(NameOf(picture), name);
        QCOMPARE(Interface(picture)->role(), QAccessible::Graphic);
    }

    // The standard error box reads its message and its button, as the program's own dialog does.
    void errorBoxReadsItsMessage() {
        QStringList labels;
        QStringList buttons;
        TModalAnswer answer([&](QWidget* modal) {
            labels = NamesWithRole(Interface(modal), QAccessible::StaticText);
            buttons = NamesWithRole(Interface(modal), QAccessible::Button);
            ClickButtonIn(modal, QStringLiteral("OK"));
        });
        ShowStandardErrorBox("Error loading file: /x/pedals.txt, <b>denied</b>");
        QVERIFY(answer.Answered());
        QVERIFY2(
            labels.contains(QStringLiteral("Error loading file: /x/pedals.txt, <b>denied</b>")),
            qPrintable(labels.join(u'|')));
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }

    // The maker's web address is a link that a screen reader can follow.
    void websiteIsALink() {
        TRecordingOpener opener;
        TFormAbout about(VersionFile());
        auto* website = about.findChild<TLinkLabel*>(QStringLiteral("lblWebsite"));
        QAccessibleInterface* link = Interface(website);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), website->text());
        Act(website, QAccessibleActionInterface::pressAction());
        QCOMPARE(opener.Calls().size(), 1);
        QCOMPARE(opener.Calls().first().kind, TOpenTarget::WebAddress);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
