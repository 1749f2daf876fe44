#include "Common/UIComponents/UIText/VerticalCharacterAsset.h"

#include <exception>
#include <filesystem>

#include "Common/Json/JsonConverter.h"
#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Common::UIComponents::UIText {

namespace {

// In-build resources lie under content/resources/InBuild by their catalogue name, each "__"
// a directory. The one place that knows it, so the table can move to the resource loader.
std::filesystem::path resourcePath(std::string_view name) {
    std::string relative;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "__") == 0) {
            relative += '/';
            ++i;
        } else {
            relative += name[i];
        }
    }
    return engine::AppPaths::ContentDirectory() / "resources/InBuild" / (relative + ".json");
}

}  // namespace

std::optional<VerticalCharacterAsset> VerticalCharacterAsset::Load() {
    const std::filesystem::path path = resourcePath(kResourceName);
    const std::optional<std::string> text = engine::ReadAllText(path);
    if (!text) {
        engine::Log::Warning("vertical character asset missing: " + path.string());
        return std::nullopt;
    }
    try {
        return Json::JsonConverter::FromJson<VerticalCharacterAsset>(*text);
    } catch (const std::exception& e) {
        engine::Log::Error("vertical character asset unreadable: " + path.string() + ": " +
                           e.what());
        return std::nullopt;
    }
}

}  // namespace Zavel::Common::UIComponents::UIText
