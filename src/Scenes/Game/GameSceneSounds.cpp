/*
 * Starts the loading of the sheets a play needs and returns one checker, shared by the calls to
 * LoadCueSheets. In-build sheets go through LoadInBuildCueSheets instead, which takes no checker.
 * Forcing in-build loading moves the music and the skill effects to that route, while the voice
 * sheets go through LoadCueSheets either way.
 */
#include "Scenes/Game/GameSceneSounds.h"

#include <string>
#include <vector>

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/Voice/GameVoiceUtility.h"
#include "Scenes/Game/GameSceneLoadPaths.h"
#include "Scenes/Game/GameSound.h"

namespace Zavel::Scenes::Game {

std::shared_ptr<Zavel::Common::Utility::LoadChecker> GameSceneSounds::Load(
    const GameSceneData& data, bool isForceInBuildLoad) {
    auto* sound = Zavel::Common::Sounds::SoundManager::Instance();
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    std::vector<std::string> inBuild{std::string(GameSceneLoadPaths::GameSESheet)};
    const auto& music = data.CharaBGMDataInfo();
    // The sound board plays from the sheets GameSound names, so the loading asks it too.
    if (isForceInBuildLoad ||
        GameSound::IsNormalBgm(music.CharaBGMFileNameNormal, music.CharaBGMFileNameFever,
                               data.GetStageData())) {
        for (auto sheet : GameSceneLoadPaths::InBuildMusicSheets) {
            inBuild.emplace_back(sheet);
        }
    } else {
        // The order of these names matters: the first two are loaded with the checker, and the
        // third joins the in-build list.
        const auto sheets = GameSound::GetBGMSheetNames(
            music.CharaBGMFileNameNormal, music.CharaBGMFileNameFever, data.GetStageData());
        const std::vector<std::string> downloaded{sheets[0], sheets[1]};
        sound->LoadCueSheets(downloaded, checker, false);
        inBuild.push_back(sheets[2]);
    }
    sound->LoadInBuildCueSheets(inBuild);
    // The same ids choose the voices and the skill effects, so both cover the same cards.
    const auto cardIds = GameSceneLoadPaths::VoiceCharaCardIds(data, isForceInBuildLoad);
    sound->LoadCueSheets(
        Zavel::Scenes::Common::Voice::GameVoiceUtility::GetGameVoiceSheetNames(cardIds), checker,
        false);
    // The cards' skill effects, which their skill animations fire.
    const auto skillSheets = GameSound::GetSkillSESheetNames(cardIds);
    if (isForceInBuildLoad) {
        sound->LoadInBuildCueSheets(skillSheets);
    } else {
        sound->LoadCueSheets(skillSheets, checker, false);
    }
    return checker;
}

}  // namespace Zavel::Scenes::Game
