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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("charaCardVoiceId", &CharaCardCollectionVoiceData::charaCardVoiceId),
            Json::Field("voiceType", &CharaCardCollectionVoiceData::voiceType),
            Json::Field("voiceId", &CharaCardCollectionVoiceData::voiceId),
            Json::Field("unlockConditionType", &CharaCardCollectionVoiceData::unlockConditionType),
            Json::Field("unlockConditionValue",
                        &CharaCardCollectionVoiceData::unlockConditionValue),
            Json::Field("voiceListMsgId", &CharaCardCollectionVoiceData::voiceListMsgId),
            Json::Field("isGameVoice", &CharaCardCollectionVoiceData::isGameVoice),
            Json::Field("isUnlocked", &CharaCardCollectionVoiceData::isUnlocked)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
