#pragma once

#include <cstddef>
#include <memory>

namespace engine {
struct Sprite;
}

namespace Zavel::Scenes::Gacha::SpriteCache {

// The kinds of picture the gacha screens cache, each with what its id means: a card id, a
// chara frame grade's name, a rarity as decimal text or an item id.
enum class TargetSprite {
    CharaCardS = 0,
    CharaCardM = 1,
    CharaCardL = 2,
    CharaCardFrame = 3,
    CharaBlock = 4,
    CharaName = 5,
    CharaMedal = 6,
    SceneCard = 7,
    SceneCardM = 8,
    SceneCardFrameS = 9,
    SceneCardFrameL = 10,
    Wildcard = 11,
    Coin = 12,
    Gem = 13,
    GachaTicket = 14,
    ProfileIcon = 15,
};
inline constexpr std::size_t kTargetSpriteCount = 16;

using SpritePtr = std::shared_ptr<const engine::Sprite>;

}  // namespace Zavel::Scenes::Gacha::SpriteCache
