#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingEventCharaData.h"
#include "Common/Network/Http/Protocol/Data/RankingNormalData.h"
#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Ranking::Popup {

class UINoticeList;

// The rankings of the moment, shown as the scene opens: the event notice lists the event
// rankings, the pick-up notice the normal rankings picked up (its heading only when there is
// one). OK destroys it, then runs the caller's callback.
class RankingNoticePopup : public Zavel::Common::Popup::PopupBase {
public:
    using RankingEventCharaData =
        Zavel::Common::Network::Http::Protocol::Data::RankingEventCharaData;
    using RankingNormalData = Zavel::Common::Network::Http::Protocol::Data::RankingNormalData;
    using UIButton = Zavel::Common::UIComponents::UIButton;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    static RankingNoticePopup* OpenEvent(
        const std::vector<RankingEventCharaData>& eventCharaDataList,
        std::function<void()> callback);
    static RankingNoticePopup* OpenPickup(const RankingNormalData& rankingNormalData,
                                          std::function<void()> callback);

    engine::Ref<UIText> textTitle;
    engine::Ref<UIText> textInfo;
    engine::Ref<UIText> textManual;
    engine::Ref<UINoticeList> noticeList;
    engine::Ref<UIButton> buttonOk;
    // The pick-up notice's heading above its list.
    engine::Ref<engine::SceneObject> objPickupHeader;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void bindClose(std::function<void()> callback);
};

}  // namespace Zavel::Scenes::Ranking::Popup
