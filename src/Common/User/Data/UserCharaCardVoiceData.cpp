/*
 * Stores one word of unlock flags per card and voice type and lists its set bits. The Data
 * constructor takes the word from the answer's list, Update files it under card and type, and
 * GetUnlockIndexList turns it back into indices.
 */
#include "Common/User/Data/UserCharaCardVoiceData.h"

#include <utility>

#include "Common/Error/ServerLog.h"

namespace Zavel::Common::User::Data {
namespace {

// The entry would otherwise end the app; the report goes where an unhandled
// error would have gone, once per card and voice type for the run.
void ReportMissingFlag(const UserCharaCardVoiceData::Data& entry) {
    Error::ServerLog::SendError(
        Error::ServerLog::Request::Tag::NotHandleException,
        "voice unlock entry without flags skipped: charaCardId=" + entry.CharaCardId +
            " voiceType=" + std::string(Json::EnumToName(entry.voiceType).value_or("?")),
        Error::ServerLog::ExcludeType::TagAndMessageEqual);
}

}  // namespace

UserCharaCardVoiceData::Data::Data(std::string charaCardId, CharaCardVoiceType voiceType,
                                   const std::vector<std::int64_t>& unlockFlagValue)
    : CharaCardId(std::move(charaCardId)), voiceType(voiceType) {
    if (!unlockFlagValue.empty()) {
        unlockFlag = BitFlag(unlockFlagValue.front());
    }
}

void UserCharaCardVoiceData::Update(const std::vector<Data>& userCharaCardVoiceList) {
    for (const Data& entry : userCharaCardVoiceList) {
        // Tested before the dictionary is touched, because operator[] below would create an empty
        // record for the card.
        if (!entry.unlockFlag) {
            ReportMissingFlag(entry);
            continue;
        }
        // The new word replaces the stored one and is not merged with it: 5 followed by 2 leaves
        // only index 1 unlocked.
        dictionary[entry.CharaCardId].Set(entry.voiceType, *entry.unlockFlag);
    }
}

std::vector<std::int32_t> UserCharaCardVoiceData::GetUnlockIndexList(
    const std::string& charaCardId, CharaCardVoiceType voiceType) const {
    std::vector<std::int32_t> indices;
    auto card = dictionary.find(charaCardId);
    if (card == dictionary.end()) {
        return indices;
    }
    const BitFlag* flag = card->second.Find(voiceType);
    if (!flag) {
        return indices;
    }
    // A word of 5 (binary 101) gives 0 and 2. The loop must end at bit 63, since IsFlagOn wraps
    // its index and 64 would test bit 0 again.
    for (int i = 0; i < BitFlag::BitLength; ++i) {
        if (flag->IsFlagOn(i)) {
            indices.push_back(i);
        }
    }
    return indices;
}

}  // namespace Zavel::Common::User::Data
