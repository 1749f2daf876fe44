#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSceneData.h"
#include "Scenes/Game/Skill/MainSkillParam.h"
#include "Scenes/Game/ToGameSceneDataPack.h"

namespace Zavel::Common::Resource {
class ResourceCollectLoader;
}

namespace Zavel::Scenes::Game {

namespace Skill {
class SkillRequireParam;
}

// How a single play's data pack becomes the scene data and the play's parameters: the deck and
// the characters and bombs its skills bring, the stage, chests, props, missions and skills.
class GameSceneSetup {
public:
    // Holds the pictures the scene's steps loaded; without one the cards go without pictures.
    using PictureLoader = Zavel::Common::Resource::ResourceCollectLoader;

    static GameSceneData InitGameSceneData(const ToGameSceneDataPack& pack,
                                           const GameSceneData::UserData& user);
    // The first-run play loads its id-based assets from the in-build bundle.
    static bool CheckForceInBuildLoad(const ToGameSceneDataPack& pack);
    static GameParam CreateGameParam(const ToGameSceneDataPack& pack,
                                     const GameSceneData& sceneData,
                                     GameParam::BlockTextureManagerPtr blockTextureManager,
                                     GameParam::UIParamPtr uiParam = nullptr,
                                     const PictureLoader* pictures = nullptr);
    // The support character's place in the scene data's characters; -1 without one.
    static int SupportCharaIndex(const ToGameSceneDataPack& pack, const GameSceneData& sceneData);

    // The characters a skill makes appear join after the deck's, without a card of their own;
    // one already there takes the higher of the two score rates.
    static void AddCharaDataBySkill(
        std::vector<GameSceneData::CharaData>& charaDatum, std::set<std::string>& pushedCharaIds,
        const GameSceneData::UserData& user,
        const std::optional<Skill::MainSkillParam::SkillGameParam>& skill, bool isMainSkill);
    static std::optional<GameSceneData::CharaSkillData> CreateCharaSkillData(
        int charaIndex, const std::optional<PlayData::CharaCardSkillParam>& skillParam);
    static std::optional<GameSceneData::SceneCardData> CreateSceneCardData(
        int sceneCardIndex, const std::optional<PlayData::SceneCardSkillRankData>& skillRankData);
    static GameSceneData::CharaBGMData CreateGameSceneCharaBGMData(
        const std::optional<PlayData::CharaCardBgmData>& charaCardBgmData,
        const std::string& charaCardId);
    // A card id of a name and a number gives the name.
    static std::string CharaCategory(const std::string& charaCardId);
    // A skill character's card pictures come from `pictures`.
    static std::vector<GameCharaParam> CreateGameCharaParams(const GameSceneData& sceneData,
                                                             const PictureLoader* pictures);
    // One per scene card, in order, with its pictures from `pictures`.
    static std::vector<GameSceneCardParam> CreateGameSceneCardParams(const GameSceneData& sceneData,
                                                                     const PictureLoader* pictures);
    // A skill's kinds read from their names and its records from their JSON (an empty text reads
    // as "{}"); throws Skill::SkillParamException for a kind or record the play cannot run.
    static Skill::MainSkillParam::SkillGameParam CreateSkillGameParam(
        const GameSceneData::CharaSkillData& skill);
    // The start answer's character scores, which a just-block-count main or support skill reads.
    static std::shared_ptr<const Skill::SkillRequireParam> CreateSkillRequireParam(
        const GameSceneData& sceneData);
};

}  // namespace Zavel::Scenes::Game
