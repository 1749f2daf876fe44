#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardDetailData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Collection::CharaCard {

// A card's use points: the number, or the capped text above `maxNum`, and a gauge filled to
// the share of the way to the next step. A card not owned shows 0. Its reward button lists
// the rewards of the card last shown.
class UsePointGauge : public engine::Component {
public:
    void SetUsePoint(const Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData* card);

    std::int64_t maxNum = 999999;
    engine::Ref<Zavel::Common::UIComponents::UIButton> usePointRewardButton;
    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> usePointNumberText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
