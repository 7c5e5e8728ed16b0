// One more captured key shown in the editing area while it holds a 10 000-step macro: the real
// window on the offscreen platform, on a temporary unit drive.
#include "config/paths.h"
#include "keys/key_service.h"
#include "session/edit_session.h"
#include "ui/window/form_keypress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kMacroSteps = 10000;

struct TStep {
    std::uint16_t code;
    const char* modifiers;
};

// What macros hold: typed text with shifted letters and spaces, shortcuts, named keys, delays.
const std::vector<TStep> kPattern = {
    {72, "S"},   {69, ""},    {76, ""},   {49, "S"}, {32, ""},    {67, "C"}, {46, "C,A"}, {65, ""},
    {10001, ""}, {10007, ""}, {116, "S"}, {69, "W"}, {10011, ""}, {189, ""}, {116, ""},   {32, ""},
};

// The window, editing the left pedal as a macro of kMacroSteps steps.
class TEditingWindow {
public:
    TEditingWindow() {
        if (!drive.isValid() || !QDir(drive.path()).mkpath(QStringLiteral("active"))) {
            std::fprintf(stderr, "cannot make the temporary drive\n");
            std::exit(1);
        }
        QFile pedals(drive.path() + QStringLiteral("/active/pedals.txt"));
        if (!pedals.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write pedals.txt\n");
            std::exit(1);
        }
        pedals.write("[lpedal]>[F5]\r\n");
        pedals.close();
        SetAppPaths(MakeAppPaths((drive.path() + QStringLiteral("/editor")).toStdString()));

        form = std::make_unique<TFormKeyPress>();
        form->show();
        QCoreApplication::processEvents();
        Click("bLeft");
        Click("bMultipleKeys");
        // The list is filled directly and shown once, so that setting up stays quick.
        for (int i = 0; i < kMacroSteps - 1; ++i) {
            const TStep& step = kPattern[static_cast<std::size_t>(i) % kPattern.size()];
            form->Session().KeyService()->AddKey(step.code, step.modifiers);
        }
        form->Session().AddKeyToAction(65, "");
        QCoreApplication::processEvents();
        if (form->Session().KeyService()->CurrentKeys()->Count() != kMacroSteps) {
            std::fprintf(stderr, "the macro is not being edited\n");
            std::exit(1);
        }
    }
    ~TEditingWindow() {
        Click("bCancel");
        form->close();
    }
    TEditingWindow(const TEditingWindow&) = delete;
    TEditingWindow& operator=(const TEditingWindow&) = delete;

    TFormKeyPress& Form() { return *form; }
    void Click(const char* name) {
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
        if (button == nullptr || !button->isEnabled()) {
            std::fprintf(stderr, "no enabled button %s\n", name);
            std::exit(1);
        }
        button->click();
    }

private:
    QTemporaryDir drive;
    std::unique_ptr<TFormKeyPress> form;
};

TEditingWindow* window = nullptr;

// One key added and shown; Backspace takes it away again outside the timing.
void BM_ShowCapturedKey(benchmark::State& state) {
    const auto code = static_cast<std::uint16_t>(state.range(0));
    for (auto _ : state) {
        window->Form().Session().AddKeyToAction(code, "");
        QCoreApplication::processEvents();
        state.PauseTiming();
        window->Click("bBackspace");
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["steps"] = window->Form().Session().KeyService()->CurrentKeys()->Count();
}

// Backspace shown; the key comes back outside the timing.
void BM_ShowBackspace(benchmark::State& state) {
    for (auto _ : state) {
        window->Click("bBackspace");
        QCoreApplication::processEvents();
        state.PauseTiming();
        window->Form().Session().AddKeyToAction(65, "");
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// A plain letter and a named key, which is shown in red.
BENCHMARK(BM_ShowCapturedKey)->Arg(65)->Arg(116)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowBackspace)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    {
        TEditingWindow editing;
        window = &editing;
        benchmark::RunSpecifiedBenchmarks();
        window = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
