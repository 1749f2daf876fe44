#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Scenes/Game/GameScriptableObject.h"

namespace Zavel::Scenes::Game::Blocks {

// Shared block settings: explosion size, size cap, scales, touch radii and adjacency.
class BlockBaseParam {
public:
    void Init();
    // The scale of table `index` at `size`; an index outside the tables reads 0.
    float GetSizeScale(int index, int size) const;
    float GetAdjacentDistanceCorrect(int size) const;

    int ExplosionSize() const { return explosionSize; }
    int AlertBeforeSize() const { return alertBeforeSize; }
    int SizeMax() const { return sizeMax; }
    float ScaleTimeWait() const { return scaleTimeWait; }
    float TouchRadiusNormal() const { return touchRadiusNormal; }
    float TouchRadiusSelect() const { return touchRadiusSelect; }
    float AdjacentCenterDistanceCorrect() const { return adjacentCenterDistanceCorrect; }
    const std::vector<GameScriptableObject::CalcParamFloat>& SizeScale() const { return sizeScale; }
    const GameScriptableObject::CalcParamFloat& AdjacentDistanceCorrect() const {
        return adjacentDistanceCorrect;
    }

    static constexpr auto Fields() {
        using Common::Json::Field;
        using T = BlockBaseParam;
        return std::tuple{Field("explosionSize", &T::explosionSize),
                          Field("alertBeforeSize", &T::alertBeforeSize),
                          Field("sizeMax", &T::sizeMax),
                          Field("scaleTimeWait", &T::scaleTimeWait),
                          Field("touchRadiusNormal", &T::touchRadiusNormal),
                          Field("touchRadiusSelect", &T::touchRadiusSelect),
                          Field("adjacentCenterDistanceCorrect", &T::adjacentCenterDistanceCorrect),
                          Field("sizeScale", &T::sizeScale),
                          Field("adjacentDistanceCorrect", &T::adjacentDistanceCorrect)};
    }

private:
    int explosionSize = 0;
    int alertBeforeSize = 0;
    int sizeMax = 0;
    float scaleTimeWait = 0.0f;
    float touchRadiusNormal = 0.0f;
    float touchRadiusSelect = 0.0f;
    float adjacentCenterDistanceCorrect = 1.0f;
    std::vector<GameScriptableObject::CalcParamFloat> sizeScale;
    GameScriptableObject::CalcParamFloat adjacentDistanceCorrect;
};

}  // namespace Zavel::Scenes::Game::Blocks
