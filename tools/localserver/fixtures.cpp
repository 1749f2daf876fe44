/*
 * Reads a folder of JSON files into one struct, all or nothing: the first file that is missing or
 * cannot be parsed ends the load with an exception naming its path. Error answers are later looked
 * up by name in one of the loaded objects.
 */
#include "tools/localserver/fixtures.h"

#include <stdexcept>

#include "engine/storage/files.h"
#include "src/Common/Json/JsonException.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver {
namespace {

Json::JsonObject LoadFile(const std::filesystem::path& path) {
    const auto text = engine::ReadAllText(path);
    if (!text) {
        throw std::runtime_error("fixture missing: " + path.string());
    }
    try {
        return ReadJsonObject(*text);
    } catch (const Json::JsonException& e) {
        throw std::runtime_error("fixture unreadable: " + path.string() + ": " + e.what());
    }
}

}  // namespace

Fixtures Fixtures::Load(const std::filesystem::path& folder) {
    // The initialisers fill the struct by position, so their order must match the field order in
    // the header. The fields share one type, so a swapped pair would still compile and answer from
    // the wrong file.
    return Fixtures{
        LoadFile(folder / "title_info.json"),    LoadFile(folder / "message_master.json"),
        LoadFile(folder / "new_player.json"),    LoadFile(folder / "license.json"),
        LoadFile(folder / "introduction.json"),  LoadFile(folder / "tutorial.json"),
        LoadFile(folder / "server_errors.json"), LoadFile(folder / "multiplayer_room.json"),
        LoadFile(folder / "menu.json"),          LoadFile(folder / "login.json"),
        LoadFile(folder / "puzzle.json"),        LoadFile(folder / "support.json"),
        LoadFile(folder / "stage_info.json"),    LoadFile(folder / "area_map.json"),
        LoadFile(folder / "cards.json"),         LoadFile(folder / "gacha.json"),
        LoadFile(folder / "exchange.json")};
}

ServerError Fixtures::Error(std::string_view name) const {
    const Json::JsonObject* entry = ObjectAt(serverErrors, name);
    if (entry == nullptr) {
        return {"S9999", "TOP", ""};
    }
    // Each field falls back on its own: an entry holding only a message gives S9999, TOP and that
    // message.
    return {TextAt(*entry, "code").value_or("S9999"), TextAt(*entry, "process").value_or("TOP"),
            TextAt(*entry, "message").value_or("")};
}

}  // namespace localserver
