/*
 * Offers the play's sound interface as a single shared object that holds no data: each override
 * passes its request on to a manager.
 */
#pragma once

#include "Scenes/Game/IGameSoundOutput.h"

namespace Zavel::Scenes::Game {

// The play's sound through the running sound manager and the voice manager.
class GameSoundOutput : public IGameSoundOutput {
public:
    // Gives a reference to the one shared object; callers don't own or delete it.
    static GameSoundOutput& Instance();

    void PlayBgm(const std::string& sheetName, const std::string& cueName) override;
    void StopBgm() override;
    void PlaySe(const std::string& sheetName, const std::string& cueName) override;
    void StopSe() override;
    void PlayVoice(const std::string& sheetName, const std::string& cueName) override;
    void Pause(bool sw) override;
    void UnloadAllCueSheets() override;
    std::vector<std::string> UnlockedVoices(const std::string& charaCardId,
                                            VoiceType voiceType) override;
};

}  // namespace Zavel::Scenes::Game
