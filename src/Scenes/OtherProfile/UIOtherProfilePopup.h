#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Common/Popup/PopupBase.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
struct ObjectTemplateAsset;
}  // namespace engine
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Scenes::Friend {
class ProfileTitle;
}
namespace Zavel::Scenes::Common::Profile {
class UISupportCardView;
}

namespace Zavel::Scenes::OtherProfile {

class UIRelationButton;

// Another player's profile, read-only, behind a fade: the main card on the player's colour,
// name, level, icon and title, stage progress, last play, high score, support card, and the
// one button that changes the relation with them.
class UIOtherProfilePopup : public Zavel::Common::Popup::PopupBase {
public:
    using ProfileInfoResponse = Zavel::Common::Network::Http::Protocol::ProfileInfoResponse;

    // Asks the server for the player's profile and opens the popup on the answer; a failed
    // request opens nothing (the request pipeline says why).
    static void Open(std::int32_t userNo);

    const ProfileInfoResponse& ResponseData() const { return responseData; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaColorBg;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userLvText;
    engine::Ref<engine::Image> playerIcon;
    engine::Ref<Zavel::Scenes::Friend::ProfileTitle> profileTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageProgressTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageProgressStageNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> lastPlayTimeTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> lastPlayTimeText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> colorHighScoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> shadowHighScoreText;
    std::vector<engine::Ref<engine::Image>> bgColorImageList;
    engine::Ref<Zavel::Scenes::Common::Profile::UISupportCardView> uiSupportSetting;
    engine::Ref<Zavel::Common::UIComponents::UIButton> returnButton;
    engine::Ref<UIRelationButton> uiRelationButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static engine::Task build(std::shared_ptr<engine::ObjectTemplateAsset> asset,
                              std::int32_t userNo, ProfileInfoResponse response,
                              engine::Ref<engine::SceneObject> host);
    void setup(std::int32_t userNo, ProfileInfoResponse response);
    engine::Task close();

    Zavel::Common::Utility::LoadChecker loadChecker;
    ProfileInfoResponse responseData;
    bool isClosing = false;
};

}  // namespace Zavel::Scenes::OtherProfile
