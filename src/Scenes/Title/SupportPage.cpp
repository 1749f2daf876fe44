/*
 * Tries the address first and, when that fails, works out the reason afterwards for the dialog.
 */
#include "Scenes/Title/SupportPage.h"

#include <string>

#include "Common/Dialog/SystemDialog.h"
#include "Scenes/Title/SecureUrl.h"
#include "engine/device/url_opener.h"

namespace Zavel::Scenes::Title {

void OpenSupportPage(std::string_view url) {
    if (OpenSecureUrl(url)) {
        return;
    }
    std::string body;
    // An empty address would also fail the https test below, so it is asked about first to get its
    // own text.
    if (url.empty()) {
        body = "このページのアドレスがサーバーから届いていません";
    } else if (!url.starts_with("https://")) {
        body = "https のページだけを開きます\n" + std::string(url);
    } else if (!engine::UrlOpener::IsOpeningAllowed()) {
        body = "ブラウザは --open-urls を付けて起動したときだけ開きます\n" + std::string(url);
    } else {
        body = "ブラウザを起動できませんでした\n" + std::string(url);
    }
    Zavel::Common::Dialog::SystemDialog::CreateOkDialog(body.c_str(), nullptr);
}

}  // namespace Zavel::Scenes::Title
