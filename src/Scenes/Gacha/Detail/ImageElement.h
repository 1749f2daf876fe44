#pragma once

#include "Scenes/Gacha/Detail/Element.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::Gacha::Detail {

// A picture at its own size: a detail banner of the game's assets, which the page waits for,
// or a web image, which comes when it comes. Hidden until it has its picture, and for good
// when the body cannot be read or the picture does not come.
class ImageElement : public Element {
public:
    void ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) override;

    // Template.
    engine::Ref<engine::Image> image;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Detail
