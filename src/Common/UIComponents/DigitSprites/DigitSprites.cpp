/*
 * Loads the pictures for digits, comma and minus sign through the resource loader and shares one
 * set with all callers. The first call to Standard does the loading; later calls return the same
 * object.
 */
#include "Common/UIComponents/DigitSprites/DigitSprites.h"

#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"

namespace Zavel::Common::UIComponents {

namespace {

engine::SpritePtr load(Resource::ResourceItem item) {
    return Resource::ResourceLoader::Load<const engine::Sprite>(item);
}

DigitSprites loadAll() {
    using Item = Resource::ResourceItem;
    // The position in this list is the digit's value, so the order must stay 0 to 9: numbers[7]
    // gets the Number7 picture.
    constexpr Item kNumbers[] = {
        Item::Common__UIComponents__DigitSprites__Number0,
        Item::Common__UIComponents__DigitSprites__Number1,
        Item::Common__UIComponents__DigitSprites__Number2,
        Item::Common__UIComponents__DigitSprites__Number3,
        Item::Common__UIComponents__DigitSprites__Number4,
        Item::Common__UIComponents__DigitSprites__Number5,
        Item::Common__UIComponents__DigitSprites__Number6,
        Item::Common__UIComponents__DigitSprites__Number7,
        Item::Common__UIComponents__DigitSprites__Number8,
        Item::Common__UIComponents__DigitSprites__Number9,
    };
    DigitSprites sprites;
    for (std::size_t d = 0; d < sprites.numbers.size(); ++d) {
        sprites.numbers[d] = load(kNumbers[d]);
    }
    sprites.comma = load(Item::Common__UIComponents__DigitSprites__Comma);
    sprites.minus = load(Item::Common__UIComponents__DigitSprites__Minus);
    return sprites;
}

}  // namespace

const DigitSprites& DigitSprites::Standard() {
    // A function-local static is initialised once, so a picture that came back null is not
    // requested again.
    static const DigitSprites sprites = loadAll();
    return sprites;
}

}  // namespace Zavel::Common::UIComponents
