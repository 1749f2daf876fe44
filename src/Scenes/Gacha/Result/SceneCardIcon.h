#pragma once

#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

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
struct GachaSceneCardData;
}

namespace Zavel::Scenes::Gacha::Result {

// One card of a scene-card multi draw: its picture in the small frame of its rarity, and the
// marks of a new card, of experience gained, of the rank a copy reached and of the wildcard
// it became. A tap opens its details.
class SceneCardIcon : public engine::Component {
public:
    void Initialize(const Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData& card,
                    Zavel::Common::Utility::LoadChecker* loadChecker);
    // None for a rank the list has no picture of (entry 0 stands for no rank).
    engine::SpritePtr getSkillRankSprite(int rank) const;

    // Template.
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> newImage;
    engine::Ref<engine::Image> expUpImage;
    engine::Ref<engine::Image> rankUpImage;
    engine::Ref<engine::Image> wildTicketImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> detailButton;
    std::vector<engine::SpritePtr> skillRankSprite;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Result
