#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Zavel::Scenes::Common::Voice {

// The names of the puzzle's voices: one sheet per card holds every "game_" type's cues.
struct GameVoiceUtility {
    static constexpr const char* VoiceFilePrefix = "zvl_vo_";
    static constexpr const char* GameVoiceType = "game";

    static std::string GetGameVoiceSheetName(const std::string& charaCardId);
    static std::vector<std::string> GetGameVoiceSheetNames(
        std::span<const std::string> charaCardIds);
    // Index 01 always, whether or not the player has unlocked it.
    static std::map<int, std::string> GetGameSkillSeqCueName(const std::string& charaCardId);
};

}  // namespace Zavel::Scenes::Common::Voice
