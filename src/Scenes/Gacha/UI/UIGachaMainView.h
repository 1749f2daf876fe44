#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Gacha::Data {
class GachaInfo;
class GachaPaymentData;
}  // namespace Zavel::Scenes::Gacha::Data

namespace Zavel::Scenes::Gacha::UI {

class GachaBanner;
class GachaBannerScroll;
class GachaFooter;
class OwnItemHeader;
class UICharaGachaPanel;
class UIGachaPanelBase;
class UISceneGachaPanel;

// The Gacha scene between draws: each shown type's gachas on its banner carousel (one type
// at a time), the selected gacha's play buttons on the type's panel, priced from the player's
// balances every frame, the type switch and the way back.
class UIGachaMainView : public engine::Component {
public:
    using GachaType = Zavel::Common::Network::Http::Protocol::Data::GachaType;
    using PlayHandler = std::function<void(const Data::GachaPaymentData&)>;

    void Initialize(const Data::GachaInfo& gachaInfo, GachaType gachaType,
                    const std::optional<std::string>& gachaId, PlayHandler pressPlayGachaButton,
                    std::function<void(const std::string&)> pressOpenGachaDetail,
                    std::function<void()> pressBack);
    void SetupGachaPanels(const Data::GachaInfo& gachaInfo);
    void ChangeGachaType(GachaType gachaType);
    // An id that is not listed changes nothing.
    void ChangeGacha(const std::string& gachaId);

    GachaType ActiveGachaType() const { return activeGachaType; }
    // None while the shown type has no gacha.
    const Zavel::Common::Network::Http::Protocol::Data::GachaData* ActiveGachaData() const;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> gachaNameText;
    engine::Ref<OwnItemHeader> ownItemHeader;
    // Each on its type's panel (its parent), which shows while the type is shown.
    engine::Ref<GachaBannerScroll> charaBannerScroll;
    engine::Ref<GachaBannerScroll> sceneBannerScroll;
    // The play buttons of each type, on its panel beside its carousel.
    engine::Ref<UICharaGachaPanel> charaPanel;
    engine::Ref<UISceneGachaPanel> scenePanel;
    engine::Ref<GachaFooter> gachaFooter;
    // Opens the selected gacha's detail page; with no gacha selected it does nothing.
    engine::Ref<Zavel::Common::UIComponents::UIButton> gachaDetailButton;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    GachaBannerScroll* bannerScrollOf(GachaType type) const;
    UIGachaPanelBase* panelOf(GachaType type) const;
    void activateGachaPanel(GachaType type);
    void onSelectGacha(GachaType type, const GachaBanner& banner);
    void showSelected();
    const Data::GachaInfo* gachaInfo = nullptr;
    GachaType activeGachaType = GachaType::scene;
    std::size_t selectedIndex = 0;
    PlayHandler pressPlayGachaButtonHandler;
};

}  // namespace Zavel::Scenes::Gacha::UI
