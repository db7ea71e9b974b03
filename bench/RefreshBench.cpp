// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Cost of the refresh rule: every selection of every mode turned into its result text.
#include "ColourCode.h"
#include "ResistorValue.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Builds every mix of the three digit bands and the multiplier for each of the four modes, giving
// 4 × DigitItemCount³ × MultiplierItemCount selections.
std::vector<bandix::BandSelection> AllSelections()
{
    std::vector<bandix::BandSelection> selections;
    // The mode is the band count: 3 hides the third digit band and bands five and six, 4 shows the
    // third digit, 5 adds band five, 6 adds band six.
    for (int mode = 3; mode <= 6; ++mode)
        for (int b1 = 0; b1 < bandix::DigitItemCount; ++b1)
            for (int b2 = 0; b2 < bandix::DigitItemCount; ++b2)
                for (int b3 = 0; b3 < bandix::DigitItemCount; ++b3)
                    for (int b4 = 0; b4 < bandix::MultiplierItemCount; ++b4) {
                        bandix::BandSelection bands;
                        // Tolerance and coefficient follow sums of the other indices instead of
                        // loops of their own, so they vary without multiplying the list's size.
                        bands.ItemIndex = {b1,
                                           b2,
                                           b3,
                                           b4,
                                           (b1 + b4) % bandix::ToleranceItemCount,
                                           (b2 + b3) % bandix::CoefficientItemCount};
                        bands.Band3Shown = mode >= 4;
                        bands.Band5Shown = mode >= 5;
                        bands.Band6Shown = mode >= 6;
                        selections.push_back(bands);
                    }
    return selections;
}

void RefreshRule(benchmark::State &state)
{
    // Built before the timed loop, so only RefreshResult is measured.
    const std::vector<bandix::BandSelection> selections = AllSelections();
    std::size_t next = 0;
    for (auto _ : state) {
        auto result = bandix::RefreshResult(selections[next], "Temperature Coefficient");
        benchmark::DoNotOptimize(result);
        // Wraps to the first selection after the last, so a long run repeats the list in order.
        next = next + 1 == selections.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("one result text per iteration, cycling through " +
                   std::to_string(selections.size()) + " selections");
}
BENCHMARK(RefreshRule);

} // namespace
