#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

// A scene card's rank number on a badge whose picture follows the card's rarity.
class UISceneCardRank : public engine::Component {
public:
    void Redraw(int cardRank, int rarity);
    void SetRank(int cardRank);

    // Template.
    engine::Ref<engine::Image> baseImage;
    engine::SpritePtr baseLow;
    engine::SpritePtr baseMiddle;
    engine::SpritePtr baseHigh;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> valueText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
