/*
 * Forwards the play's sound requests: music, effects, pausing and unloading go to the sound
 * manager, voices to the voice manager. The sound manager is looked up anew on each call and its
 * pointer is not kept, and while there is none the request is dropped.
 */
#include "Scenes/Game/GameSoundOutput.h"

#include "Common/Sounds/SoundManager.h"
#include "Scenes/Common/Voice/VoiceManager.h"

namespace Zavel::Scenes::Game {

namespace {
// Without a sound manager (a scene run without sound) the play is silent.
Zavel::Common::Sounds::SoundManager* Sound() {
    return Zavel::Common::Sounds::SoundManager::Instance();
}
}  // namespace

GameSoundOutput& GameSoundOutput::Instance() {
    // Built on the first call and kept until the program ends; it has no fields, so callers share
    // no state through it.
    static GameSoundOutput output;
    return output;
}

void GameSoundOutput::PlayBgm(const std::string& sheetName, const std::string& cueName) {
    if (auto* sound = Sound()) {
        sound->PlayBgm(sheetName, cueName);
    }
}

void GameSoundOutput::StopBgm() {
    if (auto* sound = Sound()) {
        sound->StopBgm();
    }
}

void GameSoundOutput::PlaySe(const std::string& sheetName, const std::string& cueName) {
    if (auto* sound = Sound()) {
        sound->PlaySe(sheetName, cueName);
    }
}

void GameSoundOutput::StopSe() {
    if (auto* sound = Sound()) {
        sound->StopSe();
    }
}

void GameSoundOutput::PlayVoice(const std::string& sheetName, const std::string& cueName) {
    Scenes::Common::Voice::VoiceManager::Instance().PlayVoiceBySheetNameAndCueName(sheetName,
                                                                                   cueName);
}

void GameSoundOutput::Pause(bool sw) {
    if (auto* sound = Sound()) {
        // Effects and voices get the same flag, so the two are paused and resumed together.
        sound->PauseSe(sw);
        sound->PauseVoice(sw);
    }
}

void GameSoundOutput::UnloadAllCueSheets() {
    if (auto* sound = Sound()) {
        sound->UnloadAllCueSheets();
    }
}

std::vector<std::string> GameSoundOutput::UnlockedVoices(const std::string& charaCardId,
                                                         VoiceType voiceType) {
    // The dictionary's index is dropped: entries 2 and 5 come back at positions 0 and 1, so a
    // position here is no unlock index. No entries give an empty list.
    std::vector<std::string> cues;
    for (auto& [index, cue] :
         Scenes::Common::Voice::VoiceManager::Instance().GetUnlockCueNameDictionary(charaCardId,
                                                                                    voiceType)) {
        cues.push_back(std::move(cue));
    }
    return cues;
}

}  // namespace Zavel::Scenes::Game
