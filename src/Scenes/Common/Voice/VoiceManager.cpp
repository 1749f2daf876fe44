/*
 * Picks, names, loads and plays the voices of character cards. Card id and voice type are turned
 * into a sheet name and, with an index, a cue name; the names then go to SoundManager, which does
 * the loading and playing. Calls without an index draw one at random from those the player has
 * unlocked, calls with an index use it as given. The Play functions narrow down step by step, from
 * card to sheet name to cue name, so a caller can enter at the level it already knows.
 */
#include "Scenes/Common/Voice/VoiceManager.h"

#include <cstdio>

#include "Common/Json/EnumNames.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/User/UserManager.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Common::Voice {
namespace {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Sounds::SoundManager;

}  // namespace

VoiceManager& VoiceManager::Instance() {
    static VoiceManager instance;
    return instance;
}

// A type without a name gives an empty string, which leaves the names built from it without their
// type part.
std::string VoiceManager::typeName(CharaCardVoiceType voiceType) {
    return std::string(Zavel::Common::Json::EnumToName(voiceType).value_or(""));
}

// Index 1 of type "game_skill_seq" for card 1001 gives the prefix followed by
// "game_skill_seq_1001_01". Two digits are the minimum, so 123 stays 123.
std::string VoiceManager::VoiceCueName(std::string_view voiceType, const std::string& charaCardId,
                                       int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", index);
    return FilePrefix + std::string(voiceType) + "_" + charaCardId + "_" + digits;
}

std::string VoiceManager::VoiceCueSheetName(const std::string& charaCardId,
                                            std::string_view voiceType) {
    return CharaCardIdLoader::GetVoiceCueSheetName(charaCardId, std::string(voiceType), FilePrefix);
}

// One name for each pair, card by card: two cards and three types give six. Repeated names are not
// merged.
std::vector<std::string> VoiceManager::sheetNames(std::span<const std::string> charaCardIds,
                                                  std::span<const CharaCardVoiceType> voiceTypes) {
    std::vector<std::string> names;
    for (const std::string& id : charaCardIds) {
        for (CharaCardVoiceType type : voiceTypes) {
            names.push_back(VoiceCueSheetName(id, typeName(type)));
        }
    }
    return names;
}

void VoiceManager::LoadCueSheets(std::span<const std::string> charaCardIds,
                                 std::span<const CharaCardVoiceType> voiceTypes,
                                 const LoadCheckerPtr& loadChecker) {
    LoadCueSheetsBySheetNames(sheetNames(charaCardIds, voiceTypes), loadChecker);
}

void VoiceManager::LoadCueSheetsBySheetNames(std::span<const std::string> cueSheetNames,
                                             const LoadCheckerPtr& loadChecker) {
    // Before the first download the sheets come from the in-build files and `loadChecker` is not
    // passed on, so it counts nothing for them.
    if (!Zavel::Common::User::UserManager::Instance().UserData()->IsInitializeDownloaded()) {
        SoundManager::Instance()->LoadInBuildCueSheets(cueSheetNames);
    } else {
        SoundManager::Instance()->LoadCueSheets(cueSheetNames, loadChecker, false);
    }
}

void VoiceManager::UnloadCueSheets(std::span<const std::string> charaCardIds,
                                   std::span<const CharaCardVoiceType> voiceTypes) {
    UnloadCueSheetsBySheetNames(sheetNames(charaCardIds, voiceTypes));
}

void VoiceManager::UnloadCueSheetsBySheetNames(std::span<const std::string> cueSheetNames) {
    SoundManager::Instance()->UnloadCueSheets(cueSheetNames);
}

int VoiceManager::getRandomCharaCardVoiceIndex(const std::string& charaCardId,
                                               CharaCardVoiceType voiceType) {
    const std::vector<std::int32_t> unlocked =
        Zavel::Common::User::UserManager::Instance().UserVoiceData()->GetUnlockIndexList(
            charaCardId, voiceType);
    // -1 means nothing is unlocked; callers test for a negative index before building a name.
    if (unlocked.empty()) {
        return -1;
    }
    // The draw is a position in the list, not the voice index: with 1 and 3 unlocked, position 1
    // gives voice 3. The upper bound has to be exclusive, or the last draw would run off the list.
    const int r = engine::Random::Shared().Range(0, static_cast<int>(unlocked.size()));
    return unlocked[static_cast<std::size_t>(r)];
}

void VoiceManager::LoadAndPlayVoice(const std::string& charaCardId, CharaCardVoiceType voiceType,
                                    std::function<void()> onPlayFinish) {
    // With nothing unlocked no load starts and `onPlayFinish` does not run.
    const int index = getRandomCharaCardVoiceIndex(charaCardId, voiceType);
    if (index < 0) {
        return;
    }
    const std::string type = typeName(voiceType);
    SoundManager::Instance()->LoadAndPlayVoice(VoiceCueSheetName(charaCardId, type),
                                               VoiceCueName(type, charaCardId, index),
                                               std::move(onPlayFinish));
}

// Starts no load of its own, unlike LoadAndPlayVoice; LoadCueSheets with the same card and type
// asks for this sheet.
void VoiceManager::PlayVoice(const std::string& charaCardId, CharaCardVoiceType voiceType) {
    PlayVoiceBySheetName(VoiceCueSheetName(charaCardId, typeName(voiceType)), charaCardId,
                         voiceType);
}

void VoiceManager::PlayVoice(const std::string& charaCardId, CharaCardVoiceType voiceType,
                             int index) {
    PlayVoiceBySheetName(VoiceCueSheetName(charaCardId, typeName(voiceType)), charaCardId,
                         voiceType, index);
}

void VoiceManager::PlayVoiceBySheetName(const std::string& sheetName,
                                        const std::string& charaCardId,
                                        CharaCardVoiceType voiceType) {
    const int index = getRandomCharaCardVoiceIndex(charaCardId, voiceType);
    if (index >= 0) {
        PlayVoiceBySheetName(sheetName, charaCardId, voiceType, index);
    }
}

// The index is not checked against the unlocked list here, so a caller that passes one decides for
// itself whether it may play.
void VoiceManager::PlayVoiceBySheetName(const std::string& sheetName,
                                        const std::string& charaCardId,
                                        CharaCardVoiceType voiceType, int index) {
    PlayVoiceBySheetNameAndCueName(sheetName,
                                   VoiceCueName(typeName(voiceType), charaCardId, index));
}

void VoiceManager::PlayVoiceBySheetNameAndCueName(const std::string& sheetName,
                                                  const std::string& cueName) {
    SoundManager::Instance()->PlayVoice(sheetName, cueName);
}

// The result is the number to give StopVoice, or -1 if nothing of this type is unlocked.
int VoiceManager::PlayStoppableVoice(const std::string& charaCardId, CharaCardVoiceType voiceType) {
    return PlayStoppableVoiceBySheetName(VoiceCueSheetName(charaCardId, typeName(voiceType)),
                                         charaCardId, voiceType);
}

int VoiceManager::PlayStoppableVoice(const std::string& charaCardId, CharaCardVoiceType voiceType,
                                     int index) {
    return PlayStoppableVoiceBySheetName(VoiceCueSheetName(charaCardId, typeName(voiceType)),
                                         charaCardId, voiceType, index);
}

int VoiceManager::PlayStoppableVoiceBySheetName(const std::string& sheetName,
                                                const std::string& charaCardId,
                                                CharaCardVoiceType voiceType) {
    const int index = getRandomCharaCardVoiceIndex(charaCardId, voiceType);
    // Returns before SoundManager is asked, so no voice has been started in this case.
    if (index < 0) {
        return -1;
    }
    return PlayStoppableVoiceBySheetName(sheetName, charaCardId, voiceType, index);
}

int VoiceManager::PlayStoppableVoiceBySheetName(const std::string& sheetName,
                                                const std::string& charaCardId,
                                                CharaCardVoiceType voiceType, int index) {
    return PlayStoppableVoiceBySheetNameAndCueName(
        sheetName, VoiceCueName(typeName(voiceType), charaCardId, index));
}

// Hands SoundManager's number back unchanged; the caller keeps it to pass to StopVoice.
int VoiceManager::PlayStoppableVoiceBySheetNameAndCueName(const std::string& sheetName,
                                                          const std::string& cueName) {
    return SoundManager::Instance()->PlayStoppableVoice(sheetName, cueName);
}

void VoiceManager::StopVoice(int stoppableVoiceIndex) {
    SoundManager::Instance()->StopVoice(stoppableVoiceIndex);
}

// Names every unlocked voice of the type without playing or loading, keyed by its index and so in
// rising order. The map is empty when nothing is unlocked.
std::map<int, std::string> VoiceManager::GetUnlockCueNameDictionary(
    const std::string& charaCardId, CharaCardVoiceType voiceType) const {
    std::map<int, std::string> cues;
    const std::string type = typeName(voiceType);
    for (std::int32_t index :
         Zavel::Common::User::UserManager::Instance().UserVoiceData()->GetUnlockIndexList(
             charaCardId, voiceType)) {
        // emplace keeps the first entry should an index come twice; both would have the same name.
        cues.emplace(index, VoiceCueName(type, charaCardId, index));
    }
    return cues;
}

}  // namespace Zavel::Scenes::Common::Voice
