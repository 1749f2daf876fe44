/*
 * Plain data records, each with a static Fields() that pairs JSON keys with member pointers. A
 * record that extends another joins its own list to its parent's, so one call describes the whole
 * record. Enums supply their texts through EnumNames friends next to them. Optional members keep a
 * missing key apart from a value that was written.
 */
#pragma once

#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Scenes/Game/Blocks/BlockBombParam.h"
#include "Scenes/Game/GameScoreType.h"
#include "Scenes/Game/Skill/SkillParamBase.h"

// The records a skill's action reads from its action JSON (the change and passive families have
// files of their own). Fields missing from the JSON keep the defaults written here.
namespace Zavel::Scenes::Game::Skill {

// The record of Absorb and Quessa01.
struct SkillActionParamBase {
    // Skill JSON names its enum values or writes their numbers as digit texts.
    static constexpr auto JsonEnumText = Zavel::Common::Json::EnumText::NamesDigitsFlags;
    // An empty list, for records without settings. Records with fields hide it with their own
    // Fields(), so the call has to name the concrete record type.
    static constexpr auto Fields() { return std::tuple{}; }
};

struct SkillActionParamDelete : SkillActionParamBase {
    GameScoreType scoreType = GameScoreType::Normal;
    // Stays empty when the key is missing, which a reader can tell apart from a written size.
    std::optional<SkillParamBase::ArrayInt> replenishBonusSize;

    // Self defaults to the record itself, and as a template the body is instantiated only where
    // Fields() is used. The other records follow the same pattern.
    template <class Self = SkillActionParamDelete>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("scoreType", &Self::scoreType),
                          Field("replenishBonusSize", &Self::replenishBonusSize)};
    }
};

struct SkillActionParamDeleteCreate : SkillActionParamDelete {
    std::optional<SkillParamBase::ArrayInt> createNewBlockSize;

    // Hands over the whole optional, so the result for a missing size is decided in GetNum and not
    // here.
    int GetCreateNewBlockSize() const { return SkillParamBase::GetNum(createNewBlockSize); }

    template <class Self = SkillActionParamDeleteCreate>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // Yields createNewBlockSize, then scoreType and replenishBonusSize. Without the parent's
        // part the two inherited members would keep their defaults whatever the JSON says.
        return std::tuple_cat(std::tuple{Field("createNewBlockSize", &Self::createNewBlockSize)},
                              SkillActionParamDelete::Fields());
    }
};

struct SkillActionParamBomb : SkillActionParamBase {
    // A nested record under its own key; it stays empty when the JSON has no bombParam.
    std::optional<Blocks::BlockBombParam> bombParam;

    template <class Self = SkillActionParamBomb>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("bombParam", &Self::bombParam)};
    }
};

struct SkillActionParamCreateBlock : SkillActionParamBase {
    // The numbers are part of the data format, because JSON may hold the digit text: "1" stands
    // for Random. Renumbering would change what existing data means.
    enum class ECreateBlockType { MainBlock = 0, Random = 1 };
    // A friend defined inside the record is found through the enum's type, so generic code can
    // call EnumNames without naming the record. A new enumerator needs an entry here before its
    // name can be read.
    friend constexpr auto EnumNames(ECreateBlockType) {
        using Zavel::Common::Json::EnumName;
        return std::array{EnumName{ECreateBlockType::MainBlock, "MainBlock"},
                          EnumName{ECreateBlockType::Random, "Random"}};
    }

    ECreateBlockType createBlockType = ECreateBlockType::MainBlock;
    // Count and size both start at 0, so a record meant to create blocks has to set both keys.
    int createBlockNum = 0;
    int createBlockSize = 0;

    template <class Self = SkillActionParamCreateBlock>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("createBlockType", &Self::createBlockType),
                          Field("createBlockNum", &Self::createBlockNum),
                          Field("createBlockSize", &Self::createBlockSize)};
    }
};

struct SkillActionParamInstantBonus : SkillActionParamBase {
    int bonusSkillGauge = 0;  // granted when the skill's animation ends

    template <class Self = SkillActionParamInstantBonus>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("bonusSkillGauge", &Self::bonusSkillGauge)};
    }
};

struct SkillActionParamMainBlockOtherDelete : SkillActionParamBase {
    // SkillActionMainBlockOtherDelete puts this on the blocks it deletes, not on the ones it
    // grows.
    GameScoreType scoreType = GameScoreType::Normal;
    int addSize = 0;  // added to the picked blocks of character index 0; the others are deleted

    template <class Self = SkillActionParamMainBlockOtherDelete>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{Field("scoreType", &Self::scoreType), Field("addSize", &Self::addSize)};
    }
};

struct SkillActionParamRandom : SkillActionParamBase {
    // As with the other enums here, both the names and the numbers are tied to the JSON.
    enum class ERandomActionType { ChangeMyChara = 0, SameSizeUp = 1, Delete = 2 };
    friend constexpr auto EnumNames(ERandomActionType) {
        using Zavel::Common::Json::EnumName;
        return std::array{EnumName{ERandomActionType::ChangeMyChara, "ChangeMyChara"},
                          EnumName{ERandomActionType::SameSizeUp, "SameSizeUp"},
                          EnumName{ERandomActionType::Delete, "Delete"}};
    }
    // Declared before the optional member that holds it, which needs the complete type.
    struct SizeUpParam {
        int SizeUpNum = 0;  // capitalised on the wire

        template <class Self = SizeUpParam>
        static constexpr auto Fields() {
            return std::tuple{Zavel::Common::Json::Field("SizeUpNum", &Self::SizeUpNum)};
        }
    };

    // A missing key leaves this empty, while an empty JSON list gives a vector with no entries;
    // readers have to allow for both.
    std::optional<std::vector<ERandomActionType>> randomActionTypes;
    std::optional<SizeUpParam> sizeUpParam;

    // Returns the optional by reference, so callers must check that it holds a value and must not
    // keep the reference longer than the record.
    const std::optional<SizeUpParam>& SizeUp() const { return sizeUpParam; }

    template <class Self = SkillActionParamRandom>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // The outer key starts in lower case and the inner one does not: {"sizeUpParam":
        // {"SizeUpNum": 2}} sets SizeUpNum to 2.
        return std::tuple{Field("randomActionTypes", &Self::randomActionTypes),
                          Field("sizeUpParam", &Self::sizeUpParam)};
    }
};

struct SkillActionParamReplenish : SkillActionParamBase {
    float skillTime = 3.0f;  // seconds the timed skill lasts
    // The division is done in float and gives about 0.167; with integer operands it would be 0.
    float skillGaugeUpRate = 1.0f / 6.0f;
    int mainCharaReplenishRate = 0;  // percent
    int maxReplenishNum = 0;
    float blockVanishDistance = 3.0f;
    bool isBlockExplode = false;  // false: explosions wait while the skill runs
    std::optional<SkillParamBase::ArrayInt> replenishBonusSize;

    template <class Self = SkillActionParamReplenish>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // A member left out of this list is not described to the JSON code, so a new setting needs
        // both its declaration and an entry here.
        return std::tuple{Field("skillTime", &Self::skillTime),
                          Field("skillGaugeUpRate", &Self::skillGaugeUpRate),
                          Field("mainCharaReplenishRate", &Self::mainCharaReplenishRate),
                          Field("maxReplenishNum", &Self::maxReplenishNum),
                          Field("blockVanishDistance", &Self::blockVanishDistance),
                          Field("isBlockExplode", &Self::isBlockExplode),
                          Field("replenishBonusSize", &Self::replenishBonusSize)};
    }
};

}  // namespace Zavel::Scenes::Game::Skill
