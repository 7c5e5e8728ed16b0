// The version the About box shows is the one the program's own version resource carries: built
// with another number, or with none, the program says so.
#include "support/version_support.h"

#include <QTest>

class TestProgramVersion : public QObject {
    Q_OBJECT

private slots:
    void theVersionIsTheResourcesOwn() {
        QCOMPARE(QString::fromStdString(GetProgramVersion()),
                 QStringLiteral(VELMORA_EXPECTED_VERSION));
    }
};

QTEST_GUILESS_MAIN(TestProgramVersion)
#include "tst_program_version.moc"
