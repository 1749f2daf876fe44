#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Common/Network/Http/Protocol/Data/PuzzlePartyMemberData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIFuboExpLock.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIFuboLevelUpEffect.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// A member's level and experience gauge: it fills at a steady pace, ticks the level up each
// time it runs full, and ends on the final level and fill.
class UIFuboExp : public engine::Component {
public:
    using MemberData = Zavel::Common::Network::Http::Protocol::Data::PuzzlePartyMemberData;
    using GrowthData = MemberData::CharaCardGrowthData;
    // The level now shown, and whether it is the first one gained in this play.
    using LvUpCallback = std::function<void(std::int32_t level, bool isFirstLevelUp)>;

    static constexpr float MinGaugeFillAmount = 0.0f;
    static constexpr float MaxGaugeFillAmount = 1.0f;

    // Hides the level, gauge, marker, gain and effects: a card without experience of its own.
    void InitUnacquiredFubo();
    // `data` holds its growth list sorted by level, with one entry at least.
    void InitAcquiredFubo(const MemberData& data, LvUpCallback lvUpCallback);
    engine::Task PlayGaugeUpAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    engine::Task PlayLevelUpResultAnimation(Zavel::Common::Utility::LoadChecker* animationChecker);
    void SkipAnimation() { isSkipAnimation = true; }

    std::int32_t LevelCounter() const { return levelCounter; }
    float Fill() const { return fill; }

    // Template.
    engine::Ref<engine::Image> lvIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> lvText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> getExpText;
    engine::Ref<engine::Image> expGaugeBase;
    engine::Ref<engine::Image> expGauge;
    engine::Ref<UIFuboExpLock> fuboExpLock;
    engine::Ref<UIFuboLevelUpEffect> levelUpEffect;
    // Seconds for an empty gauge to run full.
    float timeToFillUp = 1.0f;

protected:
    void OnUpdate() override;
    // A screen left mid-fill takes the gauge's loop sound with it.
    void OnDestroy() override { stopLoopSound(); }
    void OnCloned(const engine::CloneMap& map) override;

private:
    void finishGaugeUp(bool skipped);
    void setFill(float value);
    void showLevel(std::int32_t level);
    void stopLoopSound();

    std::optional<GrowthData> fromGrowthData;
    std::optional<GrowthData> toGrowthData;
    bool isLockAfterGrowthAnimation = false;
    std::int32_t levelCounter = 0;
    float fill = MinGaugeFillAmount;
    bool isGaugeUpAnimation = false;
    int gaugeUpSeIndex = -1;
    LvUpCallback lvUpCallback;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
