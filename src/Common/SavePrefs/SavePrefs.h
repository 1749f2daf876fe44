#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "Common/SavePrefs/SaveKey.h"

namespace Zavel::Common::SavePrefs {

// The game's only local store, on the engine's stored settings: one entry per
// key, name and value enciphered with the configured password and a derived
// IV, so that names are the same in every run. A value is the JSON of the map
// {"__temp__value__": value}. Main thread only; no cache of its own.
class SavePrefs {
public:
    // Writes the entry and flushes the stored settings in one atomic write.
    template <class T>
    static void Set(SaveKey key, const T& value) {
        Json::OrderedMap<std::string, T> map;
        map.Set(tempValue, value);
        Store(key, Json::JsonConverter::ToJson(map));
    }

    // No value when there is no entry or it cannot be read. T must be what was stored.
    template <class T>
    static std::optional<T> Get(SaveKey key) {
        const std::optional<std::string> json = Load(key);
        if (!json) {
            return std::nullopt;
        }
        try {
            const auto map =
                Json::JsonConverter::FromJson<Json::OrderedMap<std::string, std::optional<T>>>(
                    *json);
            if (map) {
                if (const auto* value = map->Find(tempValue); value && *value) {
                    return **value;
                }
            }
        } catch (const Json::JsonException&) {
        }
        LogFormatError(key);
        return std::nullopt;
    }

    // Whether an entry of that name exists, whatever it holds.
    static bool HasKey(SaveKey key);
    // Removes the entry; nothing is flushed.
    static void DeleteKey(SaveKey key);
    // Removes every key's entry; entries of other names stay.
    static void DeleteAll();

private:
    static constexpr const char* tempValue = "__temp__value__";

    static std::string getKeyString(SaveKey key);
    static std::string encrypt(std::string_view data);
    // The empty text, after one report per run, when the entry cannot be deciphered.
    static std::string decrypt(std::string_view data);

    static void Store(SaveKey key, const std::string& json);
    // The deciphered JSON of the entry; none when there is no entry.
    static std::optional<std::string> Load(SaveKey key);
    static void LogFormatError(SaveKey key);
};

}  // namespace Zavel::Common::SavePrefs
