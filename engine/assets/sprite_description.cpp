/*
 * Turns sprite descriptions into sprites and back into text. Parsing checks the form of the text
 * alone: keys, repeats and word counts. Whether the numbers fit the texture is settled in
 * MakeSprite, which needs the loaded texture, cuts the sprite and then adds the nine-slice
 * borders. Problems on either path surface as AssetError.
 */
#include "engine/assets/sprite_description.h"

#include <set>
#include <vector>

#include "engine/assets/asset_description.h"
#include "engine/assets/asset_error.h"
#include "engine/render/render_error.h"

namespace engine {

SpriteDescription ParseSpriteDescription(std::string_view text) {
    SpriteDescription description;
    std::set<std::string> seen;
    for (const DescriptionLine& line : ParseDescription(text)) {
        // A repeated key is refused even when both lines hold the same value.
        if (!seen.insert(line.key).second) {
            throw AssetError("line " + std::to_string(line.number) + ": '" + line.key +
                             "' is given twice");
        }
        if (line.key == "texture") {
            line.ExpectWords(1);
            description.texture = line.words[0];
        } else if (line.key == "rect") {
            line.ExpectWords(4);
            description.rect = Rect{line.Number(0), line.Number(1), line.Number(2), line.Number(3)};
        } else if (line.key == "pivot") {
            line.ExpectWords(2);
            description.pivot = {line.Number(0), line.Number(1)};
        } else if (line.key == "ppu") {
            line.ExpectWords(1);
            description.pixelsPerUnit = line.Number(0);
        } else if (line.key == "border") {
            line.ExpectWords(4);
            description.borderLeft = line.Number(0);
            description.borderBottom = line.Number(1);
            description.borderRight = line.Number(2);
            description.borderTop = line.Number(3);
        } else {
            throw AssetError("line " + std::to_string(line.number) + ": unknown sprite key '" +
                             line.key + "'");
        }
    }
    // No key is required here: an absent one leaves its default, so the texture name can come back
    // empty and the rect unset.
    return description;
}

std::string FormatSpriteDescription(const SpriteDescription& d) {
    std::string text = "texture " + d.texture + "\n";
    // An unset rect is left out, so reading the text back still means the whole texture, whatever
    // its size.
    if (d.rect) {
        text += "rect " + DescriptionNumber(d.rect->x) + " " + DescriptionNumber(d.rect->y) + " " +
                DescriptionNumber(d.rect->width) + " " + DescriptionNumber(d.rect->height) + "\n";
    }
    text += "pivot " + DescriptionNumber(d.pivot.x) + " " + DescriptionNumber(d.pivot.y) + "\n";
    text += "ppu " + DescriptionNumber(d.pixelsPerUnit) + "\n";
    text += "border " + DescriptionNumber(d.borderLeft) + " " + DescriptionNumber(d.borderBottom) +
            " " + DescriptionNumber(d.borderRight) + " " + DescriptionNumber(d.borderTop) + "\n";
    return text;
}

SpritePtr MakeSprite(const SpriteDescription& d, TexturePtr texture, std::string name) {
    if (!texture) {
        throw AssetError("sprite '" + name + "' has no texture");
    }
    // Without a rect, a 64 by 32 texture gives 0, 0, 64, 32.
    Rect rect = d.rect.value_or(
        Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    SpritePtr cut;
    try {
        // The name is copied, not moved, because the messages further down still use it. A
        // RenderError is rethrown as AssetError with the sprite's name.
        cut = CreateSprite(texture, rect, d.pivot, d.pixelsPerUnit, name);
    } catch (const RenderError& e) {
        throw AssetError("sprite '" + name + "': " + e.what());
    }
    const float borders[] = {d.borderLeft, d.borderBottom, d.borderRight, d.borderTop};
    // Signs are checked before the sums: in a rect 32 wide, left -10 and right 40 add up to 30 and
    // would pass the width test.
    for (float border : borders) {
        if (border < 0) {
            throw AssetError("sprite '" + name + "' has a negative border");
        }
    }
    // Borders may meet but not overlap: at width 32, left 20 with right 12 passes, and right 13
    // throws.
    if (d.borderLeft + d.borderRight > rect.width || d.borderBottom + d.borderTop > rect.height) {
        throw AssetError("sprite '" + name + "' has borders wider than its rect");
    }
    // The borders go on a copy, so the sprite CreateSprite returned stays unchanged.
    auto sprite = std::make_shared<Sprite>(*cut);
    sprite->borderLeft = d.borderLeft;
    sprite->borderBottom = d.borderBottom;
    sprite->borderRight = d.borderRight;
    sprite->borderTop = d.borderTop;
    return sprite;
}

}  // namespace engine
