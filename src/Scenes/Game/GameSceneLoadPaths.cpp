/*
 * Turns the scene data into the lists of asset names and ids that the load steps ask for. Each
 * method walks the characters, bombs, boss, chests or cards it needs and builds names through the
 * id loaders, keeping no state between calls. GameSceneSetup later looks pictures up by names from
 * the same helpers, so a name changed on one side has to change on the other.
 */
#include "Scenes/Game/GameSceneLoadPaths.h"

#include <algorithm>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Scenes/Game/Blocks/BlockEnum.h"
#include "Scenes/Game/Bomb/BombLoader.h"

namespace Zavel::Scenes::Game {

namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
namespace FrameLoader = Zavel::Common::Resource::AssetBundle::Loader::Loader;
using IdLoader::CharaCardIdLoader;

namespace {
// The mid boss is recognised by its card id, so every entry with that id counts, wherever it
// stands in the list.
bool IsMidBoss(const GameSceneData& data, const std::string& charaCardId) {
    return data.MidBossId() && *data.MidBossId() == charaCardId;
}
}  // namespace

// The order is characters, bombs, boss, chests, bonus blocks. Repeats are not removed: two chests
// sharing an image list its name twice, while ChestImageIds gives it once.
std::vector<std::string> GameSceneLoadPaths::BlockIds(const GameSceneData& data) {
    std::vector<std::string> ids;
    for (const auto& chara : data.CharaDatum()) {
        ids.push_back(CharaCardIdLoader::GetBlockBaseName(chara.CharaCardId));
        ids.push_back(CharaCardIdLoader::GetBlockBaseSelectName(chara.CharaCardId));
        if (!IsMidBoss(data, chara.CharaCardId)) {
            ids.push_back(CharaCardIdLoader::GetBlockAlertName(chara.CharaCardId));
            ids.push_back(CharaCardIdLoader::GetBlockAlertSelectName(chara.CharaCardId));
        }
    }
    for (const auto& bombId : data.BombIds()) {
        ids.push_back(Bomb::BombLoader::GetBombBaseName(bombId));
    }
    if (data.BossId()) {
        ids.push_back(IdLoader::BossIdLoader::GetBossBaseName(*data.BossId()));
        ids.push_back(IdLoader::BossIdLoader::GetBossGlowName(*data.BossId()));
        ids.push_back(IdLoader::BossIdLoader::GetBossExplosionName(*data.BossId()));
    }
    for (const auto& chest : data.ChestDatum()) {
        ids.push_back(IdLoader::ChestIdLoader::GetChestBaseName(chest.ImageId));
    }
    if (data.IsBonusEnable()) {
        for (auto name : Blocks::BlockEnum::TextureBonusNames) {
            ids.emplace_back(name);
        }
    }
    return ids;
}

std::vector<std::string> GameSceneLoadPaths::ChestImageIds(const GameSceneData& data) {
    std::vector<std::string> ids;
    for (const auto& chest : data.ChestDatum()) {
        // A linear search keeps the order of first appearance: images a, b, a give a, b.
        if (std::find(ids.begin(), ids.end(), chest.ImageId) == ids.end()) {
            ids.push_back(chest.ImageId);
        }
    }
    return ids;
}

std::vector<std::string> GameSceneLoadPaths::CharaImageIds(const GameSceneData& data) {
    std::vector<std::string> ids;
    for (const auto& chara : data.CharaDatum()) {
        ids.push_back(chara.CharaCardId);
    }
    return ids;
}

// The manager's file comes last, after the HUD templates in their fixed order.
std::vector<std::string> GameSceneLoadPaths::GameAssetFileNames(std::string_view managerFileName) {
    std::vector<std::string> names(HudTemplates.begin(), HudTemplates.end());
    names.emplace_back(managerFileName);
    return names;
}

std::vector<std::string> GameSceneLoadPaths::OtherIds(const GameSceneData& data) {
    std::vector<std::string> ids;
    const auto& charas = data.CharaDatum();
    for (int i = 0; i < static_cast<int>(charas.size()); ++i) {
        // Just the characters with a main or support skill show card pictures in the play, so the
        // others load none here. The index has to be the position in CharaDatum, as the skills
        // store it.
        if (!data.IsSkillEnableCharaIndex(i)) {
            continue;
        }
        const std::string& id = charas[i].CharaCardId;
        ids.push_back(CharaCardIdLoader::GetCardMediumName(id));
        ids.push_back(CharaCardIdLoader::GetCardLargeName(id));
        ids.push_back(CharaCardIdLoader::GetCardGameName(id));
        ids.push_back(FrameLoader::CharaCardFrameLoader::GetCharaCardFrameName(
            FrameLoader::CharaCardFrameLoader::FrameType::Puzzle, charas[i].FrameType));
    }
    using SceneFrame = FrameLoader::SceneCardFrameLoader;
    for (const auto& card : data.SceneCardDatum()) {
        ids.push_back(IdLoader::SceneCardIdLoader::GetCardLargeName(card.SceneCardId));
        ids.push_back(IdLoader::SceneCardIdLoader::GetCardMeidumName(card.SceneCardId));
        // A scene card's frame depends on its rarity alone, so two cards of one rarity list the
        // same frame names.
        ids.push_back(SceneFrame::GetFrameSpriteName(SceneFrame::FrameType::Puzzle, card.Rarity));
        ids.push_back(
            SceneFrame::GetFrameSpriteName(SceneFrame::FrameType::PuzzleCutin, card.Rarity));
    }
    // Without a stage map there is no silhouette. With one, a non-empty boss id picks the boss
    // shape and anything else the character shape.
    if (!data.StagemapId().empty()) {
        ids.push_back(
            data.BossId() && !data.BossId()->empty()
                ? IdLoader::StageMapIdLoader::GetSilhouetteBossName(data.StagemapId())
                : IdLoader::StageMapIdLoader::GetSilhouetteCharacterName(data.StagemapId()));
    }
    return ids;
}

std::vector<std::string> GameSceneLoadPaths::VoiceCharaCardIds(const GameSceneData& data,
                                                               bool isForceInBuildLoad) {
    std::vector<std::string> ids;
    const auto& charas = data.CharaDatum();
    for (int i = 0; i < static_cast<int>(charas.size()); ++i) {
        // Any one of the three tests drops a character. With three characters, the main skill at
        // index 1 and in-build loading forced, just the one at 1 can remain, and it too is dropped
        // if it is the mid boss or was brought in by a skill.
        if (IsMidBoss(data, charas[i].CharaCardId) || charas[i].IsSpecialChara ||
            (isForceInBuildLoad && i != data.MainSkill().CharaIndex)) {
            continue;
        }
        ids.push_back(charas[i].CharaCardId);
    }
    return ids;
}

}  // namespace Zavel::Scenes::Game
