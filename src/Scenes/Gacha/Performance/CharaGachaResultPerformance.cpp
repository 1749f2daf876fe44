/*
 * Plays the reveal of drawn chara cards as a chain of clips, sounds and waits. Set-up gathers the
 * ids of the new cards and loads their voices; the full sequence then goes from flick to ticket to
 * cards, while the present box goes straight to the cards. Both share playCharaCardPerformance for
 * the second stage of a card. Delayed sounds, the voice and the new mark run as side tasks, so the
 * main sequence does not wait for them.
 */
#include "Scenes/Gacha/Performance/CharaGachaResultPerformance.h"

#include <memory>
#include <vector>

#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/Gacha/Performance/CharaCardImage.h"
#include "Scenes/Gacha/Performance/SharedLoadChecker.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Performance {

namespace {

using Zavel::Common::Sounds::SoundManager;
using Zavel::Scenes::Common::Voice::VoiceManager;
// Loading and unloading both use this list, so the voices released in OnDestroy match those
// requested in initialize.
constexpr std::array kNewGet{VoiceManager::CharaCardVoiceType::newget};

const std::vector<CharaGachaResultPerformance::CharaCard>& charaCardsOf(
    const GachaResultPerformance::Response& res) {
    // Static, so the returned reference stays valid when the answer has no card list.
    static const std::vector<CharaGachaResultPerformance::CharaCard> none;
    return res.charaCardList ? *res.charaCardList : none;
}

}  // namespace

void CharaGachaResultPerformance::initialize(Zavel::Common::Utility::LoadChecker* loadChecker) {
    // The ids form a set: a new card listed twice is requested once.
    for (const CharaCard& card : charaCardsOf(response())) {
        if (card.isNew) {
            newCharaCardIds.insert(card.cardId);
        }
    }
    if (!newCharaCardIds.empty()) {
        const std::vector<std::string> ids(newCharaCardIds.begin(), newCharaCardIds.end());
        CountOnShared(loadChecker, [&](const SoundManager::LoadCheckerPtr& shared) {
            VoiceManager::Instance().LoadCueSheets(ids, kNewGet, shared);
        });
    }
    if (IsPresentBoxMode() && animationPlayer) {
        // The first frame of the card's appearance shows until Play.
        animationPlayer->Play("AppearCard2");
        animationPlayer->Pause();
    }
}

// A tap during the flick clip leaves out the ticket step with its clip and sound, and goes on to
// the first card.
engine::Task CharaGachaResultPerformance::playPerformance() {
    playAnimation("Start");
    co_await waitFlick();

    playAnimation("Flick");
    playSe(SoundCueName::zvl_se_menu_gacha_chara_flick);
    co_await waitTapOrClip();
    if (!tapped()) {
        playAnimation("ConsumeTicket");
        playSe(SoundCueName::zvl_se_menu_gacha_chara_effect_1);
        co_await waitTapOrClip();
    }

    // The copy lives in this coroutine's frame, so the card references passed on below stay valid
    // across the waits.
    const std::vector<CharaCard> cards = charaCardsOf(response());
    for (const CharaCard& card : cards) {
        if (cardImage) {
            cardImage->SetCharaCard(card);
        }
        playAnimation("AppearCard1");
        const engine::TaskHandle sparkle = playSe(SoundCueName::zvl_se_menu_gacha_chara_effect_3);
        const engine::TaskHandle door =
            playSe(SoundCueName::zvl_se_menu_gacha_chara_effect_2, doorOpenSeDelay);
        co_await waitTapOrClip();
        // A tap jumps to the clip's last frame and cancels both sound tasks. With the default door
        // delay of 2 seconds, a tap at 0.5 would otherwise let the door sound 1.5 seconds later,
        // over the next stage.
        if (tapped()) {
            skipAnimation();
            StopTask(sparkle);
            StopTask(door);
            SoundManager::Instance()->StopSe();
        }
        co_await playCharaCardPerformance(card);
        stopVoice();
    }
}

engine::Task CharaGachaResultPerformance::playPresentBoxPerformance() {
    const std::vector<CharaCard> cards = charaCardsOf(response());
    for (const CharaCard& card : cards) {
        if (cardImage) {
            cardImage->SetCharaCard(card);
        }
        co_await playCharaCardPerformance(card);
        stopVoice();
    }
}

// Second stage of one card. A new card with special music needs two taps, one for each caption; a
// card with no flag set returns as soon as the clip is over.
engine::Task CharaGachaResultPerformance::playCharaCardPerformance(const CharaCard& card) {
    playSe(SoundCueName::zvl_se_menu_gacha_chara_effect_finish_card, cardAppearSeDelay);
    playSe(SoundCueName::zvl_se_menu_gacha_chara_effect_finish_fubo, fuboAppearSeDelay);
    if (card.isNew) {
        StartTask(playVoiceWithDelay(card.cardId, newCharaGetVoiceDelay));
        StartTask(showNewWithDelay(newDelay));
    }
    playAnimation("AppearCard2");
    // A plain wait, so taps do not shorten this clip.
    co_await engine::WaitSeconds{clipLength()};

    if (card.isNew) {
        co_await waitTap();
        if (cardImage) {
            cardImage->ShowAcquiredCharaText(false);
        }
    }
    if (card.isGotSpecialBgm) {
        if (cardImage) {
            cardImage->ShowGotSpecialBGMText(true);
        }
        co_await waitTap();
        if (cardImage) {
            cardImage->ShowGotSpecialBGMText(false);
        }
    }
    // The new mark stays through the music caption and goes only before the medals.
    if (card.isNew && cardImage) {
        cardImage->ShowNewImage(false);
    }
    if (card.isChangedCharaMedal) {
        playAnimation("MedalChange");
        playSe(SoundCueName::zvl_se_menu_gacha_conversion);
        co_await waitTapOrClip();
        // After a tap or the clip's full length the view rests on the same last frame, and a
        // further tap moves on.
        skipAnimation();
        co_await waitTap();
    }
}

engine::Task CharaGachaResultPerformance::showNewWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    if (cardImage) {
        cardImage->ShowNewImage(true);
        cardImage->ShowAcquiredCharaText(true);
    }
}

// The id is taken by value because the task outlives the call that starts it. Stopping first keeps
// a single voice index to track.
engine::Task CharaGachaResultPerformance::playVoiceWithDelay(std::string cardId, float delay) {
    co_await engine::WaitSeconds{delay};
    stopVoice();
    playingCharaVoiceStoppableIndex = VoiceManager::Instance().PlayStoppableVoice(
        cardId, VoiceManager::CharaCardVoiceType::newget, newCharaGetVoiceIndex);
}

void CharaGachaResultPerformance::stopVoice() {
    // Indices from 1 up stand for a voice to stop; 0 means there is none, so repeated calls do
    // nothing.
    if (playingCharaVoiceStoppableIndex >= 1) {
        VoiceManager::Instance().StopVoice(playingCharaVoiceStoppableIndex);
    }
    playingCharaVoiceStoppableIndex = 0;
}

// The main sequence is already stopped here and will not reach its own stopVoice, so the voice is
// ended before the finish handler runs.
void CharaGachaResultPerformance::onSkip() {
    stopVoice();
    finish();
}

void CharaGachaResultPerformance::OnDestroy() {
    GachaResultPerformance::OnDestroy();
    if (!newCharaCardIds.empty()) {
        const std::vector<std::string> ids(newCharaCardIds.begin(), newCharaCardIds.end());
        VoiceManager::Instance().UnloadCueSheets(ids, kNewGet);
    }
}

void CharaGachaResultPerformance::OnCloned(const engine::CloneMap& map) {
    GachaResultPerformance::OnCloned(map);
    cardImage = map.Remap(cardImage);
}

}  // namespace Zavel::Scenes::Gacha::Performance
