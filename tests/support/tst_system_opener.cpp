#include "recording_opener.h"
#include "support/system_opener.h"

#include <QTest>

class TestSystemOpener : public QObject {
    Q_OBJECT

private slots:
    void targetsArePassedOnAsTheyStand() {
        TRecordingOpener opener;
        QVERIFY(OpenFileWithSystem(QStringLiteral("/unit/VM2 Config App Help.pdf")));
        QVERIFY(OpenWebAddress(QStringLiteral("http://www.velmora.example/a b?x=<1>")));

        QCOMPARE(opener.Calls().size(), 2);
        QCOMPARE(opener.Calls()[0].kind, TOpenTarget::File);
        QCOMPARE(opener.Calls()[0].target, QStringLiteral("/unit/VM2 Config App Help.pdf"));
        QCOMPARE(opener.Calls()[1].kind, TOpenTarget::WebAddress);
        QCOMPARE(opener.Calls()[1].target, QStringLiteral("http://www.velmora.example/a b?x=<1>"));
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
        QCOMPARE(outer.Calls().size(), 1);
        QCOMPARE(outer.Calls()[0].target, QStringLiteral("outer"));
    }
};

QTEST_MAIN(TestSystemOpener)
#include "tst_system_opener.moc"
