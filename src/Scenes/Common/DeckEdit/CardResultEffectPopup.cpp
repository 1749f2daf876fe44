/*
 * Runs the result popup of a card growth from the first touch stop to the OK tap. Create
 * instantiates the template and passes it to initialize, which fills the widgets and starts the
 * sound loads on a shared checker. waitForReady waits for those loads, wraps the popup and lifts
 * the touch stop. The next update then sets the animator's parameters, and events from the
 * animation move the popup through its phases, which a tap can shorten while skipping is on.
 */
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"

#include <array>
#include <utility>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/DeckEdit/UIExpGaugeAnimation.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Common::DeckEdit {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Common::Touch::TouchStopper;

void playSe(SoundCueName cue) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(cue);
    }
}

}  // namespace

void CardResultEffectPopup::Create(engine::SceneObject* cardObject,
                                   const CardResultEffectData& data,
                                   std::function<void()> onOkButtonTapped) {
    TouchStopper::Instance()->TouchStop();
    // Lifted once, whichever way the popup goes on.
    auto lift = std::make_shared<bool>(false);
    // The flag sits behind a shared pointer because std::function may copy its callable: the
    // copies then see one value, and the stop taken above is cancelled at most once.
    auto onEffectStart = [lift] {
        if (!*lift) {
            *lift = true;
            if (TouchStopper* stopper = TouchStopper::Existing()) {
                stopper->TouchStopCancel();
            }
        }
    };
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::SceneObject* root = InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Dialog::AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__ResultEffectPopup));
    auto* popup = root ? root->GetComponent<CardResultEffectPopup>() : nullptr;
    if (!popup) {
        engine::Log::Error("result effect: the popup's template is missing");
        if (root) {
            engine::SceneObject::Destroy(root);
        }
        // The card was handed over to the popup, so with no popup to hold it, it is destroyed
        // here. The touch stop is lifted before the callback, as nothing later would do it.
        if (cardObject) {
            engine::SceneObject::Destroy(cardObject);
        }
        onEffectStart();
        if (onOkButtonTapped) {
            onOkButtonTapped();
        }
        return;
    }
    popup->initialize(cardObject, data, std::move(checker), std::move(onOkButtonTapped),
                      std::move(onEffectStart));
}

void CardResultEffectPopup::initialize(engine::SceneObject* cardObject,
                                       const CardResultEffectData& data,
                                       std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker,
                                       std::function<void()> onOk,
                                       std::function<void()> onEffectStart) {
    // Later updates, taps and animation events read the data long after the caller's reference may
    // be gone, so the popup keeps its own copy.
    cardResultEffectData = data;
    initChecker = std::move(checker);
    isReady = false;
    isInitializedAnimationParams = false;
    // The callbacks below can outlive the popup, so they hold a Ref and test it instead of using a
    // bare pointer.
    engine::Ref<CardResultEffectPopup> self = this;
    touchArea->SetClickAction([self](const auto&) {
        if (self) {
            self->skip();
        }
    });
    // Taps are ignored until StartGaugeAnimation turns skipping on.
    setSkippable(false);

    if (SoundManager* sound = SoundManager::Instance()) {
        // These loads count on initChecker, so waitForReady doesn't go on to the first sound
        // before they end.
        sound->LoadCueSheets(
            std::array{InBuildSoundCueName::zvl_se_common_gaugeup},
            std::array{SoundCueName::zvl_se_menu_gacha_compo, SoundCueName::zvl_se_menu_lv_unlock,
                       SoundCueName::zvl_se_menu_lv_up},
            initChecker);
    }
    if (!data.VoiceCharaCardId.empty()) {
        const std::string cards[] = {data.VoiceCharaCardId};
        const CharaCardVoiceType types[] = {CharaCardVoiceType::lvup};
        Voice::VoiceManager::Instance().LoadCueSheets(cards, types, initChecker);
    }
    if (cardObject) {
        cardObject->SetParent(cardArea.Get(), false);
    }
    expUp->SetActive(data.Type == ResultType::ExpUp);
    levelUp->SetActive(data.Type == ResultType::LevelUp);
    rankUp->SetActive(data.Type == ResultType::RankUp);
    unlock->SetActive(data.Type == ResultType::Unlock);
    // Both gauges start at the old progress, but only the one picked by Gauge is shown.
    levelGaugeImage->SetFillAmount(data.beforeGauge.ProgressPercentageDecimal);
    rankGaugeImage->SetFillAmount(data.beforeGauge.ProgressPercentageDecimal);
    levelGaugeAnimation->Owner().SetActive(data.Gauge == GaugeType::Level);
    rankGaugeAnimation->Owner().SetActive(data.Gauge == GaugeType::Rank);
    // startResult reads this active state again to decide whether the icon's own animator gets the
    // finish signal.
    maxIcon->SetActive(data.afterGauge.GetLevelDataState().IsMax());
    lockIcon->SetActive(data.Type == ResultType::Unlock);
    updateTargetText->SetText(data.DisplayTargetText);
    beforeAfterText->SetTexts(data.BeforeAfterCardTextData);
    extraArea->SetActive(data.ExtraData.has_value());
    if (data.ExtraData) {
        extraText1->SetText(data.ExtraData->DisplayText1);
        extraText2->SetText(data.ExtraData->DisplayText2);
        extraText3->SetText(data.ExtraData->DisplayText3);
        extraText4->SetText(data.ExtraData->DisplayText4);
    }
    okButton->SetOnClickAction([self, ok = std::move(onOk)] {
        if (!self) {
            return;
        }
        // The wrapper takes the popup and the card with it.
        if (self->popupImpl) {
            engine::SceneObject::Destroy(&self->popupImpl->Owner());
        } else {
            // waitForReady creates the wrapper, so until then the popup's own object is the one to
            // destroy.
            engine::SceneObject::Destroy(&self->Owner());
        }
        if (ok) {
            ok();
        }
    });
    auto* receiver = Owner().GetComponent<engine::AnimationEventReceiver>();
    if (!receiver) {
        receiver = Owner().AddComponent<engine::AnimationEventReceiver>();
    }
    // The strings must match the event names in the animation, or the phases would stop advancing.
    receiver->On("StartGaugeAnimation", [this](int) { StartGaugeAnimation(); });
    receiver->On("StartUnlockAnimation", [this](int) { StartUnlockAnimation(); });
    receiver->On("PlayUnlockedSE", [this](int) { PlayUnlockedSE(); });
    // The animation waits for its parameters.
    effectAnimator->SetEnabled(false);
    StartTask(waitForReady(std::move(onEffectStart)));
}

engine::Task CardResultEffectPopup::waitForReady(std::function<void()> onEffectStart) {
    co_await initChecker->AllLoadWait();
    popupImpl = Popup::ContentsWrapPopup::Create(Owner(), true);
    // Set only after the loads and the wrapping, because OnUpdate starts the animation as soon as
    // it sees this flag.
    isReady = true;
    playSe(SoundCueName::zvl_se_menu_gacha_compo);
    onEffectStart();
}

// Acts once, in the first update after isReady. The parameters are set before the animator is
// enabled, so it never runs without them.
void CardResultEffectPopup::OnUpdate() {
    if (!isReady || isInitializedAnimationParams) {
        return;
    }
    const auto& data = *cardResultEffectData;
    effectAnimator->SetInteger("ResultType", static_cast<int>(data.Type));
    effectAnimator->SetInteger("GaugeType", static_cast<int>(data.Gauge));
    effectAnimator->SetBool("IsLevelChanged", data.beforeGauge.Level != data.afterGauge.Level);
    effectAnimator->SetEnabled(true);
    isInitializedAnimationParams = true;
}

void CardResultEffectPopup::StartGaugeAnimation() {
    // A repeated event finds the phase past Start and returns, so the gauge is started only once.
    if (!isInitializedAnimationParams || phase != AnimationPhase::Start) {
        return;
    }
    setSkippable(true);
    phase = AnimationPhase::Gauge;
    const auto& data = *cardResultEffectData;
    // An unlock fills no gauge. It stays in the Gauge phase, skippable, until StartUnlockAnimation
    // or a tap ends that.
    if (data.Type == ResultType::Unlock) {
        return;
    }
    engine::Ref<CardResultEffectPopup> self = this;
    activeGauge()->StartGaugeAnimation(
        Zavel::Scenes::DeckEdit::ExpGainData(data.beforeGauge, data.afterGauge), [self] {
            if (self) {
                self->setSkippable(false);
                self->startResult();
            }
        });
}

void CardResultEffectPopup::StartUnlockAnimation() {
    setSkippable(false);
}

void CardResultEffectPopup::PlayUnlockedSE() {
    playSe(SoundCueName::zvl_se_menu_lv_unlock);
}

void CardResultEffectPopup::skip() {
    if (!isSkippable) {
        return;
    }
    // Switched off first, so a second tap returns at the check above.
    setSkippable(false);
    // For an unlock the animator jumps straight to its skip state, and startResult isn't used.
    if (cardResultEffectData->Type == ResultType::Unlock) {
        effectAnimator->SetBool("IsSkipUnlockAnimation", true);
        effectAnimator->Play("SkipUnlock");
        return;
    }
    activeGauge()->SkipAnimation();
    phase = AnimationPhase::Gauge;
    startResult();
}

void CardResultEffectPopup::startResult() {
    // After a skip the phase is already Result, so a gauge callback that arrives later stops here
    // and the voice isn't played again.
    if (phase != AnimationPhase::Gauge) {
        return;
    }
    phase = AnimationPhase::Result;
    if (cardResultEffectData->Type == ResultType::Unlock) {
        return;
    }
    if (maxIcon->ActiveSelf()) {
        if (auto* maxIconAnimator = maxIcon->GetComponent<engine::Animator>()) {
            maxIconAnimator->SetBool("OnGaugeAnimationFinish", true);
        }
    }
    effectAnimator->SetBool("OnGaugeAnimationFinish", true);
    const auto& data = *cardResultEffectData;
    // ExpUp stays silent even with a card ID: a gauge that goes from level 10 to 10 loads the
    // voice in initialize but doesn't play it.
    if ((data.Type == ResultType::LevelUp || data.Type == ResultType::RankUp) &&
        !data.VoiceCharaCardId.empty()) {
        Voice::VoiceManager::Instance().PlayVoice(data.VoiceCharaCardId, CharaCardVoiceType::lvup);
    }
}

void CardResultEffectPopup::setSkippable(bool value) {
    isSkippable = value;
    touchArea->Owner().SetActive(value);
}

// Chosen by Gauge and not by Type, since an ExpUp can belong to either gauge.
UIExpGaugeAnimation* CardResultEffectPopup::activeGauge() const {
    return cardResultEffectData->Gauge == GaugeType::Level ? levelGaugeAnimation.Get()
                                                           : rankGaugeAnimation.Get();
}

// A new template reference in the header needs its line here too, or a clone would keep pointing
// at the template's own object. Members set at run time, such as popupImpl, need none.
void CardResultEffectPopup::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    cardArea = map.Remap(cardArea);
    expUp = map.Remap(expUp);
    levelUp = map.Remap(levelUp);
    rankUp = map.Remap(rankUp);
    unlock = map.Remap(unlock);
    levelGaugeImage = map.Remap(levelGaugeImage);
    rankGaugeImage = map.Remap(rankGaugeImage);
    levelGaugeAnimation = map.Remap(levelGaugeAnimation);
    rankGaugeAnimation = map.Remap(rankGaugeAnimation);
    maxIcon = map.Remap(maxIcon);
    lockIcon = map.Remap(lockIcon);
    updateTargetText = map.Remap(updateTargetText);
    beforeAfterText = map.Remap(beforeAfterText);
    extraArea = map.Remap(extraArea);
    extraText1 = map.Remap(extraText1);
    extraText2 = map.Remap(extraText2);
    extraText3 = map.Remap(extraText3);
    extraText4 = map.Remap(extraText4);
    okButton = map.Remap(okButton);
    touchArea = map.Remap(touchArea);
    effectAnimator = map.Remap(effectAnimator);
}

}  // namespace Zavel::Scenes::Common::DeckEdit
