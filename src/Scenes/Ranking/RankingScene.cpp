/*
 * Opens the ranking scene in stages. LoadScene first fetches the listing and changes scene only on
 * a success code, handing the answer over in a data pack. The builder given to Register makes the
 * bare objects and components; LoadResources then loads sounds, the top view's template, header
 * and footer against one LoadChecker and passes the finished top view to the controller.
 * Initialize lets the controller show that view, so it has to run after LoadResources has ended.
 * From then on the footer's back button goes straight to the controller.
 */
#include "Scenes/Ranking/RankingScene.h"

#include <array>
#include <stdexcept>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/RankingListAllRequest.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Ranking/RankingSceneController.h"
#include "Scenes/Ranking/RankingSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"
#include "engine/core/log.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::Ranking {

namespace {
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::RankingResultCode;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
}  // namespace

// The builder leaves the scene without content: canvas, controller and two empty holders are all
// there is until LoadResources fills them. RankingScene sits on an object of its own, outside the
// canvas, and reaches the rest through its Refs.
void RankingScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::Ranking), "Ranking", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("CanvasRanking", SceneCamera::Create({0.86f, 0.92f, 0.98f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene = engine::SceneObject::Create("RankingScene")->AddComponent<RankingScene>();
        scene->canvas = canvas;
        auto* controllerObject = engine::SceneObject::Create("RankingSceneController", canvas);
        scene->controller = controllerObject->AddComponent<RankingSceneController>();
        scene->controller->objContentsMenu =
            engine::SceneObject::Create("ContentsMenu", controllerObject);
        // Made after ContentsMenu, so the footer stays above the views hung under the menu holder.
        scene->controller->objContentsFooter =
            engine::SceneObject::Create("ContentsFooter", controllerObject);
    });
}

void RankingScene::LoadScene(std::function<void()> loadPreviousScene) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::RankingListAllRequest,
                                                           Protocol::RankingListAllResponse>(
        {}, [loadPreviousScene =
                 std::move(loadPreviousScene)](const Protocol::RankingListAllResponse& response) {
            switch (response.resultCode) {
                case RankingResultCode::Success:
                    // The way back travels in the data pack, because the controller calls it long
                    // after this callback has ended.
                    SceneManager::Instance()->LoadScene(
                        SceneBuildIndex::Ranking,
                        std::make_shared<RankingSceneDataPack>(response, loadPreviousScene),
                        Zavel::Common::Transition::Pattern::Fade);
                    break;
                case RankingResultCode::NotReleased:
                    SystemDialog::CreateOkDialogFromMessageMasterId("G_ranking_dialog_0001",
                                                                    nullptr);
                    break;
                case RankingResultCode::NotMeetCondition:
                    SystemDialog::CreateOkDialogFromMessageMasterId("G_ranking_dialog_0002",
                                                                    nullptr);
                    break;
                default:
                    engine::Log::Info("[RankingScene][LoadScene] Unknown RankingResultCode.");
                    break;
            }
        });
}

engine::Task RankingScene::LoadResources(std::shared_ptr<SceneDataPack> pack) {
    // A null pack and a pack of another type both come out of the cast as null, so either one
    // stops the load with the exception below before anything is requested.
    dataPack = std::dynamic_pointer_cast<RankingSceneDataPack>(pack);
    if (!dataPack) {
        throw std::logic_error("the Ranking scene opens only on a RankingSceneDataPack");
    }
    // Each load below gets this one checker, so a single wait covers them all. The coroutine holds
    // it across that wait, which keeps the raw pointers handed out valid meanwhile.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    static constexpr std::array inBuildCues{InBuildSoundCueName::zvl_se_common_tap_001,
                                            InBuildSoundCueName::zvl_se_common_tap_back};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu};
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    // The callbacks below hold this Ref and test it, since a load may finish after the scene is
    // gone.
    engine::Ref<RankingScene> self(this);
    Common::ChromeLoads::Current().Template(
        AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingTop), checker.get(),
        [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            if (self) {
                self->topViewTemplate = std::move(asset);
            }
        });
    if (canvas) {
        Common::Header::Header::Create(checker.get(), *canvas);
        Common::Footer::Footer::Create(
            checker.get(),
            [self](Common::Footer::Footer* footer) {
                // The footer may not have come, and the scene or its controller may be gone by
                // now; in each case there is nothing to attach.
                if (!footer || !self || !self->controller) {
                    return;
                }
                footer->Owner().SetParent(self->controller->objContentsFooter.Get(), false);
                footer->SetCenterButtonInteractable(false);
            },
            [self] {
                if (self && self->controller) {
                    self->controller->OnClickFooterBackButton();
                }
            },
            nullptr);
    }
    co_await checker->AllLoadWait();
    // Has to follow the wait: topViewTemplate is filled by the callback above and may still be
    // null before it.
    engine::SceneObject* top = Common::InstantiateTemplate(topViewTemplate);
    if (top && controller) {
        controller->LoadResources(dataPack, *top);
    }
}

void RankingScene::Initialize(std::shared_ptr<SceneDataPack>) {
    if (controller) {
        controller->Init();
    }
}

void RankingScene::PrepareTransitionOpen() {
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu);
}

}  // namespace Zavel::Scenes::Ranking
