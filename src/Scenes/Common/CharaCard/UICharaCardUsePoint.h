#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Network::Http::Protocol::Data {
struct ExpData;
}

namespace Zavel::Scenes::Common::CharaCard {

// A chara card's use points (its intimacy) with the heart meter towards the next step.
class UICharaCardUsePoint : public engine::Component {
public:
    void Redraw(const Zavel::Common::Network::Http::Protocol::Data::ExpData& usePoint);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> pointText;
    engine::Ref<engine::Image> heartMeter;
    std::int64_t displayLimit = 99999;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::CharaCard
