#pragma once

#include <cstdint>
#include <functional>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Network/Http/Protocol/LicenseAgreementData.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Title::Dialog {

// Asks the player to accept the terms of use the login answer carried. The dialog stays open
// after a press: the caller closes it in both callbacks.
class LicenseAgreeConfirmDialog {
public:
    static constexpr const char* TitleId = "G_title_dialog_007";
    static constexpr const char* BodyId = "G_title_dialog_001";
    static constexpr const char* BodyAgreedBeforeId = "G_title_dialog_002";
    static constexpr const char* TermsTitleId = "G_title_dialog_009";
    static constexpr const char* RequestErrorId = "G_title_dialog_008";

    // `onAgreed` runs once the server has recorded the consent, `onNoAgree` on a refusal.
    static Zavel::Common::Dialog::ButtonReplaceDialog* Create(
        bool hasAgreedLicenseVersion,
        const Zavel::Common::Network::Http::Protocol::LicenseAgreementData& data,
        std::function<void()> onAgreed, std::function<void()> onNoAgree);

    // Sends the consent to `version`; a failure says so and starts the title again.
    static void RequestLicenseAgree(std::int32_t version, std::function<void()> onAgreed);

    static engine::SpritePtr CreateShowLicenseButtonSprite();
    static engine::SpritePtr CreateNoAgreeButtonSprite();
    static engine::SpritePtr CreateAgreeButtonSprite();
};

}  // namespace Zavel::Scenes::Title::Dialog
