// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"

#include "Scenes/Gacha/UI/GachaBanner.h"
#include "Scenes/Gacha/UI/GachaBannerScroll.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/OwnItemHeader.h"
#include "Scenes/Gacha/UI/UICharaGachaPanel.h"
#include "Scenes/Gacha/UI/UIGachaMainView.h"
#include "Scenes/Gacha/UI/UISceneGachaPanel.h"
#include "allocation_counter.h"
#include "tests/gacha/GachaMainOnScreen.h"

namespace Zavel::Scenes::Gacha::UI {
namespace {

using Zavel::Common::Network::Http::Protocol::Data::GachaType;

struct GachaMainAllocationTest : gacha_test::GachaMainOnScreen {
    // Allocations over `frames` steady frames, after a second of warming the engine's lists.
    std::uint64_t SteadyFrames(int frames) {
        h.StepFrames(60);
        const std::uint64_t before = bench::AllocationCount();
        h.StepFrames(frames);
        return bench::AllocationCount() - before;
    }
};

TEST_F(GachaMainAllocationTest, SteadyFramesOfEitherPanelAllocateNothing) {
    SetBalance(20000, 5000);
    UIGachaMainView& view = Open(gacha_test::ThreeOfEachType(), GachaType::character);
    ASSERT_TRUE(loads->pending.empty()) << "every banner picture handed over";
    ASSERT_NE(view.ActiveGachaData(), nullptr);
    ASSERT_TRUE(view.charaPanel->playButtonMulti->Owner().ActiveInHierarchy());
    ASSERT_EQ(view.ownItemHeader->freeGemText->GetText(), "5000");
    EXPECT_EQ(SteadyFrames(300), 0u) << "the chara panel, its buttons priced every frame";

    // The balance moving rebuilds the buttons once; the frames after it are steady again.
    SetBalance(20000, 200);
    h.StepFrames(1);
    EXPECT_EQ(view.ownItemHeader->freeGemText->GetText(), "200");
    EXPECT_EQ(SteadyFrames(300), 0u) << "after the gems fell";

    view.ChangeGachaType(GachaType::scene);
    ASSERT_TRUE(view.scenePanel->playButtonSingle->Owner().ActiveInHierarchy());
    EXPECT_EQ(SteadyFrames(300), 0u) << "the scene panel, its single paid in tickets";

    // An arrow tap slides the carousel to another gacha; at rest its buttons cost nothing.
    const std::string before = view.ActiveGachaData()->gachaId;
    h.Tap(0, ScreenPoint(view.sceneBannerScroll->rightArrow->Owner()));
    h.StepFrames(chrome_test::kReleaseFrames + 30);
    EXPECT_NE(view.ActiveGachaData()->gachaId, before);
    EXPECT_EQ(SteadyFrames(300), 0u) << "after the slide to " << view.ActiveGachaData()->gachaId;
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::UI
