#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "App/AppTemplates.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/Protocol/PropListResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/DeckEdit/Prop/PropListController.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropSettingViewController.h"
#include "Scenes/DeckEdit/Prop/UIPropInfo.h"
#include "Scenes/DeckEdit/Prop/UIPropRecycleCell.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/content_assets.h"

namespace Zavel::TestSupport {

// The kinds of the props below, each with its picture in the app's bundles and its name.
inline constexpr const char* ManyPropsKinds[] = {"badge", "bell", "hat", "ribbon", "stone"};

// A "prop/list" answer of `count` props of the first `kinds` kinds, twenty ranks and three frames
// for chara_001's card with three open, empty slots: none equipped, none a favourite, equipping
// open.
inline Zavel::Common::Network::Http::Protocol::PropListResponse ManyPropsList(int count,
                                                                              int kinds = 5) {
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    namespace Data = Protocol::Data;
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
        prop.propKind = ManyPropsKinds[i % kinds];
        prop.nameMsgId = "prop_name_many_" + prop.propKind;
        prop.onlyCharaId = "none";
        prop.orderNum = i % 37;
        prop.rankData = Data::LevelData{1 + i % 20, 20, 20};
        prop.frameGrade = static_cast<Data::PropFrameGrade>(i % 3);
        prop.expData = Data::ExpData{i * 10LL, 0};
        prop.sellPrice = 100 + i % 7 * 50;
        props.Set(std::to_string(prop.propSeq), prop);
    }
    return list;
}

// The prop view over `count` owned props on the reference screen, built from the app's
// template as deck edit builds it, its grid dragged by one finger through the event system.
class PropGridScroll {
public:
    using Cell = Scenes::DeckEdit::Prop::UIPropRecycleCell;

    PropGridScroll(engine::testing::Harness& h, int count, int kinds = 5) : h(h) {
        namespace Dialog = Scenes::Common::Dialog;
        engine::Screen::SetSize(640, 1136);
        // Names longer than a string keeps in place, as the game's are.
        Zavel::Common::Json::OrderedMap<std::string, std::string> names;
        for (const char* kind : ManyPropsKinds) {
            names.Set(std::string("prop_name_many_") + kind, std::string("きらきらの") + kind);
        }
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(names);
        shelvePictures(kinds);
        // As the deck edit scene does while it runs.
        Scenes::DeckEdit::Prop::UIPropInfo::ChangeSpriteCacheEnable(true);
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        App::AppTemplates::Register(h.GetRuntime().Templates());
        canvas =
            Scenes::SceneCanvas::Create("PropCanvas", Scenes::SceneCamera::Create({1, 1, 1, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        view = h.GetRuntime()
                   .Templates()
                   .Instantiate<Scenes::DeckEdit::Prop::PropSettingViewController>(
                       Dialog::AssetPath(Dialog::AssetBundleItem::
                                             Scenes__DeckEdit__UITemplates__Prop__PropSettingView),
                       canvas);
        view->Init(ManyPropsList(count, kinds), 0, nullptr, nullptr);
        h.StepUntil([this] { return view->propListController->IsListReady(); }, 10);
        h.StepFrames(1);
        centre = ScreenPoint(Grid().scrollView->Owner());
    }

    ~PropGridScroll() { Scenes::DeckEdit::Prop::UIPropInfo::ChangeSpriteCacheEnable(false); }
    PropGridScroll(const PropGridScroll&) = delete;
    PropGridScroll& operator=(const PropGridScroll&) = delete;

    Scenes::DeckEdit::Prop::PropSettingViewController& View() const { return *view; }
    Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView& Grid() const {
        return *view->propListController->propListView;
    }
    engine::ScrollRect& Scroll() const { return *Grid().scrollView; }
    const std::vector<std::shared_ptr<Scenes::DeckEdit::Prop::PropModel>>& Props() const {
        return view->propListController->DisplayProps();
    }
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> cells;
        for (const auto& ref : Grid().Cells()) {
            cells.push_back(dynamic_cast<Cell*>(ref.Get()));
        }
        return cells;
    }
    // The index each cell shows, -1 for an empty one, in the grid's order.
    std::vector<std::int32_t> Shown() const {
        std::vector<std::int32_t> shown;
        for (const Cell* cell : Cells()) {
            shown.push_back(cell && cell->Prop() ? cell->DataIndex : -1);
        }
        return shown;
    }
    engine::Vec2 ScreenPoint(engine::SceneObject& object) const {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        return canvas->GetComponent<engine::Canvas>()->WorldToScreen((corners[0] + corners[2]) *
                                                                     0.5f);
    }

    // A finger down on the grid's centre, up by `dy` screen points over `steps` frames, and off:
    // with `rest` frames held still before it lets go the grid stays about there, without them
    // it glides on.
    void Drag(float dy, int steps, int rest) {
        h.TouchDown(0, centre);
        h.StepFrames(1);
        for (int step = 1; step <= steps; ++step) {
            h.TouchMove(0, centre + engine::Vec2{0, dy * static_cast<float>(step) /
                                                        static_cast<float>(steps)});
            h.StepFrames(1);
        }
        h.StepFrames(rest);
        h.TouchUp(0, centre + engine::Vec2{0, dy});
    }
    // A fling: the finger lets go while moving, and the grid glides on after it.
    void Fling(float dy) { Drag(dy, 4, 0); }
    // Back at the top, standing.
    void ToTop() {
        Scroll().StopMovement();
        Grid().ChangeScrollPosition(1);
        h.StepFrames(1);
    }
    // A press and release; the buttons act once their release has played.
    void Tap(engine::Vec2 at) {
        h.TouchDown(0, at);
        h.StepFrames(1);
        h.TouchUp(0, at);
        h.StepFrames(20);
    }
    bool IsAtEnd() const { return Scroll().VerticalNormalizedPosition() <= 0.001f; }
    bool IsAtTop() const { return Scroll().VerticalNormalizedPosition() >= 0.999f; }

private:
    // The content's icons of the kinds and the slot frames and plates of every grade, as the
    // downloaded bundles hold them, so that each picture loads once and stays in the cache.
    void shelvePictures(int kinds) {
        namespace Loaders = Zavel::Common::Resource::AssetBundle::Loader;
        using Loaders::Loader::PropFrameLoader;
        using Loaders::Loader::PropFramePartsLoader;
        using Grade = Zavel::Common::Network::Http::Protocol::Data::PropFrameGrade;
        using Loaders::IdLoader::PropItemIdLoader;
        for (int kind = 0; kind < kinds; ++kind) {
            ShelveContentPicture(shelf, PropItemIdLoader::GetIconSpritePath(
                                            ManyPropsKinds[kind], PropItemIdLoader::IconType::M));
        }
        for (const Grade grade : {Grade::rank_low, Grade::rank_middle, Grade::rank_high}) {
            ShelveContentPicture(shelf, PropFrameLoader::GetCharaCardFrameName(
                                            PropFrameLoader::FrameType::deckeditPropSlot, grade));
            ShelveContentPicture(shelf, PropFramePartsLoader::GetPropFramePartsName(
                                            PropFrameLoader::FrameType::deckeditPropSlot,
                                            PropFramePartsLoader::PartsType::rankbase, grade));
        }
    }

    engine::testing::Harness& h;
    BundleShelf shelf;
    engine::SceneObject* canvas = nullptr;
    Scenes::DeckEdit::Prop::PropSettingViewController* view = nullptr;
    engine::Vec2 centre;
};

}  // namespace Zavel::TestSupport
