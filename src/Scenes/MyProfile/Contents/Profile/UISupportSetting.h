#pragma once

#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Scenes::Common::Profile {
class UISupportCardView;
}

namespace Zavel::Scenes::MyProfile::Contents::Profile {

// The player's support card on the profile page, and its change through the deck edit
// scene's support picking; either way out of it reloads the profile.
class UISupportSetting : public engine::Component {
public:
    using SupportCharaData =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::SupportCharaData;

    // No data shows the block empty.
    void Init(const std::optional<SupportCharaData>& supportCharaData,
              std::function<void()> backToProfileSceneCallback,
              Zavel::Common::Utility::LoadChecker* checker);
    const std::string& SupportCharaCardId() const { return supportCharaCardId; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> changeSupportButton;
    engine::Ref<Zavel::Scenes::Common::Profile::UISupportCardView> cardView;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void setSupportChara(const SupportCharaData& data,
                         Zavel::Common::Utility::LoadChecker* checker);
    void onClickChangeSupportChara();

    std::string supportCharaCardId;
    std::function<void()> backToProfileSceneCallback;
    bool deckEditRequested = false;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
