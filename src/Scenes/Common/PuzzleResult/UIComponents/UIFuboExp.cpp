/*
 * Animates a gauge from the first to the last entry of a card's growth list. PlayGaugeUpAnimation
 * raises isGaugeUpAnimation and then waits, while OnUpdate moves the fill and raises levelCounter
 * frame by frame. Both the natural end and a skip go through finishGaugeUp, which sets the final
 * state and lowers the flag that the task is waiting on. PlayLevelUpResultAnimation is a separate
 * step that does nothing when the level did not change. InitAcquiredFubo must come before either
 * of them, as they return at once without growth data.
 */
#include "Scenes/Common/PuzzleResult/UIComponents/UIFuboExp.h"

#include <string>

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

namespace {

template <class T>
void hide(const engine::Ref<T>& part) {
    if (part) {
        part->Owner().SetActive(false);
    }
}

// Turns a whole percentage into a fill amount, such as 75 into 0.75.
float percentage(std::int32_t value) {
    return static_cast<float>(value) / 100.0f;
}

}  // namespace

void UIFuboExp::InitUnacquiredFubo() {
    hide(lvIcon);
    hide(lvText);
    hide(expGaugeBase);
    hide(expGauge);
    hide(fuboExpLock);
    hide(getExpText);
    hide(levelUpEffect);
}

void UIFuboExp::InitAcquiredFubo(const MemberData& data, LvUpCallback lvUpCallback) {
    const auto& growth = *data.growthDataList;
    // The first entry gives the starting point and the last one the end; entries in between are
    // not used. The list is read without a test, so it must be present and not empty.
    fromGrowthData = growth.front();
    toGrowthData = growth.back();
    levelCounter = fromGrowthData->level;
    this->lvUpCallback = std::move(lvUpCallback);
    if (getExpText) {
        // The gain spans the whole list: a first fromExp of 120 and a last toExp of 450 show 330.
        getExpText->SetTextFromMessageMasterIdFormat("G_puzzleResult_main_004",
                                                     toGrowthData->toExp - fromGrowthData->fromExp);
    }
    showLevel(levelCounter);
    setFill(percentage(fromGrowthData->fromExpPercentage));
    if (fuboExpLock) {
        // At the start the marker depends on the starting level, after the fill on the final one.
        // Going from level 4 to 5 with an unlocked level of 5, it is hidden here and shown by
        // finishGaugeUp.
        fuboExpLock->Owner().SetActive(fromGrowthData->level == data.unlockedScoreLevel);
        // Once raised the cap no longer holds the card, not even after the fill.
        engine::Ref<UIFuboExp> self = this;
        fuboExpLock->Init(data.charaCardId, data.isMaxLevel, [self] {
            if (self) {
                self->isLockAfterGrowthAnimation = false;
                if (self->fuboExpLock) {
                    self->fuboExpLock->Owner().SetActive(false);
                }
            }
        });
    }
    isLockAfterGrowthAnimation = data.unlockedScoreLevel == toGrowthData->level;
    if (levelUpEffect) {
        levelUpEffect->Init(fromGrowthData->score, toGrowthData->score);
    }
}

void UIFuboExp::setFill(float value) {
    fill = value;
    if (expGauge) {
        expGauge->SetFillAmount(fill);
    }
}

void UIFuboExp::showLevel(std::int32_t level) {
    if (lvText) {
        lvText->SetText(std::to_string(level));
    }
}

void UIFuboExp::OnUpdate() {
    if (!isGaugeUpAnimation) {
        return;
    }
    // The step follows the frame time: with timeToFillUp at 2 seconds, a frame of 0.1 seconds adds
    // 0.05. The divisor must not be zero.
    setFill(fill + static_cast<float>(engine::Time::DeltaTime()) / timeToFillUp);
    // Both conditions are needed. From level 4 at 0.80 to level 5 at 0.30 the fill is past 0.30
    // from the start, but the counter still says 4. It has to run full and restart once before
    // 0.30 counts as the end.
    if (fill >= percentage(toGrowthData->toExpPercentage) && levelCounter == toGrowthData->level) {
        finishGaugeUp(false);
        return;
    }
    if (fill < MaxGaugeFillAmount || levelCounter >= toGrowthData->level) {
        return;
    }
    // One level is gained per frame at most. Going from level 3 to 5, the step to 4 is reported as
    // the first level-up and the step to 5 is not.
    const std::int32_t previous = levelCounter;
    levelCounter = previous + 1;
    showLevel(levelCounter);
    const bool isFirstLevelUp = previous == fromGrowthData->level;
    if (levelUpEffect) {
        levelUpEffect->PlayLevelUpEffect(isFirstLevelUp);
    }
    // The excess of this frame is dropped: every level starts from an empty gauge.
    setFill(MinGaugeFillAmount);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySe(SoundCueName::zvl_se_menu_lv_up);
    }
    if (lvUpCallback) {
        lvUpCallback(levelCounter, isFirstLevelUp);
    }
}

// OnUpdate calls this with the counter already on the final level, so the block for skipped
// level-ups applies just to a skip. The flag is lowered first, which stops further steps in
// OnUpdate.
void UIFuboExp::finishGaugeUp(bool skipped) {
    isGaugeUpAnimation = false;
    setFill(percentage(toGrowthData->toExpPercentage));
    showLevel(toGrowthData->level);
    // The levels still missing are folded into one effect and one callback. From level 3 to 7, a
    // skip at counter 3 reports 7 as the first level-up, and a skip at counter 5 reports 7 as a
    // later one.
    if (skipped && levelCounter != toGrowthData->level) {
        // No level-up was shown yet when the counter still stands on the starting level.
        const bool isFirst = levelCounter < fromGrowthData->level + 1;
        levelCounter = toGrowthData->level;
        if (levelUpEffect) {
            levelUpEffect->PlayLevelUpEffect(isFirst);
        }
        if (lvUpCallback) {
            lvUpCallback(toGrowthData->level, isFirst);
        }
    }
    if (fuboExpLock) {
        fuboExpLock->Owner().SetActive(isLockAfterGrowthAnimation);
    }
    stopLoopSound();
}

void UIFuboExp::stopLoopSound() {
    if (SoundManager* sound = SoundManager::Instance(); sound && gaugeUpSeIndex >= 0) {
        sound->StopLoopSE(gaugeUpSeIndex);
    }
    // -1 stands for no running loop, so a second call, such as the one from OnDestroy after a
    // finished fill, stops nothing.
    gaugeUpSeIndex = -1;
}

engine::Task UIFuboExp::PlayGaugeUpAnimation(
    Zavel::Common::Utility::LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (!fromGrowthData || !toGrowthData) {
        co_return;
    }
    // Started after the early return above, so LoadStart is matched by the LoadFinish at the end.
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    isGaugeUpAnimation = true;
    if (SoundManager* sound = SoundManager::Instance()) {
        gaugeUpSeIndex = sound->PlayLoopSE(InBuildSoundCueName::zvl_se_common_gaugeup);
    }
    // This loop moves nothing itself; it waits for OnUpdate to finish the fill or ends it on a
    // skip.
    while (isGaugeUpAnimation) {
        if (isSkipAnimation) {
            finishGaugeUp(true);
            break;
        }
        co_await engine::NextFrame();
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

engine::Task UIFuboExp::PlayLevelUpResultAnimation(
    Zavel::Common::Utility::LoadChecker* animationChecker) {
    isSkipAnimation = false;
    if (!fromGrowthData || !toGrowthData || fromGrowthData->level == toGrowthData->level ||
        !levelUpEffect) {
        co_return;
    }
    if (animationChecker) {
        animationChecker->LoadStart();
    }
    // The local checker tracks the effect's task alone, while the caller's checker stays pending
    // around the whole wait. The effect writes to it by address, so this task must not return
    // before it is finished.
    Zavel::Common::Utility::LoadChecker effect;
    levelUpEffect->StartTask(levelUpEffect->PlayLevelUpResult(&effect));
    while (!effect.IsFinish()) {
        if (isSkipAnimation) {
            levelUpEffect->SkipAnimation();
        }
        co_await engine::NextFrame();
    }
    if (animationChecker) {
        animationChecker->LoadFinish();
    }
}

void UIFuboExp::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    lvIcon = map.Remap(lvIcon);
    lvText = map.Remap(lvText);
    getExpText = map.Remap(getExpText);
    expGaugeBase = map.Remap(expGaugeBase);
    expGauge = map.Remap(expGauge);
    fuboExpLock = map.Remap(fuboExpLock);
    levelUpEffect = map.Remap(levelUpEffect);
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
