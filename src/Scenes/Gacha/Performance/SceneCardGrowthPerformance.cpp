/*
 * Animates the growth of a drawn card as one tween sequence, with a gauge run and a pause per
 * step. Play builds the sequence; its callbacks clear the signs as a run starts, move the gauge,
 * and pass the step to completeStep, which picks the signs to show. The callbacks hold a checked
 * reference to the component, as they run after Play has returned. StopAnimation and OnDestroy
 * both end the sequence, but only the first asks for its end state.
 */
#include "Scenes/Gacha/Performance/SceneCardGrowthPerformance.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Common/Network/Http/Protocol/Data/GrowthData.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tweens.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::Performance {

namespace {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Common::Sounds::SoundManager;

}  // namespace

void ExpGauge::SetGauge(float percentage) {
    if (!gaugeImage) {
        return;
    }
    // Values outside 0 to 100 are held at the ends, so the fill stays between its two widths. With
    // the default widths 0 and 376, 50 gives 188, and 130 counts as 100 and gives 376.
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    engine::RectTransform::Of(*gaugeImage)
        .SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                   gaugeMinWidth + (gaugeMaxWidth - gaugeMinWidth) * clamped / 100);
}

void SceneCardRankBadge::SetupRank(int rank, bool isMax) {
    if (startImage) {
        startImage->SetSprite(isMax ? maxRankStarSprite : normalStarSprite);
    }
    if (rankText) {
        rankText->SetText(std::to_string(rank));
        // Set both ways, so a badge that hid its number at the highest rank shows it again for a
        // lower one.
        rankText->Owner().SetActive(!isMax);
    }
}

// Points the clone's references at its own objects. The sprites are left out, being assets and not
// parts of the cloned tree.
void SceneCardRankBadge::OnCloned(const engine::CloneMap& map) {
    startImage = map.Remap(startImage);
    rankText = map.Remap(rankText);
}

// Replaces any sequence still held. An empty list gives an empty sequence and a total time of 0.
void SceneCardGrowthPerformance::Play(const std::vector<GrowthData>& growthList) {
    if (sequence) {
        sequence->Kill();
    }
    auto steps = engine::Tweens::NewSequence();
    totalAnimationTime = 0;
    engine::Ref<SceneCardGrowthPerformance> self(this);
    for (const GrowthData& growth : growthList) {
        // Shared by the tween's getter and setter, which outlive this loop pass. It starts at the
        // percentage before the step.
        auto value = std::make_shared<float>(static_cast<float>(growth.from.expPercentage));
        auto gauge = engine::Tweens::Value<float>([value] { return *value; },
                                                  [value, self](float now) {
                                                      *value = now;
                                                      if (self && self->expGauge) {
                                                          self->expGauge->SetGauge(now);
                                                      }
                                                  },
                                                  static_cast<float>(growth.to.expPercentage),
                                                  gaugeMoveTime, this);
        gauge->OnStart([self] {
            if (self) {
                self->HideAllItems();
                SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_gaugeup);
                self->isPlayingGaugeUpSE = true;
            }
        });
        // `growth` is captured by copy, since the caller's list may be a temporary that is gone
        // when the run completes.
        gauge->OnComplete([self, growth] {
            if (self) {
                self->completeStep(growth);
            }
        });
        steps->Append(gauge);
        steps->AppendInterval(rankUpWaitTime);
        // Must match what was appended above, as the caller waits for this total. With the
        // defaults of 1 and 2 seconds, two steps make 6.
        totalAnimationTime += gaugeMoveTime + rankUpWaitTime;
    }
    sequence = steps;
}

void SceneCardGrowthPerformance::completeStep(const GrowthData& growth) {
    // The flag limits StopSe to a gauge sound started here. It is stopped first, so that the
    // rank-up cue below isn't cut off.
    if (isPlayingGaugeUpSE) {
        SoundManager::Instance()->StopSe();
        isPlayingGaugeUpSE = false;
    }
    // Below a full gauge the step ends with the experience sign alone: 40 to 80 stops here, while
    // 80 to 100 goes on to the rank-up.
    if (growth.to.expPercentage < 100) {
        Zavel::Common::Utility::SetActiveIfPresent(expUp, true);
        return;
    }
    if (beforeUsePointMax) {
        beforeUsePointMax->SetText(std::to_string(growth.from.usePointLimit));
    }
    if (afterUsePointMax) {
        afterUsePointMax->SetText(std::to_string(growth.to.usePointLimit));
    }
    if (description) {
        description->SetTextFromMessageMasterId("G_gacha_performance_description");
    }
    Zavel::Common::Utility::SetActiveIfPresent(maxUsePointChangeBlock, true);
    Zavel::Common::Utility::SetActiveIfPresent(rankUp, true);
    if (rankBadge) {
        rankBadge->SetupRank(growth.to.rank, growth.isRankMax);
        rankBadge->Owner().SetActive(true);
    }
    SoundManager::Instance()->PlaySe(SoundCueName::zvl_se_menu_lv_up);
}

void SceneCardGrowthPerformance::HideAllItems() {
    Zavel::Common::Utility::SetActiveIfPresent(expUp, false);
    Zavel::Common::Utility::SetActiveIfPresent(rankUp, false);
    if (rankBadge) {
        rankBadge->Owner().SetActive(false);
    }
    Zavel::Common::Utility::SetActiveIfPresent(maxUsePointChangeBlock, false);
}

void SceneCardGrowthPerformance::StopAnimation() {
    if (sequence) {
        // The member is emptied before Kill, so nothing that runs during it finds the old sequence
        // there. `true` asks for the end state.
        std::exchange(sequence, nullptr)->Kill(true);
    }
}

void SceneCardGrowthPerformance::OnDestroy() {
    if (sequence) {
        // Unlike StopAnimation, this doesn't ask for the end state, as the component is going
        // away.
        std::exchange(sequence, nullptr)->Kill();
    }
}

// Covers the object references; the times are plain values. A new reference to a child object
// needs its line here too.
void SceneCardGrowthPerformance::OnCloned(const engine::CloneMap& map) {
    expUp = map.Remap(expUp);
    rankUp = map.Remap(rankUp);
    maxUsePointChangeBlock = map.Remap(maxUsePointChangeBlock);
    expGauge = map.Remap(expGauge);
    rankBadge = map.Remap(rankBadge);
    beforeUsePointMax = map.Remap(beforeUsePointMax);
    afterUsePointMax = map.Remap(afterUsePointMax);
    description = map.Remap(description);
}

}  // namespace Zavel::Scenes::Gacha::Performance
