#pragma once

#include <functional>
#include <string>

#include "Scenes/Common/ChromeLoads.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::Icon {

// The picture of a reward item. Subclasses add the card frames and the mascot picture.
class ItemIcon : public engine::Component {
public:
    using IconType = ChromeLoads::IconType;
    using ItemData = ChromeLoads::ItemData;
    using LoadChecker = ChromeLoads::LoadChecker;

    // Loads the item's pictures counted on `checker` (may be null), then runs `callback` (may
    // be null), also after a failed load.
    virtual void UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                            std::function<void()> callback);
    void SetIconSprite(engine::SpritePtr sprite);

    // The item's picture for a size: by kind for profile titles and voices, by the prop kind
    // in `iconParam` for props, by card or icon id for cards and profile icons, else by id.
    static std::string SpritePath(IconType iconType, const ItemData& itemData);

    // Template.
    engine::Ref<engine::Image> iconImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void loadIconSprite(IconType iconType, const ItemData& itemData, LoadChecker* checker,
                        std::function<void()> callback);
};

// Runs `callback` and then finishes one load counted on `checker` when every load started on
// the inner checker has reported, so a caller's checker stays busy for the whole icon; one
// that has gone by then is left alone.
ItemIcon::LoadChecker* WholeIconChecker(ItemIcon::LoadChecker* checker,
                                        std::function<void()> callback);

}  // namespace Zavel::Scenes::Common::Icon
