/*
 * Declares a page with no set-up of its own beyond the back action that Create stores in it.
 */
#pragma once

#include <functional>
#include <string>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/SettingViewControllerBase.h"

namespace Zavel::Scenes::Setting::Rights {

// The rights page: its whole content lies in its template.
class RightsController : public SettingViewControllerBase {
public:
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
                       OnViewCreated onCreate, std::function<void()> onBack);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_015"; }
    SettingViewType GetViewType() const override { return SettingViewType::Rights; }
    // Run by the scene controller before it destroys this page; an empty action is skipped, so the
    // page can also exist without one.
    void OnBackToPrevious() override {
        if (onBackAction) {
            onBackAction();
        }
    }

private:
    std::function<void()> onBackAction;
};

}  // namespace Zavel::Scenes::Setting::Rights
