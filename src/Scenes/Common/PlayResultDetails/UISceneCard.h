#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::PlayResultDetails {

// A scene-card slot of a played deck: the card's medium picture in its rarity's frame, or an
// empty-card frame.
class UISceneCard : public engine::Component {
public:
    // An absent or empty id shows the empty-card frame and no picture.
    void SetSceneCard(const std::optional<std::string>& sceneCardId, std::int32_t rarity,
                      Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::SpritePtr emptyCardSprite;
    engine::Ref<engine::Image> sceneCardImage;
    engine::Ref<engine::Image> sceneCardFrameImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::PlayResultDetails
