// The collection's chara-card carousel of sixty collections, dragged back and forth across
// its items by a held finger through the event system.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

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

namespace {

namespace Collection = Zavel::Scenes::Collection;
namespace Dialog = Zavel::Scenes::Common::Dialog;

void BM_CollectionCarouselDrag(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Collection::RegisterCollectionTemplates(h.GetRuntime().Templates());
    engine::SceneObject* canvas = Zavel::Scenes::SceneCanvas::Create(
        "CollectionCanvas", Zavel::Scenes::SceneCamera::Create({1, 1, 1, 1}));
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* menu = h.GetRuntime().Templates().Instantiate<Collection::CharaCard::CharaCardMenu>(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardMenu),
        canvas);
    menu->Initialize(Zavel::TestSupport::SixtyCollections(),
                     std::make_shared<Collection::CollectionSaveData>(), std::nullopt, nullptr,
                     *menu);
    h.StepFrames(2);
    const auto corners = engine::RectTransform::Of(menu->scrollList->Owner()).WorldCorners();
    const engine::Vec2 at =
        canvas->GetComponent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    h.TouchDown(0, at);
    h.StepFrames(1);

    std::uint64_t allocated = 0;
    long frames = 0;
    for (auto _ : state) {
        // One sweep of 120 frames, some 300 points each way: several items cross the centre.
        for (int frame = 0; frame < 120; ++frame) {
            const float x = at.x + 300 * std::sin(static_cast<float>(frame) * 0.0524f);
            const std::uint64_t before = bench::AllocationCount();
            h.TouchMove(0, {x, at.y});
            h.StepFrames(1);
            allocated += bench::AllocationCount() - before;
        }
        frames += 120;
    }
    h.TouchUp(0, at);
    // Seconds per frame (shown with its unit prefix, e.g. 7.5u).
    state.counters["frame_s"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_CollectionCarouselDrag)->Unit(benchmark::kMillisecond);

}  // namespace
