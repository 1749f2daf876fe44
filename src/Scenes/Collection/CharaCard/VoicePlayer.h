#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardCollectionVoiceData.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Collection::CharaCard {

// Loads and plays a collection view's card voices: each cue sheet once, remembered per card,
// and unloads exactly the sheets it loaded itself, so another owner's references stay. Held
// by a shared pointer, so that a load ending after the player is gone plays nothing.
class VoicePlayer : public std::enable_shared_from_this<VoicePlayer> {
public:
    using VoiceData = Zavel::Common::Network::Http::Protocol::Data::CharaCardCollectionVoiceData;
    using LoadCheckerPtr = std::shared_ptr<Zavel::Common::Utility::LoadChecker>;

    VoicePlayer() = default;
    VoicePlayer(const VoicePlayer&) = delete;
    VoicePlayer& operator=(const VoicePlayer&) = delete;

    // Once: at once when its sheet is recorded as loaded, else when this call's load ends.
    void PlayVoiceAfterLoad(const std::string& charaCardId, const VoiceData& voice);
    // Only unlocked voices count.
    void LoadVoice(const std::string& charaCardId, std::span<const VoiceData> voiceList,
                   const LoadCheckerPtr& loadChecker);
    // A voice id that is not a decimal number plays nothing.
    void PlayVoice(const std::string& charaCardId, const VoiceData& voice);
    void UnloadVoice(const std::string& charaCardId);
    void UnloadAllVoice();

    bool HasLoaded(const std::string& charaCardId) const {
        return loadedVoiceDict.contains(charaCardId);
    }

private:
    using VoiceType = Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
    struct CharaCardVoiceInfo {
        std::set<VoiceType> loadedVoice;
        // The per-type sheets loaded; in-puzzle types come from the one in-puzzle sheet.
        std::set<VoiceType> loadedSheetTypes;
        bool isLoadedGameVoice = false;
    };

    bool isVoiceLoaded(const std::string& charaCardId, const VoiceData& voice) const;

    std::map<std::string, CharaCardVoiceInfo> loadedVoiceDict;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
