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

// A prop's medium icon in the slot frame of its grade, with its rank on the grade's plate.
// The level text, the frame and the plate may be absent from a template.
class UIPropInfo : public engine::Component {
public:
    // The scene switches the cache on while it runs; off clears it.
    static void ChangeSpriteCacheEnable(bool enable);

    // Nothing for no prop. `checker` counts the pictures' loads.
    virtual void Redraw(const PropModel* prop,
                        Zavel::Common::Utility::LoadChecker* checker = nullptr);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> propLevelText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> rankBaseImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static bool EnableSpriteCache;
    static SpriteCacheHolder& SpriteCache();

    void show(engine::Ref<engine::Image> image, std::string& askedPath, const std::string& path,
              Zavel::Common::Utility::LoadChecker* checker);

    std::string itemPath;
    std::string framePath;
    std::string rankBasePath;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
