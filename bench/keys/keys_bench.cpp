// Reading, writing and showing macros of 1 000 to 100 000 items: each must stay linear.
#include "keys/key_service.h"
#include "keys/key_table.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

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
