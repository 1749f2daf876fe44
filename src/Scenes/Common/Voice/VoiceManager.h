#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/Sounds/SoundManager.h"

namespace Zavel::Scenes::Common::Voice {

// Turns (chara card, voice type) into a voice sheet and cue, draws among the voices the
// player has unlocked, and loads, plays and releases through the sound manager.
class VoiceManager {
public:
    using CharaCardVoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
    using LoadCheckerPtr = Zavel::Common::Sounds::SoundManager::LoadCheckerPtr;

    static constexpr const char* FilePrefix = "zvl_vo_";

    static VoiceManager& Instance();

    // The sheet of every (card, type) pair, card-major; repeats are counted, not dropped.
    void LoadCueSheets(std::span<const std::string> charaCardIds,
                       std::span<const CharaCardVoiceType> voiceTypes,
                       const LoadCheckerPtr& loadChecker);
    // Before the first content download the sheets come from the build, at once and without
    // the checker; after it they are downloaded, and a missing one is skipped silently.
    void LoadCueSheetsBySheetNames(std::span<const std::string> cueSheetNames,
                                   const LoadCheckerPtr& loadChecker);
    void UnloadCueSheets(std::span<const std::string> charaCardIds,
                         std::span<const CharaCardVoiceType> voiceTypes);
    void UnloadCueSheetsBySheetNames(std::span<const std::string> cueSheetNames);

    // With no voice unlocked nothing plays and onPlayFinish is not run.
    void LoadAndPlayVoice(const std::string& charaCardId, CharaCardVoiceType voiceType,
                          std::function<void()> onPlayFinish);
    void PlayVoice(const std::string& charaCardId, CharaCardVoiceType voiceType);
    // Voice `index`, unlocked or not.
    void PlayVoice(const std::string& charaCardId, CharaCardVoiceType voiceType, int index);
    void PlayVoiceBySheetName(const std::string& sheetName, const std::string& charaCardId,
                              CharaCardVoiceType voiceType);
    void PlayVoiceBySheetName(const std::string& sheetName, const std::string& charaCardId,
                              CharaCardVoiceType voiceType, int index);
    void PlayVoiceBySheetNameAndCueName(const std::string& sheetName, const std::string& cueName);
    // The sound manager's handle, or -1 when no voice is unlocked or the sheet is not there.
    int PlayStoppableVoice(const std::string& charaCardId, CharaCardVoiceType voiceType);
    int PlayStoppableVoice(const std::string& charaCardId, CharaCardVoiceType voiceType, int index);
    int PlayStoppableVoiceBySheetName(const std::string& sheetName, const std::string& charaCardId,
                                      CharaCardVoiceType voiceType);
    int PlayStoppableVoiceBySheetName(const std::string& sheetName, const std::string& charaCardId,
                                      CharaCardVoiceType voiceType, int index);
    int PlayStoppableVoiceBySheetNameAndCueName(const std::string& sheetName,
                                                const std::string& cueName);
    void StopVoice(int stoppableVoiceIndex);
    // Each unlocked index, ascending, to its cue name.
    std::map<int, std::string> GetUnlockCueNameDictionary(const std::string& charaCardId,
                                                          CharaCardVoiceType voiceType) const;

    // "zvl_vo_<type>_<card>_<index, two digits at least>".
    static std::string VoiceCueName(std::string_view voiceType, const std::string& charaCardId,
                                    int index);
    // The sheet of one type of one card; the default chara card's lie outside "AddDownload/".
    static std::string VoiceCueSheetName(const std::string& charaCardId,
                                         std::string_view voiceType);

private:
    VoiceManager() = default;

    // An unlocked index drawn uniformly, or -1 when none is unlocked.
    static int getRandomCharaCardVoiceIndex(const std::string& charaCardId,
                                            CharaCardVoiceType voiceType);
    static std::string typeName(CharaCardVoiceType voiceType);
    static std::vector<std::string> sheetNames(std::span<const std::string> charaCardIds,
                                               std::span<const CharaCardVoiceType> voiceTypes);
};

}  // namespace Zavel::Scenes::Common::Voice
