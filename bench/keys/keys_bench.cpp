// Reading, writing and showing macros of 1 000 to 100 000 items: each must stay linear.
#include "keys/key_service.h"
#include "keys/key_table.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

struct TBenchStep {
    std::uint16_t code;
    const char* modifiers;
    bool difPressRel;
};

// A mix of what macros hold: typed text with shifted letters, shortcuts, a press/release group,
// a double click, delays and a separator.
const std::vector<TBenchStep> kPattern = {
    {72, "S", false},   {69, "", false},    {76, "", false},    {49, "S", false},
    {32, "", false},    {67, "C", false},   {46, "C,A", false}, {65, "C", true},
    {10001, "", false}, {10007, "", false}, {10001, "", false}, {10008, "", false},
    {116, "S", false},  {69, "W", false},   {10011, "", false}, {189, "", false},
};

class TBenchData {
public:
    explicit TBenchData(int items) {
        BuildKeyTable(service.Keys);
        list.IsMacro = true;
        for (int i = 0; i < items; ++i) {
            const TBenchStep& step = kPattern[static_cast<std::size_t>(i) % kPattern.size()];
            auto key = service.FindByCode(step.code)->Clone();
            key->Modifiers = step.modifiers;
            key->DifPressRel = step.difPressRel;
            list.Add(std::move(key));
        }
        text = service.KeysToText(&list).Text;
    }

    TKeyService service;
    TKeyList list;
    std::string text;
};

void BM_ParseText(benchmark::State& state) {
    TBenchData data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TKeyList read;
        read.IsMacro = true;
        data.service.ParseText(read, data.text);
        benchmark::DoNotOptimize(read.Count());
    }
    state.SetComplexityN(state.range(0));
}

void BM_KeysToText(benchmark::State& state) {
    TBenchData data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TPedalText text = data.service.KeysToText(&data.list);
        benchmark::DoNotOptimize(text.Text.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_DisplayText(benchmark::State& state) {
    TBenchData data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TDisplayText shown = data.service.DisplayText(&data.list);
        benchmark::DoNotOptimize(shown.Text.data());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ParseText)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_KeysToText)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DisplayText)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

// Each timed round frees the whole list it read. From about 2 000 items on, glibc then hands the
// top of the heap back to the system, and the next round pays a page fault for every 4 KiB it
// touches again; 1 000 items stay below that threshold and never do. That would compare warm
// memory at one size with fresh memory at the next, so by default the heap is kept: every size
// is measured on reused memory. --fresh_memory keeps glibc's defaults, to see what the first read
// of a long macro costs with fresh pages.
int main(int argc, char** argv) {
    bool freshMemory = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fresh_memory") == 0) {
            freshMemory = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
#if defined(__GLIBC__)
    if (!freshMemory) {
        // Blocks up to 32 MiB (glibc's largest setting) come from the heap, not from mappings
        // of their own that go back to the system when freed.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    }
#else
    (void)freshMemory;
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::AddCustomContext("memory", freshMemory ? "fresh pages (allocator defaults)"
                                                      : "heap kept between rounds");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
