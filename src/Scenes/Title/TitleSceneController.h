#pragma once

#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Scenes/Title/OpeningPlayer.h"
#include "Scenes/Title/TitleAnimationController.h"
#include "Scenes/Title/TitleAssetBundleDownloder.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"

namespace Zavel::Common::Dialog {
class ButtonReplaceDialog;
}
namespace Zavel::Common::UIComponents {
class UIButton;
class UITouchArea;
}  // namespace Zavel::Common::UIComponents
namespace Zavel::Scenes::Common::Dialog {
class TextInputDialog;
}

namespace Zavel::Scenes::Title {

// The title screen's start-up flow: the title info with its maintenance and update checks,
// then on a tap registration and login, the terms consent, the content update of a player
// past the first download, the nickname of a new player, and the next scene by the
// introduction progress.
class TitleSceneController : public engine::Component {
public:
    enum class TitleInfoRequestStatus { None = 0, Success = 1, Error = 2 };
    enum class TitleLoginStatus { None = 0, LoginSuccess = 1, LoginError = 2, ReLogin = 3 };

    // Shown when the title info cannot be fetched.
    static constexpr const char* TitleInfoErrorText =
        "サーバーエラーが発生しました\n時間をおいてから再度お試しください";

    TitleInfoRequestStatus Status() const { return titleInfoRequestStatus; }
    TitleLoginStatus LoginStatus() const { return titleLoginStatus; }

    // Set by the template.
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchPanel;
    engine::Ref<Zavel::Common::UIComponents::UIButton> toInquiryButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> accountMigrationButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cacheClearButton;
    engine::Ref<TitleAnimationController> animationController;
    engine::Ref<TitleAssetBundleDownloder> assetBundleDownloder;
    engine::Ref<engine::Text> appVersionText;

protected:
    void OnStart() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    using TitleInfoResponse = Zavel::Common::Network::Http::Protocol::TitleInfoResponse;
    using LoginResponse = Zavel::Common::Network::Http::Protocol::LoginResponse;

    void requestTitleInfo();
    void responsedTitleInfoProcess(const TitleInfoResponse& response);
    // The title info's last steps, once the store accessor is there: the newest content
    // version, the title made touchable, the status, and a retry the player already asked.
    void titleInfoApplied(const TitleInfoResponse& response);
    void showForcedUpdate();
    void activateTitleScene(const TitleInfoResponse& response);
    void setTouchActive(bool isActive);
    void setActiveAllButtons(bool isActive);
    void onTouchToStart();
    void openAccountMigration();

    void login();
    void requestUserFirst();
    void requestLogin();
    void onLogin(const LoginResponse& response);
    void postLoginRequest(const LoginResponse& response);

    void loadAssetBundle(TitleAssetBundleDownloder::OnLoaded onDownloaded);
    void onLoadedAssetBundle(int downloadedFileCount);

    engine::Task prepareLoadNextSceneAsync();
    engine::Task waitForAfterClearCache();
    // Closes the store's open purchases, when the device has store billing, before going on.
    engine::Task waitFuboGemConsumeTransaction();
    void changeNickName();
    void onChangeNickName(const std::string& newName);
    void onCancelChangeNickName();
    void destroyTextInputDialog();

    int compareToIntroductionProgress(int progress) const;
    void loadNextScene();
    void loadIntroductionScene();
    void loadAreaMapScene();

    void createClearCacheDialog();
    void clearCache();

    engine::Ref<OpeningPlayer> openingPlayer;
    engine::Ref<Zavel::Scenes::Common::Dialog::TextInputDialog> textInputDialog;
    engine::Ref<Zavel::Common::Dialog::ButtonReplaceDialog> licenseAgreeConfirmDialog;
    TitleInfoRequestStatus titleInfoRequestStatus = TitleInfoRequestStatus::None;
    TitleLoginStatus titleLoginStatus = TitleLoginStatus::None;
    bool isClearCache = false;
    bool isPreparingNextScene = false;
};

}  // namespace Zavel::Scenes::Title
