#pragma once

#include <string>

#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangeListItem.h"
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangeListItemModel.h"
#include "Scenes/MyProfile/ProfileChange/UIProfileChangeModelPopup.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// Whether, and to what, the title changed; an empty id is no title.
struct ProfileTitleChangeResultData {
    ProfileTitleChangeResultData() = default;
    explicit ProfileTitleChangeResultData(std::string titleId)
        : IsChange(true), ProfileTitleId(std::move(titleId)) {}
    bool IsChange = false;
    std::string ProfileTitleId;
};

// The player's owned titles, one a row. The caller hears once, when the popup closes; a
// failed list or template opens nothing and runs `notOpened` instead.
class ProfileTitleChangePopup
    : public UIProfileChangeModelPopup<ProfileTitleChangeListItemModel, ProfileTitleChangeListItem,
                                       ProfileTitleChangeResultData> {
public:
    static void Open(const std::string& selectedProfileTitleId, ResultCallback resultCallback,
                     std::function<void()> notOpened);

private:
    std::optional<std::string_view> filterCharaId(std::string_view id) const override;
    void sendChange(const std::string& id, std::function<void()> onAnswer,
                    std::function<void()> onFailed) override;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
