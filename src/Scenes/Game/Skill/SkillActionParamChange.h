/*
 * Data records for the change actions, built on one common record that says how the new character
 * and the new size are chosen. Each derived record adds the settings of one action and appends the
 * common field list to its own. Defaults differ between records even for members of the same name,
 * so they cannot be assumed to match. Actions read these values through their record type, as
 * SkillActionOrlea01 does with SkillActionParamChangeReplenish.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/GameScoreType.h"
#include "Scenes/Game/Skill/SkillActionParam.h"
#include "Scenes/Game/Skill/SkillParamBase.h"

// The records of the actions that change the character or size of blocks.
namespace Zavel::Scenes::Game::Skill {

// The two choices are independent: kind selects the character and sizeKind the size, so a record
// can ask for either one alone. Both start at None.
struct SkillActionParamChange : SkillActionParamBase {
    // How a changed block's new character is chosen.
    enum class EKind {
        // JSON may give these numbers as digit texts, so "3" means CharaRandom. New kinds should
        // take new numbers and leave the present ones alone.
        None = 0,
        Self = 1,
        Chara = 2,        // one of changeCharas, drawn once per use
        CharaRandom = 3,  // one of changeCharas, drawn per block
        Random = 4,
        OtherRandom = 5,
        Around = 6,
        Main = 7,
    };
    friend constexpr auto EnumNames(EKind) {
        using Zavel::Common::Json::EnumName;
        // Holds all eight kinds; a kind without an entry here could not be read by its name.
        return std::array{
            EnumName{EKind::None, "None"},     EnumName{EKind::Self, "Self"},
            EnumName{EKind::Chara, "Chara"},   EnumName{EKind::CharaRandom, "CharaRandom"},
            EnumName{EKind::Random, "Random"}, EnumName{EKind::OtherRandom, "OtherRandom"},
            EnumName{EKind::Around, "Around"}, EnumName{EKind::Main, "Main"}};
    }
    // What happens to a changed block's size.
    enum class ESize { None = 0, Change = 1, Add = 2 };
    // A separate overload for ESize. The unnamed parameter only selects which enum's table is
    // returned.
    friend constexpr auto EnumNames(ESize) {
        using Zavel::Common::Json::EnumName;
        return std::array{EnumName{ESize::None, "None"}, EnumName{ESize::Change, "Change"},
                          EnumName{ESize::Add, "Add"}};
    }

    EKind kind = EKind::None;
    // Kept as texts, so these are not the integer character indexes that blocks use and have to be
    // resolved before they are compared with one.
    std::optional<std::vector<std::string>> changeCharas;  // character card ids
    ESize sizeKind = ESize::None;
    // One setting shared by both size modes; sizeKind tells whether it is a new size or an amount
    // to add.
    std::optional<SkillParamBase::ArrayInt> changeSize;
    bool isBehaveMyChara = false;
    // A whole percentage: 50 stands for half of that score, and the default 0 for none of it.
    int baseScoreRate = 0;  // percent of the owner's character score

    // Reduces the array to a single number through GetNum, while GetChangeSizeArray below gives
    // callers the unreduced setting.
    int GetChangeSize() const { return SkillParamBase::GetNum(changeSize); }
    // A reference into the record, empty when the key was missing, so it must be checked first and
    // not outlive the record.
    const std::optional<SkillParamBase::ArrayInt>& GetChangeSizeArray() const { return changeSize; }

    template <class Self = SkillActionParamChange>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("kind", &Self::kind),
                          Field("changeCharas", &Self::changeCharas),
                          Field("sizeKind", &Self::sizeKind),
                          Field("changeSize", &Self::changeSize),
                          Field("isBehaveMyChara", &Self::isBehaveMyChara),
                          Field("baseScoreRate", &Self::baseScoreRate)};
    }
};

struct SkillActionParamChangeChain : SkillActionParamChange {
    // Both ratios default to 1 here but to one sixth in SkillActionParamChangeReplenish, so
    // leaving out the keys gives different values for the two records.
    float skillGaugeUpRatioDelete = 1.0f;
    float skillGaugeUpRatioChain = 1.0f;

    template <class Self = SkillActionParamChangeChain>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // The parent's Fields() is hidden by this one and has to be called by its qualified name;
        // an unqualified call would name this function again.
        return std::tuple_cat(
            std::tuple{Field("skillGaugeUpRatioDelete", &Self::skillGaugeUpRatioDelete),
                       Field("skillGaugeUpRatioChain", &Self::skillGaugeUpRatioChain)},
            SkillActionParamChange::Fields());
    }
};

struct SkillActionParamChangeDelete : SkillActionParamChange {
    // Value-initialised, so a missing key gives the enumerator whose value is 0. Reordering
    // EBlockTarget could therefore change this default.
    Blocks::EBlockTarget blockTarget{};
    GameScoreType deleteScoreType = GameScoreType::Normal;
    // An optional array here, but a plain int under the same key in
    // SkillActionParamChangeReplenish, so code for one does not fit the other.
    std::optional<SkillParamBase::ArrayInt> replenishBlockSize;

    template <class Self = SkillActionParamChangeDelete>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(std::tuple{Field("blockTarget", &Self::blockTarget),
                                         Field("deleteScoreType", &Self::deleteScoreType),
                                         Field("replenishBlockSize", &Self::replenishBlockSize)},
                              SkillActionParamChange::Fields());
    }
};

struct SkillActionParamChangeExplosion : SkillActionParamChange {
    // With five changed blocks and a value of 2, the first two after the shuffle are grown. The
    // default 0 grows none.
    int explosionNum = 0;  // changed blocks, in shuffled order, grown to their explosion size
    GameScoreType explosionScoreType = GameScoreType::Normal;
    float skillGaugeUpRatioDelete = 1.0f;
    float skillGaugeUpRatioChain = 1.0f;

    template <class Self = SkillActionParamChangeExplosion>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple_cat(
            std::tuple{Field("explosionNum", &Self::explosionNum),
                       Field("explosionScoreType", &Self::explosionScoreType),
                       Field("skillGaugeUpRatioDelete", &Self::skillGaugeUpRatioDelete),
                       Field("skillGaugeUpRatioChain", &Self::skillGaugeUpRatioChain)},
            SkillActionParamChange::Fields());
    }
};

// SkillActionOrlea01 reads the angle in Init, the count and size in Prepare, and the ratios when
// it changes the blocks.
struct SkillActionParamChangeReplenish : SkillActionParamChange {
    // Counted per animation batch and not per skill: at 10, three batches ask for 30 blocks.
    int replenishBlocNum = 10;  // so spelled on the wire
    int replenishBlockSize = 1;
    // The width of one of three sectors. What is left of the circle is shared by three gaps, so 60
    // gives gaps of 60 and 120 gives none.
    float splitAngle = 60.0f;  // degrees
    // The two ratios are set only on blocks of a sector whose drawn character index is 0.
    float skillGaugeUpRatioDelete = 1.0f / 6.0f;
    float skillGaugeUpRatioChain = 1.0f / 6.0f;

    template <class Self = SkillActionParamChangeReplenish>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // The key has to keep the data's spelling. Under any other spelling the JSON value would
        // be missed and the count would stay at 10.
        return std::tuple_cat(
            std::tuple{Field("replenishBlocNum", &Self::replenishBlocNum),
                       Field("replenishBlockSize", &Self::replenishBlockSize),
                       Field("splitAngle", &Self::splitAngle),
                       Field("skillGaugeUpRatioDelete", &Self::skillGaugeUpRatioDelete),
                       Field("skillGaugeUpRatioChain", &Self::skillGaugeUpRatioChain)},
            SkillActionParamChange::Fields());
    }
};

struct SkillActionParamJustBlockCount : SkillActionParamChange {
    // Starts at 0 where SkillActionParamReplenish starts at 3 seconds, so a record that leaves the
    // key out gets no duration.
    float skillTime = 0.0f;  // seconds the timed skill lasts
    float skillGaugeUpRate = 1.0f;
    float blockVanishDistance = 3.0f;
    int maxReplenishNum = 0;
    std::optional<SkillParamBase::ArrayInt> replenishBonusSize;

    template <class Self = SkillActionParamJustBlockCount>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // Five entries of its own followed by the six common ones, eleven in all.
        return std::tuple_cat(std::tuple{Field("skillTime", &Self::skillTime),
                                         Field("skillGaugeUpRate", &Self::skillGaugeUpRate),
                                         Field("blockVanishDistance", &Self::blockVanishDistance),
                                         Field("maxReplenishNum", &Self::maxReplenishNum),
                                         Field("replenishBonusSize", &Self::replenishBonusSize)},
                              SkillActionParamChange::Fields());
    }
};

}  // namespace Zavel::Scenes::Game::Skill
