/*
 * Carries everything the game scene needs to know about a play as plain values: skills,
 * characters, scene cards, props, stage, bosses, chests and music. GameSceneSetup fills a Values
 * struct and hands it over once through Init; after that the const getters are the way in.
 * Positions in the character list matter, because the skills name their character by index. Skill
 * data stays as text here and is turned into typed parameters later.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/StageData.h"
#include "Scenes/Game/PropItem/AbilityParamBase.h"
#include "Scenes/Game/PropItem/AbilityType.h"

namespace Zavel::Scenes::Game {

// The play's input, made from the data pack before any asset loads; the loading steps and the
// game parameters read it, nothing changes it.
class GameSceneData {
public:
    struct UserData {
        int UserNo = 0;
        std::string NickName;
    };
    // Select and action types stay the server's names with their JSON until the skill
    // parameters read them; a name is never guessed at here.
    struct CharaSkillData {
        // Position in charaDatum of the character that owns the skill; -1 when there is none.
        int CharaIndex = -1;
        int Level = 0;
        int Cost = 0;
        std::string SelectType;
        std::string SelectParamJson;
        std::string ActionType;
        std::string ActionParamJson;
    };
    struct SkillRequireData {
        // Handed to the skill requirements just when the main or support skill's action is
        // JustBlockCount.
        Zavel::Common::Json::OrderedMap<std::string, std::int64_t> ScoreMap;
    };
    struct CharaData {
        std::string CharaCardId;
        int Rank = 0;
        Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade FrameType{};
        // Stays 0 for a character a skill brought in; CreateGameCharaParams then uses the score of
        // the skill's owner.
        std::int64_t Score = 0;
        // A rate of 150 turns a score of 2000 into 3000, while 0 means no rate and leaves the
        // score alone.
        std::int64_t ScoreRate = 0;  // percent
        UserData User;
        // Set for a character that a skill adds beyond the deck; it gets no category, no skill and
        // no voice. One of the two relation flags below then tells which skill added it.
        bool IsSpecialChara = false;
        bool IsRelationMainSkill = false;
        bool IsRelationSupportSkill = false;
    };
    struct SceneCardData {
        std::string SceneCardId;
        // The deck slot, 0 or 1, which can differ from the position in the vector: with slot 0
        // empty, the single entry has index 1.
        int SceneCardIndex = -1;
        int Rarity = 0;
        int Rank = 0;
        std::string NameMsgId;
        int Cost = 0;
        std::string SelectType;
        std::string SelectParamJson;
        // Empty when the card came without a skill record, and CreateGameSceneCardParams then
        // attaches no skill.
        std::string ActionType;
        std::string ActionParamJson;
    };
    // A half the prop lacks keeps no parameter, which adds nothing.
    struct PropSkillData {
        PropItem::AbilityType MainAbilityType{};
        std::shared_ptr<const PropItem::AbilityParamBase> MainAbilityParam;
        PropItem::AbilityType SubAbilityType{};
        std::shared_ptr<const PropItem::AbilityParamBase> SubAbilityParam;
    };
    struct ChestData {
        std::string ChestId;
        std::string ImageId;
        int Second = 0;
        int Hp = 0;
    };
    struct CharaBGMData {
        std::string CharaCardId;
        std::string CharaBGMFileNameNormal;
        std::string CharaBGMFileNameFever;
    };
    using StageData = Zavel::Common::Network::Http::Protocol::Data::StageData;

    // Gathers the fields so that the builder can fill them step by step before Init seals them
    // behind const getters.
    struct Values {
        // Not optional, unlike the support skill: a play without a main skill keeps the defaults,
        // with index -1 and empty names.
        CharaSkillData mainSkill;
        std::optional<CharaSkillData> supportSkill;
        SkillRequireData skillRequire;
        std::vector<PropSkillData> propSkillDatum;
        std::vector<CharaData> charaDatum;
        std::vector<SceneCardData> sceneCardDatum;
        std::optional<StageData> stageData;
        std::vector<std::string> bombIds;
        // A boss id or mid boss id is present just when the stage's first challenge is of that
        // kind.
        std::optional<std::string> bossId;
        std::optional<std::string> midBossId;
        std::vector<ChestData> chestDatum;
        std::string puzzleMainColor;
        std::string puzzleSubColor;
        std::string stagemapId;
        CharaBGMData charaBGMDataInfo;
        bool isBonusEnable = false;
    };

    void Init(Values values) { v = std::move(values); }

    const CharaSkillData& MainSkill() const { return v.mainSkill; }
    const std::optional<CharaSkillData>& SupportSkill() const { return v.supportSkill; }
    const SkillRequireData& SkillRequire() const { return v.skillRequire; }
    const std::vector<PropSkillData>& PropSkillDatum() const { return v.propSkillDatum; }
    const std::vector<CharaData>& CharaDatum() const { return v.charaDatum; }
    const std::vector<SceneCardData>& SceneCardDatum() const { return v.sceneCardDatum; }
    const std::optional<StageData>& GetStageData() const { return v.stageData; }
    const std::vector<std::string>& BombIds() const { return v.bombIds; }
    const std::optional<std::string>& BossId() const { return v.bossId; }
    const std::optional<std::string>& MidBossId() const { return v.midBossId; }
    const std::vector<ChestData>& ChestDatum() const { return v.chestDatum; }
    const std::string& PuzzleMainColor() const { return v.puzzleMainColor; }
    const std::string& PuzzleSubColor() const { return v.puzzleSubColor; }
    const std::string& StagemapId() const { return v.stagemapId; }
    const CharaBGMData& CharaBGMDataInfo() const { return v.charaBGMDataInfo; }
    bool IsBonusEnable() const { return v.isBonusEnable; }

    // With the main skill at index 2 and the support skill at 0, this is true for 0 and 2 and
    // false for 1. Pass real positions in charaDatum: -1 would match a main skill that was left
    // unset.
    bool IsSkillEnableCharaIndex(int charaIndex) const {
        return charaIndex == v.mainSkill.CharaIndex ||
               (v.supportSkill && charaIndex == v.supportSkill->CharaIndex);
    }

private:
    Values v;
};

}  // namespace Zavel::Scenes::Game
