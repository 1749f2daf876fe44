// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/CollectionTemplates.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "allocation_counter.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "tests/collection/SixtyCollections.h"

namespace Zavel::Scenes::Collection::CharaCard {
namespace {

TEST(CollectionCarouselAllocationTest, TheGlideOfSixtyCollectionsAllocatesNothing) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    RegisterCollectionTemplates(h.GetRuntime().Templates());
    engine::SceneObject* canvas =
        SceneCanvas::Create("CollectionCanvas", SceneCamera::Create({1, 1, 1, 1}));
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* menu = h.GetRuntime().Templates().Instantiate<CharaCardMenu>(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardMenu),
        canvas);
    ASSERT_NE(menu, nullptr);
    menu->Initialize(Zavel::TestSupport::SixtyCollections(), std::make_shared<CollectionSaveData>(),
                     std::nullopt, nullptr, *menu);
    ASSERT_EQ(menu->Items().size(), 60u);
    h.StepFrames(2);

    // Each arrow tap glides the row one collection on; the tap itself is the event system's,
    // the glide frames after it are the carousel's own. The first laps warm the engine's lists.
    const auto corners = engine::RectTransform::Of(menu->rightArrowButton->Owner()).WorldCorners();
    const engine::Vec2 arrow =
        canvas->GetComponent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    std::uint64_t glideAllocations = 0;
    const engine::RectTransform* centred = menu->scrollList->SelectedObject();
    int moves = 0;
    for (int lap = 0; lap < 70; ++lap) {
        h.Tap(0, arrow);
        // Past the button's release clip, whose end sends the click.
        h.StepFrames(20);
        const std::uint64_t before = bench::AllocationCount();
        h.StepFrames(60);
        if (lap >= 10) {
            glideAllocations += bench::AllocationCount() - before;
        }
        moves += menu->scrollList->SelectedObject() != centred ? 1 : 0;
        centred = menu->scrollList->SelectedObject();
    }
    EXPECT_EQ(glideAllocations, 0u);
    EXPECT_EQ(moves, 70) << "every tap moved the centre on, round the loop and past its end";
}

}  // namespace
}  // namespace Zavel::Scenes::Collection::CharaCard
