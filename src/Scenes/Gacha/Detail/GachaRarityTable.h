#pragma once

#include <vector>

#include "Scenes/Gacha/Detail/Element.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

namespace Zavel::Scenes::Gacha::Detail {

// A row of the rarity table: the rarity's stars and its share.
class GachaRarityRow : public engine::Component {
public:
    // Template.
    engine::Ref<engine::Image> starImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> text;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// The chance of each rarity, highest first. Rows past the template's are copies of its first,
// placed below the last and lengthening the table.
class GachaRarityTable : public Element {
public:
    void ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerRarity;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerRatio;
    std::vector<engine::Ref<GachaRarityRow>> rarityRows;
    // The stars of rarity r at r − 1; a rarity without a sprite (or below 1) hides its row.
    std::vector<engine::SpritePtr> rarityImages;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    GachaRarityRow* copyFirstRow();
};

}  // namespace Zavel::Scenes::Gacha::Detail
