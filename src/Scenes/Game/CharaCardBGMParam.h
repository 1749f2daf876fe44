#pragma once

#include <string>
#include <utility>

namespace Zavel::Scenes::Game {

// A character card's own play music, from the start answer; an empty name means the standard
// play music for that phase.
class CharaCardBGMParam {
public:
    void Init(std::string cardId, std::string normalName, std::string feverName) {
        charaCardId = std::move(cardId);
        charaBGMFileNameNormal = std::move(normalName);
        charaBGMFileNameFever = std::move(feverName);
    }
    const std::string& CharaCardId() const { return charaCardId; }
    const std::string& CharaBGMFileNameNormal() const { return charaBGMFileNameNormal; }
    const std::string& CharaBGMFileNameFever() const { return charaBGMFileNameFever; }

private:
    std::string charaCardId;
    std::string charaBGMFileNameNormal;
    std::string charaBGMFileNameFever;
};

}  // namespace Zavel::Scenes::Game
