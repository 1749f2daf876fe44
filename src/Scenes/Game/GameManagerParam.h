#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameScriptableObject.h"
#include "Scenes/Game/IGameComboParam.h"

namespace Zavel::Scenes::Game {

// The game manager's tuning: timer guide, last bonus counts, the field force, the continue
// threshold, the combo's cap and countdowns and the praise thresholds.
class GameManagerParam : public GameScriptableObject, public IGameComboParam {
public:
    // The bonus big block of a room play from an accumulated score on.
    struct MultiBonusBlockInfo {
        std::int64_t score = 0;
        std::vector<std::int32_t> size;
        std::int32_t num = 0;

        template <class Self = MultiBonusBlockInfo>
        static constexpr auto Fields() {
            using Zavel::Common::Json::Field;
            return std::tuple{Field("score", &Self::score), Field("size", &Self::size),
                              Field("num", &Self::num)};
        }
    };

    void Init();

    float GuideWait() const { return guideWait; }
    std::int32_t LastBonusChangeNum() const { return lastBonusChangeNum; }
    std::int32_t LastBonusSceneCardNum() const { return lastBonusSceneCardNum; }
    float ForceMagnitude() const { return forceMagnitude; }
    float FirstReplenishForceMagnitude() const { return firstReplenishForceMagnitude; }
    std::int32_t ContinuePercent() const { return continuePercent; }
    int ComboMax() const override { return comboMax; }

    // An empty table reads 0 rather than before its start.
    int GetComboLimitTime(int comboNum) const override;
    // The last praise threshold the size reaches; -1 below the first.
    std::int32_t GetPraiseExplosionIndex(std::int32_t explosionSize) const;
    // False with no thresholds.
    bool IsExcellent(std::int32_t explosionSize) const;
    // The last entry whose threshold the score reaches; none when disabled or none is reached.
    std::optional<MultiBonusBlockInfo> CalcMultiBonusBlockInfo(std::int64_t score) const;

    // The field a loader must refuse, if any.
    std::optional<std::string> FindTuningFault() const;

    float guideWait = 0;
    std::int32_t lastBonusChangeNum = 0;
    std::int32_t lastBonusSceneCardNum = 0;
    float forceMagnitude = 0;
    float firstReplenishForceMagnitude = 0;
    std::int32_t continuePercent = 80;
    std::int32_t comboMax = 0;
    std::vector<std::int32_t> comboLimitTime;
    bool multiBonusBlockEnable = false;
    std::vector<MultiBonusBlockInfo> multiBonusBlockInfos;
    std::vector<std::int32_t> explosionCounts;
    // The in-build picture names of the praise levels, in the order of `explosionCounts`.
    std::vector<std::string> explosionSprites;

    template <class Self = GameManagerParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{
            Field("guideWait", &Self::guideWait),
            Field("lastBonusChangeNum", &Self::lastBonusChangeNum),
            Field("lastBonusSceneCardNum", &Self::lastBonusSceneCardNum),
            Field("forceMagnitude", &Self::forceMagnitude),
            Field("firstReplenishForceMagnitude", &Self::firstReplenishForceMagnitude),
            Field("continuePercent", &Self::continuePercent),
            Field("comboMax", &Self::comboMax),
            Field("comboLimitTime", &Self::comboLimitTime),
            Field("multiBonusBlockEnable", &Self::multiBonusBlockEnable),
            Field("multiBonusBlockInfos", &Self::multiBonusBlockInfos),
            Field("explosionCounts", &Self::explosionCounts),
            Field("explosionSprites", &Self::explosionSprites)};
    }

private:
    std::vector<Zavel::Common::Utility::CryptoInt> calcComboLimitTime;
    int calcComboLimitTimeLastIndex = -1;
};

}  // namespace Zavel::Scenes::Game
