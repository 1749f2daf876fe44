/*
 * Opens the player's profile: it takes the server's answer from a data pack, places the frame on
 * the canvas, loads the sounds and then runs the opening notices. LoadResources must come first,
 * since it stores the pack that both the frame's callback and openingSequence read. One
 * LoadChecker is shared by the frame and the sound loads, and LoadResources ends by waiting on it.
 * BackToProfileScene closes the circle by requesting a new answer and loading this same scene on
 * it.
 */
#include "Scenes/MyProfile/MyProfileScene.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/Data/TutorialAdviceId.h"
#include "Common/Network/Http/Protocol/ProfileInfoRequest.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/MyProfile/Frame/UIProfileFrame.h"
#include "Scenes/MyProfile/MyProfileSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"
#include "engine/core/scene_object.h"
#include "engine/text/format_arg.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::MyProfile {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Protocol::Data::TutorialAdviceId;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

}  // namespace

Frame::UIProfileFrame* MyProfileScene::ProfileFrame() const {
    return profileFrame.Get();
}

void MyProfileScene::Register(engine::SceneLoader& scenes) {
    // The factory sets mainCanvas right after adding the component; with it empty, LoadResources
    // would place no frame.
    scenes.Register(static_cast<int>(SceneBuildIndex::MyProfile), "MyProfile", [] {
        engine::SceneObject* canvas =
            SceneCanvas::Create("MyProfileCanvas", SceneCamera::Create({0.37f, 0.76f, 0.91f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene = engine::SceneObject::Create("MyProfileScene")->AddComponent<MyProfileScene>();
        scene->mainCanvas = Zavel::Common::Extensions::CreateStretchedChild("MainCanvas", *canvas);
    });
}

std::function<void()> MyProfileScene::BackToProfileScene(std::function<void()> loadPreviousScene) {
    // The closure keeps only the way back, by value. That same function goes into the new pack, so
    // returning here several times does not wrap one return inside another.
    return [loadPreviousScene = std::move(loadPreviousScene)] {
        // Read when the closure runs, not when it is made, so the request carries the user number
        // of that moment.
        const std::int32_t userNo =
            Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
        Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::ProfileInfoRequest,
                                                               Protocol::ProfileInfoResponse>(
            Protocol::ProfileInfoRequest(userNo),
            [loadPreviousScene](const Protocol::ProfileInfoResponse& response) {
                SceneManager::Instance()->LoadScene(
                    SceneBuildIndex::MyProfile,
                    std::make_shared<MyProfileSceneDataPack>(response, loadPreviousScene));
            });
    };
}

engine::Task MyProfileScene::LoadResources(std::shared_ptr<SceneDataPack> pack) {
    sceneDataPack = CastDataPack<MyProfileSceneDataPack>(pack);
    // A pack that does not cast stops the scene here, before any load has started.
    if (!sceneDataPack) {
        throw std::logic_error("the profile opens only on a MyProfileSceneDataPack");
    }
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    if (mainCanvas) {
        // The scene may be gone when the template arrives, so the callback tests self before
        // touching it. Its captured shared pointer also keeps the checker alive beside the raw
        // pointer passed to the loader.
        engine::Ref<MyProfileScene> self(this);
        Scenes::Common::PlaceTemplate<Frame::UIProfileFrame>(
            Scenes::Common::Dialog::AssetPath(
                Scenes::Common::Dialog::AssetBundleItem::
                    Scenes__MyProfile__ProfileFrame__UITemplates__ProfileFrame),
            checker.get(), *mainCanvas, [self, checker](Frame::UIProfileFrame& frame) {
                if (!self) {
                    return;
                }
                self->profileFrame = &frame;
                // The frame's way back is not the plain return action but one that reopens the
                // profile and carries that action along.
                frame.Init(self->sceneDataPack,
                           BackToProfileScene(self->sceneDataPack->SceneReturnAction()), checker);
            });
    }
    static constexpr std::array inBuildCues{InBuildSoundCueName::zvl_se_common_tap_back,
                                            InBuildSoundCueName::zvl_se_common_tap_001,
                                            InBuildSoundCueName::zvl_se_common_tap_003};
    static constexpr std::array cues{SoundCueName::zvl_bgm_menu_home,
                                     SoundCueName::zvl_se_menu_scene_release};
    // Requested before the wait below, so that one wait covers the cue sheets as well as the
    // frame.
    SoundManager::Instance()->LoadCueSheets(inBuildCues, cues, checker);
    co_await checker->AllLoadWait();
}

void MyProfileScene::Initialize(std::shared_ptr<SceneDataPack>) {}

void MyProfileScene::PrepareTransitionOpen() {
    SceneBase::PrepareTransitionOpen();
    SoundManager::Instance()->PlayBgm(SoundCueName::zvl_bgm_menu_home);
}

void MyProfileScene::OnTransitionOpened() {
    SceneBase::OnTransitionOpened();
    // Run as a task, so the transition callback returns without waiting for the advices.
    StartTask(openingSequence());
}

engine::Task MyProfileScene::openingSequence() {
    // Named outside the await: a braced list in the awaited call does not build in a coroutine.
    const std::vector advices{TutorialAdviceId::tutorial_009, TutorialAdviceId::tutorial_019};
    // The reward notice comes only after this await, so it does not open on top of an advice.
    co_await Scenes::Common::Tutorial::TutorialManager::OfferInTurn(advices);
    const std::int32_t qty = sceneDataPack->GetResponse().supportRewardQty;
    // A quantity of 0 or less ends here without dialog or sound; 3 goes on and passes the medal's
    // name and 3 to the message, in that order.
    if (qty <= 0) {
        co_return;
    }
    auto& master = Zavel::Common::Master::MasterManager::Instance();
    // A named local, so the text outlives the argument built from it.
    const std::string medal = master.GetMessageMasterText("M_item_name_friend_medal");
    const engine::FormatArg args[] = {engine::FormatArg(medal), engine::FormatArg(qty)};
    const std::string body =
        Scenes::Common::Utility::MessageText("G_profile_dialog_support_001", args);
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(body.c_str(), nullptr);
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_popup_002);
}

}  // namespace Zavel::Scenes::MyProfile
