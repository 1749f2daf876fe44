#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/alignment.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {

// An integer in digit pictures side by side in the object's horizontal layout. The pool of
// images only grows, and repeating the number shown costs one comparison, so it can be
// driven every frame.
class UINumberTexture : public engine::Component {
public:
    static constexpr int CommaDigit = 3;

    struct ImageInfo {
        engine::Ref<engine::Image> image;
        engine::Ref<engine::RectTransform> rectTransform;
    };

    // A new object whose layout neither controls nor expands its children.
    static UINumberTexture* Create(engine::SpritePtr number0Sprite, engine::SpritePtr number1Sprite,
                                   engine::SpritePtr number2Sprite, engine::SpritePtr number3Sprite,
                                   engine::SpritePtr number4Sprite, engine::SpritePtr number5Sprite,
                                   engine::SpritePtr number6Sprite, engine::SpritePtr number7Sprite,
                                   engine::SpritePtr number8Sprite, engine::SpritePtr number9Sprite,
                                   engine::SpritePtr commaSprite, engine::SpritePtr minusSprite);
    // The same with a set of pictures, such as DigitSprites::Standard().
    static UINumberTexture* Create(const DigitSprites& sprites);

    void SetNumber(std::int64_t num);
    // Makes beforehand the images that `widest` needs, hidden, so that a count towards it
    // allocates nothing as its digits grow.
    void ReservePlaces(std::int64_t widest);
    void SetAlignment(engine::Alignment alignment);

    // Editor values; without commaSprite no separators are drawn, without minusSprite no
    // negative number is.
    engine::SpritePtr number0Sprite, number1Sprite, number2Sprite, number3Sprite, number4Sprite,
        number5Sprite, number6Sprite, number7Sprite, number8Sprite, number9Sprite;
    engine::SpritePtr commaSprite;
    engine::SpritePtr minusSprite;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::HorizontalLayoutGroup* layout();
    const engine::SpritePtr& getNumberSprite(int digit) const;
    // Least significant first; false when the number cannot be drawn.
    bool buildPictures(std::int64_t num);
    void growPool(std::size_t size);

    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    std::vector<ImageInfo> objectPool;
    std::optional<std::int64_t> currentNum;
    // Kept between calls so that a count-up allocates nothing per frame.
    std::vector<engine::SpritePtr> pictures;
};

}  // namespace Zavel::Common::UIComponents
