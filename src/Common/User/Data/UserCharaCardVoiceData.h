#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/User/Data/BitFlag.h"

namespace Zavel::Common::User::Data {

// The unlocked voices: per chara card and voice type, bit i set means voice
// index i is unlocked.
class UserCharaCardVoiceData {
public:
    using CharaCardVoiceType = Network::Http::Protocol::Data::CharaCardVoiceType;

    // One entry of an update. Only the first word of the answer's list counts;
    // an answer entry without any word has no flag and is skipped by Update.
    struct Data {
        Data(std::string charaCardId, CharaCardVoiceType voiceType,
             const std::vector<std::int64_t>& unlockFlagValue);

        std::string CharaCardId;
        CharaCardVoiceType voiceType;
        std::optional<BitFlag> unlockFlag;
    };

    // Adds or replaces the flag word of each entry, in order; never removes one.
    void Update(const std::vector<Data>& userCharaCardVoiceList);

    // The set bits of the stored word, ascending; empty when nothing is stored.
    std::vector<std::int32_t> GetUnlockIndexList(const std::string& charaCardId,
                                                 CharaCardVoiceType voiceType) const;

private:
    std::unordered_map<std::string, Json::OrderedMap<CharaCardVoiceType, BitFlag>> dictionary;
};

}  // namespace Zavel::Common::User::Data
