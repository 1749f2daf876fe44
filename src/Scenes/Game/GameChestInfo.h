#pragma once

#include <string>
#include <utility>

#include "Common/Utility/CryptoFloat.h"
#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game {

// A chest of a play: which one, its picture, when it may enter (seconds of play) and its hits.
class GameChestInfo {
public:
    GameChestInfo() = default;
    GameChestInfo(std::string chestId, std::string imageId, float entryTime, int hp) {
        Init(std::move(chestId), std::move(imageId), entryTime, hp);
    }

    void Init(std::string chestIdValue, std::string imageIdValue, float entryTimeValue,
              int hpValue) {
        chestId = std::move(chestIdValue);
        imageId = std::move(imageIdValue);
        entryTime.Value(entryTimeValue);
        hp.Value(hpValue);
    }

    const std::string& ChestId() const { return chestId; }
    const std::string& ImageId() const { return imageId; }
    float EntryTime() const { return entryTime.Value(); }
    int Hp() const { return hp.Value(); }

private:
    std::string chestId;
    std::string imageId;
    Zavel::Common::Utility::CryptoFloat entryTime{0.0f};
    Zavel::Common::Utility::CryptoInt hp{0};
};

}  // namespace Zavel::Scenes::Game
