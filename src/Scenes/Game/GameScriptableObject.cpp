/*
 * Turns lists of increments into running sums, so that a later lookup is a single array read. Init
 * must run once param is filled, and again after it changes, because GetParam reads only calcParam
 * and lastIndex.
 */
#include "Scenes/Game/GameScriptableObject.h"

#include <algorithm>

#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

std::vector<Zavel::Common::Utility::CryptoFloat> GameScriptableObject::InitParam(
    std::span<const float> srcParam) {
    std::vector<Zavel::Common::Utility::CryptoFloat> sums;
    sums.reserve(srcParam.size());
    float sum = 0.0f;
    for (const float value : srcParam) {
        // Increments of 10, 5 and 5 give sums of 10, 15 and 20.
        sum += value;
        sums.emplace_back(sum);
    }
    return sums;
}

std::vector<Zavel::Common::Utility::CryptoInt> GameScriptableObject::InitParam(
    std::span<const std::int32_t> srcParam) {
    std::vector<Zavel::Common::Utility::CryptoInt> sums;
    sums.reserve(srcParam.size());
    std::int32_t sum = 0;
    for (const std::int32_t value : srcParam) {
        sum = WrapMath::Add32(sum, value);
        sums.emplace_back(sum);
    }
    return sums;
}

void GameScriptableObject::CalcParamFloat::Init() {
    calcParam = InitParam(param);
    // An empty list gives -1, an upper bound below the clamp's lower bound of 0, so GetParam tests
    // for empty first.
    lastIndex = static_cast<int>(calcParam.size()) - 1;
}

float GameScriptableObject::CalcParamFloat::GetParam(int index) const {
    if (calcParam.empty()) {
        return 0.0f;
    }
    return calcParam[static_cast<std::size_t>(std::clamp(index, 0, lastIndex))].Value();
}

}  // namespace Zavel::Scenes::Game
