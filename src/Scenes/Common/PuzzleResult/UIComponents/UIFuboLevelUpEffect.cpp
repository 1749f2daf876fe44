/*
 * Plays one row's level-up effects in two stages. Init stores both scores and hides the three
 * animations; PlayLevelUpEffect then starts the glow and text without waiting for them, while
 * PlayLevelUpResult shows the scores and waits for their clip. Init has to run first, because the
 * result prints the scores it stored.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIFuboLevelUpEffect.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleResult/UIComponents/ResultClip.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

namespace {

void setActive(const engine::Ref<Zavel::Common::Animation::AnimationPlayer>& player, bool active) {
    if (player) {
        player->Owner().SetActive(active);
    }
}

// Switches the owner on before starting the clip, because Init left it inactive.
void playDefault(const engine::Ref<Zavel::Common::Animation::AnimationPlayer>& player) {
    setActive(player, true);
    PlayAddedClip(player.Get(), Zavel::Common::Animation::AnimationPlayer::DefaultClipName);
}

}  // namespace

void UIFuboLevelUpEffect::Init(std::int32_t beforeScore, std::int32_t afterScore) {
    this->beforeScore = beforeScore;
    this->afterScore = afterScore;
    setActive(glowAnimationPlayer, false);
    setActive(lvUpTextAnimationPlayer, false);
    setActive(scoreAnimationPlayer, false);
}

// For three levels gained, calls with true, false, false play the glow once and the text three
// times.
void UIFuboLevelUpEffect::PlayLevelUpEffect(bool isFirstLevelUp) {
    if (isFirstLevelUp) {
        playDefault(glowAnimationPlayer);
    }
    // Restarts at every level gained.
    playDefault(lvUpTextAnimationPlayer);
}

engine::Task UIFuboLevelUpEffect::PlayLevelUpResult(
    Zavel::Common::Utility::LoadChecker* animationChecker) {
    // Drops a skip left over from earlier, so it cannot cut this run short.
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    // Both texts are written before the score animation is switched on, so it starts with the
    // right numbers.
    if (beforeScoreText) {
        beforeScoreText->SetText(std::to_string(beforeScore));
    }
    if (afterScoreText) {
        afterScoreText->SetText(std::to_string(afterScore));
    }
    setActive(scoreAnimationPlayer, true);
    co_await PlayClipToEnd(scoreAnimationPlayer.Get(), AnimationPlayer::DefaultClipName,
                           isSkipAnimation);
    // Comes after the awaited clip, so the checker stays pending for the whole animation.
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UIFuboLevelUpEffect::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    glowAnimationPlayer = map.Remap(glowAnimationPlayer);
    lvUpTextAnimationPlayer = map.Remap(lvUpTextAnimationPlayer);
    scoreAnimationPlayer = map.Remap(scoreAnimationPlayer);
    beforeScoreText = map.Remap(beforeScoreText);
    afterScoreText = map.Remap(afterScoreText);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
