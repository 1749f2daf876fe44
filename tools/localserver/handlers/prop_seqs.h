#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "src/Common/Json/JsonValue.h"

namespace localserver {

// The prop seqs of a request's list; none when the key is missing or holds anything but
// whole numbers.
std::optional<std::vector<std::int64_t>> PropSeqsAt(const Zavel::Common::Json::JsonObject& body,
                                                    std::string_view key);
// Whether a seq comes twice.
bool HasRepeats(std::vector<std::int64_t> seqs);

}  // namespace localserver
