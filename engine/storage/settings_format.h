#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using StoredValue = std::variant<std::string, std::int32_t, float>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;

// The settings file: a header line "zavel-settings 1", one line per entry
// ("<s|i|f> TAB key TAB value", key and value with \\ \t \n \r escaped), and a
// last line "crc32 <8 hex digits>" over every byte before it.
std::string EncodeSettings(const StoredEntries& entries);

// `problem` says, without quoting any key or value, why a text is not a whole
// settings file; it is empty when `entries` holds the decoded store.
struct SettingsDecodeResult {
    std::optional<StoredEntries> entries;
    std::string problem;
};
SettingsDecodeResult DecodeSettings(std::string_view text);

}  // namespace engine
