#include "Common/Utility/CipherSettings.h"

#include <stdexcept>
#include <tuple>

#include "Common/Json/JsonConverter.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"

namespace Zavel::Common::Utility {
namespace {

struct CipherConfig {
    std::string salt;
    std::string savePrefsPassword;
    std::string bundlePassword;

    template <class Self = CipherConfig>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("salt", &Self::salt),
                          Json::Field("savePrefsPassword", &Self::savePrefsPassword),
                          Json::Field("bundlePassword", &Self::bundlePassword)};
    }
};

const CipherConfig& Config() {
    static const CipherConfig config = [] {
        constexpr const char* kFile = "config/cipher.json";
        const auto text = engine::ReadAllText(engine::AppPaths::ContentDirectory() / kFile);
        if (!text) {
            throw std::runtime_error(std::string("cipher settings missing: ") + kFile);
        }
        std::optional<CipherConfig> read;
        try {
            read = Json::JsonConverter::FromJson<CipherConfig>(*text);
        } catch (const Json::JsonException&) {
        }
        if (!read || read->salt.empty() || read->savePrefsPassword.empty() ||
            read->bundlePassword.empty()) {
            throw std::runtime_error(std::string("cipher settings unreadable: ") + kFile);
        }
        return *read;
    }();
    return config;
}

}  // namespace

const std::string& CipherSettings::Salt() {
    return Config().salt;
}

const std::string& CipherSettings::SavePrefsPassword() {
    return Config().savePrefsPassword;
}

const std::string& CipherSettings::BundlePassword() {
    return Config().bundlePassword;
}

}  // namespace Zavel::Common::Utility
