/*
 * Holds the block settings, which Fields offers by name to the JSON code and the getters hand out
 * read-only. Plain values come back as stored, while those that depend on a block's size are
 * looked up in tables that Init sets up.
 */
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
    // Adds 1 to the table's entry, unlike AdjacentDistanceCorrect(), which hands out the raw
    // table.
    float GetAdjacentDistanceCorrect(int size) const;

    int ExplosionSize() const { return explosionSize; }
    int AlertBeforeSize() const { return alertBeforeSize; }
    int SizeMax() const { return sizeMax; }
    float ScaleTimeWait() const { return scaleTimeWait; }
    float TouchRadiusNormal() const { return touchRadiusNormal; }
    float TouchRadiusSelect() const { return touchRadiusSelect; }
    float AdjacentCenterDistanceCorrect() const { return adjacentCenterDistanceCorrect; }
    // Returned by reference, so the result must not outlive this object.
    const std::vector<GameScriptableObject::CalcParamFloat>& SizeScale() const { return sizeScale; }
    const GameScriptableObject::CalcParamFloat& AdjacentDistanceCorrect() const {
        return adjacentDistanceCorrect;
    }

    // Pairs each key with its member. A new setting needs an entry here as well as a member, or
    // code that walks the tuple will not see it. Changing a quoted name changes the key.
    template <class Self = BlockBaseParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{
            Field("explosionSize", &Self::explosionSize),
            Field("alertBeforeSize", &Self::alertBeforeSize),
            Field("sizeMax", &Self::sizeMax),
            Field("scaleTimeWait", &Self::scaleTimeWait),
            Field("touchRadiusNormal", &Self::touchRadiusNormal),
            Field("touchRadiusSelect", &Self::touchRadiusSelect),
            Field("adjacentCenterDistanceCorrect", &Self::adjacentCenterDistanceCorrect),
            Field("sizeScale", &Self::sizeScale),
            Field("adjacentDistanceCorrect", &Self::adjacentDistanceCorrect)};
    }

private:
    int explosionSize = 0;
    int alertBeforeSize = 0;
    int sizeMax = 0;
    float scaleTimeWait = 0.0f;
    float touchRadiusNormal = 0.0f;
    float touchRadiusSelect = 0.0f;
    // Stored whole, hence the start at 1, where the adjacentDistanceCorrect table holds the part
    // above 1.
    float adjacentCenterDistanceCorrect = 1.0f;
    std::vector<GameScriptableObject::CalcParamFloat> sizeScale;
    GameScriptableObject::CalcParamFloat adjacentDistanceCorrect;
};

}  // namespace Zavel::Scenes::Game::Blocks
