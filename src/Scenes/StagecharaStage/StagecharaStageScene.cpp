/*
 * Runs the character-stage board scene, from building its canvas to opening the puzzle setup.
 * Register sets up empty containers, LoadResources fills them with templates and takes the board
 * answer out of the data pack, and Initialize then hands that answer and the scene's own records
 * to the views. LoadResources has to come first, since Initialize and openPuzzleSetup read
 * response without checking it. Callbacks that touch the scene hold an engine::Ref to it and test
 * it, as they may run after the scene is gone.
 */
#include "Scenes/StagecharaStage/StagecharaStageScene.h"

#include <stdexcept>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/StagecharaStageInfoRequest.h"
#include "Common/Network/Http/Protocol/StagecharaStageInfoResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/StagecharaFooter/StagecharaHeader.h"
#include "Scenes/Common/StagecharaFooter/UIStagecharaFooter.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/StagecharaSelectStage/StagecharaSelectReturn.h"
#include "Scenes/StagecharaStage/StagecharaStageReturn.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaStageMain.h"
#include "engine/core/log.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::StagecharaStage {
namespace {

using Common::Dialog::AssetBundleItem;
using Common::Dialog::AssetPath;
using Common::StagecharaFooter::UIStagecharaFooter;
using UIComponent::UIStagecharaStageMain;

engine::SceneObject* Layer(const char* name, engine::SceneObject& parent) {
    return Zavel::Common::Extensions::CreateStretchedChild(name, parent);
}

}  // namespace

StagecharaStageScene::StagecharaStageScene() = default;
StagecharaStageScene::~StagecharaStageScene() = default;

UIComponent::UIStagecharaStageMain* StagecharaStageScene::Main() const {
    return uiStageMain.Get();
}

Common::StagecharaFooter::UIStagecharaFooter* StagecharaStageScene::Footer() const {
    return uiFooter.Get();
}

void StagecharaStageScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::StagecharaStage), "StagecharaStage", [] {
        engine::SceneObject* canvas = SceneCanvas::Create(
            "StagecharaStageCanvas", SceneCamera::Create({0.95f, 0.88f, 0.9f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene = engine::SceneObject::Create("StagecharaStageScene")
                          ->AddComponent<StagecharaStageScene>();
        scene->containerMain = Layer("ContainerMain", *canvas);
        scene->containerFooter = Layer("ContainerFooter", *canvas);
        scene->containerHeader = Layer("ContainerHeader", *canvas);
    });
}

engine::Task StagecharaStageScene::LoadResources(std::shared_ptr<SceneDataPack> baseDataPack) {
    // Without the pack there is no board to show, so the load stops here, before any template is
    // requested.
    const auto pack = CastDataPack<StagecharaStageSceneDataPack>(baseDataPack);
    if (!pack) {
        throw std::runtime_error(
            "the character-stage board needs its StagecharaStageSceneDataPack");
    }
    response = pack->GetResponse();
    // The scene works on its own copy of the masses and lines, so state changes during play go
    // into records while response keeps what the server sent.
    records = DataPack::StagecharaBoardRecords::From(*response);
    isPuzzleAfter = pack->IsPuzzleAfter;
    isPuzzleRetire = pack->IsPuzzleRetire;
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::Ref<StagecharaStageScene> self(this);
    Common::PlaceTemplate<UIStagecharaStageMain>(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaStageMap__UITemplates__CharaStageMap),
        checker.get(), *containerMain, [self](UIStagecharaStageMain& main) {
            if (self) {
                self->uiStageMain = &main;
            }
        });
    Common::PlaceTemplate<UIStagecharaFooter>(
        AssetPath(AssetBundleItem::Scenes__StageChara__CharaFooter__UITemplates__CharaStageFrame),
        checker.get(), *containerFooter, [self](UIStagecharaFooter& footer) {
            if (self) {
                self->uiFooter = &footer;
            }
        });
    // Copied out so that the header's reload action needs only the card id and not the scene.
    const std::string charaCardId = response->charaCardId;
    Common::StagecharaFooter::LoadStagecharaHeader(
        checker.get(), *containerHeader, [charaCardId] { LoadStagecharaStage(charaCardId); });
    // The first wait lets the template callbacks set uiStageMain. Only then can the view add its
    // own loads to the same checker, which is why a second wait follows.
    co_await checker->AllLoadWait();
    // Still empty if the template's callback never ran; the scene then loads without a board view,
    // and Initialize skips it as well.
    if (uiStageMain) {
        uiStageMain->LoadResources(checker.get(), *response);
        co_await checker->AllLoadWait();
    }
}

void StagecharaStageScene::Initialize(std::shared_ptr<SceneDataPack>) {
    if (uiStageMain) {
        uiStageMain->Initialize(*response, records);
    }
    const std::string charaCardId = response->charaCardId;
    if (uiFooter) {
        uiFooter->Initialize(true, charaCardId, response->staminaQty, response->staminaUpdateTime,
                             response->needStaminaUpdateTime, response->maxStaminaQty,
                             StagecharaSelectStage::LoadStagecharaSelectStage,
                             [charaCardId] { LoadStagecharaStage(charaCardId); });
        // The footer keeps this action for later taps, so it goes through a Ref and does nothing
        // once the scene is gone.
        engine::Ref<StagecharaStageScene> self(this);
        uiFooter->SetChallengeAction([self] {
            if (self) {
                self->openPuzzleSetup();
            }
        });
    }
    // Built from the member records, not from a temporary, because the index holds pointers into
    // records.lines. Replacing records later would require building the index again.
    lineIndex = DataPack::BuildLineIndex(records);
    // After a play the board settles first; the setup comes back only after a plain retire.
    if (isPuzzleAfter && uiStageMain) {
        // The after-play steps win when both flags are set, and the setup then stays closed. If
        // the view is missing, a set isPuzzleRetire still opens the setup.
        uiStageMain->StartAnimation(*response, DataPack::BuildAnimationPacks(records, lineIndex),
                                    lineIndex);
    } else if (isPuzzleRetire) {
        openPuzzleSetup();
    }
}

void StagecharaStageScene::openPuzzleSetup() {
    // One setup at a time: taps while its answer is coming, or while it is open, ask nothing.
    if (isSetupOpening) {
        return;
    }
    // Set before the request goes out, so a second tap during the wait is already turned away.
    // Each way out has to clear it again: a failed request, a setup that fails to open, and the
    // closing of the popup. If one were missed, the challenge button would do nothing until the
    // scene is loaded anew.
    isSetupOpening = true;
    namespace Http = Zavel::Common::Network::Http;
    engine::Ref<StagecharaStageScene> self(this);
    Http::RequestOption option;
    option.ErrorCallback = [self] {
        if (self) {
            self->isSetupOpening = false;
        }
    };
    Http::HttpManager::SendRequest<Http::Protocol::StagecharaStageInfoRequest,
                                   Http::Protocol::StagecharaStageInfoResponse>(
        Http::Protocol::StagecharaStageInfoRequest(response->charaId, response->charaCardId),
        [self](const Http::Protocol::StagecharaStageInfoResponse& answer) {
            if (!self) {
                return;
            }
            // Shared by the popup, which gets it as its closing callback, and by the catch below.
            const auto closed = [self] {
                if (self) {
                    self->isSetupOpening = false;
                }
            };
            // A runtime_error from opening is logged and ends here, leaving the board usable for
            // another try. Other exception types pass through with the flag still set.
            try {
                StageCharaPuzzleSetup::PuzzleSetupPopup::Open(answer, nullptr, closed);
            } catch (const std::runtime_error& error) {
                engine::Log::Error(error.what());
                closed();
            }
        },
        std::move(option));
}

// Runs at each update so the footer's stamina follows the clock. The division turns milliseconds
// into seconds: 90000 becomes 90.
void StagecharaStageScene::OnUpdate() {
    if (uiFooter) {
        uiFooter->UpdateStamina(Common::Utility::DateUtility::Now().UnixMilliseconds() / 1000);
    }
}

}  // namespace Zavel::Scenes::StagecharaStage
