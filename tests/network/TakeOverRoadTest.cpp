// The take-over both ways in the real app against the local server: device A issues an id in
// the settings, device B takes it over at the title and plays as A, and A's old device id is
// refused afterwards.
#include <gtest/gtest.h>

#include <string>

#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "Scenes/Setting/Dialogs/AccountMigrationStartSettingDialog.h"
#include "Scenes/Title/TitleSceneController.h"
#include "tests/network/SettingAppFixture.h"

namespace Zavel::Scenes::Setting {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;

// Screen points of the take-over dialogs of both sides (centred).
constexpr engine::Vec2 kFirstRow{400, 608};
constexpr engine::Vec2 kSecondRow{400, 508};
constexpr engine::Vec2 kDialogOk{450, 328};
const std::string kPassword = "abcd1234";

class TakeOverRoadTest : public Zavel::TestSupport::SettingAppFixture {};

TEST_F(TakeOverRoadTest, AnIdIssuedInTheSettingsMovesThePlayerToAnotherDevice) {
    // Player A has agreed to the terms and chosen a name.
    ASSERT_TRUE((Call<Protocol::LicenseAgreeRequest, Protocol::LicenseAgreeResponse>(
        Protocol::LicenseAgreeRequest(1))));
    ASSERT_TRUE((Call<Protocol::IntroductionSaveRequest, Protocol::IntroductionSaveResponse>(
        Protocol::IntroductionSaveRequest(Protocol::Data::IntroductionProgress::name_inputed,
                                          "エース", 0))));
    const std::string oldDeviceId = SavePrefs::Get<std::string>(SaveKey::DeviceId).value_or("");
    ASSERT_FALSE(oldDeviceId.empty());

    // Device A: the settings' take-over item issues an id under a password typed twice.
    OpenSettings();
    TapItem(&Menu::UISettingMenuView::migrationItem);
    ASSERT_NE(Find<Dialogs::AccountMigrationStartSettingDialog>(), nullptr);
    Tap(kDialogOk);
    Enter(kFirstRow, kPassword);
    Enter(kSecondRow, kPassword);
    Tap(kDialogOk);
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody() == Message("G_setting_account_pass_010");
    }));
    Tap(kOk);
    harness.StepFrames(10);
    const std::string migrationId = MenuView()->MigrationNumber();
    ASSERT_EQ(migrationId.size(), 10u);

    // Device B knows nothing of A: it takes the id over at the title.
    SavePrefs::DeleteAll();
    Zavel::Common::User::UserManager::Reset();
    Scenes::SceneManager::Instance()->LoadScene(Scenes::SceneBuildIndex::Title);
    ASSERT_TRUE(StepUntilScene(Scenes::SceneBuildIndex::Title));
    harness.StepFrames(kStartAnimationFrames);
    auto* title = engine::SceneObject::FindFirstActive<Title::TitleSceneController>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(Pump([&] {
        return title->Status() == Title::TitleSceneController::TitleInfoRequestStatus::Success;
    }));
    Tap(ScreenCentreOf(title->accountMigrationButton->Owner()));
    Enter(kFirstRow, migrationId);
    Enter(kSecondRow, kPassword);
    Tap(kDialogOk);
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody() == Message("G_setting_account_title_010");
    }));
    Tap(kOk);
    // The title logs in again at once, as A, and goes on into A's introduction.
    // The to-introduction animation runs on game time.
    ASSERT_TRUE(Pump([&] {
        harness.StepFrames(1);
        auto* scenes = Scenes::SceneManager::Instance();
        return scenes->ActiveScene() == Scenes::SceneBuildIndex::Introduction &&
               !scenes->IsSceneLoading();
    }));
    EXPECT_EQ(Zavel::Common::User::UserManager::Instance().UserData()->NickName(), "エース");
    const std::string newDeviceId = SavePrefs::Get<std::string>(SaveKey::DeviceId).value_or("");
    EXPECT_FALSE(newDeviceId.empty());
    EXPECT_NE(newDeviceId, oldDeviceId);

    // A's old device id logs in no more.
    SavePrefs::Set(SaveKey::DeviceId, oldDeviceId);
    Zavel::Common::User::UserManager::Reset();
    const std::size_t before = DialogCount();
    const auto login = Send<Protocol::LoginRequest, Protocol::LoginResponse>({});
    ASSERT_TRUE(Pump([&] { return login->has_value() || DialogCount() > before; }));
    EXPECT_FALSE(login->has_value()) << "the old device id is refused";
}

}  // namespace
}  // namespace Zavel::Scenes::Setting
