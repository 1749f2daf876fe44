// The prop view's list, built from its template as the deck edit builds it: with 500 props,
// one selection tap in Sell mode (budget 1 ms in Release); with the 400 left after a sale of
// 100, the list sorted and its cells made again as the sale's answer does, reached here through
// the order switch, which runs the same rebuild (budget 5 ms in Release).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/PropListResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/DeckEditTemplates.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/DeckEdit/Prop/UIPropCell.h"
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Data = Protocol::Data;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Scenes::DeckEdit::Prop::PropSettingViewController;
using Zavel::Scenes::DeckEdit::Prop::UIPropCell;

constexpr int kProps = 500;

// `count` props of five kinds and twenty ranks, none in a slot, none a favourite.
Protocol::PropListResponse PropList(int count) {
    Protocol::PropListResponse list;
    Data::PropUserData& user = list.propUserData.emplace();
    user.propQty = count;
    user.propQtyLimit = count;
    user.funcStatus.emplace().Set(Data::PropFuncType::equip, Data::PropFuncUnlcokState{true, ""});
    Data::PropSlotSetData& slots = list.propSlotSet.emplace();
    slots.charaId = "chara_001";
    slots.charaCardId = "chara_card_001_01";
    auto& slotList = slots.propSlots.emplace();
    for (int slotNo = 1; slotNo <= 3; ++slotNo) {
        Data::PropSlotData slot;
        slot.slotNo = slotNo;
        slot.slotState = Data::PropSlotUnlockState::unlocked_notified;
        slotList.push_back(slot);
    }
    auto& props = list.props.emplace();
    props.Reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Data::PropDetailData prop;
        prop.propSeq = i + 1;
        prop.propId = "prop_" + std::to_string(i % 5);
        prop.propKind = "kind_" + std::to_string(i % 5);
        prop.nameMsgId = "prop_name_" + std::to_string(i % 5);
        prop.orderNum = i % 37;
        prop.rankData = Data::LevelData{1 + i % 20, 20, 20};
        prop.expData = Data::ExpData{i * 10LL, 0};
        prop.sellPrice = 100 + i % 7 * 50;
        props.Set(std::to_string(prop.propSeq), prop);
    }
    return list;
}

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
        view->Init(PropList(count), 0, nullptr);
        harness.StepFrames(1);
    }
    ~PropView() { engine::SceneObject::Destroy(root); }

    engine::testing::Harness harness;
    engine::SceneObject* root = nullptr;
    PropSettingViewController* view = nullptr;
};

void BM_PropListSellModeSelectionTap(benchmark::State& state) {
    PropView prop(kProps);
    prop.view->sellModeButton->OnClickAction()();
    prop.harness.StepFrames(1);
    const std::vector<UIPropCell*> cells = prop.root->GetComponentsInChildren<UIPropCell>();
    // A cell in the middle of the list; each tap chooses it or takes it off the choice.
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
    const std::function<void()> flip = prop.view->sortPanel->orderSwitchButton->OnClickAction();
    for (auto _ : state) {
        flip();
    }
    if (prop.view->DisplayedPropSeqs().size() != static_cast<std::size_t>(kLeft)) {
        state.SkipWithError("the list lost props");
    }
    state.SetItemsProcessed(state.iterations() * kLeft);
}
BENCHMARK(BM_PropListSortAndRebuildAfterASaleOf100)->Unit(benchmark::kMillisecond);

}  // namespace
