/*
 * Checks the two ways an open request can go. With a TRecordingOpener alive, OpenFileWithSystem
 * and OpenWebAddress hand it the plain strings; with no handler set, the request reaches
 * QDesktopServices, where a TUrlCatcher registered for the scheme takes the URL. Both the handler
 * and the registration are state of the whole process, so the helper objects have to be created
 * before the call and live until its result is checked.
 */
#include "recording_opener.h"
#include "support/system_opener.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// Stands in for the desktop's handler of a URL scheme: records the URLs handed to it.
class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit TUrlCatcher(const QString& scheme) : scheme(scheme) {
        // Qt calls the receiver by method name, so the string has to match the Catch slot below,
        // which takes one QUrl.
        QDesktopServices::setUrlHandler(scheme, this, "Catch");
    }
    // The registration belongs to the process, not to this object, so it has to end here for later
    // requests not to be directed to a catcher that is gone.
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler(scheme); }

    QList<QUrl> urls;

public slots:
    void Catch(const QUrl& url) { urls << url; }

private:
    QString scheme;
};

class TestSystemOpener : public QObject {
    Q_OBJECT

private slots:
    void targetsArePassedOnAsTheyStand() {
        TRecordingOpener opener;
        QVERIFY(OpenFileWithSystem(QStringLiteral("/unit/VM2 Config App Help.pdf")));
        // The blank and the angle brackets would be percent-encoded in a URL, so the equal string
        // below shows that no conversion comes before the handler.
        QVERIFY(OpenWebAddress(QStringLiteral("http://www.velmora.example/a b?x=<1>")));

        QCOMPARE(opener.Calls().size(), 2);
        QCOMPARE(opener.Calls()[0].kind, TOpenTarget::File);
        QCOMPARE(opener.Calls()[0].target, QStringLiteral("/unit/VM2 Config App Help.pdf"));
        QCOMPARE(opener.Calls()[1].kind, TOpenTarget::WebAddress);
        QCOMPARE(opener.Calls()[1].target, QStringLiteral("http://www.velmora.example/a b?x=<1>"));
    }

    // With no handler set, the desktop gets a local file as a file URL and an address as it
    // stands.
    void theDesktopGetsAFileUrl_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/unit/help.pdf");
        QTest::newRow("spaces") << QStringLiteral("/unit/VM2 Config App Help.pdf");
        // In a URL "#" starts a fragment, "?" a query and "%" an escape. A path pasted into a URL
        // unescaped would lose or change its tail here.
        QTest::newRow("signs that a URL reads") << QStringLiteral("/unit/R&D #1/50% ?.pdf");
    }
    void theDesktopGetsAFileUrl() {
        QFETCH(QString, path);
        TUrlCatcher files(QStringLiteral("file"));
        QVERIFY(OpenFileWithSystem(path));
        QCOMPARE(files.urls.size(), 1);
        QVERIFY(files.urls[0].isLocalFile());
        // Converting back to a path undoes the escaping, so equality shows that nothing was cut
        // off or altered.
        QCOMPARE(files.urls[0].toLocalFile(), path);
    }

    void theDesktopGetsTheWebAddress() {
        TUrlCatcher web(QStringLiteral("http"));
        QVERIFY(OpenWebAddress(QStringLiteral("http://www.velmora.example/support")));
        QCOMPARE(web.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.velmora.example/support"))});
    }

    void aRefusalIsReported() {
        SetSystemOpenHandler([](TOpenTarget, const QString&) { return false; });
        QVERIFY(!OpenWebAddress(QStringLiteral("http://www.velmora.example")));
        SetSystemOpenHandler({});
    }

    void recordersNestAndRestore() {
        TRecordingOpener outer;
        {
            TRecordingOpener inner;
            OpenWebAddress(QStringLiteral("inner"));
            QCOMPARE(inner.Calls().size(), 1);
        }
        OpenWebAddress(QStringLiteral("outer"));
        // A count of 1 rather than 2 shows that the inner recorder took its call alone, and that
        // its end gave the requests back to the outer one.
        QCOMPARE(outer.Calls().size(), 1);
        QCOMPARE(outer.Calls()[0].target, QStringLiteral("outer"));
    }
};

QTEST_MAIN(TestSystemOpener)
#include "tst_system_opener.moc"
