/*
 * Builds the voice unlock words by joining the player's stored cards with their card masters. For
 * each card it gathers one word per voice type, then turns each word into a row holding a
 * one-element array. Cards without a master add no rows.
 */
#include "tools/localserver/handlers/user_voices.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"

namespace localserver {
namespace {

// A voice's bit: its `voiceId` as a number below 63 (the word is sent signed); none otherwise.
int VoiceBit(const Json::JsonObject& voice) {
    // The whole text has to be a number: "12" gives 12, while "12a", an empty text and "63" all
    // give -1.
    const std::string id = TextAt(voice, "voiceId").value_or("");
    int bit = -1;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), bit);
    return error == std::errc{} && end == id.data() + id.size() && bit >= 0 && bit < 63 ? bit : -1;
}

}  // namespace

Json::JsonArray UserVoiceList(const Fixtures& fixtures, const CardStore& store) {
    Json::JsonArray list;
    for (const auto& [charaCardId, card] : store.charaCards) {
        const Json::JsonObject* master = CharaCardMaster(fixtures, charaCardId);
        if (master == nullptr) {
            continue;
        }
        std::map<std::string, std::int64_t> words;
        for (const Json::JsonValue& value : RowsOf(ArrayAt(*master, "collectionVoiceList"))) {
            const Json::JsonObject* voice = value.As<Json::JsonObject>();
            const int bit = voice != nullptr ? VoiceBit(*voice) : -1;
            const auto voiceType = voice != nullptr ? TextAt(*voice, "voiceType") : std::nullopt;
            if (bit < 0 || !voiceType) {
                continue;
            }
            // Creates the word at 0 before the unlock check, so a type whose voices are all locked
            // still gets its row. Voices 0 and 3 unlocked give 1 + 8 = 9.
            std::int64_t& word = words[*voiceType];
            if (IsVoiceUnlocked(*voice, &card)) {
                word |= std::int64_t{1} << bit;
            }
        }
        for (const auto& [voiceType, word] : words) {
            Json::JsonObject row;
            Put(row, "charaCardId", Text(charaCardId));
            Put(row, "voiceType", Text(voiceType));
            Put(row, "unlockFlagValue", Json::JsonValue(Json::JsonArray{Integer(word)}));
            list.push_back(Object(std::move(row)));
        }
    }
    return list;
}

}  // namespace localserver
