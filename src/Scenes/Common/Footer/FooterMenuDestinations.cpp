/*
 * Passes the footer menu's requests on to the mission, ranking, exchange, gacha and information
 * code, and holds the one instance that answers them. Callers reach it through Current at the
 * moment of use, so an instance put in with Set takes effect from the next request on.
 */
#include "Scenes/Common/Footer/FooterMenuDestinations.h"

#include <utility>

#include "Scenes/Exchange/ExchangeSceneLoader.h"
#include "Scenes/Gacha/UI/GachaSelectionPopup.h"
#include "Scenes/Information/UIRotationBannerList.h"
#include "Scenes/Mission/MissionPopup.h"
#include "Scenes/Ranking/RankingScene.h"

namespace Zavel::Scenes::Common::Footer {

namespace {

// The static is built on first use, with the default object in it. Returning the pointer by
// reference is what lets Set replace it.
std::shared_ptr<FooterMenuDestinations>& current() {
    static std::shared_ptr<FooterMenuDestinations> destinations =
        std::make_shared<FooterMenuDestinations>();
    return destinations;
}

}  // namespace

void FooterMenuDestinations::OpenMissionPopup(
    std::function<void(int completeMissionCount)> onClose) {
    Mission::MissionPopup::Open(
        [onClose = std::move(onClose)](const Mission::MissionResultData& result) {
            // The callback may be empty, and calling an empty std::function would throw.
            if (onClose) {
                onClose(result.CompleteMissionCount);
            }
        });
}

void FooterMenuDestinations::LoadRankingScene(std::function<void()> sceneReturnAction) {
    Ranking::RankingScene::LoadScene(std::move(sceneReturnAction));
}

void FooterMenuDestinations::LoadExchangeScene(std::function<void()> sceneReturnAction) {
    Exchange::ExchangeSceneLoader::LoadScene(std::move(sceneReturnAction));
}

void FooterMenuDestinations::OpenGachaSelectionPopup(
    const std::vector<std::string>& bannerGachaIdList, std::function<void()> sceneReturnAction,
    bool isShowCloseButton) {
    Gacha::UI::GachaSelectionPopup::Create(bannerGachaIdList, std::move(sceneReturnAction),
                                           isShowCloseButton);
}

void FooterMenuDestinations::StartRotationBanner(
    engine::SceneObject& rotationBanner, const std::vector<InformationData>& informationList) {
    // The footer's own list, as the server sent it: it is neither filtered nor sorted here.
    if (auto* strip = rotationBanner.GetComponent<Information::UIRotationBannerList>()) {
        // The entries go in before the timer starts, so the rotation has its list from the first
        // turn. An object without the strip component is left as it is.
        strip->Init(informationList);
        strip->StartBannerRotationTimer();
    }
}

// The reference lasts only as long as the instance is installed or held elsewhere, so it should be
// used at once and not stored across a Set.
FooterMenuDestinations& FooterMenuDestinations::Current() {
    return *current();
}

void FooterMenuDestinations::Set(std::shared_ptr<FooterMenuDestinations> destinations) {
    // Null is replaced by a fresh default object, so the pointer that Current dereferences is not
    // emptied here.
    current() = destinations ? std::move(destinations) : std::make_shared<FooterMenuDestinations>();
}

}  // namespace Zavel::Scenes::Common::Footer
