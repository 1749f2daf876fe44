/*
 * Builds the select scene's canvas and layers, loads the main view, footer and header into them,
 * then hands the server's answer to the main view and footer. LoadResources must run before
 * Initialize, since it stores the data pack that Initialize reads. The answer inside that pack is
 * shared state: Initialize reorders its card lists, and the main view goes on reading them for
 * later taps. After that, OnUpdate keeps the footer's stamina clock going.
 */
#include "Scenes/StagecharaSelectStage/StagecharaSelectStageScene.h"

#include <algorithm>
#include <stdexcept>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/StagecharaFooter/StagecharaHeader.h"
#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/StagecharaSelectStage/StagecharaSceneDataPack.h"
#include "Scenes/StagecharaSelectStage/StagecharaSelectReturn.h"
#include "Scenes/StagecharaSelectStage/UIStagecharaSelectStageMain.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::StagecharaSelectStage {
namespace {

using Common::Dialog::AssetBundleItem;
using Common::Dialog::AssetPath;
using Common::StagecharaFooter::UIStagecharaFooter;

engine::SceneObject* Layer(const char* name, engine::SceneObject& parent) {
    return Zavel::Common::Extensions::CreateStretchedChild(name, parent);
}

}  // namespace

UIStagecharaSelectStageMain* StagecharaSelectStageScene::Main() const {
    return uiSelectStageMain.Get();
}

Common::StagecharaFooter::UIStagecharaFooter* StagecharaSelectStageScene::Footer() const {
    return uiFooter.Get();
}

void StagecharaSelectStageScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(
        static_cast<int>(SceneBuildIndex::StageCharaSelectStage), "StageCharaSelectStage", [] {
            engine::SceneObject* canvas = SceneCanvas::Create(
                "StageCharaSelectStageCanvas", SceneCamera::Create({0.98f, 0.9f, 0.92f, 1}));
            canvas->AddComponent<engine::GraphicRaycaster>();
            auto* scene = engine::SceneObject::Create("StageCharaSelectStageScene")
                              ->AddComponent<StagecharaSelectStageScene>();
            scene->containerMain = Layer("ContainerMain", *canvas);
            scene->containerFooter = Layer("ContainerFooter", *canvas);
            scene->containerHeader = Layer("ContainerHeader", *canvas);
        });
}

engine::Task StagecharaSelectStageScene::LoadResources(
    std::shared_ptr<SceneDataPack> baseDataPack) {
    // Kept in a member because Initialize ignores its own argument and reads the pack from here.
    dataPack = CastDataPack<StagecharaSceneDataPack>(baseDataPack);
    if (!dataPack) {
        throw std::runtime_error("the character-stage select needs its StagecharaSceneDataPack");
    }
    // The coroutine owns the checker, so the raw pointer given to the loads stays valid across
    // both waits below.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // The callbacks test this Ref before they write, as a template may arrive after the scene is
    // gone.
    engine::Ref<StagecharaSelectStageScene> self(this);
    Common::PlaceTemplate<UIStagecharaSelectStageMain>(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaSelect__UITemplates__CharaSelect),
        checker.get(), *containerMain, [self](UIStagecharaSelectStageMain& main) {
            if (self) {
                self->uiSelectStageMain = &main;
            }
        });
    Common::PlaceTemplate<UIStagecharaFooter>(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaFooter__UITemplates__CharaStageFrame),
        checker.get(), *containerFooter, [self](UIStagecharaFooter& footer) {
            if (self) {
                self->uiFooter = &footer;
            }
        });
    Common::StagecharaFooter::LoadStagecharaHeader(checker.get(), *containerHeader,
                                                   LoadStagecharaSelectStage);
    // Two rounds are needed: uiSelectStageMain is set by its template's callback, and only then
    // can the view start its own loads on the same checker. Without the view the second round is
    // skipped.
    co_await checker->AllLoadWait();
    if (uiSelectStageMain) {
        uiSelectStageMain->LoadResources(checker.get(), dataPack->GetResponse());
        co_await checker->AllLoadWait();
    }
}

void StagecharaSelectStageScene::Initialize(std::shared_ptr<SceneDataPack>) {
    auto& response = dataPack->GetResponse();
    if (response.charaCardResVoListMap) {
        // The lists are kept sorted for the scene's life: the first card is the lowest.
        std::remove_reference_t<decltype(*response.charaCardResVoListMap)> sorted;
        for (const auto& [charaId, cards] : *response.charaCardResVoListMap) {
            // Each list is copied and sorted by ascending orderNum. The sort is stable, so equal
            // numbers keep the answer's order: cards numbered 3, 1, 1 come out as the first 1, the
            // second 1, then 3.
            auto ordered = cards;
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const auto& a, const auto& b) { return a.orderNum < b.orderNum; });
            sorted.Set(charaId, std::move(ordered));
        }
        // The new map goes in after the loop, which still reads the old one, and before the main
        // view's Initialize, which keeps a pointer to the response and relies on the first card of
        // each list.
        response.charaCardResVoListMap = std::move(sorted);
    }
    if (uiSelectStageMain) {
        uiSelectStageMain->Initialize(response);
    }
    // Either view may be absent if its template did not arrive; the other is still set up.
    if (uiFooter) {
        uiFooter->Initialize(
            false, response.initCharaCardId, response.staminaQty, response.staminaUpdateTime,
            response.needStaminaUpdateTime, response.maxStaminaQty,
            [] { AreaMap::ReturnToAreaMap(); }, LoadStagecharaSelectStage);
    }
}

void StagecharaSelectStageScene::OnUpdate() {
    if (uiFooter) {
        // Dividing the milliseconds by 1000 gives the footer the current time in seconds.
        uiFooter->UpdateStamina(Common::Utility::DateUtility::Now().UnixMilliseconds() / 1000);
    }
}

}  // namespace Zavel::Scenes::StagecharaSelectStage
