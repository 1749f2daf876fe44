/*
 * Answers questions about combo time, praise level and bonus block from the tuning tables. Init
 * must run once the combo table is filled, since the combo lookup reads only the copy built there;
 * the other lookups read the public tables directly.
 */
#include "Scenes/Game/GameManagerParam.h"

#include <algorithm>

namespace Zavel::Scenes::Game {

void GameManagerParam::Init() {
    calcComboLimitTime = InitParam(comboLimitTime);
    // The cast comes first so the subtraction is signed: an empty table gives -1, which the lookup
    // answers with 0.
    calcComboLimitTimeLastIndex = static_cast<int>(calcComboLimitTime.size()) - 1;
}

int GameManagerParam::GetComboLimitTime(int comboNum) const {
    if (calcComboLimitTimeLastIndex < 0) {
        return 0;
    }
    // With three entries, combo 7 reads index 2 and combo -1 reads index 0.
    const int index = std::clamp(comboNum, 0, calcComboLimitTimeLastIndex);
    return calcComboLimitTime[static_cast<std::size_t>(index)].Value();
}

std::int32_t GameManagerParam::GetPraiseExplosionIndex(std::int32_t explosionSize) const {
    std::int32_t index = -1;
    for (std::size_t i = 0; i < explosionCounts.size(); ++i) {
        // Later matches overwrite earlier ones: with thresholds 10, 20 and 30, size 25 gives 1.
        if (explosionSize >= explosionCounts[i]) {
            index = static_cast<std::int32_t>(i);
        }
    }
    return index;
}

bool GameManagerParam::IsExcellent(std::int32_t explosionSize) const {
    return !explosionCounts.empty() && explosionSize >= explosionCounts.back();
}

std::optional<GameManagerParam::MultiBonusBlockInfo> GameManagerParam::CalcMultiBonusBlockInfo(
    std::int64_t score) const {
    if (!multiBonusBlockEnable) {
        return std::nullopt;
    }
    std::optional<MultiBonusBlockInfo> result;
    for (const auto& info : multiBonusBlockInfos) {
        // List order decides, not the highest score.
        if (score >= info.score) {
            result = info;
        }
    }
    return result;
}

std::optional<std::string> GameManagerParam::FindTuningFault() const {
    if (comboLimitTime.empty()) {
        return "comboLimitTime is empty";
    }
    // IsExcellent relies on this order to find the top threshold at the back; equal neighbours
    // pass.
    if (!std::is_sorted(explosionCounts.begin(), explosionCounts.end())) {
        return "explosionCounts is not ascending";
    }
    for (const auto& info : multiBonusBlockInfos) {
        if (info.size.size() != 2) {
            return "multiBonusBlockInfos holds a size that is not two entries";
        }
    }
    return std::nullopt;
}

}  // namespace Zavel::Scenes::Game
