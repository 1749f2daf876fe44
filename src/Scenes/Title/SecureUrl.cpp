/*
 * Checks the address prefix before handing it to the platform opener, so a caller gets true only
 * when the opener reports Opened.
 */
#include "Scenes/Title/SecureUrl.h"

#include <string>

#include "engine/core/log.h"
#include "engine/device/url_opener.h"

namespace Zavel::Scenes::Title {

bool OpenSecureUrl(std::string_view url) {
    if (!url.starts_with("https://")) {
        engine::Log::Warning("refused to open a page that is not https: [" + std::string(url) +
                             "]");
        return false;
    }
    return engine::UrlOpener::Open(url) == engine::UrlOpenResult::Opened;
}

}  // namespace Zavel::Scenes::Title
