#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UICharaCardUsePointPopText.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The main card's use points in its member row: a heart gauge and the total, counted up reason
// by reason with a pop text each; a tap on the gauge lists the reasons.
class UICharaCardUsePoint : public engine::Component {
public:
    using DetailType =
        Zavel::Common::Network::Http::Protocol::Data::CharaCardUsePointUpData::DetailType;
    using GainDetails = Zavel::Common::Json::OrderedMap<DetailType, std::int32_t>;

    static constexpr std::int64_t HeartPoint = 100;
    static constexpr std::int64_t MaxViewPoint = 999999;
    static constexpr float GrowthAnimationTime = 0.4f;

    // The reason's text; none for a kind a result never shows, which is reported once.
    static std::optional<std::string> GetDetailTypeText(DetailType type);

    void Init(std::int64_t fromUsePoint, const std::optional<GainDetails>& usePointGainDetatils);
    // Does nothing on a gauge that was never set up.
    void PlayUsePointAnimation();
    void SkipAnimation() { isSkipAnimation = true; }
    bool IsAnimation() const { return isAnimation; }

    // Template.
    engine::Ref<engine::SceneObject> usePointGaugePopup;
    engine::Ref<Zavel::Common::UIComponents::UIButton> growthDetailButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> pointText;
    engine::Ref<engine::Image> usePointGauge;
    engine::Ref<UICharaCardUsePointPopText> popTextItem;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task playUsePointAnimation();
    void show(std::int64_t usePoint);
    void openDetailDialog() const;

    std::int64_t fromGrowthUsePoint = 0;
    std::int64_t current = 0;
    std::optional<GainDetails> growthDataMap;
    bool isAnimation = false;
    bool isSkipAnimation = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
