/*
 * Declares the balance page, which holds one UIBalance row for gems and one for coins plus a
 * caution label and text. The static Create takes the surroundings the page needs, and Initialize
 * takes the two items the rows are drawn from. The title id and view type are fixed answers to the
 * base class, and leaving the page goes through the stored back action.
 */
#pragma once

#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/Balance/UIBalance.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::Balance {

// The balance page: the player's paid and free gems and coins as held when it opened.
class BalanceController : public SettingViewControllerBase {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
                       OnViewCreated onCreate, std::function<void()> onBack);

    // Coin comes before gem here, the reverse of the field order below; both have the same type,
    // so swapped arguments would still compile.
    void Initialize(const ItemData& coinItem, const ItemData& gemItem,
                    Zavel::Common::Utility::LoadChecker* checker, std::function<void()> onBack);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_013"; }
    SettingViewType GetViewType() const override { return SettingViewType::Balance; }
    void OnBackToPrevious() override;

    // Template (the page is its own view).
    engine::Ref<UIBalance> fuboGem;
    engine::Ref<UIBalance> fuboCoin;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> attentionLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> attentionText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // May be empty, since a std::function need not hold a target.
    std::function<void()> onBackAction;
};

}  // namespace Zavel::Scenes::Setting::Balance
