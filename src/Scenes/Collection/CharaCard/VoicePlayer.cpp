/*
 * Loads a card's voice cue sheets through VoiceManager, plays voices from them and unloads them
 * again. LoadVoice notes what it asked for in loadedVoiceDict, isVoiceLoaded reads that record,
 * and UnloadVoice uses it to give the sheets back. Game voices share one sheet per card, found by
 * its sheet name, while the others have a sheet per voice type. PlayVoiceAfterLoad joins loading
 * and playing through a LoadChecker.
 */
#include "Scenes/Collection/CharaCard/VoicePlayer.h"

#include <array>
#include <charconv>
#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Voice/GameVoiceUtility.h"
#include "Scenes/Common/Voice/VoiceManager.h"

namespace Zavel::Scenes::Collection::CharaCard {

namespace {

using Zavel::Scenes::Common::Voice::GameVoiceUtility;
using Zavel::Scenes::Common::Voice::VoiceManager;

}  // namespace

// For a game voice the card's one flag answers, whatever the voice type; for another voice its own
// type must be in the set. A card without an entry has nothing loaded.
bool VoicePlayer::isVoiceLoaded(const std::string& charaCardId, const VoiceData& voice) const {
    const auto found = loadedVoiceDict.find(charaCardId);
    if (found == loadedVoiceDict.end()) {
        return false;
    }
    return voice.isGameVoice ? found->second.isLoadedGameVoice
                             : found->second.loadedVoice.contains(voice.voiceType);
}

void VoicePlayer::PlayVoiceAfterLoad(const std::string& charaCardId, const VoiceData& voice) {
    const bool wasLoaded = isVoiceLoaded(charaCardId, voice);
    if (wasLoaded) {
        PlayVoice(charaCardId, voice);
    }
    // The all-done action runs only when this call loads a sheet, so the voice plays once.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // Shared with the finish action, which may already run inside LoadVoice; the last test reads
    // it so that the voice is not played twice.
    auto played = std::make_shared<bool>(false);
    // The player may be gone when a load ends, with the visit that owned it.
    checker->SetOnAllFinish([weak = weak_from_this(), charaCardId, voice, played] {
        *played = true;
        if (const auto self = weak.lock()) {
            self->PlayVoice(charaCardId, voice);
        }
    });
    LoadVoice(charaCardId, std::span<const VoiceData>(&voice, 1), checker);
    // Sheets from the build load at once without counting on the checker: the voice is
    // there now, and nothing else would play it.
    if (!wasLoaded && !*played && checker->IsFinish() && isVoiceLoaded(charaCardId, voice)) {
        PlayVoice(charaCardId, voice);
    }
}

void VoicePlayer::LoadVoice(const std::string& charaCardId, std::span<const VoiceData> voiceList,
                            const LoadCheckerPtr& loadChecker) {
    // Sets, so that several voices of one type ask for one load: unlocked voices of types A, A and
    // B give {A, B}.
    std::set<VoiceType> gameTypes;
    std::set<VoiceType> otherTypes;
    for (const VoiceData& voice : voiceList) {
        if (voice.isUnlocked) {
            (voice.isGameVoice ? gameTypes : otherTypes).insert(voice.voiceType);
        }
    }
    // Makes the entry even when no voice in the list is unlocked, and HasLoaded then answers true
    // for the card. The reference stays valid because map nodes do not move.
    CharaCardVoiceInfo& info = loadedVoiceDict[charaCardId];
    if (info.isLoadedGameVoice) {
        info.loadedVoice.insert(gameTypes.begin(), gameTypes.end());
        gameTypes.clear();
    }
    std::erase_if(otherTypes, [&info](VoiceType type) { return info.loadedVoice.contains(type); });
    const std::array<std::string, 1> cards{charaCardId};
    if (!otherTypes.empty()) {
        const std::vector<VoiceType> types(otherTypes.begin(), otherTypes.end());
        VoiceManager::Instance().LoadCueSheets(cards, types, loadChecker);
        // Recorded as soon as the load is asked for, not when it ends, so a call made in the
        // meantime does not ask for the same sheets again. UnloadVoice later gives back what
        // loadedSheetTypes holds.
        info.loadedVoice.insert(otherTypes.begin(), otherTypes.end());
        info.loadedSheetTypes.insert(otherTypes.begin(), otherTypes.end());
    }
    if (!gameTypes.empty()) {
        const std::array<std::string, 1> sheets{
            GameVoiceUtility::GetGameVoiceSheetName(charaCardId)};
        VoiceManager::Instance().LoadCueSheetsBySheetNames(sheets, loadChecker);
        info.isLoadedGameVoice = true;
        info.loadedVoice.insert(gameTypes.begin(), gameTypes.end());
    }
}

void VoicePlayer::PlayVoice(const std::string& charaCardId, const VoiceData& voice) {
    // The whole id must be one number that fits an int: "003" plays index 3, while "3a" leaves
    // `last` short of the end and an overflow sets `error`, and both return without playing.
    int index = 0;
    const char* end = voice.voiceId.data() + voice.voiceId.size();
    const auto [last, error] = std::from_chars(voice.voiceId.data(), end, index);
    if (voice.voiceId.empty() || error != std::errc{} || last != end) {
        return;
    }
    if (voice.isGameVoice) {
        VoiceManager::Instance().PlayVoiceBySheetName(
            GameVoiceUtility::GetGameVoiceSheetName(charaCardId), charaCardId, voice.voiceType,
            index);
    } else {
        VoiceManager::Instance().PlayVoice(charaCardId, voice.voiceType, index);
    }
}

void VoicePlayer::UnloadVoice(const std::string& charaCardId) {
    const auto found = loadedVoiceDict.find(charaCardId);
    if (found == loadedVoiceDict.end()) {
        return;
    }
    const CharaCardVoiceInfo& info = found->second;
    if (info.isLoadedGameVoice) {
        const std::array<std::string, 1> sheets{
            GameVoiceUtility::GetGameVoiceSheetName(charaCardId)};
        VoiceManager::Instance().UnloadCueSheetsBySheetNames(sheets);
    }
    // Only the per-type sheets this player loaded: an in-puzzle type never had one, and a
    // sheet of that name may be another owner's.
    if (!info.loadedSheetTypes.empty()) {
        const std::vector<VoiceType> types(info.loadedSheetTypes.begin(),
                                           info.loadedSheetTypes.end());
        const std::array<std::string, 1> cards{charaCardId};
        VoiceManager::Instance().UnloadCueSheets(cards, types);
    }
    // Erased last: `info` refers into this entry, and so does charaCardId when UnloadAllVoice is
    // the caller.
    loadedVoiceDict.erase(found);
}

void VoicePlayer::UnloadAllVoice() {
    // UnloadVoice erases the entry it is given, so the map shrinks with each pass and begin() must
    // be fetched anew.
    while (!loadedVoiceDict.empty()) {
        UnloadVoice(loadedVoiceDict.begin()->first);
    }
}

}  // namespace Zavel::Scenes::Collection::CharaCard
