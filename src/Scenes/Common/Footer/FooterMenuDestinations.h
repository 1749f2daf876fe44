#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Footer {

// What the footer menu reaches of the screens built later: the mission popup, the ranking
// and exchange scenes (each requests its own data first), the gacha selection popup and the
// rotating banner. The app's one opens the mission popup, the gacha selection popup and the
// Ranking and Exchange scenes, and turns the banner; tests put in one that records what was
// asked.
class FooterMenuDestinations {
public:
    using InformationData = Zavel::Common::Network::Http::Protocol::Data::InformationData;

    virtual ~FooterMenuDestinations() = default;
    // `onClose` receives the popup's count of completed missions.
    // The app's one opens the mission popup.
    virtual void OpenMissionPopup(std::function<void(int completeMissionCount)> onClose);
    // The app's one enters the Ranking scene after "ranking/listAll".
    virtual void LoadRankingScene(std::function<void()> sceneReturnAction);
    // The app's one enters the Exchange scene after "exchange/load".
    virtual void LoadExchangeScene(std::function<void()> sceneReturnAction);
    // The app's one opens the gacha selection popup.
    virtual void OpenGachaSelectionPopup(const std::vector<std::string>& bannerGachaIdList,
                                         std::function<void()> sceneReturnAction,
                                         bool isShowCloseButton);
    // Fills the banner on `rotationBanner` with the entries and starts its rotation.
    virtual void StartRotationBanner(engine::SceneObject& rotationBanner,
                                     const std::vector<InformationData>& informationList);

    static FooterMenuDestinations& Current();
    // Null puts the app's one back.
    static void Set(std::shared_ptr<FooterMenuDestinations> destinations);
};

}  // namespace Zavel::Scenes::Common::Footer
