// The prop view's list, built from its template as the deck edit builds it: with 500 props,
// one selection tap in Sell mode (budget 1 ms in Release); with the 400 left after a sale of
// 100, the list sorted and the cells in view drawn again, reached here through the order
// switch, which runs the same sort and redraw (budget 5 ms in Release).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/PropListResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/DeckEditTemplates.h"
#include "Scenes/DeckEdit/Prop/PropListController.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/DeckEdit/Prop/UIPropMenuBar.h"
#include "Scenes/DeckEdit/Prop/UIPropRecycleCell.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "tests/deckedit/PropGridScroll.h"

namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Scenes::DeckEdit::Prop::PropSettingViewController;
using Zavel::Scenes::DeckEdit::Prop::UIPropRecycleCell;

constexpr int kProps = 500;

// A prop view of `count` props under a canvas of its own.
class PropView {
public:
    explicit PropView(int count) {
        engine::Screen::SetSize(640, 1136);
        Zavel::Scenes::DeckEdit::RegisterDeckEditTemplates(harness.GetRuntime().Templates());
        engine::SceneObject* canvas = Zavel::Scenes::SceneCanvas::Create(
            "PropCanvas", Zavel::Scenes::SceneCamera::Create({1, 1, 1, 1}));
        root = harness.GetRuntime().Templates().Instantiate(
            Dialog::AssetPath(
                Dialog::AssetBundleItem::Scenes__DeckEdit__UITemplates__Prop__PropSettingView),
            canvas);
        view = root->GetComponent<PropSettingViewController>();
        view->Init(Zavel::TestSupport::ManyPropsList(count), 0, nullptr, nullptr);
        harness.StepUntil([this] { return view->propListController->IsListReady(); }, 10);
    }
    ~PropView() { engine::SceneObject::Destroy(root); }

    engine::testing::Harness harness;
    engine::SceneObject* root = nullptr;
    PropSettingViewController* view = nullptr;
};

void BM_PropListSellModeSelectionTap(benchmark::State& state) {
    PropView prop(kProps);
    prop.view->menuBar->sellModeButton->OnClickAction()();
    prop.harness.StepFrames(1);
    const std::vector<UIPropRecycleCell*> cells =
        prop.root->GetComponentsInChildren<UIPropRecycleCell>();
    // A cell in the middle of the grid; each tap chooses its prop or takes it off the choice.
    const std::function<void()> tap = cells.at(cells.size() / 2)->button->OnClickAction();
    for (auto _ : state) {
        tap();
    }
    if (prop.view->SelectedPropSeqs().size() > 1) {
        state.SkipWithError("the tap chose more than one prop");
    }
    state.SetItemsProcessed(state.iterations() * kProps);
}
BENCHMARK(BM_PropListSellModeSelectionTap)->Unit(benchmark::kMicrosecond);

void BM_PropListSortAndRebuildAfterASaleOf100(benchmark::State& state) {
    constexpr int kLeft = kProps - 100;
    PropView prop(kLeft);
    const std::function<void()> flip =
        prop.view->menuBar->sortPanel->orderSwitchButton->OnClickAction();
    for (auto _ : state) {
        flip();
    }
    if (prop.view->propListController->DisplayProps().size() != static_cast<std::size_t>(kLeft)) {
        state.SkipWithError("the list lost props");
    }
    state.SetItemsProcessed(state.iterations() * kLeft);
}
BENCHMARK(BM_PropListSortAndRebuildAfterASaleOf100)->Unit(benchmark::kMillisecond);

}  // namespace
