#pragma once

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

// One card of a chara-card multi draw: its picture and block, and the marks of a new card, of
// the medals a copy became and of the special music it unlocks. A tap opens its details.
class CharaCardIcon : public engine::Component {
public:
    void Initialize(const Zavel::Common::Network::Http::Protocol::Data::GachaCharaCardData& card,
                    Zavel::Common::Utility::LoadChecker* loadChecker);

    // Template.
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<engine::Image> newImage;
    engine::Ref<engine::Image> medalImage;
    engine::Ref<engine::Image> bgmImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> detailButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Result
