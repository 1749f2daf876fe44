/*
 * Runs the scene-card draw as a chain of coroutines over the response's card list. The full
 * performance goes from the flick through the card backs to each card's stages, while the present
 * box plays only the last stage. Both share prepareCard and revealLastStage, and a card's rarity
 * picks its clips, sounds and back through gradeOf. A tap cuts a stage short, and the `skipped`
 * flag carries that into the last stage so that the growth isn't waited for either. A ticket is
 * announced after the cards or, on a skip, by a task of its own.
 */
#include "Scenes/Gacha/Performance/SceneGachaResultPerformance.h"

#include <algorithm>

#include "Common/Sounds/InBuildSoundCueName.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Gacha/Performance/PerformanceCaptions.h"
#include "Scenes/Gacha/Performance/SceneCardGrowthPerformance.h"
#include "Scenes/Gacha/Performance/SceneCardImage.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Performance {

namespace {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using SoundCueName = GachaResultPerformance::SoundCueName;

const std::vector<SceneGachaResultPerformance::SceneCard>& sceneCardsOf(
    const GachaResultPerformance::Response& res) {
    // Static, so that the reference returned for a response without a list stays valid.
    static const std::vector<SceneGachaResultPerformance::SceneCard> none;
    return res.sceneCardList ? *res.sceneCardList : none;
}

// The three stages' cues of each grade, in stage order.
constexpr SoundCueName kStageCues[3][3] = {
    {SoundCueName::zvl_se_menu_gacha_scene_effect_low_1,
     SoundCueName::zvl_se_menu_gacha_scene_effect_low_2,
     SoundCueName::zvl_se_menu_gacha_scene_effect_low_finish},
    {SoundCueName::zvl_se_menu_gacha_scene_effect_middle_1,
     SoundCueName::zvl_se_menu_gacha_scene_effect_middle_2,
     SoundCueName::zvl_se_menu_gacha_scene_effect_middle_finish},
    {SoundCueName::zvl_se_menu_gacha_scene_effect_high_1,
     SoundCueName::zvl_se_menu_gacha_scene_effect_high_2,
     SoundCueName::zvl_se_menu_gacha_scene_effect_high_finish}};

// Indexed by SceneCardGrade, as are the rows of kStageCues; a change to the enum's order or size
// must be made in both.
constexpr const char* kClipSuffix[3] = {"N", "R", "SR"};

}  // namespace

SceneCardGrade SceneCardGradeOf(int rarity, bool* known) {
    if (known) {
        *known = rarity >= 1 && rarity <= 5;
    }
    return rarity == 5   ? SceneCardGrade::SuperRare
           : rarity == 4 ? SceneCardGrade::Rare
                         : SceneCardGrade::Normal;
}

SceneCardGrade SceneGachaResultPerformance::gradeOf(const SceneCard& card) {
    bool known = true;
    const SceneCardGrade grade = SceneCardGradeOf(card.rarity, &known);
    // A card is graded several times, for its back, clips and sounds, so the flag keeps the error
    // to one per component.
    if (!known && !reportedRarity) {
        // Bad server data: the card still shows, at the lowest grade, and the draw goes on.
        reportedRarity = true;
        engine::Log::Error("SceneGachaResultPerformance: scene card " + card.cardId +
                           " has rarity " + std::to_string(card.rarity) + " outside 1-5");
    }
    return grade;
}

// Joins the stage and the grade's suffix: "Anime01" for a card of rarity 4 gives "Anime01R".
std::string SceneGachaResultPerformance::clipName(const char* stage, const SceneCard& card) {
    return std::string(stage) + kClipSuffix[static_cast<int>(gradeOf(card))];
}

// `seqNo` counts from 1, and values above 3 use the finishing cue. Rarity 5 with `seqNo` 2 reads
// row 2, column 1: the second cue of the high grade.
SoundCueName SceneGachaResultPerformance::soundCueName(const SceneCard& card, int seqNo) {
    return kStageCues[static_cast<int>(gradeOf(card))][std::min(seqNo, 3) - 1];
}

void SceneGachaResultPerformance::setSceneCardBackSprite(engine::Image& image,
                                                         const SceneCard& card) {
    switch (gradeOf(card)) {
        case SceneCardGrade::SuperRare:
            image.SetSprite(superRareSceneCardBackSprite);
            break;
        case SceneCardGrade::Rare:
            image.SetSprite(rareSceneCardBackSprite);
            break;
        case SceneCardGrade::Normal:
            image.SetSprite(normalSceneCardBackSprite);
            break;
    }
}

void SceneGachaResultPerformance::initialize(Zavel::Common::Utility::LoadChecker* /*loadChecker*/) {
    if (IsPresentBoxMode() && animationPlayer) {
        // The first frame of the last stage shows until Play.
        animationPlayer->Play("Anime03N");
        // Comes after Play, so that it holds the clip just chosen. The clip of the card's own
        // grade is started later by revealLastStage.
        animationPlayer->Pause();
    }
}

// Run before each card's first clip, so that the signs of the card before don't show on this one.
// The growth object stays inactive until revealLastStage needs it.
void SceneGachaResultPerformance::prepareCard(const SceneCard& card) {
    if (cardImage) {
        cardImage->SetSceneCard(card);
    }
    if (growthPerformance) {
        growthPerformance->HideAllItems();
        growthPerformance->Owner().SetActive(false);
    }
}

engine::Task SceneGachaResultPerformance::playPerformance() {
    playAnimation("Start");
    co_await waitFlick();
    co_await playCardBacks();

    // A copy, because the loop holds references to its cards across many waits and must not depend
    // on the response staying unchanged.
    const std::vector<SceneCard> cards = sceneCardsOf(response());
    for (const SceneCard& card : cards) {
        prepareCard(card);
        playAnimation(clipName("Anime01", card));
        playSe(soundCueName(card, 1));
        co_await waitTapOrClip();
        // A tap in the first stage passes over the second, and a tap in either one marks the card
        // as skipped. The last stage plays in both cases.
        bool skipped = tapped();
        if (!skipped) {
            playAnimation(clipName("Anime02", card));
            playSe(soundCueName(card, 2));
            co_await waitTapOrClip();
            skipped = tapped();
        }
        // Ends the cue of a stage that was cut short before the finishing cue starts.
        SoundManager::Instance()->StopSe();
        co_await revealLastStage(card, skipped);
    }
    if (response().isGotGachaTicket) {
        co_await playGachaTicketPerformance();
    }
}

engine::Task SceneGachaResultPerformance::playCardBacks() {
    // A reference is enough here, as the cards aren't read after the first wait.
    const std::vector<SceneCard>& cards = sceneCardsOf(response());
    if (cards.size() == 1) {
        if (singleSceneCardImage) {
            setSceneCardBackSprite(*singleSceneCardImage, cards.front());
        }
        playAnimation("Single");
        co_await waitTapOrClip();
        co_return;
    }
    // All are switched off first, as only the places chosen below get a card.
    for (const auto& image : multiSceneCardImageList) {
        if (image) {
            image->SetEnabled(false);
        }
    }
    // Spreads the cards evenly over the places: 3 cards on 10 images give a step of 3 and use
    // images 0, 3 and 6. The check for an empty list avoids a division by zero.
    const std::size_t step = cards.empty() ? 0 : multiSceneCardImageList.size() / cards.size();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::size_t at = i * step;
        if (at < multiSceneCardImageList.size() && multiSceneCardImageList[at]) {
            setSceneCardBackSprite(*multiSceneCardImageList[at], cards[i]);
            multiSceneCardImageList[at]->SetEnabled(true);
        }
    }
    playAnimation("Continuing");
    // The handles are kept so that a tap can stop both tasks. They are stopped before StopSe, so
    // that neither can start a sound after it.
    const engine::TaskHandle first = playSe(SoundCueName::zvl_se_menu_gacha_scene_flick_1, 0.45f);
    const engine::TaskHandle second = playSe(SoundCueName::zvl_se_menu_gacha_scene_flick_2, 2.25f);
    co_await waitTapOrClip();
    StopTask(first);
    StopTask(second);
    SoundManager::Instance()->StopSe();
}

// `card` is held by reference across the waits, so the caller must keep it alive until this task
// ends, as both callers do by awaiting it over their own copy.
engine::Task SceneGachaResultPerformance::revealLastStage(const SceneCard& card, bool skipped) {
    playAnimation(clipName("Anime03", card));
    playSe(soundCueName(card, 3));
    // A plain wait, so a tap doesn't shorten this stage.
    co_await engine::WaitSeconds{clipLength()};
    if (card.isExpUp && growthPerformance) {
        growthPerformance->Owner().SetActive(true);
        // A missing growth list plays as an empty one, whose total time is 0.
        growthPerformance->Play(
            card.growthDataList.value_or(std::vector<SceneCardGrowthPerformance::GrowthData>{}));
        // For a skipped card the growth is stopped right after it starts, which brings up its end
        // state without a wait.
        if (!skipped) {
            co_await waitTapOrSeconds(growthPerformance->TotalAnimationTime());
        }
        // Checked again, as the object may have been destroyed during the wait.
        if (growthPerformance) {
            growthPerformance->StopAnimation();
        }
    }
    if (card.isChangedWildcard) {
        SoundManager::Instance()->StopSe();
        playAnimation("GetItem");
        playSe(SoundCueName::zvl_se_menu_gacha_conversion);
    }
    co_await waitTap();
}

// Goes straight to each card's last stage, with no flick, card backs or ticket. Passing false
// makes the growth run its time unless tapped.
engine::Task SceneGachaResultPerformance::playPresentBoxPerformance() {
    const std::vector<SceneCard> cards = sceneCardsOf(response());
    for (const SceneCard& card : cards) {
        prepareCard(card);
        co_await revealLastStage(card, false);
    }
}

engine::Task SceneGachaResultPerformance::playGachaTicketPerformance() {
    hideSkipButton();
    const auto& ticket = response().gotGachaTicket;
    // `qty` is the count after the draw, so the count before it is the difference: 12 held with 2
    // gained shows 10, then 12. Without ticket data both are 0.
    const std::int64_t qty = ticket ? ticket->qty : 0;
    const std::int64_t gotQty = ticket ? ticket->gotQty : 0;
    if (gotGachaTicketBeforeNumText) {
        gotGachaTicketBeforeNumText->SetTextFromMessageMasterIdFormat(
            "G_gacha_performance_get_ticket_unit", qty - gotQty);
    }
    if (gotGachaTicketAfterNumText) {
        gotGachaTicketAfterNumText->SetTextFromMessageMasterIdFormat(
            "G_gacha_performance_get_ticket_unit", qty);
    }
    if (gotGachaTicketMessageText) {
        gotGachaTicketMessageText->SetTextFromMessageMasterIdFormat(
            "G_gacha_performance_get_ticket_msg", response().gachaPlayCountToGetTicket,
            MessageText(ticket ? ticket->name : std::string()), gotQty);
    }
    playAnimation("GetTicket");
    playSe(SoundCueName::zvl_se_menu_gacha_itemget);
    co_await waitTap();
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
}

// Lets onSkip, which can't wait itself, put finish() after the ticket's closing tap.
engine::Task SceneGachaResultPerformance::ticketThenFinish() {
    co_await playGachaTicketPerformance();
    finish();
}

void SceneGachaResultPerformance::onSkip() {
    // A skip must not hide an earned ticket, so finishing is left to the task. The skip sound is
    // left out on this path, which ends with the ticket's own tap sound.
    if (response().isGotGachaTicket) {
        StartTask(ticketThenFinish());
        return;
    }
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
    finish();
}

void SceneGachaResultPerformance::OnCloned(const engine::CloneMap& map) {
    // The base class remaps its own references first; the lines below cover only those added here.
    GachaResultPerformance::OnCloned(map);
    cardImage = map.Remap(cardImage);
    growthPerformance = map.Remap(growthPerformance);
    gotGachaTicketBeforeNumText = map.Remap(gotGachaTicketBeforeNumText);
    gotGachaTicketAfterNumText = map.Remap(gotGachaTicketAfterNumText);
    gotGachaTicketMessageText = map.Remap(gotGachaTicketMessageText);
    singleSceneCardImage = map.Remap(singleSceneCardImage);
    // Taken by reference, so that the list's own entries are replaced.
    for (auto& image : multiSceneCardImageList) {
        image = map.Remap(image);
    }
}

}  // namespace Zavel::Scenes::Gacha::Performance
