// Memory that runs out while the window turns a loaded file into action lists: a failed load
// like any other, not the end of the program. The program's allocations go through operator new
// below, which can be told to refuse the first large one.
#include "modal_helper.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// While set, the first allocation of at least this many bytes fails; then it is cleared.
std::atomic<std::size_t> refuseFrom{0};

void* Allocate(std::size_t size) {
    std::size_t limit = refuseFrom.load();
    if (limit != 0 && size >= limit && refuseFrom.compare_exchange_strong(limit, 0)) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// An action of this many keys needs a list of more than 256 KiB, while the file that holds it and
// its lines take less.
constexpr int kKeys = 40000;
constexpr std::size_t kLarge = 256 * 1024;

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

class TestLoadOutOfMemory : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

private slots:
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    void runningOutOfMemoryIsALoadError() {
        window.StartWith("[lpedal]>[F5]\r\n");
        QByteArray huge = "{mpedal}>";
        for (int i = 0; i < kKeys; ++i) {
            huge += "{a}";
        }
        const QString big = window.Active() + QStringLiteral("/big.txt");
        WriteFile(big, "[lpedal]>[b]\r\n" + huge + "\r\n");

        QString boxText;
        TSeenMessage failed;
        {
            TModalAnswer box(NoteErrorBox(boxText));
            TModalAnswer error(Note(failed, QStringLiteral("OK")));
            refuseFrom = kLarge;
            // As "Open another file" does once the file is chosen.
            QVERIFY(!window.Form()->Session().Open(big.toStdString()));
            refuseFrom = 0;
            QVERIFY(box.Answered());
            QVERIFY(error.Answered());
        }
        QCOMPARE(boxText,
                 QStringLiteral("Error loading file: %1, Cannot allocate memory").arg(big));
        QCOMPARE(failed.caption, QStringLiteral("Load file"));
        QCOMPARE(failed.message,
                 QStringLiteral("Error loading file: %1, Cannot allocate memory").arg(big));
        QCOMPARE(failed.picture, DialogPictureError);
        // The window keeps what it had; the file's reading cannot be saved back in place.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        QCOMPARE(window.Box(2)->toPlainText(), QString());
        QCOMPARE(window.FileNameLabel(), QString());
        QVERIFY(!window.Form()->Session().Document()->File().IsValid());
        const QStringList logs = QDir(window.Logs()).entryList(QDir::Files);
        QCOMPARE(logs.size(), 1);
        QVERIFY(ReadFile(window.Logs() + QLatin1Char('/') + logs[0])
                    .startsWith("Error loading file: " + big.toUtf8() +
                                ", Cannot allocate memory\r\n"));

        // With memory enough, the same file loads.
        QVERIFY(window.Form()->Session().Open(big.toStdString()));
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[b]"));
        QCOMPARE(window.FileNameLabel(), big);
    }
};

QTEST_MAIN(TestLoadOutOfMemory)
#include "tst_load_out_of_memory.moc"
