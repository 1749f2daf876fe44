#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Scenes/Gacha/UI/UIGachaPanelBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class BoxLayoutGroup;
}  // namespace engine

namespace Zavel::Scenes::Gacha::Data {
class GachaInfo;
class GachaPaymentData;
}  // namespace Zavel::Scenes::Gacha::Data

namespace Zavel::Scenes::Gacha::UI {

class GachaPlayButton;

// The chara-card gachas' play buttons: the single (paid in tickets when the gacha takes them),
// the multi once the player holds two single prices, and the daily, laid out by how many show.
class UICharaGachaPanel : public UIGachaPanelBase {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;
    using PlayHandler = std::function<void(const Data::GachaPaymentData&)>;

    // One layout per number of shown buttons, in canvas units.
    struct ButtonArrangementInfo {
        int ButtonNum = 0;
        float ButtonWidth = 0;
        float ButtonHeight = 0;
        float BackPanelWidth = 0;
        float Spacing = 0;
    };

    // Every frame while the panel shows, so the buttons follow the balances; no gacha hides
    // them all.
    void UpdateGachaPlayButtons(const GachaRecord* gacha, const Data::GachaInfo& gachaInfo,
                                const PlayHandler& pressPlayGachaButtonHandler);

    // Template.
    engine::Ref<GachaPlayButton> playButtonDaily;
    std::vector<ButtonArrangementInfo> buttonArrangementList;
    // The buttons' backing, which lays them out side by side.
    engine::Ref<engine::SceneObject> buttonBackPanel;
    engine::Ref<engine::BoxLayoutGroup> buttonLayout;

protected:
    const char* flickDescMsgId() const override { return "G_gacha_main_flick_desc_chara_gacha"; }
    void OnCloned(const engine::CloneMap& map) override;

private:
    void arrange(int shownButtons);

    int arrangedButtons = -1;
};

}  // namespace Zavel::Scenes::Gacha::UI
