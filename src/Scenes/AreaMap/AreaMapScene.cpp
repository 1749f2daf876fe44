/*
 * Builds the home screen's object tree and runs it from loading to the end of the arrival. The
 * registered builder creates canvas, scroll view, layers and scene component; LoadResources then
 * keeps the data pack, sorts its lists and waits for sounds and map together. After that the map
 * is initialized, the music starts, and once the transition has opened a task plays the map's
 * arrival. The same task then shows the answer's popups one after another and finally sets the
 * notice manager to Play.
 */
#include "Scenes/AreaMap/AreaMapScene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/Scene/OverlayCanvas.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/AreaMap.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Scroll/AreaMapScroll.h"
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionPopup.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/LoginBonus/LoginBonusManager.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Scenes::AreaMap {

namespace {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

// A full-screen layer of the map under `parent`.
engine::SceneObject* Layer(const char* name, engine::SceneObject& parent) {
    // Anchors on opposite corners and a size delta of zero keep the layer at its parent's size,
    // whatever that is.
    engine::SceneObject* layer = engine::SceneObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Of(*layer);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return layer;
}

// A point at the middle of `parent`, which the map's content is placed around.
engine::SceneObject* Point(const char* name, engine::SceneObject& parent) {
    engine::SceneObject* point = engine::SceneObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Of(*point);
    // Both anchors sit at the middle and the size is zero, so the object is a bare origin: a child
    // at {-120, -200} lies left of and below the middle.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return point;
}

// The full-screen scroll view whose content holds the map's field; its surface takes the
// drags that start on the map, also on its icons. Returns the field.
engine::SceneObject* ScrollView(engine::SceneObject& root, AreaMap& map) {
    // Fully transparent; it exists to be hit by drags, not to be seen.
    engine::Image* surface =
        Zavel::Common::Scene::OverlayCanvas::FullScreenImage("ScrollView", &root, {0, 0, 0, 0});
    engine::SceneObject& view = surface->Owner();
    engine::SceneObject* content = Point("ScrollArea", view);
    // The field is a point inside the scrolled content, so moving the content carries all map
    // layers with it.
    engine::SceneObject* field = Point("Field", *content);
    auto* scrollRect = view.AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(&engine::RectTransform::Of(*content));
    scrollRect->SetMovementType(engine::ScrollRect::Movement::Elastic);
    scrollRect->SetInertia(true);
    auto* scroll = view.AddComponent<AreaMapScroll>();
    scroll->scrollArea = &engine::RectTransform::Of(*content);
    scroll->field = field;
    scroll->touchArea = view.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    scroll->scrollRect = scrollRect;
    // The scroll's references are all set before this call; keep any new one above it.
    scroll->Initialize();
    map.areaMapScroll = scroll;
    return field;
}

// Equal orders may come in any order; a stable sort keeps the answer's, so every run agrees.
template <class List>
void SortByOrderNum(List& list) {
    // A list may be absent from the answer, in which case there is nothing to sort.
    if (list) {
        // Orders 2, 1, 2 become 1, 2, 2, with the two equal entries in the sequence they arrived
        // in.
        std::stable_sort(list->begin(), list->end(),
                         [](const auto& a, const auto& b) { return a.orderNum < b.orderNum; });
    }
}

// Opens a popup with a close action and waits, a frame at a time, until that action has run.
engine::Task untilClosed(std::function<void(std::function<void()>)> open) {
    // The flag is shared with the close action, so the action can still set it safely if it
    // outlives this coroutine.
    auto closed = std::make_shared<bool>(false);
    open([closed] { *closed = true; });
    // The plain pointer stays valid during the wait, because `closed` lives in the coroutine's
    // frame until the end. If the action ran while opening, the flag is already true here.
    const bool* done = closed.get();
    const auto isClosed = [done] { return *done; };
    co_await engine::WaitUntil{isClosed};
}

}  // namespace

// The lambda holds the whole construction, so the tree is built when the loader runs it and not at
// registration.
void AreaMapScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::AreaMap), "AreaMap", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("AreaMapCanvas", SceneCamera::Create({0.55f, 0.75f, 0.5f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject* root = Layer("AreaMap", *canvas);
        auto* map = root->AddComponent<AreaMap>();
        // The map's layers lie in the scroll view's field, the tiles beneath all map content;
        // the frame, the header and the touch stopper stay over it.
        engine::SceneObject* field = ScrollView(*root, *map);
        // The field has no size, so layers stretched over it have none either, and content placed
        // in them counts its offsets from the field's middle.
        map->layerArea = Layer("LayerArea", *field);
        map->layerRoadName = Layer("LayerRoadName", *field);
        map->layerBuilding = Layer("LayerBuilding", *field);
        map->layerStageMapIcon = Layer("LayerStageMapIcon", *field);
        map->layerFubo = Layer("LayerFubo", *field);
        map->layerFrame = Layer("LayerFrame", *root);
        map->layerHeader = Layer("LayerHeader", *root);
        // The introduction's backdrop covers the frame as it slides out.
        map->layerIntroduction = Layer("LayerIntroduction", *root);
        // Invisible and created as the root's last child, so it lies above the other layers and
        // can catch touches meant for them. It starts inactive and blocks nothing until it is
        // switched on.
        engine::Image* stopper = Zavel::Common::Scene::OverlayCanvas::FullScreenImage(
            "TouchStopper", root, {0, 0, 0, 0});
        map->touchStopper = &stopper->Owner();
        stopper->Owner().SetActive(false);
        // The scene component lives on an object outside the canvas. Its areaMap is assigned after
        // the component has been added, and OnCreate does not use it.
        auto* scene = engine::SceneObject::Create("AreaMapScene")->AddComponent<AreaMapScene>();
        scene->areaMap = map;
    });
}

void AreaMapScene::OnCreate() {
    SceneBase::OnCreate();
    // Map objects with 2D colliders take pointer events.
    if (engine::Camera* camera = engine::Camera::Main()) {
        // Checked first, so a main camera that already has a raycaster does not get a second one.
        if (!camera->Owner().GetComponent<engine::Physics2DRaycaster>()) {
            camera->Owner().AddComponent<engine::Physics2DRaycaster>();
        }
    }
}

// Starts all loads against one checker and finishes when that checker reports them done, so
// Initialize can count on the resources.
engine::Task AreaMapScene::LoadResources(std::shared_ptr<SceneDataPack> dataPack) {
    // The scene has to be entered with a ToAreaSceneDataPack, as the result is dereferenced right
    // away. It is kept as a member because the popups after the arrival read it too.
    areaSceneDataPack = CastDataPack<ToAreaSceneDataPack>(dataPack);
    auto& info = areaSceneDataPack->AreaMapInfo;
    // `info` is a reference into the pack, so the sorting changes the pack itself. It must come
    // before the map's LoadResources, which receives the same pack.
    SortByOrderNum(info.buildingList);
    SortByOrderNum(info.stageMapIconList);
    SortByOrderNum(info.playIconList);

    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    static constexpr std::array inBuildCues{
        InBuildSoundCueName::zvl_se_common_tap_back, InBuildSoundCueName::zvl_se_common_tap_001,
        InBuildSoundCueName::zvl_se_common_tap_003, InBuildSoundCueName::zvl_se_common_popup_002};
    static constexpr std::array cues{SoundCueName::zvl_se_menu_lv_up,
                                     SoundCueName::zvl_se_menu_buildopen_dialog,
                                     SoundCueName::zvl_bgm_menu_home};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
    // Just the current card's voices are requested, so the list has a single entry.
    const std::array<std::string, 1> cards{info.currentCharaCardId};
    static constexpr std::array voices{CharaCardVoiceType::buildopen,
                                       CharaCardVoiceType::move_stagemap};
    Common::Voice::VoiceManager::Instance().LoadCueSheets(cards, voices, checker);
    if (areaMap) {
        areaMap->LoadResources(areaSceneDataPack, checker);
    }
    // The map and the sounds have registered with the checker by now; a load added after this line
    // would not be waited for.
    co_await checker->AllLoadWait();
}

// The parameter is unused, since the pack was already kept and passed to the map in LoadResources.
void AreaMapScene::Initialize(std::shared_ptr<SceneDataPack>) {
    if (areaMap) {
        areaMap->Initialize();
    }
}

void AreaMapScene::PrepareTransitionOpen() {
    // This cue is among those requested in LoadResources; the two lists have to agree when the
    // music changes.
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu_home);
}

// Starts the arrival as a task of its own, so this callback returns without waiting for the
// animation or the popups.
void AreaMapScene::OnTransitionOpened() {
    // The banners wait for the end of the arrival, not for the transition.
    StartTask(areaMapPlay());
}

// The order is fixed: arrival, information, login bonuses, ranking reward, class promotions, all
// stages cleared, banners. Each step is awaited, so a popup that does not run its close action
// holds back everything after it.
engine::Task AreaMapScene::areaMapPlay() {
    if (areaMap) {
        co_await areaMap->Play();
    }
    // What the answer has to tell, one popup at a time, each once the one before has closed.
    const auto* info = areaSceneDataPack ? &areaSceneDataPack->AreaMapInfo : nullptr;
    if (info && info->informationList) {
        // Works on a copy, because the loop is suspended for many frames while popups are open and
        // its iterators must not depend on the pack's list staying unchanged.
        const auto notices = *info->informationList;
        for (const auto& notice : notices) {
            // Capturing by reference is fine here: this coroutine is suspended in the same
            // statement until the popup has closed, so `notice` is still alive.
            co_await untilClosed([&](std::function<void()> onClose) {
                Information::InformationDetailsPopup::Open(notice, std::move(onClose));
            });
        }
    }
    // Both the bonus info and the list inside it may be absent, so they are tested from the
    // outside in.
    if (info && info->loginBonusInfo && info->loginBonusInfo->loginBonusList) {
        const auto bonuses = *info->loginBonusInfo->loginBonusList;
        const std::int32_t continuousLoginDays = info->loginBonusInfo->continuousLoginDays;
        const std::string cardId = info->currentCharaCardId;
        for (const auto& bonus : bonuses) {
            co_await untilClosed([&](std::function<void()> onClose) {
                LoginBonus::LoginBonusManager::Open(cardId, bonus, continuousLoginDays,
                                                    std::move(onClose));
            });
        }
    }
    using Zavel::Common::Dialog::SystemDialog;
    if (info && info->isRankingReward) {
        // The dialog's OK action takes the part of the close action that untilClosed waits for.
        co_await untilClosed([](std::function<void()> onOk) {
            SystemDialog::CreateOkDialogFromMessageMasterId("G_ranking_dialog_0028",
                                                            std::move(onOk));
        });
    }
    // All promotions go into one popup, so an empty list has to be ruled out or an empty popup
    // would open. The loops above need no such test, as they simply do nothing.
    if (info && info->rankingClassPromotionList && !info->rankingClassPromotionList->empty()) {
        const auto promotions = *info->rankingClassPromotionList;
        co_await untilClosed([&](std::function<void()> onClose) {
            AreaMapRankingClassPromotionPopup::Open(promotions, std::move(onClose));
        });
    }
    if (info && info->isAllStageCleared) {
        co_await untilClosed([](std::function<void()> onOk) {
            SystemDialog::CreateOkDialogFromMessageMasterId("G_stage_all_area_clear",
                                                            std::move(onOk));
        });
    }
    // Lies outside all the conditions, so the banners are released even if there was no map to
    // play or nothing to tell.
    Common::Notice::NoticeManager::Instance()->SetState(Common::Notice::NoticeManager::State::Play);
}

}  // namespace Zavel::Scenes::AreaMap
