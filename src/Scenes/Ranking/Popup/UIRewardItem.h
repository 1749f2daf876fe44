#pragma once

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Ranking::Popup {

// One item of a rank range's reward: its small icon and its count.
class UIRewardItem : public engine::Component {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    void Init(const ItemData& item, Zavel::Common::Utility::LoadChecker* checker);
    void OnCloned(const engine::CloneMap& map) override;

    // Holds the icon; its own picture is off.
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<UIText> textCount;
};

}  // namespace Zavel::Scenes::Ranking::Popup
