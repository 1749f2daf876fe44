/*
 * Builds the matching screen, starts its controller and turns the found room into the data pack
 * that opens the play. LoadResources places the canvas from its template, Initialize collects the
 * member texts from it and starts matching, and the controller's callback leaves a copy of the
 * room's state for OnUpdate. The change of scene waits for both that state and the opened screen,
 * in whichever order they come.
 */
#include "Scenes/MultiMatching/MultiMatchingScene.h"

#include <string>
#include <utility>
#include <vector>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/MultiGame/MultiGameMembers.h"
#include "Scenes/MultiGame/ToMultiGameSceneDataPack.h"
#include "Scenes/MultiMatching/MatchingController.h"
#include "Scenes/MultiMatching/MultiMatchingTemplate.h"
#include "Scenes/MultiMatching/ToMultiMatchingSceneDataPack.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/SceneManager.h"
#include "engine/ui/graphic_raycaster.h"

namespace Zavel::Scenes::MultiMatching {

namespace {
namespace Dialog = Zavel::Scenes::Common::Dialog;
using MultiGame::ToMultiGameSceneDataPack;
using UIText = MatchingController::UIText;
}  // namespace

// Registers the function that builds the scene's objects. The controller sits on an object of its
// own, which Initialize later reaches through matchingControllerObject, so that field must be set
// here.
void MultiMatchingScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(static_cast<int>(SceneBuildIndex::MultiMatching), "MultiMatching", [] {
        engine::SceneObject* canvas = SceneCanvas::Create(
            "CanvasMultiMatching", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene =
            engine::SceneObject::Create("MultiMatchingScene")->AddComponent<MultiMatchingScene>();
        scene->canvas = canvas;
        scene->matchingControllerObject = engine::SceneObject::Create("MatchingController");
        scene->matchingControllerObject->AddComponent<MatchingController>();
    });
}

engine::Task MultiMatchingScene::LoadResources(std::shared_ptr<SceneDataPack>) {
    // The load is given only a raw pointer to the checker; this local keeps it alive in the
    // coroutine until the wait below is over.
    const auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::Ref<MultiMatchingScene> self = this;
    Common::ChromeLoads::Current().Template(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__MultiMatching__UITemplates__MainCanvas),
        checker.get(), [self](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
            engine::SceneObject* made = Common::InstantiateTemplate(asset);
            // A template that could not be made leaves mainCanvas empty. Matching still runs then,
            // only without member texts.
            if (!made) {
                return;
            }
            // The asset may arrive after the scene or its canvas is gone. The new object has no
            // parent yet, so it must be destroyed here or it would be left behind.
            if (!self || !self->canvas) {
                engine::SceneObject::Destroy(made);
                return;
            }
            made->SetParent(self->canvas.Get(), false);
            self->mainCanvas = made;
        });
    co_await checker->AllLoadWait();
}

void MultiMatchingScene::Initialize(std::shared_ptr<SceneDataPack> dataPack) {
    std::vector<engine::Ref<UIText>> texts;
    // Counts from 1 to match the names the template gives, "Member_1" up to "Member_4". A text not
    // found is still added as an empty reference, so that list positions keep matching member
    // positions.
    for (int i = 1; i <= MatchingMemberTexts; ++i) {
        engine::SceneObject* text =
            mainCanvas ? mainCanvas->Find("Member_" + std::to_string(i)) : nullptr;
        texts.emplace_back(text ? text->GetComponent<UIText>() : nullptr);
    }
    matchingController = matchingControllerObject
                             ? matchingControllerObject->GetComponent<MatchingController>()
                             : nullptr;
    // Nothing on this screen works without the controller, so its absence stops the scene here and
    // not at a later null access.
    if (!matchingController) {
        throw std::runtime_error("the matching scene has no matching controller");
    }
    engine::Ref<MultiMatchingScene> self = this;
    matchingController->StartMatching(
        std::dynamic_pointer_cast<ToMultiMatchingSceneDataPack>(dataPack), std::move(texts),
        [self](const RoomInfo& roomInfo) {
            if (self) {
                // Only stored, because the room can be found while the screen is still opening.
                self->pendingRoomInfo = std::make_shared<RoomInfo>(roomInfo);
            }
        });
}

MatchingController* MultiMatchingScene::GetMatchingController() const {
    return matchingController.Get();
}

void MultiMatchingScene::OnTransitionOpened() {
    isCompletedLoadScene = true;
}

// The room's state is held until the screen has opened.
void MultiMatchingScene::OnUpdate() {
    if (!pendingRoomInfo || !isCompletedLoadScene) {
        return;
    }
    // The move empties pendingRoomInfo, so later frames return early and the play is started once.
    const auto roomInfo = std::move(pendingRoomInfo);
    replaceToGame(*roomInfo);
}

void MultiMatchingScene::replaceToGame(const RoomInfo& roomInfo) {
    // The entry answer is present here: the controller cannot get past its Entry step without it
    // and does not clear it afterwards.
    const auto& entry = *matchingController->MultiEntryInfo();
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Checked before the play is loaded, while an error dialog can still be shown. Without user
    // data the player's number counts as 0. On failure the controller also closes the room
    // connection, which no play will take over.
    if (!MultiGame::PlayMembers(roomInfo.memberList, user ? user->UserNo() : 0)) {
        matchingController->ReplaceToTitleWithErrorDialog(MatchingController::UnexpectedErrorText);
        return;
    }
    // Matched to the struct's fields by position, not by name; bigFuboSizeMax lands in
    // bigBlockExlplosionSize.
    ToMultiGameSceneDataPack::Room room{roomInfo.puzzleSecond,    roomInfo.feverPointMax,
                                        roomInfo.feverSecond,     roomInfo.bigFuboId,
                                        roomInfo.bigFuboSize,     roomInfo.bigFuboSizeMax,
                                        roomInfo.supportFuboSize, roomInfo.memberList};
    ToMultiGameSceneDataPack::Entry play{
        entry.mainFuboSkill.value_or(ToMultiGameSceneDataPack::CharaCardSkillParam{}),
        entry.skillRequireData.value_or(ToMultiGameSceneDataPack::SkillRequireData{}),
        entry.puzzleMainColor,
        entry.puzzleSubColor,
        entry.bigFuboHitBonusMast.value_or(std::vector<ToMultiGameSceneDataPack::HitBonus>{}),
        entry.chestList.value_or(std::vector<std::string>{}),
        entry.charaCardBgmData.value_or(ToMultiGameSceneDataPack::CharaCardBgmData{})};
    // The pack and the controller now share the connection. The controller's step is Done, so its
    // destructor lets go of the client without disconnecting it.
    auto pack = std::make_shared<ToMultiGameSceneDataPack>(
        std::move(room), std::move(play), matchingController->WebSocketMultiClient());
    std::optional<Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter> loading;
    // Without tips in the entry answer the optional stays empty and the scene loads with no
    // loading parameter.
    if (entry.showTips) {
        loading.emplace(*entry.showTips);
    }
    SceneManager::Instance()->LoadScene(SceneBuildIndex::MultiGame, std::move(pack),
                                        Zavel::Common::Transition::Pattern::Fade,
                                        std::move(loading));
}

}  // namespace Zavel::Scenes::MultiMatching
