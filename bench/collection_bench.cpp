// The collection's chara-card carousel of sixty collections, and a chapter's run of sixty
// scene cards, each dragged back and forth across its items by a held finger through the
// event system.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/SceneCollectionData.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"
#include "Scenes/Collection/CollectionSaveData.h"
#include "Scenes/Collection/CollectionTemplates.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardCollection.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardScroll.h"
#include "Scenes/Collection/SceneCardTemplates.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "drag_sweep.h"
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

// Sets up two scrolling views of the collection screens and hands each to the shared drag
// measurement. Both benchmarks follow the same path: an event system, a canvas with a raycaster,
// the view made from its registered template under that canvas, its data, then two frames before
// the view's position is read. The press point is the middle of the scroll's rectangle, converted
// to screen coordinates.
void BM_CollectionCarouselDrag(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Collection::RegisterCollectionTemplates(h.GetRuntime().Templates());
    engine::SceneObject* canvas = Zavel::Scenes::SceneCanvas::Create(
        "CollectionCanvas", Zavel::Scenes::SceneCamera::Create({1, 1, 1, 1}));
    // The raycaster lets the event system find what lies under the finger on this canvas; without
    // it the drag would not reach the list.
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* menu = h.GetRuntime().Templates().Instantiate<Collection::CharaCard::CharaCardMenu>(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Collection__UITemplates__CharaCardMenu),
        canvas);
    menu->Initialize(Zavel::TestSupport::SixtyCollections(),
                     std::make_shared<Collection::CollectionSaveData>(), std::nullopt, nullptr,
                     *menu);
    h.StepFrames(2);
    // Corners 0 and 2 are diagonal opposites, so half their sum is the centre: (-2, -1) and (4, 3)
    // give (1, 1). It is read after the frames above, once the view has been laid out.
    const auto corners = engine::RectTransform::Of(menu->scrollList->Owner()).WorldCorners();
    const engine::Vec2 at =
        canvas->GetComponent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    // Several items cross the centre on each sweep.
    bench::MeasureDragSweeps(state, h, at, false);
}
BENCHMARK(BM_CollectionCarouselDrag)->Unit(benchmark::kMillisecond);

// Sixty cards of one chapter, none owned: the focus passes from card to card without a
// picture to load.
void BM_SceneCardRunDrag(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Collection::RegisterSceneCardTemplates(h.GetRuntime().Templates());
    engine::SceneObject* canvas = Zavel::Scenes::SceneCanvas::Create(
        "CollectionCanvas", Zavel::Scenes::SceneCamera::Create({1, 1, 1, 1}));
    canvas->AddComponent<engine::GraphicRaycaster>();
    namespace Run = Collection::SceneCard::Collection;
    auto* view = h.GetRuntime().Templates().Instantiate<Run::SceneCardCollection>(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Collection__UITemplates__SceneCardCollection),
        canvas);
    Run::SceneCardCollection::CollectionData chapter;
    // The list is optional, so emplace both creates it and fills it with sixty default cards,
    // which the loop then completes.
    auto& cards = chapter.sceneCardList.emplace(60);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].sceneCardId = "scene_" + std::to_string(i);
        // Ids count from 0 while both numbers count from 1: the first card is scene_0 with number
        // 1, the last scene_59 with number 60.
        cards[i].chapterSceneNum = static_cast<std::int32_t>(i) + 1;
        cards[i].orderNum = static_cast<std::int32_t>(i) + 1;
    }
    chapter.totalSceneCardNum = 60;
    // Initialize gives back a task, which the view has to run. The items must be in place after
    // the two frames below, or the check that follows ends the benchmark.
    view->StartTask(view->Initialize(chapter, nullptr));
    h.StepFrames(2);
    // A run with missing items would still give a time, but for less work, so the benchmark
    // reports an error and leaves before measuring.
    if (view->Items().size() != cards.size()) {
        state.SkipWithError("the run did not take the chapter's cards");
        return;
    }
    const auto corners = engine::RectTransform::Of(view->sceneCardScroll->Owner()).WorldCorners();
    const engine::Vec2 at =
        canvas->GetComponent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    bench::MeasureDragSweeps(state, h, at, true);
}
BENCHMARK(BM_SceneCardRunDrag)->Unit(benchmark::kMillisecond);

}  // namespace
