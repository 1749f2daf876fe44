#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Header {

// The top bar of the home screens: level and experience, hearts and the time to the next,
// coins against their cap, gems. It polls the signed-in player's data every frame and redraws
// only what changed; a screen about to spend lays a pending difference over coins and gems.
class Header : public engine::Component {
public:
    static constexpr float CountUpAnimationTime = 0.5f;
    static constexpr int displayHeartMax = 9999;

    // Loads the header, counted on `checker`, and places it under `parent`; the callback gets
    // it once placed. A parent gone before the load ends takes no header.
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject& parent,
                       std::function<void(Header&)> onPlaced = {});

    void SetFuboGemButtonEnable(bool isEnable);
    void SetStaminaButtonEnable(bool isEnable);
    void SetFuboCoinButtonEnable(bool isEnable);
    // Negative: an amount about to be spent. With the animation the shown number counts to its
    // new value over 0.5 s.
    void SetDiffFuboGemCount(std::int64_t diffCount, bool isCountAnimation);
    void SetDiffFuboCoinCount(std::int64_t diffCount, bool isCountAnimation);
    // Shows one heart more than the data holds and plays it; the callback comes 0.3 s after
    // its clip, also when there is no heart icon to play.
    void PlayStaminaAnimation(std::function<void()> finishAnimationCallback);
    // What every frame runs: compares the player's numbers with those drawn and redraws only
    // what changed, so an unchanged frame allocates nothing.
    void Poll();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> staminaText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> fuboGemText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> fuboCoinText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> staminaPlusButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> fuboCoinPlusButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> fuboGemPlusButton;
    std::vector<engine::Ref<Zavel::Common::Animation::AnimationPlayer>> staminaIconList;
    engine::Ref<engine::Image> levelExpGauge;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct Pending {
        std::int64_t target = 0;
        std::int64_t shown = 0;
    };
    // What the stamina text says: the remaining time counts only in whole seconds, and only
    // while hearts are short, so the milliseconds between leave the text as it is.
    struct StaminaTextShown {
        enum class Kind { Full, Surplus, Countdown } kind;
        std::int64_t value;
        bool operator==(const StaminaTextShown&) const = default;
    };

    void drawHearts(int shown);
    void drawStaminaText();
    void drawGauge();
    void drawCoins();
    void setDiff(Pending& pending, engine::Ref<Zavel::Common::UIComponents::UIText::UIText> text,
                 std::int64_t diffCount, bool isCountAnimation);
    engine::Task playStaminaAnimation(int count, std::function<void()> finish);

    int level = 0;
    std::int64_t playerNowExp = 0;
    std::int64_t playerStartExp = 0;
    std::int64_t playerEndExp = 0;
    std::int64_t fuboCoinNowCount = 0;
    std::int64_t fuboCoinMaxCount = 0;
    Pending fuboCoinDifference;
    std::int64_t fuboGemCount = 0;
    Pending fuboGemDifference;
    int staminaCount = 0;
    int staminaMaxCount = 0;
    std::int64_t staminaRemainingTime = 0;
    int staminaDifferenceCount = 0;
    std::optional<StaminaTextShown> staminaTextShown;
};

}  // namespace Zavel::Scenes::Common::Header
