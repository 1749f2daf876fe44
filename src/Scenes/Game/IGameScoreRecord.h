#pragma once

#include <cstdint>
#include <string>

namespace Zavel::Scenes::Game {

// What the score tells the play record: each character block's score by deleted character.
class IGameScoreRecord {
public:
    virtual ~IGameScoreRecord() = default;
    virtual void UpdateCharaBlockScore(const std::string& charaId, std::int64_t score) = 0;
};

}  // namespace Zavel::Scenes::Game
