/*
 * Controls one challenge star: its sprite, its tap and its clear effect. Init stores the index and
 * callback and sets the resting state, and a tap passes the index back to the row.
 * PlayClearAnimation shows the effect object, plays the sound for the index, waits for the effect
 * and then leaves the star lit. A skip moves the effect to its last moment, so it finishes through
 * the same path.
 */
#include "Scenes/PuzzleResult/UIComponents/UIChallengeStar.h"

#include <string>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

using Zavel::Common::Sounds::SoundCueName;

void UIChallengeStar::Init(int starIndex, bool isStageClear, bool isCleard,
                           std::function<void(int)> callback) {
    index = starIndex;
    clickCallback = std::move(callback);
    if (button) {
        if (isStageClear) {
            engine::Ref<UIChallengeStar> self = this;
            // The button keeps this action, so the star is reached through a reference that is
            // checked at each tap.
            button->SetOnClickAction([self] {
                if (self) {
                    self->onClickStar();
                }
            });
        } else {
            // A failed stage creates no descriptions, so a tap would have nothing to show.
            button->SetInteractable(false);
        }
    }
    if (animationPlayer) {
        animationPlayer->Owner().SetActive(false);
    }
    SetStarImage(isCleard);
}

void UIChallengeStar::SetStarImage(bool isClear) {
    if (starImage) {
        starImage->SetSprite(isClear ? clearedStar : notClearedStar);
    }
}

void UIChallengeStar::onClickStar() const {
    if (clickCallback) {
        clickCallback(index);
    }
}

bool UIChallengeStar::IsPlaying() const {
    return animationPlayer && animationPlayer->IsPlay();
}

engine::Task UIChallengeStar::PlayClearAnimation(
    Zavel::Common::Utility::LoadChecker* animationChecker) {
    // Drops a skip left from an earlier run, which would otherwise end this effect at once.
    isSkipAnimation = false;
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    if (animationPlayer) {
        animationPlayer->Owner().SetActive(true);
        animationPlayer->Play("Default");
    }
    playClearSound();
    // Without a player IsPlaying is false, so the star lights without waiting.
    while (IsPlaying()) {
        if (isSkipAnimation) {
            animationPlayer->SetTime(animationPlayer->GetTotalTime());
        }
        co_await engine::NextFrame();
    }
    // The lit sprite is set before the effect is hidden, so the dark star does not show through
    // between the two.
    SetStarImage(true);
    if (animationPlayer) {
        animationPlayer->Owner().SetActive(false);
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UIChallengeStar::playClearSound() const {
    static constexpr SoundCueName kCues[] = {SoundCueName::zvl_se_menu_stage_star1,
                                             SoundCueName::zvl_se_menu_stage_star2,
                                             SoundCueName::zvl_se_menu_stage_star3};
    // Index 0 plays the first cue and index 2 the third; an index of 3 or -1 logs a warning and
    // stays silent, and the star still lights.
    if (index < 0 || index >= static_cast<int>(std::size(kCues))) {
        engine::Log::Warning("対応した星のクリアSEがありません" + std::to_string(index));
        return;
    }
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(kCues[index]);
}

void UIChallengeStar::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // These point to objects in the cloned tree and must follow the copy; the two sprites are not
    // scene objects and need no remapping.
    starImage = map.Remap(starImage);
    animationPlayer = map.Remap(animationPlayer);
    button = map.Remap(button);
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
