/*
 * Turns a room's data pack into the game's parameters in two steps: InitGameSceneData settles the
 * characters and the skill, then CreateGameParam builds the parameters from that result and the
 * same pack. Positions in the character list carry meaning between the steps. The members come
 * first in play order, with the player at 0, and the big block comes last. CreateMultiParam takes
 * names and pictures by these positions, so a change to the order on one side has to be made on
 * the other.
 */
#include "Scenes/MultiGame/MultiGameSetup.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/CharaCardBGMParam.h"
#include "Scenes/Game/GameMultiInfo.h"
#include "Scenes/Game/GameSceneSetup.h"
#include "Scenes/Game/GameSceneUIParam.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/Skill/SkillParamUtility.h"
#include "Scenes/Game/UI/HudTemplates.h"
#include "Scenes/Game/UI/UIParam.h"
#include "Scenes/MultiGame/MultiGameMembers.h"
#include "Scenes/MultiGame/ToMultiGameSceneDataPack.h"

namespace Zavel::Scenes::MultiGame::MultiGameSetup {

using Game::GameSceneData;
using Game::GameSceneSetup;

// Throws std::invalid_argument when PlayMembers cannot seat the room. Everything is gathered in a
// local Values and moved into the scene data at the end, so a throw on the way hands the caller
// nothing half filled.
GameSceneData InitGameSceneData(const ToMultiGameSceneDataPack& pack, std::int32_t selfUserNo) {
    const auto members = PlayMembers(pack.MemberList(), selfUserNo);
    if (!members) {
        throw std::invalid_argument("a room of " + std::to_string(pack.MemberList().size()) +
                                    " members the play cannot seat");
    }
    GameSceneData::Values values;
    std::set<std::string> pushedCharaIds;
    for (const auto& member : *members) {
        GameSceneData::CharaData chara;
        chara.CharaCardId = member.charaCardId;
        chara.Rank = member.charaCardSkillRank;
        chara.Score = member.score;
        chara.User = {member.userNo, member.nickName};
        values.charaDatum.push_back(std::move(chara));
        // Two members with the same card give two entries in charaDatum but one id here.
        pushedCharaIds.insert(member.charaCardId);
    }
    // The last member whose card is the skill's owns it; the members are already in play order.
    int mainIndex = -1;
    // The loop does not stop at a match: with cards A, B, A and a skill of card A, mainIndex
    // becomes 0 and then 2.
    for (std::size_t i = 0; i < members->size(); ++i) {
        if ((*members)[i].charaCardId == pack.MainFuboSkill().charaCardId) {
            mainIndex = static_cast<int>(i);
        }
    }
    // A skill whose card no member plays is no one's.
    const auto main = mainIndex >= 0
                          ? GameSceneSetup::CreateCharaSkillData(mainIndex, pack.MainFuboSkill())
                          : std::nullopt;
    // Stays empty when no member owns the skill; bombIds is then left at its default.
    std::optional<Game::Skill::MainSkillParam::SkillGameParam> mainParam;
    if (main) {
        values.mainSkill = *main;
        // An unknown kind or unreadable record throws and ends the scene's loading.
        mainParam = GameSceneSetup::CreateSkillGameParam(*main);
    }
    if (const auto& scores = pack.GetSkillRequireData().scoreMap) {
        values.skillRequire.ScoreMap = *scores;
    }
    // mainIndex also fits charaDatum, which so far holds just the members in the same order. The
    // user is copied because the next call may grow the vector, and a reference into it could then
    // dangle.
    const GameSceneData::UserData owner =
        mainIndex >= 0 ? values.charaDatum[static_cast<std::size_t>(mainIndex)].User
                       : GameSceneData::UserData{};
    GameSceneSetup::AddCharaDataBySkill(values.charaDatum, pushedCharaIds, owner, mainParam, true);
    GameSceneData::CharaData bigBlock;
    bigBlock.CharaCardId = pack.BigBlockId();
    bigBlock.Rank = 1;
    bigBlock.IsSpecialChara = true;
    // Has to be the last character added: CreateMultiParam takes the last entry's picture for the
    // big block.
    values.charaDatum.push_back(std::move(bigBlock));
    if (mainParam) {
        values.bombIds = Game::Skill::SkillParamUtility::getAppearBombIdList(
            mainParam->ActionType(), mainParam->ActionParam());
    }
    for (const std::string& id : pack.ChestList()) {
        // The one id names both the chest and its image.
        values.chestDatum.push_back({id, id, 0, 1});
    }
    values.puzzleMainColor = pack.PuzzleMainColor();
    values.puzzleSubColor = pack.PuzzleSubColor();
    // The front entry is the player's own card, thanks to the rotation. It exists, because an
    // empty room has already thrown above.
    values.charaBGMDataInfo = GameSceneSetup::CreateGameSceneCharaBGMData(
        pack.GetCharaCardBgmData(), values.charaDatum.front().CharaCardId);
    values.isBonusEnable = true;
    GameSceneData sceneData;
    sceneData.Init(std::move(values));
    return sceneData;
}

// Expects sceneData to come from InitGameSceneData with the same pack; otherwise the positions in
// the two would not match.
Game::UI::MultiParam CreateMultiParam(const ToMultiGameSceneDataPack& pack,
                                      const GameSceneData& sceneData,
                                      const Game::Blocks::BlockTextureManager* textures) {
    namespace T = Game::UI::HudTemplates;
    using Player = Game::UI::MultiParam::MultiPlayer;
    const auto& charas = sceneData.CharaDatum();
    const auto picture = [&](std::size_t index) {
        // Without textures each picture is null, while names and order are still filled in.
        return textures ? textures->GetBlockSpriteSet(static_cast<int>(index)).Base() : nullptr;
    };
    std::map<int, Player> players;
    // The list goes on past the members with further characters, so the pack's member count sets
    // where the players end.
    const std::size_t memberCount = std::min(pack.MemberList().size(), charas.size());
    for (std::size_t i = 0; i < memberCount; ++i) {
        // A user number already in the map keeps its first player, since emplace does not
        // overwrite.
        players.emplace(charas[i].User.UserNo,
                        Player(charas[i].User.UserNo, charas[i].User.NickName, picture(i)));
    }
    // The room order by the same numbers as the players': a 0 reads as the member's position.
    std::vector<int> order;
    // Walks the pack's own list, not the rotated one: in a room of 7, 8, 9 with player 9, the
    // characters run 9, 7, 8 but the order stays 7, 8, 9.
    for (std::size_t i = 0; i < pack.MemberList().size(); ++i) {
        const std::int32_t userNo = pack.MemberList()[i].userNo;
        order.push_back(userNo != 0 ? userNo : static_cast<int>(i));
    }
    Game::UI::MultiParam multi;
    // The check for an empty list also keeps size() - 1 from wrapping round to a huge index.
    multi.Init(std::string(T::MultiStartCanvas), std::string(T::BigBlockAlertCanvas),
               charas.empty() ? nullptr : picture(charas.size() - 1), std::move(players),
               std::move(order));
    return multi;
}

Game::GameParam CreateGameParam(const ToMultiGameSceneDataPack& pack,
                                const GameSceneData& sceneData,
                                Game::GameParam::BlockTextureManagerPtr blockTextureManager,
                                const PictureLoader* pictures,
                                const Game::GameSceneCurrencyIcons::Copies& icons) {
    std::vector<Game::GameChestInfo> chests;
    for (const auto& chest : sceneData.ChestDatum()) {
        chests.emplace_back(chest.ChestId, chest.ImageId, static_cast<float>(chest.Second),
                            chest.Hp);
    }
    auto abilities = std::make_shared<Game::PropItem::GameAbilityParams>();
    // Abilities and items start from zeros; nothing of the pack is read for them.
    abilities->Init(0);
    Game::GameItemInfo itemInfo;
    itemInfo.Init(0, 0);
    auto music = std::make_shared<Game::CharaCardBGMParam>();
    const auto& bgm = sceneData.CharaBGMDataInfo();
    music->Init(bgm.CharaCardId, bgm.CharaBGMFileNameNormal, bgm.CharaBGMFileNameFever);
    auto multiInfo = std::make_shared<Game::GameMultiInfo>();
    // Carries the room's connection on into the game, along with the fever and block settings and
    // the number of members.
    multiInfo->Init(pack.FeverPointMax(), pack.FeverSecond(), pack.BigBlockSize(),
                    pack.BigBlockExlplosionSize(), pack.SupportBlockSize(), pack.WebSocketClient(),
                    pack.BigFuboHitBonusMast(), static_cast<int>(pack.MemberList().size()));
    // Has to stay ahead of MultiInit, whose arguments move blockTextureManager away; the pictures
    // need it while it still holds the textures.
    auto uiParam = Game::GameSceneUIParam::CreateMulti(
        sceneData, CreateMultiParam(pack, sceneData, blockTextureManager.get()), icons);
    Game::GameParam param;
    // No argument reads an object that another one moves from, so the order in which they are
    // evaluated does not matter.
    param.MultiInit(static_cast<float>(pack.PuzzleSecond()), std::move(abilities), itemInfo,
                    std::move(music), GameSceneSetup::CreateGameCharaParams(sceneData, pictures),
                    std::move(chests),
                    GameSceneSetup::CreateGameSceneCardParams(sceneData, pictures),
                    std::move(uiParam), GameSceneSetup::CreateSkillRequireParam(sceneData),
                    std::move(blockTextureManager), std::move(multiInfo));
    return param;
}

}  // namespace Zavel::Scenes::MultiGame::MultiGameSetup
