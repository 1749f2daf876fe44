/*
 * Turns a notice's JSON body into typed blocks and builds the paths of its pictures.
 * ConvertContentsText reads the text, takes the array under "content" and converts it item by item
 * with the helpers above it. Faults are contained at two levels: a bad body gives an empty list,
 * while a bad block costs that block alone.
 */
#include "Scenes/Information/InformationUtility.h"

#include <optional>

#include "Common/Json/JsonException.h"
#include "Common/Json/JsonReader.h"
#include "Common/Json/JsonValue.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Information {

namespace {

using Zavel::Common::Json::JsonObject;
using Zavel::Common::Json::JsonValue;

// Null both for an absent key and for a value that is not a string, so callers treat the two
// alike.
const std::string* textField(const JsonObject& block, std::string_view key) {
    const JsonValue* value = block.Find(key);
    return value ? value->As<std::string>() : nullptr;
}

// Enum values travel by their names, case-sensitively; a missing key keeps the default.
std::optional<ContentsType> contentsTypeOf(const JsonObject& block) {
    // A block without "type" counts as text, but a type that is present and not recognised drops
    // the block: "text" in lower case or the number 1 gives nullopt.
    const JsonValue* value = block.Find("type");
    if (!value) {
        return ContentsType::Text;
    }
    const std::string* name = value->As<std::string>();
    if (name && *name == "Text") {
        return ContentsType::Text;
    }
    if (name && *name == "Image") {
        return ContentsType::Image;
    }
    return std::nullopt;
}

// Unlike the type, an unknown alignment does not cost the block; it falls back to Left.
ContentsAlignment alignmentOf(const JsonObject& block) {
    const std::string* name = textField(block, "alignment");
    if (name && *name == "Center") {
        return ContentsAlignment::Center;
    }
    if (name && *name == "Right") {
        return ContentsAlignment::Right;
    }
    return ContentsAlignment::Left;
}

}  // namespace

std::vector<InformationContentsData> InformationUtility::ConvertContentsText(
    std::string_view contentsText) {
    std::vector<InformationContentsData> blocks;
    JsonValue root;
    try {
        root = Zavel::Common::Json::JsonReader::Read(contentsText);
    } catch (const Zavel::Common::Json::JsonException& error) {
        engine::Log::Error(
            std::string("InformationUtility.ConvertContentsText: json format error: ") +
            error.what());
        return blocks;
    }
    const JsonObject* top = root.As<JsonObject>();
    const JsonValue* list = top ? top->Find("content") : nullptr;
    const auto* items = list ? list->As<Zavel::Common::Json::JsonArray>() : nullptr;
    if (!items) {
        // An object whose "content" is absent or null is an empty body and passes without a log. A
        // root that is no object, or a "content" such as 5, is logged.
        if (!top || (list && !list->IsNull())) {
            engine::Log::Error("InformationUtility.ConvertContentsText: json format error");
        }
        return blocks;
    }
    for (const JsonValue& item : *items) {
        const JsonObject* block = item.As<JsonObject>();
        // An item that is no object takes the same way out as an unknown type.
        const std::optional<ContentsType> type = block ? contentsTypeOf(*block) : std::nullopt;
        if (!type) {
            engine::Log::Error("不明なお知らせコンテンツ: a block is left out");
            continue;
        }
        InformationContentsData data;
        data.type = *type;
        // Without a "data" string the block is still kept, with empty data.
        if (const std::string* text = textField(*block, "data")) {
            data.data = *text;
        }
        if (data.type == ContentsType::Text) {
            data.alignment = alignmentOf(*block);
        }
        blocks.push_back(std::move(data));
    }
    return blocks;
}

std::string InformationUtility::GetImagePath(std::string_view informationId,
                                             std::string_view imageFileName) {
    // Id "12" and file "a.png" give "img/information/12/a.png".
    std::string path = "img/information/";
    path.append(informationId).append("/").append(imageFileName);
    return path;
}

}  // namespace Zavel::Scenes::Information
