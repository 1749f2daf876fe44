/*
 * Turns the data pack of a play into scene data, and later the scene data with its loaded pictures
 * into the game parameters. InitGameSceneData runs first, since the asset lists are made from its
 * result; CreateGameParam follows once pictures can be looked up. Both rest on one rule: deck
 * characters keep their deck positions in charaDatum and skill-made ones come after, so a skill's
 * character index stays valid. Skill texts are parsed in both stages, first to learn which
 * characters and bombs a skill brings, then for the skills themselves.
 */
#include "Scenes/Game/GameSceneSetup.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CardPictureIdLoaders.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "Scenes/Game/CharaCardBGMParam.h"
#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/PropItem/AbilityParamUtility.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/Skill/CardSkill.h"
#include "Scenes/Game/Skill/SkillParamUtility.h"
#include "Scenes/Game/Skill/SkillRequireParam.h"

namespace Zavel::Scenes::Game {

namespace Master = Zavel::Common::Master::Data;
namespace IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader;
using ConditionType = Master::StageChallengeMaster::ConditionType;

namespace {

// Returns null for a missing stage, a missing list or an empty one. The pointer leads into the
// given stage, so it holds just as long as that stage's list is unchanged.
const PlayData::StageData::StageChallengeData* FirstChallenge(
    const std::optional<PlayData::StageData>& stage) {
    if (!stage || !stage->challengeList || stage->challengeList->empty()) {
        return nullptr;
    }
    return &stage->challengeList->front();
}

// A challenge without its master record matches no type.
bool FirstConditionIs(const std::optional<PlayData::StageData>& stage, ConditionType type) {
    const auto* first = FirstChallenge(stage);
    return first && first->stageChallengeMaster &&
           first->stageChallengeMaster->conditionType == type;
}

// The last entry wins when a card stands twice in the deck.
int LastFuboIndex(const std::vector<PlayData::PuzzleFuboData>& fuboList, const std::string& id) {
    // With deck ids a, b, a, looking for a overwrites 0 with 2; an id that is not in the deck
    // leaves -1.
    int index = -1;
    for (std::size_t i = 0; i < fuboList.size(); ++i) {
        if (fuboList[i].fuboId == id) {
            index = static_cast<int>(i);
        }
    }
    return index;
}

// The bombs of the main skill, then of the support skill; each id once.
std::vector<std::string> AppearBombIds(
    std::initializer_list<const std::optional<Skill::MainSkillParam::SkillGameParam>*> skills) {
    std::vector<std::string> ids;
    for (const auto* skill : skills) {
        if (!*skill) {
            continue;
        }
        for (std::string& id : Skill::SkillParamUtility::getAppearBombIdList(
                 (*skill)->ActionType(), (*skill)->ActionParam())) {
            // Main bombs x, y and support bombs y, z give x, y, z. The search comes before the
            // move, which would leave the id without its text.
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(std::move(id));
            }
        }
    }
    return ids;
}

// The card pictures the scene's other step loaded; one that did not load stays none.
GameCharaParam::Sprites CardPictures(const GameSceneData::CharaData& chara,
                                     const GameSceneSetup::PictureLoader* loader) {
    using IdLoader::CharaCardIdLoader;
    using Frame = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
    // Without a loader the parameters can still be built, just with empty pictures.
    if (!loader) {
        return {};
    }
    return {
        loader->GetSprite(CharaCardIdLoader::GetCardLargeName(chara.CharaCardId)),
        loader->GetSprite(CharaCardIdLoader::GetCardGameName(chara.CharaCardId)),
        loader->GetSprite(Frame::GetCharaCardFrameName(Frame::FrameType::Puzzle, chara.FrameType))};
}

// The first three pictures are fetched as sprites and the cut-in frame as a texture. The values
// are positional and follow the member order of Pictures.
GameSceneCardParam::Pictures CardPictures(const GameSceneData::SceneCardData& card,
                                          const GameSceneSetup::PictureLoader* loader) {
    using IdLoader::SceneCardIdLoader;
    using Frame = Zavel::Common::Resource::AssetBundle::Loader::Loader::SceneCardFrameLoader;
    if (!loader) {
        return {};
    }
    return {loader->GetSprite(SceneCardIdLoader::GetCardLargeName(card.SceneCardId)),
            loader->GetSprite(SceneCardIdLoader::GetCardMeidumName(card.SceneCardId)),
            loader->GetSprite(Frame::GetFrameSpriteName(Frame::FrameType::Puzzle, card.Rarity)),
            loader->GetTexture2D(
                Frame::GetFrameSpriteName(Frame::FrameType::PuzzleCutin, card.Rarity))};
}

// Keeps an absent skill absent, so callers need not test before converting.
std::optional<Skill::MainSkillParam::SkillGameParam> SkillGameParamOf(
    const std::optional<GameSceneData::CharaSkillData>& skill) {
    if (!skill) {
        return std::nullopt;
    }
    return GameSceneSetup::CreateSkillGameParam(*skill);
}

}  // namespace

// Appends the characters a skill makes appear, or raises the rate of those already listed. The set
// holds every id listed so far and is shared between calls, so a second skill sees what the first
// one added.
void GameSceneSetup::AddCharaDataBySkill(
    std::vector<GameSceneData::CharaData>& charaDatum, std::set<std::string>& pushedCharaIds,
    const GameSceneData::UserData& user,
    const std::optional<Skill::MainSkillParam::SkillGameParam>& skill, bool isMainSkill) {
    if (!skill) {
        return;
    }
    using Skill::SkillParamUtility;
    for (const std::string& id :
         SkillParamUtility::getAppearCharaCardIdList(skill->ActionType(), skill->ActionParam())) {
        const std::int64_t rate = SkillParamUtility::getAppearCharaCardIdBaseScoreRate(
            id, skill->ActionType(), skill->ActionParam());
        // A failed insert means the character is in the deck or came with an earlier skill. It
        // gets no second entry; just the higher rate is kept. If the main skill brings a character
        // at 150 and the support skill at 200, one entry remains with 200, still marked as the
        // main skill's.
        if (!pushedCharaIds.insert(id).second) {
            const auto found = std::find_if(
                charaDatum.begin(), charaDatum.end(),
                [&](const GameSceneData::CharaData& c) { return c.CharaCardId == id; });
            if (found != charaDatum.end() && found->ScoreRate < rate) {
                found->ScoreRate = rate;
            }
            continue;
        }
        GameSceneData::CharaData chara;
        chara.CharaCardId = id;
        chara.ScoreRate = rate;
        // Rank, frame and score keep their defaults: the deck holds no record for this character.
        chara.User = user;
        chara.IsSpecialChara = true;
        chara.IsRelationMainSkill = isMainSkill;
        chara.IsRelationSupportSkill = !isMainSkill;
        charaDatum.push_back(std::move(chara));
    }
}

// An empty card id counts as no skill, like a missing record. The index is stored as given, even
// -1 when the card is not in the deck.
std::optional<GameSceneData::CharaSkillData> GameSceneSetup::CreateCharaSkillData(
    int charaIndex, const std::optional<PlayData::CharaCardSkillParam>& skillParam) {
    if (!skillParam || skillParam->charaCardId.empty()) {
        return std::nullopt;
    }
    // These values are positional. The select and action texts are all strings, so swapping two of
    // them would still compile.
    return GameSceneData::CharaSkillData{charaIndex,
                                         skillParam->cardRank,
                                         skillParam->cost,
                                         skillParam->selectType,
                                         skillParam->selectParamJson,
                                         skillParam->actionType,
                                         skillParam->actionParamJson};
}

std::optional<GameSceneData::SceneCardData> GameSceneSetup::CreateSceneCardData(
    int sceneCardIndex, const std::optional<PlayData::SceneCardSkillRankData>& skillRankData) {
    if (!skillRankData || skillRankData->sceneCardId.empty()) {
        return std::nullopt;
    }
    GameSceneData::SceneCardData card;
    card.SceneCardId = skillRankData->sceneCardId;
    card.SceneCardIndex = sceneCardIndex;
    card.Rarity = skillRankData->rarity;
    card.Rank = skillRankData->rank;
    card.NameMsgId = skillRankData->nameMsgId;
    // Without a skill record the card keeps its pictures and name, but its empty action type marks
    // it as having no skill.
    if (const auto& skill = skillRankData->skillData) {
        card.Cost = skill->cost;
        card.SelectType = skill->selectType;
        card.SelectParamJson = skill->selectParamJson;
        card.ActionType = skill->actionType;
        card.ActionParamJson = skill->actionParamJson;
    }
    return card;
}

// A missing record leaves all three fields empty. A missing file name leaves just that name empty,
// with the card id still set.
GameSceneData::CharaBGMData GameSceneSetup::CreateGameSceneCharaBGMData(
    const std::optional<PlayData::CharaCardBgmData>& charaCardBgmData,
    const std::string& charaCardId) {
    GameSceneData::CharaBGMData music;
    if (!charaCardBgmData) {
        return music;
    }
    music.CharaCardId = charaCardId;
    if (const auto& names = charaCardBgmData->bgmFileNames) {
        if (const auto* normal = names->Find("game_normal")) {
            music.CharaBGMFileNameNormal = *normal;
        }
        if (const auto* fever = names->Find("game_fever")) {
            music.CharaBGMFileNameFever = *fever;
        }
    }
    return music;
}

// Builds the scene data in dependent steps: skills first, then props, deck characters, the
// characters the skills add, scene cards, bombs, stage and chests. An exception on the way leaves
// no half-filled result, because the values are handed over at the end.
GameSceneData GameSceneSetup::InitGameSceneData(const ToGameSceneDataPack& pack,
                                                const GameSceneData::UserData& user) {
    GameSceneData::Values values;
    const auto& fuboList = pack.FuboList();
    // A skill names its character by card id; here it becomes the position in the deck, which is
    // also the position in charaDatum.
    const auto skillIndex = [&](const std::optional<PlayData::CharaCardSkillParam>& skill) {
        return skill ? LastFuboIndex(fuboList, skill->charaCardId) : -1;
    };
    const auto main = CreateCharaSkillData(skillIndex(pack.MainFuboSkill()), pack.MainFuboSkill());
    // Without a main skill the default stays, whose index of -1 matches no character in the list.
    if (main) {
        values.mainSkill = *main;
    }
    values.supportSkill =
        CreateCharaSkillData(skillIndex(pack.SupportFuboSkill()), pack.SupportFuboSkill());
    // An unknown kind or unreadable record throws and ends the scene's loading.
    const auto mainParam = SkillGameParamOf(main);
    const auto supportParam = SkillGameParamOf(values.supportSkill);
    if (pack.SkillRequireData() && pack.SkillRequireData()->scoreMap) {
        values.skillRequire.ScoreMap = *pack.SkillRequireData()->scoreMap;
    }
    for (const auto& set : pack.PropSkillSetDatum()) {
        // Absent sets are skipped, so a position in propSkillDatum need not equal the set's
        // position in the pack.
        if (!set) {
            continue;
        }
        // An unknown kind or unreadable parameter throws and ends the scene's loading.
        GameSceneData::PropSkillData prop;
        if (set->main) {
            // The type is parsed before the parameter, because it decides how the JSON is read.
            prop.MainAbilityType =
                PropItem::AbilityParamUtility::ParseAbilityType(set->main->skillType);
            prop.MainAbilityParam = PropItem::AbilityParamUtility::ConvertFromAbilityParam(
                prop.MainAbilityType, set->main->paramJson);
        }
        if (set->sub) {
            prop.SubAbilityType =
                PropItem::AbilityParamUtility::ParseAbilityType(set->sub->skillType);
            prop.SubAbilityParam = PropItem::AbilityParamUtility::ConvertFromAbilityParam(
                prop.SubAbilityType, set->sub->paramJson);
        }
        values.propSkillDatum.push_back(std::move(prop));
    }
    // Each deck entry is pushed, even a repeated card, so that positions here equal those in
    // fuboList. The set merely stops the skills from adding a deck card again.
    std::set<std::string> pushedCharaIds;
    for (const auto& fubo : fuboList) {
        GameSceneData::CharaData chara;
        chara.CharaCardId = fubo.fuboId;
        chara.Rank = fubo.skillRank;
        chara.FrameType = fubo.frameType;
        chara.Score = fubo.score;
        chara.User = user;
        values.charaDatum.push_back(std::move(chara));
        pushedCharaIds.insert(fubo.fuboId);
    }
    // Main before support: a character that both skills bring keeps its relation to the main
    // skill.
    AddCharaDataBySkill(values.charaDatum, pushedCharaIds, user, mainParam, true);
    AddCharaDataBySkill(values.charaDatum, pushedCharaIds, user, supportParam, false);
    // The slot number comes from the pack, not from the count of cards, so a card alone in the
    // second slot still gets 1.
    const auto sceneCardIndex = [&](const std::string& id) {
        if (pack.SceneCardSkillRank1() && id == pack.SceneCardSkillRank1()->sceneCardId) {
            return 0;
        }
        if (pack.SceneCardSkillRank2() && id == pack.SceneCardSkillRank2()->sceneCardId) {
            return 1;
        }
        return -1;
    };
    for (const auto* slot : {&pack.SceneCardSkillRank1(), &pack.SceneCardSkillRank2()}) {
        if (*slot) {
            if (auto card = CreateSceneCardData(sceneCardIndex((*slot)->sceneCardId), *slot)) {
                values.sceneCardDatum.push_back(std::move(*card));
            }
        }
    }
    values.bombIds = AppearBombIds({&mainParam, &supportParam});
    // Copied before FirstChallenge is called, since that pointer leads into this copy and is used
    // until the boss ids are set.
    values.stageData = pack.StageData();
    // Just the first challenge decides whether the play has a boss or a mid boss; later ones are
    // not looked at. The id also needs the matching master record, so a boss challenge without it
    // sets none.
    if (const auto* first = FirstChallenge(values.stageData)) {
        if (FirstConditionIs(values.stageData, ConditionType::boss) && first->bossMaster) {
            values.bossId = first->bossMaster->bossId;
        }
        if (FirstConditionIs(values.stageData, ConditionType::mid_boss) && first->midBossMaster) {
            values.midBossId = first->midBossMaster->midBossId;
        }
    }
    // Without a stage master the map id stays empty, and OtherIds then lists no silhouette.
    if (values.stageData && values.stageData->stageMaster) {
        values.stagemapId = values.stageData->stageMaster->stagemapId;
    }
    for (const auto& chest : pack.ChestList()) {
        // The image comes from the chest's grade, so chests of one grade share a picture under
        // different ids.
        values.chestDatum.push_back({chest.chestId,
                                     IdLoader::ChestIdLoader::GetChestImageId(chest.grade),
                                     chest.second, chest.hp});
    }
    // Stable, so chests of one second keep the answer's order and a play replays alike.
    std::stable_sort(values.chestDatum.begin(), values.chestDatum.end(),
                     [](const auto& a, const auto& b) { return a.Second < b.Second; });
    values.puzzleMainColor = pack.PuzzleMainColor();
    values.puzzleSubColor = pack.PuzzleSubColor();
    // The music is tied to the first deck character, or to an empty id when the deck is empty.
    values.charaBGMDataInfo = CreateGameSceneCharaBGMData(
        pack.CharaCardBgmData(), fuboList.empty() ? std::string{} : fuboList.front().fuboId);
    // With this off, BlockIds lists no bonus block textures.
    values.isBonusEnable = false;

    GameSceneData sceneData;
    sceneData.Init(std::move(values));
    return sceneData;
}

// A pack without a stage passes null, and the mode chosen for that decides like any other.
bool GameSceneSetup::CheckForceInBuildLoad(const ToGameSceneDataPack& pack) {
    const auto& stage = pack.StageData();
    return GameParam::GetGameMode(stage ? &*stage : nullptr) == GameParam::EMode::Introduction;
}

std::string GameSceneSetup::CharaCategory(const std::string& charaCardId) {
    // The first piece of the id split at its runs of digits: whatever precedes the first digit.
    const auto firstDigit = std::find_if(charaCardId.begin(), charaCardId.end(),
                                         [](unsigned char c) { return c >= '0' && c <= '9'; });
    // An id such as abc012 gives abc. One without digits gives the whole id, and one that starts
    // with a digit gives an empty category.
    return std::string(charaCardId.begin(), firstDigit);
}

// Makes one parameter per entry of charaDatum, in the same order, so an index means the same
// character in both lists. A skill goes just to a deck character that owns one and is not the mid
// boss.
std::vector<GameCharaParam> GameSceneSetup::CreateGameCharaParams(const GameSceneData& sceneData,
                                                                  const PictureLoader* pictures) {
    const auto& datum = sceneData.CharaDatum();
    // An index outside the list, such as the -1 of an unset skill, scores 0 instead of reading
    // past the end.
    const auto scoreAt = [&](int index) {
        return index >= 0 && index < static_cast<int>(datum.size()) ? datum[index].Score : 0;
    };
    std::vector<GameCharaParam> params;
    for (std::size_t i = 0; i < datum.size(); ++i) {
        const auto& chara = datum[i];
        const bool midBoss = sceneData.MidBossId() && chara.CharaCardId == *sceneData.MidBossId();
        std::string category;
        if (!midBoss && !chara.IsSpecialChara) {
            category = CharaCategory(chara.CharaCardId);
        }
        std::int64_t score = chara.Score;
        int relationIndex = -1;
        // A character brought in by a skill has no score of its own and takes the one of the
        // skill's owner. With an owner at 2000 and a rate of 150 it ends at 3000.
        if (chara.IsRelationMainSkill) {
            relationIndex = sceneData.MainSkill().CharaIndex;
            score = scoreAt(relationIndex);
        } else if (chara.IsRelationSupportSkill && sceneData.SupportSkill()) {
            relationIndex = sceneData.SupportSkill()->CharaIndex;
            score = scoreAt(relationIndex);
        }
        if (chara.ScoreRate > 0) {
            // Multiplied before dividing so that the percentage is not lost to integer division;
            // the fraction is cut off, so 333 at 150 gives 499.
            score = score * chara.ScoreRate / 100;
        }
        const int index = static_cast<int>(i);
        const bool hasSkill =
            !midBoss && !chara.IsSpecialChara && sceneData.IsSkillEnableCharaIndex(index);
        GameCharaParam::Sprites sprites;
        // Pictures are looked up just for characters with a skill, as OtherIds lists no card
        // pictures for the rest.
        if (hasSkill) {
            sprites = CardPictures(chara, pictures);
        }
        GameCharaParam param;
        param.Init(chara.User.UserNo, chara.CharaCardId, std::move(category), index, score,
                   chara.Rank, std::move(sprites), {}, midBoss, !chara.IsSpecialChara,
                   relationIndex);
        if (hasSkill) {
            // When the index is not the main skill's, hasSkill has already proved that the support
            // skill exists, so it can be dereferenced. If both skills point at one index, the main
            // skill wins.
            const bool isMain = index == sceneData.MainSkill().CharaIndex;
            param.SetSkill(std::make_shared<const Skill::CardSkill>(Skill::CardSkill{
                CreateSkillGameParam(isMain ? sceneData.MainSkill() : *sceneData.SupportSkill()),
                nullptr}));
        }
        params.push_back(std::move(param));
    }
    return params;
}

// Turns the stored names and JSON into typed parameters. It does not read the character index, so
// scene cards can use it too.
Skill::MainSkillParam::SkillGameParam GameSceneSetup::CreateSkillGameParam(
    const GameSceneData::CharaSkillData& skill) {
    using Skill::SkillParamUtility;
    // An empty text is read as an empty JSON object, so the converters get something to parse. The
    // view borrows the skill's string, which outlives the calls below.
    const auto json = [](const std::string& text) -> std::string_view {
        return text.empty() ? std::string_view("{}") : std::string_view(text);
    };
    // Both names are resolved first, because the kinds choose how their JSON is converted.
    const Skill::SkillSelect select = SkillParamUtility::SelectFromName(skill.SelectType);
    const Skill::SkillAction action = SkillParamUtility::ActionFromName(skill.ActionType);
    Skill::MainSkillParam::SkillGameParam param;
    param.Init(skill.Cost, select,
               SkillParamUtility::convertFromSelectParam(select, json(skill.SelectParamJson)),
               action,
               SkillParamUtility::convertFromActionParam(action, json(skill.ActionParamJson)));
    return param;
}

// Searches by card id and returns the first match, or -1 when there is no support skill or its
// card is not listed.
int GameSceneSetup::SupportCharaIndex(const ToGameSceneDataPack& pack,
                                      const GameSceneData& sceneData) {
    if (!pack.SupportFuboSkill()) {
        return -1;
    }
    const auto& datum = sceneData.CharaDatum();
    for (std::size_t i = 0; i < datum.size(); ++i) {
        if (datum[i].CharaCardId == pack.SupportFuboSkill()->charaCardId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<GameSceneCardParam> GameSceneSetup::CreateGameSceneCardParams(
    const GameSceneData& sceneData, const PictureLoader* pictures) {
    std::vector<GameSceneCardParam> params;
    for (const auto& card : sceneData.SceneCardDatum()) {
        // The reference is good for this round alone, since the next emplace_back may move the
        // elements.
        GameSceneCardParam& param = params.emplace_back();
        param.Init(card.SceneCardId, card.Rarity, card.NameMsgId, card.SceneCardIndex, card.Rank,
                   CardPictures(card, pictures));
        // A card the answer sends without a skill record brings no skill; its shared animation
        // joins with the play's skills.
        if (!card.ActionType.empty()) {
            param.SetSkill(std::make_shared<const Skill::CardSkill>(Skill::CardSkill{
                CreateSkillGameParam({-1, card.Rank, card.Cost, card.SelectType,
                                      card.SelectParamJson, card.ActionType, card.ActionParamJson}),
                nullptr}));
        }
    }
    return params;
}

// Gathers the parts of the game parameters, some straight from the pack and some from the scene
// data made out of it, so both arguments have to belong to the same play. Most parts are moved
// into the result, so their locals are spent after Init.
GameParam GameSceneSetup::CreateGameParam(const ToGameSceneDataPack& pack,
                                          const GameSceneData& sceneData,
                                          GameParam::BlockTextureManagerPtr blockTextureManager,
                                          GameParam::UIParamPtr uiParam,
                                          const PictureLoader* pictures) {
    std::optional<GameStageInfo> stageInfo;
    if (const auto& stage = pack.StageData()) {
        // A stage without its master record still yields a stage info, filled with default ids;
        // just a pack without a stage leaves it absent.
        const Master::StageMaster master = stage->stageMaster.value_or(Master::StageMaster{});
        stageInfo.emplace();
        stageInfo->Init(*stage, master.stagemapId, pack.StagemapName(), master.stageId,
                        master.stageNameMsgId, stage->isCleared, stage->isNewClear);
    }
    std::vector<GameChestInfo> chests;
    // Taken from the scene data and not the pack, so the chests arrive sorted by their second with
    // image ids resolved.
    for (const auto& chest : sceneData.ChestDatum()) {
        chests.emplace_back(chest.ChestId, chest.ImageId, static_cast<float>(chest.Second),
                            chest.Hp);
    }
    GameContinueInfo continueInfo;
    continueInfo.Init(pack.ScoreBonusRatePlayerLevel(), pack.ScoreBonusRateItem(),
                      pack.ScoreBonusRateStagemap(), pack.ChallengeBonusRate(), pack.ContinueGem(),
                      pack.ContinueTime(), pack.PlayerHighScore(), pack.PlayerHighScoreCharaCard(),
                      pack.RankingHighScore());
    GameItemInfo itemInfo;
    itemInfo.Init(pack.PuzzleExtTime(), pack.ComboExtTime());
    GamePropParam propParam;
    propParam.Init(pack.PropData1(), pack.PropData2(), pack.PropData3());
    auto music = std::make_shared<CharaCardBGMParam>();
    const auto& bgm = sceneData.CharaBGMDataInfo();
    music->Init(bgm.CharaCardId, bgm.CharaBGMFileNameNormal, bgm.CharaBGMFileNameFever);

    auto abilities = std::make_shared<PropItem::GameAbilityParams>();
    const auto& props = sceneData.PropSkillDatum();
    // Each prop takes two slots, main at an even index and sub right after: the second prop uses 2
    // and 3. A half the prop lacks still fills its slot, with a null parameter.
    abilities->Init(static_cast<int>(props.size()) * 2);
    for (std::size_t i = 0; i < props.size(); ++i) {
        const int index = static_cast<int>(i) * 2;
        abilities->SetAbility(index, props[i].MainAbilityType, props[i].MainAbilityParam);
        abilities->SetAbility(index + 1, props[i].SubAbilityType, props[i].SubAbilityParam);
    }

    // Every challenge but the clear one may show an earlier play's win at once.
    std::vector<GameParam::GameMissionPtr> missions;
    if (const auto& stage = pack.StageData(); stage && stage->challengeList) {
        for (const auto& challenge : *stage->challengeList) {
            missions.push_back(std::make_shared<GameMission>());
            // The size is read after the push, so the first challenge passes false and each later
            // one true.
            missions.back()->Init(challenge, missions.size() > 1);
        }
    }

    GameParam param;
    param.Init(static_cast<float>(pack.PuzzleSecond()), std::move(stageInfo), std::move(chests),
               std::move(continueInfo), std::move(abilities), itemInfo, std::move(music),
               std::move(missions), CreateGameCharaParams(sceneData, pictures),
               CreateGameSceneCardParams(sceneData, pictures), std::move(propParam),
               std::move(uiParam), CreateSkillRequireParam(sceneData),
               std::move(blockTextureManager));
    return param;
}

// The result is never null; without a JustBlockCount skill it just has no score map set.
std::shared_ptr<const Skill::SkillRequireParam> GameSceneSetup::CreateSkillRequireParam(
    const GameSceneData& sceneData) {
    auto require = std::make_shared<Skill::SkillRequireParam>();
    const auto isJustBlockCount = [](const GameSceneData::CharaSkillData& skill) {
        // The empty test comes first, so an unset main skill never has its name looked up.
        return !skill.ActionType.empty() &&
               Skill::SkillParamUtility::ActionFromName(skill.ActionType) ==
                   Skill::SkillAction::JustBlockCount;
    };
    // One of the two skills is enough, and the same score map serves whichever it is.
    if (isJustBlockCount(sceneData.MainSkill()) ||
        (sceneData.SupportSkill() && isJustBlockCount(*sceneData.SupportSkill()))) {
        require->SetJustBlockCount(sceneData.SkillRequire().ScoreMap);
    }
    return require;
}

}  // namespace Zavel::Scenes::Game
