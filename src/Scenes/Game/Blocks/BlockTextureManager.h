#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/Blocks/BlockSpriteSet.h"
#include "Scenes/Game/Blocks/BlockTexture.h"

namespace Zavel::Scenes::Game::Blocks {

// The play's block pictures: two atlases (characters, everything else) built once while the
// scene loads from the textures of its batch load, and the sprite sets cut from them.
class BlockTextureManager {
public:
    enum class ETexture : int { Chara = 0, Other = 1 };

    // Ids in the play's character order; no boss id for a play without a boss. A picture every
    // block of its kind needs (a character's base and selected looks, a bomb's, the boss's and a
    // chest's base) that did not load is replaced by the missing-picture placeholder, and all
    // such pictures are reported in one warning.
    void CreateBlockSprite(const std::vector<std::string>& charaImageIds,
                           const std::vector<std::string>& bombImageIds,
                           const std::optional<std::string>& bossImageId,
                           const std::vector<std::string>& chestImageIds);

    // The id must be one the sets were built with; throws std::out_of_range otherwise.
    const BlockSpriteSet& GetBlockSpriteSet(int charaIndex) const;
    const BlockSpriteSet& GetBombSpriteSet(const std::string& bombId) const;
    const BlockSpriteSet* GetBossSpriteSet() const {
        return bossSpriteSet ? &*bossSpriteSet : nullptr;
    }
    const BlockSpriteSet& GetChestSpriteSet(const std::string& imageId) const;
    // None for an id the sets were not built with (a chest only a bonus game brings).
    const BlockSpriteSet* FindBombSpriteSet(const std::string& bombId) const {
        return find(bombSpriteDict, bombId);
    }
    const BlockSpriteSet* FindChestSpriteSet(const std::string& imageId) const {
        return find(chestSpriteSetDict, imageId);
    }
    const BlockSpriteSet& GetBonusSpriteSet(EBonusType bonusType) const;

    const BlockTexture& Texture(ETexture kind) const {
        return blockTextures[static_cast<std::size_t>(kind)];
    }

private:
    static const BlockSpriteSet* find(const std::map<std::string, BlockSpriteSet>& sets,
                                      const std::string& id) {
        const auto found = sets.find(id);
        return found != sets.end() ? &found->second : nullptr;
    }
    // Adds the picture, or its placeholder (noted in `missing`) when it did not load.
    void addRequired(BlockTexture& texture, const std::string& name);
    void createCharaSprites(const std::vector<std::string>& charaImageIds);
    void createOtherSprites(const std::vector<std::string>& bombImageIds,
                            const std::optional<std::string>& bossImageId,
                            const std::vector<std::string>& chestImageIds);

    std::array<BlockTexture, 2> blockTextures;
    std::vector<std::string> missing;
    std::vector<BlockSpriteSet> blockSpriteSets;
    std::map<std::string, BlockSpriteSet> bombSpriteDict;
    std::optional<BlockSpriteSet> bossSpriteSet;
    std::map<std::string, BlockSpriteSet> chestSpriteSetDict;
    std::array<BlockSpriteSet, BonusTypeCount> bonusSpriteSets;
};

}  // namespace Zavel::Scenes::Game::Blocks
