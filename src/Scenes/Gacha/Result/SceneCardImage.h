#pragma once

#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaSceneCardData;
}

namespace Zavel::Scenes::Gacha::Result {

// The one card of a scene-card single draw: the large card, lowered and shrunk to leave room
// for its marks, the rank a copy reached (a star of its own at the top rank) and the wildcard
// it became.
class SceneCardImage : public engine::Component {
public:
    void Initialize(const Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData& card,
                    Zavel::Common::Utility::LoadChecker* loadChecker);

    // Template.
    float sceneCardPosY = 15;
    float sceneCardScale = 0.7f;
    std::string sceneCardLargeTemplate;
    engine::Ref<engine::SceneObject> sceneCardParent;
    engine::Ref<engine::Image> newImage;
    engine::Ref<engine::Image> expUpImage;
    engine::Ref<engine::SceneObject> cardRankBlock;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankText;
    engine::Ref<engine::Image> normalStarImage;
    engine::Ref<engine::Image> maxRankStarImage;
    engine::Ref<engine::Image> wildcardImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> detailButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Result
