#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails {

class UICharaRecord;

// A record category in full, on a screen of its own: every entry ranked, padded with empty
// rows to ten. It shows once its pictures have come and stays until its footer's back button.
class UICharaDataDetailsPopup : public Zavel::Common::Popup::PopupBase {
public:
    using EachCharaData =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::EachCharaData;
    static constexpr int MinCharaRecord = 10;

    // Loads and fills a new popup. `settled` (optional) runs once it shows, or when it cannot
    // be made.
    static void Open(const EachCharaData& eachCharaData, std::function<void()> settled = nullptr);

    // Every row, the top one first.
    const std::vector<engine::Ref<UICharaRecord>>& Rows() const { return rows; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<UICharaRecord> topCharaRecord;
    engine::Ref<UICharaRecord> otherCharaRecord;
    std::vector<engine::Ref<engine::Image>> bgColorImageList;
    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task setUp(EachCharaData eachCharaData, std::function<void()> settled);
    void addRows(const EachCharaData& eachCharaData);
    void createHeaderAndFooter();

    std::shared_ptr<Zavel::Common::Utility::LoadChecker> loadChecker;
    std::vector<engine::Ref<UICharaRecord>> rows;
};

}  // namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails
