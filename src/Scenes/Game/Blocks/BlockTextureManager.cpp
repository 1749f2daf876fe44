/*
 * Gathers the play's block pictures into two atlases, characters in one and everything else in the
 * other, and builds the sprite sets that blocks look up. CreateBlockSprite resets both atlases,
 * fills and packs each in turn, and warns once about required pictures that had to be replaced.
 * Within each atlas the order is add, pack, create sprites. The getters read only the finished
 * sets, so they depend on CreateBlockSprite having run.
 */
#include "Scenes/Game/Blocks/BlockTextureManager.h"

#include <algorithm>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Scenes/Game/Blocks/BlockEnum.h"
#include "Scenes/Game/Blocks/BlockMissingPicture.h"
#include "Scenes/Game/Bomb/BombLoader.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::BossIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ChestIdLoader;

// Gives the sprite itself, or the other one when it is null.
engine::SpritePtr Or(engine::SpritePtr sprite, const engine::SpritePtr& otherwise) {
    return sprite ? std::move(sprite) : otherwise;
}

}  // namespace

void BlockTextureManager::CreateBlockSprite(const std::vector<std::string>& charaImageIds,
                                            const std::vector<std::string>& bombImageIds,
                                            const std::optional<std::string>& bossImageId,
                                            const std::vector<std::string>& chestImageIds) {
    // Clears atlases and names from an earlier build; without this a repeated name would be
    // refused as already added and keep its old picture.
    for (BlockTexture& texture : blockTextures) {
        texture.Init();
    }
    missing.clear();
    createCharaSprites(charaImageIds);
    createOtherSprites(bombImageIds, bossImageId, chestImageIds);
    if (!missing.empty()) {
        std::string report = "block pictures missing, drawn as placeholders:";
        for (const std::string& name : missing) {
            report += " " + name;
        }
        engine::Log::Warning(report);
    }
}

// An id that occurs twice fails to load twice, but the search in missing stops the second round,
// so the placeholder is made once and the name reported once.
void BlockTextureManager::addRequired(BlockTexture& texture, const std::string& name) {
    if (!texture.AddLoadTexture(name) &&
        std::find(missing.begin(), missing.end(), name) == missing.end()) {
        texture.AddLoadTexture(name, MakeMissingPicture(name));
        missing.push_back(name);
    }
}

void BlockTextureManager::createCharaSprites(const std::vector<std::string>& ids) {
    BlockTexture& texture = blockTextures[static_cast<std::size_t>(ETexture::Chara)];
    for (const std::string& id : ids) {
        addRequired(texture, CharaCardIdLoader::GetBlockBaseName(id));
        addRequired(texture, CharaCardIdLoader::GetBlockBaseSelectName(id));
        // The results of the two alert pictures are ignored: a missing one gets no placeholder,
        // and its null sprite is replaced by the normal look further down.
        texture.AddLoadTexture(CharaCardIdLoader::GetBlockAlertName(id));
        texture.AddLoadTexture(CharaCardIdLoader::GetBlockAlertSelectName(id));
    }
    // Packing must come after the last add and before the first CreateSprite, since the rectangles
    // by name exist only once it has run.
    texture.PackTextures();
    blockSpriteSets.clear();
    // One set is added per id, repeated ids included, so a set's position equals the character
    // index that GetBlockSpriteSet takes.
    for (const std::string& id : ids) {
        auto base = texture.CreateSprite(CharaCardIdLoader::GetBlockBaseName(id));
        auto front = texture.CreateSprite(CharaCardIdLoader::GetBlockBaseSelectName(id));
        // The mid-boss character has no alert looks: its normal ones stand in.
        auto alert = Or(texture.CreateSprite(CharaCardIdLoader::GetBlockAlertName(id)), base);
        auto alertFront =
            Or(texture.CreateSprite(CharaCardIdLoader::GetBlockAlertSelectName(id)), front);
        blockSpriteSets.emplace_back(base, front, alert, alertFront);
    }
}

void BlockTextureManager::createOtherSprites(const std::vector<std::string>& bombImageIds,
                                             const std::optional<std::string>& bossImageId,
                                             const std::vector<std::string>& chestImageIds) {
    BlockTexture& texture = blockTextures[static_cast<std::size_t>(ETexture::Other)];
    for (const std::string& id : bombImageIds) {
        addRequired(texture, Bomb::BombLoader::GetBombBaseName(id));
    }
    // Bonus pictures are added without a placeholder, so one that did not load leaves a set of
    // four null sprites.
    for (std::string_view name : BlockEnum::TextureBonusNames) {
        texture.AddLoadTexture(std::string(name));
    }
    if (bossImageId) {
        addRequired(texture, BossIdLoader::GetBossBaseName(*bossImageId));
        texture.AddLoadTexture(BossIdLoader::GetBossGlowName(*bossImageId));
        texture.AddLoadTexture(BossIdLoader::GetBossExplosionName(*bossImageId));
    }
    for (const std::string& id : chestImageIds) {
        addRequired(texture, ChestIdLoader::GetChestBaseName(id));
    }
    texture.PackTextures();

    bombSpriteDict.clear();
    for (const std::string& id : bombImageIds) {
        // A bomb has a base only; its front and both explosion-size sprites are null, with no
        // fallback to the base.
        bombSpriteDict[id] = {texture.CreateSprite(Bomb::BombLoader::GetBombBaseName(id)), nullptr,
                              nullptr, nullptr};
    }
    // Emptied first, so that after a play with a boss, one without a boss makes GetBossSpriteSet
    // return null.
    bossSpriteSet.reset();
    if (bossImageId) {
        auto base = texture.CreateSprite(BossIdLoader::GetBossBaseName(*bossImageId));
        // The boss keeps its base at both sizes and changes only the front: the glow normally, the
        // explosion picture at explosion size. Either front may be null.
        bossSpriteSet.emplace(
            base, texture.CreateSprite(BossIdLoader::GetBossGlowName(*bossImageId)), base,
            texture.CreateSprite(BossIdLoader::GetBossExplosionName(*bossImageId)));
    }
    chestSpriteSetDict.clear();
    for (const std::string& id : chestImageIds) {
        auto sprite = texture.CreateSprite(ChestIdLoader::GetChestBaseName(id));
        // The same sprite fills all four places, so selecting or enlarging a chest does not change
        // its picture.
        chestSpriteSetDict[id] = {sprite, sprite, sprite, sprite};
    }
    // Sets are stored in the order of TextureBonusNames and read by the value of EBonusType, so
    // the two orders must agree.
    for (std::size_t i = 0; i < bonusSpriteSets.size(); ++i) {
        auto sprite = texture.CreateSprite(BlockEnum::TextureBonusNames[i]);
        bonusSpriteSets[i] = {sprite, sprite, sprite, sprite};
    }
}

const BlockSpriteSet& BlockTextureManager::GetBlockSpriteSet(int charaIndex) const {
    // A negative index such as -1 becomes a huge unsigned value in the cast, so at() throws for it
    // just as for an index past the end.
    return blockSpriteSets.at(static_cast<std::size_t>(charaIndex));
}

const BlockSpriteSet& BlockTextureManager::GetBombSpriteSet(const std::string& bombId) const {
    return bombSpriteDict.at(bombId);
}

const BlockSpriteSet& BlockTextureManager::GetChestSpriteSet(const std::string& imageId) const {
    return chestSpriteSetDict.at(imageId);
}

const BlockSpriteSet& BlockTextureManager::GetBonusSpriteSet(EBonusType bonusType) const {
    return bonusSpriteSets.at(static_cast<std::size_t>(bonusType));
}

}  // namespace Zavel::Scenes::Game::Blocks
