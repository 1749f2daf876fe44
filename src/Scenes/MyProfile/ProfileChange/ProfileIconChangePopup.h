#pragma once

#include <string>

#include "Scenes/MyProfile/ProfileChange/ProfileIconChangeListItem.h"
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangeListItemModel.h"
#include "Scenes/MyProfile/ProfileChange/UIProfileChangeModelPopup.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

// Whether, and to what, the icon changed; an empty id is the default icon.
struct ProfileIconChangeResultData {
    ProfileIconChangeResultData() = default;
    explicit ProfileIconChangeResultData(std::string iconId)
        : IsChange(true), IconId(std::move(iconId)) {}
    bool IsChange = false;
    std::string IconId;
};

// The player's owned icons in rows of four. The caller hears once, when the popup closes; a
// failed list or template opens nothing and runs `notOpened` instead.
class ProfileIconChangePopup
    : public UIProfileChangeModelPopup<ProfileIconChangeListItemModel, ProfileIconChangeListItem,
                                       ProfileIconChangeResultData> {
public:
    static constexpr int RowItemCount = 4;

    using IconResponse = Zavel::Common::Network::Http::Protocol::ProfileProfileIconListResponse;

    static void Open(const std::string& selectedProfileIconId, ResultCallback resultCallback,
                     std::function<void()> notOpened);
    // The popup on the list's answer: what Open does once the server has answered.
    static void Show(const IconResponse& response, const std::string& selectedProfileIconId,
                     ResultCallback resultCallback, std::function<void()> notOpened);

private:
    std::optional<std::string_view> filterCharaId(std::string_view id) const override;
    void sendChange(const std::string& id, std::function<void()> onAnswer,
                    std::function<void()> onFailed) override;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
