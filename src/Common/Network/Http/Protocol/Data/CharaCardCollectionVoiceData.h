#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardVoiceType.h"
#include "Common/Network/Http/Protocol/Data/VoiceUnlockConditionType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardCollectionVoiceData {
    std::string charaCardVoiceId;
    CharaCardVoiceType voiceType{};
    std::string voiceId;
    VoiceUnlockConditionType unlockConditionType{};
    std::int32_t unlockConditionValue = 0;
    std::string voiceListMsgId;
    bool isGameVoice = false;
    bool isUnlocked = false;

    template <class Self = CharaCardCollectionVoiceData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardVoiceId", &Self::charaCardVoiceId),
                          Json::Field("voiceType", &Self::voiceType),
                          Json::Field("voiceId", &Self::voiceId),
                          Json::Field("unlockConditionType", &Self::unlockConditionType),
                          Json::Field("unlockConditionValue", &Self::unlockConditionValue),
                          Json::Field("voiceListMsgId", &Self::voiceListMsgId),
                          Json::Field("isGameVoice", &Self::isGameVoice),
                          Json::Field("isUnlocked", &Self::isUnlocked)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
