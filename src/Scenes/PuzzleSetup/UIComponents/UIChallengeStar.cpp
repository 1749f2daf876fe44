/*
 * Runs one star of the challenge row: Init binds the tap and picks the look, and the jump methods
 * drive a clip that a caller can start, poll and cut short. A tap plays the sound and then hands
 * the star's index to the callback given to Init, so the star itself holds no selection.
 */
#include "Scenes/PuzzleSetup/UIComponents/UIChallengeStar.h"

#include <algorithm>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

namespace {
constexpr const char* kJumpClip = "Jump";
}

void UIChallengeStar::Init(int starIndex, bool isCleard, std::function<void(int)> callback) {
    index = starIndex;
    clickCallback = std::move(callback);
    // The lambda keeps a Ref and tests it, so a tap that arrives after the star is gone does
    // nothing.
    engine::Ref<UIChallengeStar> self = this;
    button->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
            Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
        if (self->clickCallback) {
            self->clickCallback(self->index);
        }
    });
    if (auto* image = button->Owner().GetComponent<engine::Image>()) {
        image->SetSprite(isCleard ? clearedStar : notClearedStar);
    }
    // Index counts from 0 and the label from 1, so index 2 reads "3".
    indexText->SetTextFormat("{0}", index + 1);
    indexText->Owner().SetActive(!isCleard);
}

bool UIChallengeStar::IsPlayJumpAnimation() const {
    return animationPlayer && animationPlayer->IsPlay();
}

void UIChallengeStar::PlayJumpAnimation() {
    if (animationPlayer) {
        animationPlayer->Play(kJumpClip);
    }
}

void UIChallengeStar::SkipAnimation() {
    if (animationPlayer) {
        // Goes to the clip's total time instead of halting it midway through the jump.
        animationPlayer->SetTime(animationPlayer->GetTotalTime());
    }
}

void UIChallengeStar::SetStarGauge(const ProgressEntry& data) {
    if (!starGauge) {
        return;
    }
    const bool shown = data.Percentage >= 1 && data.Percentage <= 99;
    starGauge->Owner().SetActive(shown);
    if (shown) {
        // A percentage of 45 gives a fill of 0.45.
        starGauge->SetFillAmount(std::min(static_cast<float>(data.Percentage) / 100.0f, 1.0f));
    }
}

void UIChallengeStar::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    animationPlayer = map.Remap(animationPlayer);
    button = map.Remap(button);
    indexText = map.Remap(indexText);
    starGauge = map.Remap(starGauge);
}

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
