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
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaCharaCardData;
}

namespace Zavel::Scenes::Gacha::Result {

// The one card of a chara-card single draw: the large card in the frame of its current rank,
// its block, and the marks the icons of a multi draw show too.
class CharaCardImage : public engine::Component {
public:
    void Initialize(const Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData& card,
                    Zavel::Common::Utility::LoadChecker* loadChecker);

    // Template.
    std::string charaCardLargeTemplate;
    engine::Ref<engine::SceneObject> charaCardParent;
    engine::Ref<engine::Image> charaBlockImage;
    engine::Ref<engine::Image> medalImage;  // this and the next two may be absent
    engine::Ref<engine::Image> newImage;
    engine::Ref<engine::Image> bgmImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> detailButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Result
