#pragma once

#include <functional>
#include <string>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::Contract {

// The terms-of-use page: the server's current terms as plain text.
class ContractController : public SettingViewControllerBase {
public:
    // Asks the server first; a failed request opens nothing and calls `onBack`.
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
                       OnViewCreated onCreate, std::function<void()> onBack);

    void Initialize(const std::string& content, std::function<void()> onBack);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_014"; }
    SettingViewType GetViewType() const override { return SettingViewType::Contract; }
    void OnBackToPrevious() override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> contractText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::function<void()> onBackAction;
};

}  // namespace Zavel::Scenes::Setting::Contract
