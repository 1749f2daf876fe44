/*
 * Carries one bomb's settings, filled either through the constructor or through the names listed
 * in Fields, and read back through getters. Nothing is checked on the way in, so radius and power
 * come out just as they were given.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/GameScoreType.h"

namespace Zavel::Scenes::Game::Blocks {

// What a bomb of a bomb skill does: erase, grow or change the kinds it hits within its reach.
class BlockBombParam {
public:
    BlockBombParam() = default;
    // The target arrives as an int because it is a set of bits that may be combined, and the cast
    // keeps a combination that has no enumerator of its own. In the initializers the inner names
    // are the parameters, so the move empties the argument and not the member.
    BlockBombParam(std::string bombId, EBombType bombType, int bombTarget, EDeleteSE deleteSE,
                   float radius, int power, GameScoreType scoreType)
        : bombId(std::move(bombId)),
          bombType(bombType),
          bombTarget(static_cast<EBlockTarget>(bombTarget)),
          deleteSE(deleteSE),
          radius(radius),
          power(power),
          scoreType(scoreType) {}

    const std::string& BombId() const { return bombId; }
    EBombType BombType() const { return bombType; }
    // Bits of EBlockTarget.
    EBlockTarget BombTarget() const { return bombTarget; }
    EDeleteSE DeleteSE() const { return deleteSE; }
    float Radius() const { return radius; }
    int Power() const { return power; }
    GameScoreType ScoreType() const { return scoreType; }

    template <class Self = BlockBombParam>
    static constexpr auto Fields() {
        using Zavel::Common::Json::Field;
        return std::tuple{
            Field("bombId", &Self::bombId),         Field("bombType", &Self::bombType),
            Field("bombTarget", &Self::bombTarget), Field("deleteSE", &Self::deleteSE),
            Field("radius", &Self::radius),         Field("power", &Self::power),
            Field("scoreType", &Self::scoreType)};
    }

private:
    std::string bombId;
    EBombType bombType = EBombType::Erase;
    // Starts with no target bit set.
    EBlockTarget bombTarget{};
    EDeleteSE deleteSE = EDeleteSE::Erase;
    float radius = 1.0f;
    int power = 0;
    GameScoreType scoreType = GameScoreType::Normal;
};

}  // namespace Zavel::Scenes::Game::Blocks
