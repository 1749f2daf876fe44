#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/PropData.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::PlayResultDetails {

// A prop slot of a played deck: the prop's small picture in its frame, or a blank frame.
class UIPropItem : public engine::Component {
public:
    // No prop shows the blank frame and no picture.
    void SetPropItemImage(
        const std::optional<Zavel::Common::Network::Http::Protocol::Data::PropData>& prop,
        Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> propItemImage;
    engine::Ref<engine::Image> frameImage;
    engine::SpritePtr blankFrameSprite;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::PlayResultDetails
