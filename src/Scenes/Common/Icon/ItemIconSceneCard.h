#pragma once

#include "Scenes/Common/Icon/ItemIcon.h"

namespace Zavel::Scenes::Common::Icon {

// A scene card's icon: the card picture in the frame of its rarity (`iconParam`).
class ItemIconSceneCard : public ItemIcon {
public:
    void UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                    std::function<void()> callback) override;
    void SetFrameSprite(engine::SpritePtr sprite);

    // Template.
    engine::Ref<engine::Image> frameImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Icon
