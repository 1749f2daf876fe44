/*
 * Holds the numbers that the score formulas read, together with the names under which they are
 * authored. The two enums name the size ranges that the turning points cut out, and GameScoreRule
 * picks a formula by range. Fields() pairs each JSON name with its member, in the outer class and
 * in the nested skill parameter alike. Rates in the size, skill, combo and fever formulas are per
 * mille, so 1000 stands for a factor of one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameScoreType.h"
#include "Scenes/Game/GameScriptableObject.h"

namespace Zavel::Scenes::Game {

// Tuning of the score: the size bonus with its two turning points, the skill bonus per delete
// skill, the combo and fever rates (per mille) and the cap.
class GameScoreParam : public GameScriptableObject {
public:
    // None lies below the enable size. Each turning point's own size still belongs to the range
    // before it: with point 01 at 10, size 10 is Normal and size 11 is TurningPoint01.
    enum class ESizeBonusFormula : int {
        None = 0,
        Normal = 1,
        TurningPoint01 = 2,
        TurningPoint02 = 3
    };
    // There is no None here: whether a skill bonus applies at all depends on the delete type
    // having a parameter, not on the size.
    enum class ESkillBonusFomula : int {
        Normal = 0,
        TurningPoint01 = 1,
        TurningPoint02 = 2,
        TurningPoint03 = 3
    };

    struct SkillBonusParam {
        std::int32_t skillBonusNormalRate = 0;
        std::int32_t skillBonusTurningPoint01Rate = 0;
        // Not a rate of its own but the amount taken off the point 01 rate for each size above
        // skill turning point 02.
        std::int32_t skillBonusTurningPoint02Rate = 0;

        // A template, so the member pointers are resolved on use, when the struct is complete.
        template <class Self = SkillBonusParam>
        static constexpr auto Fields() {
            using Zavel::Common::Json::Field;
            return std::tuple{
                Field("skillBonusNormalRate", &Self::skillBonusNormalRate),
                Field("skillBonusTurningPoint01Rate", &Self::skillBonusTurningPoint01Rate),
                Field("skillBonusTurningPoint02Rate", &Self::skillBonusTurningPoint02Rate)};
        }
    };

    // Running sums of the combo increments.
    std::vector<Zavel::Common::Utility::CryptoInt> InitComboBonus() const {
        return InitParam(comboBonus);
    }
    // The parameter of a delete skill (SkillDelete01 to 10); none for any other type or when it
    // is not authored.
    const SkillBonusParam* GetSkillBonusParam(GameScoreType type) const;
    // The field a loader must refuse, if any: an empty combo table, a cap outside 1 to 2³¹ − 1
    // (the server reads scores as 32-bit), a negative enable size.
    std::optional<std::string> FindTuningFault() const;

    // FindTuningFault accepts 1 to 2147483647 here.
    std::int64_t scoreMax = 999999999;
    // The first size that earns a size bonus, and also the first step of the sum in
    // CalcSizeBonusScore.
    std::int32_t sizeBonusEnableSize = 0;
    // The two points are meant to ascend. The range check starts from point 02, so a point 02
    // below point 01 would hide the range between them.
    std::int32_t sizeBonusTurningPoint01Size = 0;
    std::int32_t sizeBonusTurningPoint02Size = 0;
    // Added once per block that reaches the enable size, whatever its size.
    std::int64_t sizeBonusBaseScore = 500;
    // Share of the block's base score added again at each step from the enable size: a base of 100
    // at rate 500 adds 50 per step.
    std::int32_t sizeBonusBlockScoreRate = 0;
    // Applied to the square of the size, so the gain per step grows until turning point 01.
    std::int32_t sizeBonusAddScoreRate = 0;
    std::int32_t sizeBonusTurningPoint01Rate = 0;
    std::int32_t sizeBonusTurningPoint02Rate = 0;
    std::int32_t skillBonusTurningPoint01Size = 0;
    std::int32_t skillBonusTurningPoint02Size = 0;
    std::int32_t skillBonusTurningPoint03Size = 0;
    // Floor of the add-score table: the first enabled size at or below it closes the table with
    // this value.
    std::int32_t sizeBonusAddScoreMin = 20;
    // An empty parameter gives its delete skill no bonus.
    std::optional<SkillBonusParam> skillBonusParam01;
    std::optional<SkillBonusParam> skillBonusParam02;
    std::optional<SkillBonusParam> skillBonusParam03;
    std::optional<SkillBonusParam> skillBonusParam04;
    std::optional<SkillBonusParam> skillBonusParam05;
    std::optional<SkillBonusParam> skillBonusParam06;
    std::optional<SkillBonusParam> skillBonusParam07;
    std::optional<SkillBonusParam> skillBonusParam08;
    std::optional<SkillBonusParam> skillBonusParam09;
    std::optional<SkillBonusParam> skillBonusParam10;
    // Increments from one combo to the next, not the final rates; InitComboBonus sums them up.
    std::vector<std::int32_t> comboBonus;
    // The whole factor in fever, not an extra on top: 3000 triples the score.
    std::int32_t feverBonus = 3000;
    std::int32_t bossScoreRate = 1;

    // A new member also needs an entry here, or code that walks the fields will not see it.
    template <class Self = GameScoreParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{
            Field("scoreMax", &Self::scoreMax),
            Field("sizeBonusEnableSize", &Self::sizeBonusEnableSize),
            Field("sizeBonusTurningPoint01Size", &Self::sizeBonusTurningPoint01Size),
            Field("sizeBonusTurningPoint02Size", &Self::sizeBonusTurningPoint02Size),
            Field("sizeBonusBaseScore", &Self::sizeBonusBaseScore),
            Field("sizeBonusBlockScoreRate", &Self::sizeBonusBlockScoreRate),
            Field("sizeBonusAddScoreRate", &Self::sizeBonusAddScoreRate),
            Field("sizeBonusTurningPoint01Rate", &Self::sizeBonusTurningPoint01Rate),
            Field("sizeBonusTurningPoint02Rate", &Self::sizeBonusTurningPoint02Rate),
            Field("skillBonusTurningPoint01Size", &Self::skillBonusTurningPoint01Size),
            Field("skillBonusTurningPoint02Size", &Self::skillBonusTurningPoint02Size),
            Field("skillBonusTurningPoint03Size", &Self::skillBonusTurningPoint03Size),
            Field("sizeBonusAddScoreMin", &Self::sizeBonusAddScoreMin),
            Field("skillBonusParam01", &Self::skillBonusParam01),
            Field("skillBonusParam02", &Self::skillBonusParam02),
            Field("skillBonusParam03", &Self::skillBonusParam03),
            Field("skillBonusParam04", &Self::skillBonusParam04),
            Field("skillBonusParam05", &Self::skillBonusParam05),
            Field("skillBonusParam06", &Self::skillBonusParam06),
            Field("skillBonusParam07", &Self::skillBonusParam07),
            Field("skillBonusParam08", &Self::skillBonusParam08),
            Field("skillBonusParam09", &Self::skillBonusParam09),
            Field("skillBonusParam10", &Self::skillBonusParam10),
            Field("comboBonus", &Self::comboBonus),
            Field("feverBonus", &Self::feverBonus),
            Field("bossScoreRate", &Self::bossScoreRate)};
    }
};

}  // namespace Zavel::Scenes::Game
