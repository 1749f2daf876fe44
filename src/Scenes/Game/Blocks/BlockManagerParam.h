/*
 * Holds the board's tuning values as plain data and hands them out through const getters. Fields()
 * pairs each JSON key with its member, for the big-block entries as well as for the board, so
 * generic code can walk the settings without knowing the class. Most getters return the stored
 * value unchanged; the chain length is clamped, and the two lookups by size search their lists in
 * stored order. Init forwards to the nested block settings and touches nothing else.
 */
#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Scenes/Game/Blocks/BlockBaseParam.h"
#include "Scenes/Game/PointParam.h"

namespace Zavel::Scenes::Game::Blocks {

// Used here by reference only, so a declaration is enough; the source file includes the full type.
class BlockObject;

// The board's settings: chain length, timings, layers, settling area and block settings.
class BlockManagerParam {
public:
    struct BigBlockStartInfo {
        int size = 0;  // the smallest big-block size the entry covers
        float posY = 0.0f;

        // As a template the body is instantiated on use, so &Self::size is looked up once the
        // struct is complete.
        template <class Self = BigBlockStartInfo>
        static constexpr auto Fields() {
            return std::tuple{Zavel::Common::Json::Field("size", &Self::size),
                              Zavel::Common::Json::Field("posY", &Self::posY)};
        }
    };

    void Init() { blockBaseParam.Init(); }
    // The start height of the last entry whose size <= `size`, or -1 when none applies.
    float GetBigBlockStartPosY(int size) const;

    // A negative setting reads as 0, so -3 gives 0 and callers never see a negative chain length.
    int NeedChainCount() const { return needChainCount < 0 ? 0 : needChainCount; }
    bool AdjacentDistanceCenterOnly() const { return adjacentDistanceCenterOnly; }
    // The Normal and Fever values come in pairs; this class does not choose between them, so the
    // caller picks by phase.
    float DeleteIntervalNormal() const { return deleteIntervalNormal; }
    float DeleteIntervalFever() const { return deleteIntervalFever; }
    float ExplosionWaitNormal() const { return explosionWaitNormal; }
    float ExplosionWaitFever() const { return explosionWaitFever; }
    float VanishWaitNormal() const { return vanishWaitNormal; }
    float VanishWaitFever() const { return vanishWaitFever; }
    float MiniBlockMoveTime() const { return miniBlockMoveTime; }
    float MiniBlockDelayTime() const { return miniBlockDelayTime; }
    float MiniBlockRand() const { return miniBlockRand; }
    float ExplosionDistance() const { return explosionDistance; }
    // Refers to the member itself, so the result is valid only while this object lives.
    const std::vector<int>& ExplosionBonusSizes() const { return explosionBonusSizes; }
    // A boss's own bonus, else how many leading thresholds the chain's size reaches.
    int GetExplosionBonusSize(const BlockObject& block, int size) const;
    int DefaultLayer() const { return defaultLayer; }
    float DefaultLayerSetWait() const { return defaultLayerSetWait; }
    // Converted from PointParam on each call and returned by value.
    engine::Vec2 DefaultLayerAreaCenter() const { return defaultLayerAreaCenter.ToVec2(); }
    engine::Vec2 DefaultLayerAreaSize() const { return defaultLayerAreaSize.ToVec2(); }
    const std::vector<BigBlockStartInfo>& BigBlockStartInfos() const { return bigBlockStartInfos; }
    const BlockBaseParam& GetBlockBaseParam() const { return blockBaseParam; }

    template <class Self = BlockManagerParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        // A new setting needs an entry here as well as a member, or code that walks the tuple will
        // not see it. The key strings belong to the data format; member names can change without
        // touching it.
        return std::tuple{Field("needChainCount", &Self::needChainCount),
                          Field("adjacentDistanceCenterOnly", &Self::adjacentDistanceCenterOnly),
                          Field("deleteIntervalNormal", &Self::deleteIntervalNormal),
                          Field("deleteIntervalFever", &Self::deleteIntervalFever),
                          Field("explosionWaitNormal", &Self::explosionWaitNormal),
                          Field("explosionWaitFever", &Self::explosionWaitFever),
                          Field("vanishWaitNormal", &Self::vanishWaitNormal),
                          Field("vanishWaitFever", &Self::vanishWaitFever),
                          Field("miniBlockMoveTime", &Self::miniBlockMoveTime),
                          Field("miniBlockDelayTime", &Self::miniBlockDelayTime),
                          Field("miniBlockRand", &Self::miniBlockRand),
                          Field("explosionDistance", &Self::explosionDistance),
                          Field("explosionBonusSizes", &Self::explosionBonusSizes),
                          Field("defaultLayer", &Self::defaultLayer),
                          Field("defaultLayerSetWait", &Self::defaultLayerSetWait),
                          Field("defaultLayerAreaCenter", &Self::defaultLayerAreaCenter),
                          Field("defaultLayerAreaSize", &Self::defaultLayerAreaSize),
                          Field("bigBlockStartInfos", &Self::bigBlockStartInfos),
                          Field("blockBaseParam", &Self::blockBaseParam)};
    }

private:
    int needChainCount = 0;
    bool adjacentDistanceCenterOnly = false;
    float deleteIntervalNormal = 0.0f;
    float deleteIntervalFever = 0.0f;
    float explosionWaitNormal = 0.0f;
    float explosionWaitFever = 0.0f;
    float vanishWaitNormal = 0.0f;
    float vanishWaitFever = 0.0f;
    float miniBlockMoveTime = 0.0f;
    float miniBlockDelayTime = 0.0f;
    float miniBlockRand = 0.0f;
    float explosionDistance = 0.0f;
    // Must ascend, since counting stops at the first threshold not reached: {10, 5} with size 7
    // gives 0, though 5 is reached. Empty gives 0 for a block without a bonus of its own.
    std::vector<int> explosionBonusSizes;
    int defaultLayer = 0;
    float defaultLayerSetWait = 0.0f;
    PointParam defaultLayerAreaCenter;
    PointParam defaultLayerAreaSize;
    // Must ascend by size too: with 10 before 5, size 12 would take the entry for 5.
    std::vector<BigBlockStartInfo> bigBlockStartInfos;
    BlockBaseParam blockBaseParam;
};

}  // namespace Zavel::Scenes::Game::Blocks
