/*
 * Loads the cut layouts from the content directory's JSON on first request and shares one
 * read-only set from then on. A missing file, a parsing exception and an empty result each log
 * their own error and give an empty set, so callers need no error path.
 */
#include "Scenes/Common/Introduction/IntroductionCutLayout.h"

#include <exception>

#include "Common/Json/JsonConverter.h"
#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Common::Introduction {
namespace {

CutLayouts load() {
    const auto path = engine::AppPaths::ContentDirectory() / "introduction" / "cuts.json";
    const auto text = engine::ReadAllText(path);
    if (!text) {
        engine::Log::Error("introduction cut layouts missing: " + path.string());
        return {};
    }
    try {
        if (auto layouts = Zavel::Common::Json::JsonConverter::FromJson<CutLayouts>(*text)) {
            return *layouts;
        }
    } catch (const std::exception& e) {
        engine::Log::Error("introduction cut layouts unreadable: " + path.string() + ": " +
                           e.what());
        return {};
    }
    // Reached when parsing succeeds without yielding a value.
    engine::Log::Error("introduction cut layouts empty: " + path.string());
    return {};
}

}  // namespace

const CutLayouts& CutLayouts::Current() {
    // Initialised by the first call; an empty set after a failure is kept too, so the file is not
    // tried again.
    static const CutLayouts layouts = load();
    return layouts;
}

}  // namespace Zavel::Scenes::Common::Introduction
