#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/FriendData.h"
#include "Common/Popup/PopupBase.h"
#include "Scenes/Friend/FriendDialogMode.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Friend {

class ProfileTitle;

// Confirms one friend action on one player. Apply, withdraw and remove also send the request
// and show its result; the other modes hand the OK back to their caller, which sends it. The
// dialog is gone (OK or cancel) before any answer arrives.
class FriendDialog : public Zavel::Common::Popup::PopupBase {
public:
    using FriendData = Zavel::Common::Network::Http::Protocol::Data::FriendData;
    using OkHandler = std::function<void(const FriendData&)>;
    using CancelHandler = std::function<void()>;

    // One per mode, in the template.
    struct Pattern {
        FriendDialogMode mode = FriendDialogMode::Apply;
        std::string headerMsgId;
        // A format whose {0} is the player's nickname; empty keeps the template's text.
        std::string mainTextMsgId;
        engine::SpritePtr okButtonSprite;
    };

    // Each loads the dialog and returns at once; a null handler is skipped.
    static void CreateApplyFriendDialog(const FriendData& friendData, OkHandler okButtonHandler,
                                        CancelHandler cancelButtonHandler,
                                        std::function<void(const FriendData&)> successHandler);
    static void CreateCancelApplyDialog(const FriendData& friendData, OkHandler okButtonHandler,
                                        CancelHandler cancelButtonHandler,
                                        std::function<void(std::int32_t)> successHandler);
    static void CreateRemoveFriendDialog(const FriendData& friendData, OkHandler okButtonHandler,
                                         CancelHandler cancelButtonHandler,
                                         std::function<void(std::int32_t)> successHandler);
    static void CreateDialog(FriendDialogMode mode, const FriendData& friendData,
                             OkHandler okButtonHandler, CancelHandler cancelButtonHandler);

    // Template.
    std::vector<Pattern> patternList;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> headerText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> messageText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userNameText;
    engine::Ref<ProfileTitle> profileTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> lastPlayTimeText;
    engine::Ref<engine::Image> profileIconImage;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;

    FriendData friendData;

    // Shows the player and the mode's pattern and wires the buttons (the entries call it when
    // the template arrives).
    void setup(FriendDialogMode mode, const FriendData& data, OkHandler okButtonHandler,
               CancelHandler cancelButtonHandler);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Friend
