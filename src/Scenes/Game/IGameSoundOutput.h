#pragma once

#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"

namespace Zavel::Scenes::Game {

// The process-wide sound and voice managers as the play's sound board uses them.
class IGameSoundOutput {
public:
    using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;

    virtual ~IGameSoundOutput() = default;
    virtual void PlayBgm(const std::string& sheetName, const std::string& cueName) = 0;
    virtual void StopBgm() = 0;
    virtual void PlaySe(const std::string& sheetName, const std::string& cueName) = 0;
    virtual void StopSe() = 0;
    virtual void PlayVoice(const std::string& sheetName, const std::string& cueName) = 0;
    // Sound effects and voices; the music plays on.
    virtual void Pause(bool sw) = 0;
    virtual void UnloadAllCueSheets() = 0;
    // The voices of a type the player has unlocked, in index order.
    virtual std::vector<std::string> UnlockedVoices(const std::string& charaCardId,
                                                    VoiceType voiceType) = 0;
};

}  // namespace Zavel::Scenes::Game
