/*
 * Reads the store address from a bundled JSON file on each call and passes it on to OpenSecureUrl,
 * which makes the https check. Nothing is cached, so a changed file takes effect at the next call.
 */
#include "Scenes/Title/StorePage.h"

#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/JsonConverter.h"
#include "Scenes/Title/SecureUrl.h"
#include "engine/core/log.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Scenes::Title {

namespace {
struct StoreConfig {
    std::string storePageUrl;
    template <class Self = StoreConfig>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("storePageUrl", &Self::storePageUrl)};
    }
};

std::string storePageUrl() {
    constexpr const char* kFile = "config/store.json";
    const auto text = engine::ReadAllText(engine::AppPaths::ContentDirectory() / kFile);
    if (!text) {
        engine::Log::Warning(std::string("store settings missing: ") + kFile);
        return "";
    }
    try {
        // There are two ways to fail, a result without a value and a JsonException, and both fall
        // through to the one warning below.
        if (auto read = Zavel::Common::Json::JsonConverter::FromJson<StoreConfig>(*text)) {
            return read->storePageUrl;
        }
    } catch (const Zavel::Common::Json::JsonException&) {
    }
    engine::Log::Warning(std::string("store settings unreadable: ") + kFile);
    return "";
}
}  // namespace

void StorePage::Open() {
    OpenSecureUrl(storePageUrl());
}

}  // namespace Zavel::Scenes::Title
