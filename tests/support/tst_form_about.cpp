/*
 * Tests the About box: its texts and layout, the firmware line read from the version file, the
 * website link and the ways to close it. initTestCase points the program's paths into a temporary
 * folder, and the tests write their version files there. cleanup removes them after each test,
 * which the tests that expect "not found" rely on. Where the box runs modally, the answer is made
 * before exec(), which returns only when the box has closed.
 */
#include "config/file_error.h"
#include "config/firmware_version.h"
#include "config/paths.h"
#include "modal_helper.h"
#include "recording_opener.h"
#include "support/form_about.h"
#include "support/link_label.h"
#include "support/maker_info.h"
#include "support/version_support.h"
#include "unreadable_file.h"
#include "version.h"
#include "window_check.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ends with a space and nothing after it, which is the whole line shown when the file's second
// line is empty.
const QString Prefix = QStringLiteral("Pedal \u2013 Firmware version : ");

// A missing label gives a text that names it, so the comparison fails with a readable message
// instead of a null pointer being used.
QString LabelText(const QWidget& form, const QString& name) {
    const auto* label = form.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

} // namespace

class TestFormAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(drive.isValid());
        // Opening a file for writing does not create its folder, so the folder must be there
        // before a test writes version.txt.
        QVERIFY(QDir(drive.path()).mkdir(QStringLiteral("active")));
        // The paths in the system's form, as the program finds them when it runs.
        SetAppPaths(MakeAppPaths(
            Native(drive.path() + QStringLiteral("/velmora-setwright")).toStdString()));
        // Kept as a QString for the file calls; the comparison below proves that the program looks
        // for the file inside the temporary folder.
        versionFile = QString::fromStdString(VersionFile());
        QCOMPARE(versionFile, Native(drive.path() + QStringLiteral("/active/version.txt")));
    }

    void cleanup() {
        // Two removals because one test puts a folder where the file belongs: the first call
        // deletes a file, the second a folder with its contents. Their results are not checked, as
        // many tests leave neither.
        QFile::remove(versionFile);
        QDir(versionFile).removeRecursively();
        const QStringList left = TakeLeftoverWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

    void versionLine() {
        TFormAbout about(VersionFile());
        QCOMPARE(LabelText(about, QStringLiteral("lblVersion")),
                 QStringLiteral("Version : " VELMORA_VERSION_STRING));
    }

    void programVersionText_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("text");

        QTest::newRow("this program's form") << true << 1 << 0 << "1.0.8.0";
        // 65535 is the largest value that the 16-bit fields can hold.
        QTest::newRow("largest numbers") << true << 65535 << 65535 << "65535.0.8.65535";
        // With present false the version stays empty, and the two numbers in the row are not used.
        QTest::newRow("no version") << false << 0 << 0 << "No build information available";
    }

    void programVersionText() {
        QFETCH(bool, present);
        QFETCH(int, major);
        QFETCH(int, build);
        QFETCH(QString, text);

        std::optional<TFileVersion> version;
        if (present) {
            // The two middle numbers are fixed at 0 and 8; the rows vary only the first and the
            // last. The casts are needed because braces do not allow an int variable to be
            // narrowed to 16 bits.
            version = TFileVersion{static_cast<std::uint16_t>(major), 0, 8,
                                   static_cast<std::uint16_t>(build)};
        }
        QCOMPARE(QString::fromStdString(FormatProgramVersion(version)), text);
        QCOMPARE(QString::fromStdString(GetProgramVersion()),
                 QStringLiteral(VELMORA_VERSION_STRING));
    }

    // The rows pin down one rule: the second line of the file is shown from its first digit on, or
    // whole when it has no digit. Without a second line the text is "not found".
    void firmwareLine_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("shown");

        // The first digit of "Firmware v2.1.7" is its 11th character, so "Firmware v" is dropped
        // and "2.1.7" is left.
        QTest::newRow("second line Firmware v2.1.7")
            << QByteArray("VM2 pedal\r\nFirmware v2.1.7\r\n") << Prefix + "2.1.7";
        // The line end after the only line does not start a second, empty line.
        QTest::newRow("one line") << QByteArray("Firmware v2.1.7\r\n") << Prefix + "not found";
        QTest::newRow("one line without line end")
            << QByteArray("Firmware v2.1.7") << Prefix + "not found";
        QTest::newRow("no digit") << QByteArray("VM2\r\nFirmware unknown\r\n")
                                  << Prefix + "Firmware unknown";
        QTest::newRow("three lines")
            << QByteArray("v1.0.0\r\nFirmware v2.1.7\r\nv9.9.9\r\n") << Prefix + "2.1.7";
        QTest::newRow("LF line ends") << QByteArray("VM2\nrelease 3.0\n") << Prefix + "3.0";
        QTest::newRow("CR line ends") << QByteArray("VM2\rrelease 3.1\r") << Prefix + "3.1";
        // Here the second line exists but is empty, so nothing follows the prefix; that differs
        // from "not found".
        QTest::newRow("second line empty") << QByteArray("VM2\r\n\r\n") << Prefix;
        QTest::newRow("empty file") << QByteArray() << Prefix + "not found";
        // The text is cut at the 4 inside the tag, and the rest is shown as it stands, tags and
        // "&" included.
        QTest::newRow("markup") << QByteArray("VM2\r\n<b>v4</b> & more\r\n")
                                << Prefix + "4</b> & more";
        QTest::newRow("digit at start")
            << QByteArray("x\r\n2024 build\r\n") << Prefix + "2024 build";
        // A sign does not count as the start of a number: the cut comes at the 5, after "-$+ ".
        QTest::newRow("signs are not digits") << QByteArray("x\r\n-$+ 5\r\n") << Prefix + "5";
    }

    void firmwareLine() {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);

        QFile file(versionFile);
        // Opened without the Text flag, so that the line ends of the row reach the file unchanged
        // on each system.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // Closing writes out the buffer; the box opens the file by itself and must find the full
        // content.
        file.close();

        TFormAbout about(VersionFile());
        QCOMPARE(LabelText(about, QStringLiteral("lblFirmware")), shown);
    }

    void firmwareLineWithoutFile() {
        TFormAbout about(VersionFile());
        QCOMPARE(LabelText(about, QStringLiteral("lblFirmware")), Prefix + "not found");
    }

    void firmwareLineWithFolderInPlaceOfFile() {
        // A folder of that name exists but cannot be read as a file; the box is to treat it like a
        // missing file, not as an error.
        QVERIFY(QDir().mkpath(versionFile));
        TFormAbout about(VersionFile());
        QCOMPARE(LabelText(about, QStringLiteral("lblFirmware")), Prefix + "not found");
    }

    // The About command decides what to tell the user; the box does not hide the failure.
    void unreadableVersionFileFailsTheBox() {
#ifdef _WIN32
        // A Windows file has no read permission to take away: another program holds it open and
        // shares it with no one.
        const TUnreadableFile held(QFile::encodeName(versionFile).toStdString());
        // The object stays in scope to the end of the function, so the file is still held when the
        // box is made.
        QVERIFY(held.Made());
#else
        QFile file(versionFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("VM2\r\nv1.0\r\n");
        file.close();
        // Takes away every permission. The cleanup can still delete the file, since on Unix that
        // depends on the rights of the folder.
        QVERIFY(file.setPermissions({}));
        // An administrator such as root can read the file in spite of its permissions; the failure
        // cannot be brought about then, so the test is skipped.
        if (file.open(QIODevice::ReadOnly)) {
            QSKIP("this user can read files without read permission");
        }
#endif
        // Unlike a missing file, which gives "not found", a file that exists but cannot be read
        // makes the constructor throw.
        QVERIFY_THROWS_EXCEPTION(FileError, TFormAbout about(VersionFile()));
    }

    void versionFileIsReadAfreshEachTime() {
        QFile file(versionFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("VM2\r\nv1.0\r\n");
        file.close();
        TFormAbout first(VersionFile());
        QCOMPARE(LabelText(first, QStringLiteral("lblFirmware")), Prefix + "1.0");

        // The first box still exists while the file is rewritten, so the second would show 1.0 if
        // the content were kept between boxes.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("VM2\r\nv2.0\r\n");
        file.close();
        TFormAbout second(VersionFile());
        QCOMPARE(LabelText(second, QStringLiteral("lblFirmware")), Prefix + "2.0");
    }

    // Positions count from 1, which leaves 0 free to mean that there is no digit: "v9" gives 2.
    void firstDigitPos_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("position");

        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("no digit") << QByteArray(" +-$.abc") << 0;
        QTest::newRow("first") << QByteArray("0") << 1;
        QTest::newRow("after letters") << QByteArray("v9") << 2;
        // Bytes are counted, not characters: the accented letter takes two, the space is the third
        // and the 7 the fourth.
        QTest::newRow("after UTF-8") << QByteArray("\xc3\xa9 7") << 4;
    }

    void firstDigitPos() {
        QFETCH(QByteArray, text);
        QFETCH(int, position);
        QCOMPARE(FirstDigitPos(std::string_view(text.constData(), text.size())),
                 static_cast<std::size_t>(position));
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");

        QTest::newRow("title") << "lblTitle" << QRect(43, 16, 331, 17)
                               << "Velmora Setwright App (Win)";
        QTest::newRow("version") << "lblVersion" << QRect(18, 32, 381, 17)
                                 << "Version : " VELMORA_VERSION_STRING;
        // The label reaches over the full width of the box: it starts at -1 and ends at -1 + 417 =
        // 416. Its text relies on there being no version file in this test.
        QTest::newRow("firmware") << "lblFirmware" << QRect(-1, 50, 417, 17)
                                  << Prefix + "not found";
        QTest::newRow("maker") << "Label3" << QRect(19, 96, 136, 21) << VELMORA_MAKER_NAME;
        QTest::newRow("website") << "lblWebsite" << QRect(19, 116, 96, 17) << VELMORA_MAKER_WEBSITE;
        QTest::newRow("phone") << "Label4" << QRect(19, 134, 43, 17) << "Phone :";
        QTest::newRow("first phone")
            << "lblVersion1" << QRect(80, 134, 148, 17) << VELMORA_MAKER_PHONE_US " (US only)";
        QTest::newRow("second phone")
            << "lblVersion2" << QRect(80, 151, 97, 17) << "or " VELMORA_MAKER_PHONE_OTHER;
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);

        TFormAbout about(VersionFile());
        const auto* label = about.findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        // Position and height must match exactly; the width may be larger, because a system whose
        // face is wider needs more room for the same text.
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->height(), geometry.height());
        // At least as wide as laid out, and wide enough for the text in the face it got.
        QVERIFY2(label->width() >= geometry.width(), qPrintable(QString::number(label->width())));
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text),
                 qPrintable(QString::number(label->width())));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void boxLayout() {
        TFormAbout about(VersionFile());
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.size(), QSize(416, 245));
        // Equal smallest and largest sizes mean that the user cannot resize the box.
        QCOMPARE(about.minimumSize(), about.maximumSize());

        const auto* title = about.findChild<QLabel*>(QStringLiteral("lblTitle"));
        QVERIFY(title->font().bold());
        QVERIFY(title->alignment() & Qt::AlignHCenter);
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label3"))->font().pixelSize(), 16);

        const auto* website = about.findChild<TLinkLabel*>(QStringLiteral("lblWebsite"));
        QVERIFY(website->font().underline());
        QCOMPARE(website->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(website->palette().color(QPalette::WindowText),
                 about.palette().color(QPalette::Highlight));

        const auto* ok = about.findChild<QPushButton*>(QStringLiteral("bOk"));
        // Leaves 416 - (333 + 70) = 13 pixels to the right of the button and 245 - (208 + 25) = 12
        // below it.
        QCOMPARE(ok->geometry(), QRect(333, 208, 70, 25));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // Being the default button is what lets Enter close the box in the closing test.
        QVERIFY(ok->isDefault());
    }

    void websiteClick_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");

        QTest::newRow("without http") << VELMORA_MAKER_WEBSITE << "http://" VELMORA_MAKER_WEBSITE;
        QTest::newRow("with http") << "http://www.velmora.example"
                                   << "http://www.velmora.example";
        QTest::newRow("with https") << "https://www.velmora.example"
                                    << "https://www.velmora.example";
        // The test for the scheme minds the case, so capitals are not recognised and the prefix is
        // added all the same.
        QTest::newRow("HTTP in capitals") << "HTTP://WWW.VELMORA.EXAMPLE"
                                          << "http://HTTP://WWW.VELMORA.EXAMPLE";
    }

    // The address is handed over while the box runs modally, as from the About command.
    void websiteClick() {
        QFETCH(QString, caption);
        QFETCH(QString, address);

        // Must exist before the click, so that the address is recorded and no browser is started.
        TRecordingOpener opener;
        TFormAbout about(VersionFile());
        // Changing the caption after the box is made shows that the address is taken from the
        // label's text at the time of the click.
        about.findChild<TLinkLabel*>(QStringLiteral("lblWebsite"))->setText(caption);
        TModalAnswer answer([](QWidget* modal) {
            QTest::mouseClick(modal->findChild<TLinkLabel*>(QStringLiteral("lblWebsite")),
                              Qt::LeftButton);
            // The click on the address leaves the box open, so OK is needed for exec() to return.
            ClickButtonIn(modal, QStringLiteral("OK"));
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QVERIFY(answer.Answered());

        // A failed comparison returns from the test, so first() below is not called on an empty
        // list.
        QCOMPARE(opener.Calls().size(), 1);
        QCOMPARE(opener.Calls().first().kind, TOpenTarget::WebAddress);
        QCOMPARE(opener.Calls().first().target, address);
    }

    void pressAndReleaseOutsideTheAddressOpensNothing() {
        TRecordingOpener opener;
        TFormAbout about(VersionFile());
        auto* website = about.findChild<TLinkLabel*>(QStringLiteral("lblWebsite"));
        QTest::mousePress(website, Qt::LeftButton);
        // The release lies outside the label, so the press before it does not count as a click; a
        // right click must not open the address either.
        QTest::mouseRelease(website, Qt::LeftButton, {}, QPoint(-5, -5));
        QTest::mouseClick(website, Qt::RightButton);
        QVERIFY(opener.Calls().isEmpty());
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");

        QTest::newRow("OK") << "click OK" << int(QDialog::Accepted);
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
    }

    void closing() {
        QFETCH(QString, how);
        QFETCH(int, result);

        TFormAbout about(VersionFile());
        // A row text other than the two compared here ends at the close box. Enter goes through
        // the default button and so gives Accepted like the click.
        TModalAnswer answer(how == QStringLiteral("click OK") ? ClickButton(QStringLiteral("OK"))
                            : how == QStringLiteral("Enter")  ? PressKey(Qt::Key_Return)
                                                              : CloseByCloseBox());
        QCOMPARE(about.exec(), result);
        QVERIFY(answer.Answered());
    }

    void boxIsCentredOnScreen() {
        TFormAbout about(VersionFile());
        QPoint offCentre;
        TModalAnswer answer([&offCentre](QWidget* modal) {
            // Measured inside the action because the box has its place on the screen only while it
            // is shown. The frame counts as part of the box, and the screen area leaves out space
            // reserved for panels.
            offCentre =
                modal->frameGeometry().center() - modal->screen()->availableGeometry().center();
            ClickButtonIn(modal, QStringLiteral("OK"));
        });
        about.exec();
        QVERIFY(answer.Answered());
        // The distances across and down are added, which allows for rounding: 1 and 1 make 2 and
        // pass, 2 and 1 make 3 and fail.
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void escapeDoesNotCloseTheBox() {
        TFormAbout about(VersionFile());
        bool openAfterEscape = false;
        TModalAnswer answer([&openAfterEscape](QWidget* modal) {
            // QDialog normally rejects on Escape, so the box has to suppress that. Whether it is
            // still visible is noted before the click on OK closes it.
            PressKeyIn(modal, Qt::Key_Escape);
            openAfterEscape = modal->isVisible();
            ClickButtonIn(modal, QStringLiteral("OK"));
        });
        about.exec();
        QVERIFY(answer.Answered());
        QVERIFY(openAfterEscape);
    }

private:
    // Lives as long as the test object, so all tests share the folder; it is deleted with its
    // contents at the end.
    QTemporaryDir drive;
    QString versionFile;
};

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code of the class, required because the class is declared in a source file.
QTEST_MAIN(TestFormAbout)
#include "tst_form_about.moc"
