/*
 * Builds the cue sheet and cue names of the puzzle's voices through VoiceManager's naming
 * functions, without playing or loading anything itself.
 */
#include "Scenes/Common/Voice/GameVoiceUtility.h"

#include "Scenes/Common/Voice/VoiceManager.h"

namespace Zavel::Scenes::Common::Voice {

std::string GameVoiceUtility::GetGameVoiceSheetName(const std::string& charaCardId) {
    return VoiceManager::VoiceCueSheetName(charaCardId, GameVoiceType);
}

std::vector<std::string> GameVoiceUtility::GetGameVoiceSheetNames(
    std::span<const std::string> charaCardIds) {
    std::vector<std::string> names;
    for (const std::string& id : charaCardIds) {
        names.push_back(GetGameVoiceSheetName(id));
    }
    return names;
}

std::map<int, std::string> GameVoiceUtility::GetGameSkillSeqCueName(
    const std::string& charaCardId) {
    // One entry: key 0 maps to cue index 1, so the name ends in "_01".
    return {{0, VoiceManager::VoiceCueName("game_skill_seq", charaCardId, 1)}};
}

}  // namespace Zavel::Scenes::Common::Voice
