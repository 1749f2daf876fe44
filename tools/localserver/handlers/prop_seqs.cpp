/*
 * Loads a request's list into a plain vector, which may come back empty and so needs the caller's
 * own check, and finds repeats by sorting.
 */
#include "tools/localserver/handlers/prop_seqs.h"

#include <algorithm>

#include "tools/localserver/json_fields.h"

namespace localserver {

std::optional<std::vector<std::int64_t>> PropSeqsAt(const Json::JsonObject& body,
                                                    std::string_view key) {
    const Json::JsonArray* list = ArrayAt(body, key);
    if (list == nullptr) {
        return std::nullopt;
    }
    std::vector<std::int64_t> seqs;
    for (const Json::JsonValue& entry : *list) {
        const std::int64_t* seq = entry.As<std::int64_t>();
        if (seq == nullptr) {
            return std::nullopt;
        }
        seqs.push_back(*seq);
    }
    return seqs;
}

// The vector is taken by value, so sorting leaves the caller's order alone; 7, 3, 7 becomes 3, 7,
// 7 and the equal neighbours show.
bool HasRepeats(std::vector<std::int64_t> seqs) {
    std::sort(seqs.begin(), seqs.end());
    return std::adjacent_find(seqs.begin(), seqs.end()) != seqs.end();
}

}  // namespace localserver
