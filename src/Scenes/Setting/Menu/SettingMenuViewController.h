#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/SettingInfoResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/Download/SettingAssetBundleDownloader.h"
#include "Scenes/Setting/Menu/UISettingMenuView.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Setting::Menu {

// The settings menu: twelve actions, of which one runs at a time under the action lock.
class SettingMenuViewController : public SettingViewControllerBase {
public:
    // A page class's creation: it loads the page under `parent`, hands it to `onCreate`, and
    // calls `onBack` when the player steps back from it or when it cannot open.
    using CreatePage = std::function<void(Zavel::Common::Utility::LoadChecker* checker,
                                          engine::SceneObject* parent, OnViewCreated onCreate,
                                          std::function<void()> onBack)>;

    void Initialize(Zavel::Common::Network::Http::Protocol::SettingInfoResponse settingInfo,
                    OnViewCreated onViewCreated);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_001"; }
    SettingViewType GetViewType() const override { return SettingViewType::Menu; }
    void OnBackToPrevious() override {}

    bool IsExecuting() const { return isExecuteFunction; }
    const std::string& MigrationNumber() const { return migrationNumber; }

    // Template.
    engine::Ref<UISettingMenuView> menuView;
    engine::Ref<Download::SettingAssetBundleDownloader> downloader;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void executeFunction(const std::function<void()>& action);
    void endFunction();
    void executeCreateAction(const CreatePage& create);
    void openInquiry(std::string url);
    void downloadVoiceData();
    void openMigration();
    void openAccountMigrationStartSettingDialog();
    void showMigrationNumber(const std::string& id);
    // Wraps a member call so a tap after the menu is gone does nothing.
    std::function<void()> bind(void (SettingMenuViewController::*handler)());

    Zavel::Common::Network::Http::Protocol::SettingInfoResponse settingInfo;
    OnViewCreated onViewCreated;
    UISettingMenuView::Actions buttonActions;
    // Empty when no take-over id is known. Lives only as long as the scene.
    std::string migrationNumber;
    bool isExecuteFunction = false;
    // The loads of the page being opened count on this.
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> pageChecker;
};

}  // namespace Zavel::Scenes::Setting::Menu
