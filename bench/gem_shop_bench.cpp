// A frame of the gem shop's product dialog open over the settings scene, as the app opens it
// from the settings header against the local server and the test store: twenty products on
// the list, the dialog's header polling the balances every frame.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "tests/network/GemShopOfTwentyFixture.h"

namespace {

struct GemShopOfTwenty : Zavel::TestSupport::GemShopOfTwentyFixture {
    void TestBody() override {}

    bool Open() {
        OpenProducts();
        // The icons' pictures and the header's fade in first.
        harness.StepFrames(120);
        return Products() && Products()->IsListShown() && Products()->NormalItems().size() == 18;
    }
    void Frame() { harness.StepFrames(1); }
};

void BM_GemShopProductDialogFrame(benchmark::State& state) {
    GemShopOfTwenty app;
    if (!app.Open()) {
        state.SkipWithError("the product dialog was not shown");
        return;
    }
    const bench::AllocationMeter meter(state);
    for (auto _ : state) {
        app.Frame();
    }
}
BENCHMARK(BM_GemShopProductDialogFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
