#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}  // namespace engine

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::DeckEdit {
class SpriteCacheHolder;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;

// The mark of a prop made for one character: that character's icon and "for whom" text.
// Hidden for a prop any character may wear. The icon and the text may be absent.
class UIPropDesignatedInfo : public engine::Component {
public:
    // The scene switches the cache on while it runs; off clears it.
    static void ChangeSpriteCacheEnable(bool enable);

    // `checker` counts the icon's load.
    void Redraw(const PropModel* prop, Zavel::Common::Utility::LoadChecker* checker = nullptr);

    // Template.
    engine::Ref<engine::Image> designatedCharaImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> designatedCharaText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static bool EnableSpriteCache;
    static SpriteCacheHolder& SpriteCache();

    std::string charaImagePath;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
