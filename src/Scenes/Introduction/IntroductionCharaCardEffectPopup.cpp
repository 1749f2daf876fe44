/*
 * Loads the card, its mascot block and the card's voice behind one LoadChecker, then shows the
 * popup and lets its animation drive the rest. Create wires everything up and starts waitForReady;
 * once the checker finishes, the "Default" clip plays and its events call the Play methods and
 * ActivateTapArea. The tap area stays off until that last call, so the popup can't be tapped away
 * early.
 */
#include "Scenes/Introduction/IntroductionCharaCardEffectPopup.h"

#include <string>

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Introduction {

namespace {
using Scenes::Common::CharaCard::CharaCardViewParam;
using Scenes::Common::Voice::VoiceManager;
using Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;
using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

void PlaySe(InBuildSoundCueName cue) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(cue);
    }
}

// A missing area counts as no tilt.
float LocalZ(const engine::Ref<engine::SceneObject>& area) {
    return area ? area->GetTransform().LocalEulerAngles().z : 0;
}
}  // namespace

IntroductionCharaCardEffectPopup* IntroductionCharaCardEffectPopup::Create(
    const IntroductionData& data, std::function<void()> onTapAreaTapped) {
    auto* popup =
        engine::Runtime::Current().Templates().Instantiate<IntroductionCharaCardEffectPopup>(
            TemplatePath);
    popup->initWith(data, std::move(onTapAreaTapped));
    return popup;
}

void IntroductionCharaCardEffectPopup::initWith(const IntroductionData& data,
                                                std::function<void()> onTapped) {
    // Kept as a copy because PlayNewCardVoice needs the card's id after Create has returned.
    introData = data;
    initChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // The voice goes on the same checker as the two card views, so waitForReady holds the clip
    // back for it too.
    if (SoundManager::Instance()) {
        const std::string cards[] = {data.charaCardId};
        const CharaCardVoiceType types[] = {CharaCardVoiceType::newget};
        VoiceManager::Instance().LoadCueSheets(cards, types, initChecker);
    }
    engine::Ref<IntroductionCharaCardEffectPopup> self(this);
    tapArea->SetClickAction([self, onTapped = std::move(onTapped)](const auto&) {
        PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
        if (onTapped) {
            onTapped();
        }
        // The caller's callback has already run and may have destroyed this popup, so both
        // references are tested first.
        if (self && self->popupImpl) {
            engine::SceneObject::Destroy(&self->popupImpl->Owner());
        }
    });
    tapObject->SetActive(false);
    tapArea->Owner().SetActive(false);

    auto& templates = engine::Runtime::Current().Templates();
    // One parameter set serves both views, with only RotationZ changed in between. If cardArea is
    // turned by 5 and fuboArea by 0, the card is passed 5 and the block 0.
    auto param = CharaCardViewParam::Create(data.charaCardId, data.charaCardId,
                                            CharaCardFrameGrade::rank_low);
    param.RotationZ = LocalZ(cardArea);
    templates
        .Instantiate<Scenes::Common::CharaCard::UICharaCardLarge>(cardTemplate, cardArea.Get())
        ->Initialize(param, initChecker.get());
    param.RotationZ = LocalZ(fuboArea);
    templates.Instantiate<Scenes::Common::CharaCard::UICharaCardFubo>(fuboTemplate, fuboArea.Get())
        ->Initialize(param, initChecker.get());

    auto* receiver = Owner().GetComponent<engine::AnimationEventReceiver>();
    if (!receiver) {
        receiver = Owner().AddComponent<engine::AnimationEventReceiver>();
    }
    // The strings are the event names the animation sends. Renaming one only here would cut off
    // its handler, and without ActivateTapArea no tap could close the popup.
    receiver->On("PlayNewCardSound", [this](int) { PlayNewCardSound(); });
    receiver->On("PlayNewCardVoice", [this](int) { PlayNewCardVoice(); });
    receiver->On("PlayFuboSound", [this](int) { PlayFuboSound(); });
    receiver->On("ActivateTapArea", [this](int) { ActivateTapArea(); });
    // Started last, so the handlers are in place before the clip can play.
    StartTask(waitForReady());
}

engine::Task IntroductionCharaCardEffectPopup::waitForReady() {
    co_await engine::WaitUntil([this] { return initChecker->IsFinish(); });
    Owner().SetActive(true);
    // Has to be set before ActivateTapArea lets a tap through, since the tap closes the popup by
    // destroying this wrapper.
    popupImpl = Scenes::Common::Popup::ContentsWrapPopup::Create(Owner(), true);
    effectPlayer->Play("Default");
}

void IntroductionCharaCardEffectPopup::PlayNewCardSound() {
    PlaySe(InBuildSoundCueName::zvl_se_introduction_gacha_newcard);
}

void IntroductionCharaCardEffectPopup::PlayNewCardVoice() {
    // The voice was loaded only if there was a sound manager, so playing it depends on the same
    // test.
    if (SoundManager::Instance()) {
        VoiceManager::Instance().PlayVoice(introData.charaCardId, CharaCardVoiceType::newget);
    }
}

void IntroductionCharaCardEffectPopup::PlayFuboSound() {
    PlaySe(InBuildSoundCueName::zvl_se_introduction_gacha_chara_effect_finish_fubo);
}

void IntroductionCharaCardEffectPopup::ActivateTapArea() {
    tapObject->SetActive(true);
    tapArea->Owner().SetActive(true);
}

void IntroductionCharaCardEffectPopup::OnCloned(const engine::CloneMap& map) {
    tapObject = map.Remap(tapObject);
    tapArea = map.Remap(tapArea);
    cardArea = map.Remap(cardArea);
    fuboArea = map.Remap(fuboArea);
    effectPlayer = map.Remap(effectPlayer);
}

}  // namespace Zavel::Scenes::Introduction
