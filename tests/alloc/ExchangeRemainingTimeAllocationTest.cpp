// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Exchange/ExchangeTemplates.h"
#include "Scenes/Exchange/Store/ExchangeStoreModel.h"
#include "Scenes/Exchange/Store/UIExchangeStoreTab.h"
#include "Scenes/Exchange/Store/UIExchangeStoreView.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "allocation_counter.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Exchange::Store {
namespace {

constexpr std::int64_t kHour = 3'600'000;

// The cycle store's time to its close is written once a minute; the frames between only compare
// the minute. (A harness frame moves the wall clock 16 ms.)
TEST(ExchangeRemainingTimeAllocationTest, TheFramesBetweenMinuteChangesAllocateNothing) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    RegisterExchangeTemplates(h.GetRuntime().Templates());
    engine::SceneObject* canvas =
        SceneCanvas::Create("ExchangeCanvas", SceneCamera::Create({1, 1, 1, 1}));
    auto* view = h.GetRuntime().Templates().Instantiate<UIExchangeStoreView>(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::Scenes__Exchange__UITemplates__UIExchangeStoreView),
        canvas);
    ASSERT_NE(view, nullptr);
    // A second into a minute, with the store closing 30 s into one: the text moves at the
    // clock's first minute change, from 5:00 to 4:59.
    constexpr std::int64_t kMinuteStart = 1'700'000'040'000;
    h.GetClock().SetWallUnixMilliseconds(kMinuteStart + 1000);
    Zavel::Common::Network::Http::Protocol::Data::ExchangeCycleStore store;
    store.storeType = Zavel::Common::Network::Http::Protocol::Data::ExchangeStoreType::medal_store;
    store.openTime = Zavel::Common::Utility::DateTime::FromUnixMilliseconds(kMinuteStart - kHour);
    store.closeTime =
        Zavel::Common::Utility::DateTime::FromUnixMilliseconds(kMinuteStart + 5 * kHour + 30'000);
    const ExchangeStoreModel model(store);
    view->tab->Redraw(model);
    h.StepFrames(2);
    const auto text = [&] { return view->tab->remainingTimeText->GetViewText(); };
    const std::string first = text();
    ASSERT_EQ(first, "5:00");
    // On to the first minute change, so that the count starts just after one.
    int frames = 0;
    while (text() == first && frames < 60 * 70) {
        h.StepFrames(1);
        ++frames;
    }
    ASSERT_NE(text(), first) << "the minute changed within a minute";
    const std::string second = text();
    EXPECT_EQ(second, "4:59");

    const std::uint64_t before = bench::AllocationCount();
    h.StepFrames(50 * 60);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(text(), second);
    h.StepFrames(15 * 60);
    EXPECT_NE(text(), second) << "and on the next change it is written again";
}

}  // namespace
}  // namespace Zavel::Scenes::Exchange::Store
