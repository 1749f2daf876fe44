/*
 * Create instantiates the template, and initWith fills in pictures and texts from the introduction
 * data and starts waitForReady. The task shows the popup inside a wrapper and, after a delay, lets
 * the start button take taps. A tap only calls the caller's callback; the popup does not close
 * itself.
 */
#include "Scenes/Introduction/IntroductionPuzzleSetupPopup.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/ResourceLoader.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/number_format.h"

namespace Zavel::Scenes::Introduction {

namespace {
using Zavel::Common::Resource::ResourceLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
using Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

// SetSpriteOnArrival returns a callable bound to the image, and the result of the load is handed
// to it directly.
void ShowInBuild(const engine::Ref<engine::Image>& image, const std::string& path) {
    Scenes::Common::SetSpriteOnArrival(image)(ResourceLoader::Load<const engine::Sprite>(path));
}
}  // namespace

IntroductionPuzzleSetupPopup* IntroductionPuzzleSetupPopup::Create(
    const IntroductionData& data, std::function<void()> onGameStartButtonTapped) {
    auto* popup = engine::Runtime::Current().Templates().Instantiate<IntroductionPuzzleSetupPopup>(
        TemplatePath);
    popup->initWith(data, std::move(onGameStartButtonTapped));
    return popup;
}

void IntroductionPuzzleSetupPopup::initWith(const IntroductionData& data,
                                            std::function<void()> onGameStartButtonTapped) {
    initChecker = {};
    // Before the first download: the build's own pictures.
    ShowInBuild(charaCardImage, CharaCardIdLoader::GetCardMediumName(data.charaCardId));
    ShowInBuild(fuboImage, CharaCardIdLoader::GetBlockBaseName(data.charaCardId));
    // The frame grade is fixed to rank_low and does not follow the card: another charaCardId
    // changes the card and fubo pictures but not the frame.
    ShowInBuild(charaCardFrameImage, Frames::GetCharaCardFrameName(Frames::FrameType::PuzzleSetup,
                                                                   CharaCardFrameGrade::rank_low));
    deckNameText->SetText(data.deckName);
    areaNameText->SetText(data.areaNameText);
    // The target is grouped by thousands before it goes into the message, so 12000 reads "12,000".
    // The fubo score below is plain digits, so 12000 there stays "12000".
    clearConditionText->SetTextFromMessageMasterIdFormat(
        "G_stage_challenge_0001", engine::FormatNumber(data.clearScore, "#,0"));
    fuboScoreText->SetText(std::to_string(data.fuboScore));
    // Switched off before the popup is shown, so there is no moment at which it is visible with a
    // live button. The action can be set already, as waitForReady decides when it becomes
    // reachable.
    gameStartButton->SetInteractable(false);
    gameStartButton->SetOnClickAction([onTapped = std::move(onGameStartButtonTapped)] {
        if (onTapped) {
            onTapped();
        }
    });
    StartTask(waitForReady());
}

// The delay starts only after the popup is active and wrapped. Time spent waiting for the checker
// therefore does not shorten the 1.75 seconds in which the visible button ignores taps.
engine::Task IntroductionPuzzleSetupPopup::waitForReady() {
    co_await engine::WaitUntil([this] { return initChecker.IsFinish(); });
    Owner().SetActive(true);
    popupImpl = Scenes::Common::Popup::ContentsWrapPopup::Create(Owner(), false);
    co_await engine::WaitSeconds{StartButtonDelaySeconds};
    gameStartButton->SetInteractable(true);
}

// The wrapper is an object of its own and has to be destroyed with the popup. It is null if the
// popup goes before waitForReady has made it.
void IntroductionPuzzleSetupPopup::OnDestroy() {
    if (popupImpl) {
        engine::SceneObject::Destroy(&popupImpl->Owner());
    }
}

// Points the copied fields at the clone's own views instead of the template's. A template field
// added to the class must be added here too.
void IntroductionPuzzleSetupPopup::OnCloned(const engine::CloneMap& map) {
    areaNameText = map.Remap(areaNameText);
    clearConditionText = map.Remap(clearConditionText);
    deckNameText = map.Remap(deckNameText);
    fuboScoreText = map.Remap(fuboScoreText);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    fuboImage = map.Remap(fuboImage);
    gameStartButton = map.Remap(gameStartButton);
}

}  // namespace Zavel::Scenes::Introduction
