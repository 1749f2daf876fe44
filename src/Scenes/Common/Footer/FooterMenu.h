#pragma once

#include <cstdint>
#include <functional>

#include "Common/Network/Http/Protocol/Data/FooterMenuData.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Footer/PickupRanking.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Footer {

// The map screens' slide-in main menu: the ways to the rest of the game, badges on four of
// them, the information banner and the pick-up ranking. Made anew on each opening; only its
// menu button closes it, a scene change takes it away with every popup.
class FooterMenu : public Zavel::Common::Popup::PopupBase {
public:
    using FooterMenuData = Zavel::Common::Network::Http::Protocol::Data::FooterMenuData;

    // Throws std::runtime_error when the downloaded assets hold no menu.
    static FooterMenu* Open(const FooterMenuData& footerMenuData,
                            std::function<void()> sceneReturnAction,
                            std::function<void()> menuButtonAction,
                            std::function<void()> headerUpdateAction);
    // Whether any count the menu shows a badge for is above 0.
    static bool IsShowBadgeIcon();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> menuButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> missionButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rankingButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> gachaButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> collectionButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> profileButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> friendButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> exchangeStageButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> missionNewCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> collectionNewCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> friendNewCountText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> profileNewCountText;
    engine::Ref<engine::SceneObject> missionNewBadge;
    engine::Ref<engine::SceneObject> collectionNewBadge;
    engine::Ref<engine::SceneObject> friendNewBadge;
    engine::Ref<engine::SceneObject> profileNewBadge;
    engine::Ref<engine::SceneObject> rotationBanner;
    engine::Ref<PickupRanking> pickupRanking;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static void setBadge(std::int32_t count, const engine::Ref<engine::SceneObject>& badge,
                         const engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& text);
    engine::Task opening(std::function<void()> sceneReturn, std::function<void()> menuButtonDone,
                         std::function<void()> headerUpdate);
    engine::Task closing();
    void wireButtons();
    void notePresses();
    void onMission();
    void onGacha();
    void onCollection();
    void onProfile();
    void onFriend();

    std::function<void()> sceneReturnAction;
    std::function<void()> menuButtonAction;
    std::function<void()> headerUpdateAction;
    std::int64_t lastPressFrame = -1;
    std::int64_t wiredFrame = 0;
};

}  // namespace Zavel::Scenes::Common::Footer
