// The collection's chara-card carousel of sixty collections, dragged back and forth across
// its items by a held finger through the event system.
#include <benchmark/benchmark.h>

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
    // Several items cross the centre on each sweep.
    bench::MeasureDragSweeps(state, h, at, false);
}
BENCHMARK(BM_CollectionCarouselDrag)->Unit(benchmark::kMillisecond);

}  // namespace
