#pragma once

#include "Scenes/Common/Icon/ItemIcon.h"

namespace Zavel::Scenes::Common::Icon {

// A chara card's icon: the card picture, its frame and the chara's block picture.
class ItemIconCharaCard : public ItemIcon {
public:
    void UpdateIcon(const ItemData& itemData, LoadChecker* checker,
                    std::function<void()> callback) override;
    void SetFrameSprite(engine::SpritePtr sprite);
    void SetFuboSprite(engine::SpritePtr sprite);

    // Template.
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> fuboImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::Icon
