#include "Scenes/Game/GameSceneSounds.h"

#include <string>
#include <vector>

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/Voice/GameVoiceUtility.h"
#include "Scenes/Game/GameSceneLoadPaths.h"

namespace Zavel::Scenes::Game {

std::shared_ptr<Zavel::Common::Utility::LoadChecker> GameSceneSounds::Load(
    const GameSceneData& data, bool isForceInBuildLoad) {
    auto* sound = Zavel::Common::Sounds::SoundManager::Instance();
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    std::vector<std::string> inBuild{std::string(GameSceneLoadPaths::GameSESheet)};
    for (auto sheet : GameSceneLoadPaths::InBuildMusicSheets) {
        inBuild.emplace_back(sheet);
    }
    sound->LoadInBuildCueSheets(inBuild);
    const auto voiceSheets = Zavel::Scenes::Common::Voice::GameVoiceUtility::GetGameVoiceSheetNames(
        GameSceneLoadPaths::VoiceCharaCardIds(data, isForceInBuildLoad));
    sound->LoadCueSheets(voiceSheets, checker, false);
    return checker;
}

}  // namespace Zavel::Scenes::Game
