/*
 * Describes the selection records as plain data together with the table that maps them to JSON.
 * Each record's Fields() pairs JSON names with member pointers and, where its base has fields,
 * appends those of the base, so a reader sees one flat list. A new member is only read once it is
 * listed there. The strategies fetch the record type they need and read the level-dependent style
 * array values through the Get methods.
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
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Skill/SkillParamBase.h"

// The records a skill's selection reads from its select JSON, one class per SkillSelect kind.
// Fields missing from the JSON keep the defaults written here.
namespace Zavel::Scenes::Game::Skill {

using Zavel::Common::Json::EnumName;
using Zavel::Common::Json::Field;
using ArrayInt = SkillParamBase::ArrayInt;
using ArrayFloat = SkillParamBase::ArrayFloat;

// The record of None.
struct SkillSelectParamBase {
    // Skill JSON names its enum values or writes their numbers as digit texts.
    static constexpr auto JsonEnumText = Zavel::Common::Json::EnumText::NamesDigitsFlags;
    // An empty tuple, so a record derived directly from this one has nothing to append.
    static constexpr auto Fields() { return std::tuple{}; }
};

// The record of BlockAll.
struct SkillSelectParamBlockBase : SkillSelectParamBase {
    Blocks::EBlockTarget blockTarget{};  // the block kinds the strategy may pick

    // A pointer to a base member also works on an object of a derived class, which is why derived
    // records can join this tuple to their own.
    template <class Self = SkillSelectParamBlockBase>
    static constexpr auto Fields() {
        return std::tuple{Field("blockTarget", &Self::blockTarget)};
    }
};

// Read by the strategy made for BlockAnimation.
struct SkillSelectParamBlockAnimation : SkillSelectParamBlockBase {
    // JSON may hold these numbers as digit texts, so changing one changes the meaning of existing
    // data.
    enum class ETrackType { Vertical = 0, Horizontal = 1, Circle = 2 };
    // A friend found through its argument type, so generic code can call it without naming this
    // record. A new enumerator needs an entry here before JSON can use its name.
    friend constexpr auto EnumNames(ETrackType) {
        return std::array{EnumName{ETrackType::Vertical, "Vertical"},
                          EnumName{ETrackType::Horizontal, "Horizontal"},
                          EnumName{ETrackType::Circle, "Circle"}};
    }

    ETrackType trackType = ETrackType::Vertical;
    // Stays empty when the JSON has no such field; GetSelectRadius passes it to GetNum in that
    // state too.
    std::optional<ArrayFloat> selectRadius;
    std::optional<ArrayFloat> unSelectRadius;  // 0: nothing is left out inside
    bool isSelectCheckAdjacentDistance = false;

    float GetSelectRadius() const { return SkillParamBase::GetNum(selectRadius); }
    float GetUnSelectRadius() const { return SkillParamBase::GetNum(unSelectRadius); }

    template <class Self = SkillSelectParamBlockAnimation>
    static constexpr auto Fields() {
        // Own fields come first and blockTarget from the base last.
        return std::tuple_cat(
            std::tuple{
                Field("trackType", &Self::trackType), Field("selectRadius", &Self::selectRadius),
                Field("unSelectRadius", &Self::unSelectRadius),
                Field("isSelectCheckAdjacentDistance", &Self::isSelectCheckAdjacentDistance)},
            SkillSelectParamBlockBase::Fields());
    }
};

// Rule for BlockNumber: judge chooses what is measured and num which result is kept. The strategy
// applies it once, when the list is drawn.
struct SkillSelectParamBlockNumber : SkillSelectParamBlockBase {
    enum class EJudge { Size = 0, AdjacentSameBlock = 1, AdjacentMainBlock = 2 };
    friend constexpr auto EnumNames(EJudge) {
        return std::array{EnumName{EJudge::Size, "Size"},
                          EnumName{EJudge::AdjacentSameBlock, "AdjacentSameBlock"},
                          EnumName{EJudge::AdjacentMainBlock, "AdjacentMainBlock"}};
    }
    // For the size judge each value is a test of its own. For the two adjacency judges only
    // NotZero asks for a neighbour, and the other three ask for none.
    enum class ENum { Min = 0, Max = 1, Zero = 2, NotZero = 3 };
    friend constexpr auto EnumNames(ENum) {
        return std::array{EnumName{ENum::Min, "Min"}, EnumName{ENum::Max, "Max"},
                          EnumName{ENum::Zero, "Zero"}, EnumName{ENum::NotZero, "NotZero"}};
    }

    // With the defaults of judge and num, a record that gives neither keeps the blocks of the
    // smallest size.
    EJudge judge = EJudge::Size;
    ENum num = ENum::Min;
    // Total for the move and not for one target; the strategy limits it with clampCount and splits
    // it with getOneTargetNum.
    std::optional<ArrayInt> selectNum;

    int GetSelectNum() const { return SkillParamBase::GetNum(selectNum); }

    template <class Self = SkillSelectParamBlockNumber>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Field("judge", &Self::judge), Field("num", &Self::num),
                                         Field("selectNum", &Self::selectNum)},
                              SkillSelectParamBlockBase::Fields());
    }
};

// Common part of the random kinds. The shared Prepare reads the count through this type, whichever
// of the derived records the skill has.
struct SkillSelectParamBlockRandomBase : SkillSelectParamBlockBase {
    std::optional<ArrayInt> selectNum;

    int GetSelectNum() const { return SkillParamBase::GetNum(selectNum); }

    template <class Self = SkillSelectParamBlockRandomBase>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Field("selectNum", &Self::selectNum)},
                              SkillSelectParamBlockBase::Fields());
    }
};

// Settings for BlockRandom, applied in a fixed order: isRandomOneOnly, sortSize, sortDistance, the
// exclusions, the priorities and last isReplenish. A later step works on the list the earlier ones
// left.
struct SkillSelectParamBlockRandom : SkillSelectParamBlockRandomBase {
    // A rule over block categories that applies to a named block with a chance.
    struct ProbCharas {
        std::optional<std::vector<std::string>> categries;  // so spelled on the wire
        int prob = 0;                                       // in 1/10000

        bool CheckChara(const std::string& category) const;
        // Draws from the shared generator only for a listed category with a chance above 0.
        bool CheckProb(const std::string& category) const;

        template <class Self = ProbCharas>
        static constexpr auto Fields() {
            return std::tuple{Field("categries", &Self::categries), Field("prob", &Self::prob)};
        }
    };
    // Center measures from the fixed point priorityPositionCenter. With None, sortDistance has no
    // effect.
    enum class SkillSortPosition { None = 0, Center = 1 };
    friend constexpr auto EnumNames(SkillSortPosition) {
        return std::array{EnumName{SkillSortPosition::None, "None"},
                          EnumName{SkillSortPosition::Center, "Center"}};
    }
    using ESort = Blocks::BlockList::ESort;

    std::optional<ArrayFloat> selectRadius;  // 0 or less: no blocks taken around a pick
    // Keeps only the blocks that share the character index of the first block after the shuffle.
    bool isRandomOneOnly = false;
    // Adds to the two priority flags below: a block is preferred if one of the three applies.
    std::optional<ProbCharas> priorityInfo;
    ESort sortSize = ESort::None;
    ESort sortDistance = ESort::None;
    SkillSortPosition sortPosition = SkillSortPosition::None;
    // Compares with the owner's character index. It also decides which character replenished
    // blocks get, ahead of isPriorityMainBlock.
    bool isPrioritySelf = false;
    // The main block is the one with character index 0.
    bool isPriorityMainBlock = false;
    // Removes each block that is not preferred. With no priority flag and no priorityInfo, nothing
    // is preferred and the list ends up empty.
    bool isPriorityOnly = false;
    // Acts only together with isPriorityOnly, and needs isPrioritySelf or isPriorityMainBlock to
    // name a character; priorityInfo alone adds no blocks.
    bool isReplenish = false;
    // Checked for each block before the priorities, with one draw per block of a listed category
    // unless isExclusionSelf has already matched it.
    std::optional<ProbCharas> exclusionInfo;
    bool isExclusionSelf = false;

    float GetSelectRadius() const { return SkillParamBase::GetNum(selectRadius); }

    template <class Self = SkillSelectParamBlockRandom>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Field("selectRadius", &Self::selectRadius),
                                         Field("isRandomOneOnly", &Self::isRandomOneOnly),
                                         Field("priorityInfo", &Self::priorityInfo),
                                         Field("sortSize", &Self::sortSize),
                                         Field("sortDistance", &Self::sortDistance),
                                         Field("sortPosition", &Self::sortPosition),
                                         Field("isPrioritySelf", &Self::isPrioritySelf),
                                         Field("isPriorityMainBlock", &Self::isPriorityMainBlock),
                                         Field("isPriorityOnly", &Self::isPriorityOnly),
                                         Field("isReplenish", &Self::isReplenish),
                                         Field("exclusionInfo", &Self::exclusionInfo),
                                         Field("isExclusionSelf", &Self::isExclusionSelf)},
                              SkillSelectParamBlockRandomBase::Fields());
    }
};

// Adds the number of groups to the common random settings. With selectNum 10 and sentenceNum 3,
// the strategy looks for groups of 4.
struct SkillSelectParamBlockRandomSentence : SkillSelectParamBlockRandomBase {
    std::optional<ArrayInt> sentenceNum;  // connected groups the selection is split into

    // The strategy raises a result below 1 to 1, because it divides by this number.
    int GetSentenceNum() const { return SkillParamBase::GetNum(sentenceNum); }

    template <class Self = SkillSelectParamBlockRandomSentence>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Field("sentenceNum", &Self::sentenceNum)},
                              SkillSelectParamBlockRandomBase::Fields());
    }
};

// Has no blockTarget, as it does not derive from the block record.
struct SkillSelectParamTransAnimation : SkillSelectParamBase {
    std::optional<ArrayInt> selectNum;

    int GetSelectNum() const { return SkillParamBase::GetNum(selectNum); }

    template <class Self = SkillSelectParamTransAnimation>
    static constexpr auto Fields() {
        // Nothing is appended, because the base has no fields.
        return std::tuple{Field("selectNum", &Self::selectNum)};
    }
};

}  // namespace Zavel::Scenes::Game::Skill
