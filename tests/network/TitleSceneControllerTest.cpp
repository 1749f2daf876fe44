// The title's first call against the local server: what it sends and what the answer sets.
#include <gtest/gtest.h>

#include <string>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/DialogTemplates.h"
#include "Common/Master/MasterManager.h"
#include "Common/Popup/Implement/PopupManager.h"
#include "Common/Popup/PopupTemplates.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/device/application.h"
#include "tests/network/LocalServerFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Title {
namespace {

using Zavel::Common::Data::GlobalDataManager;

// Checks the title/info call from both ends: the request body the server logged, and the status,
// version text, bundle version and message master the controller leaves behind. The constructor
// prepares the popup templates and manager first, then Start builds a bare canvas with the
// controller on it. Nothing is sent until a test pumps frames, so each test starts the controller,
// pumps, and only then reads the results.
class TitleSceneControllerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // PopupManager is instantiated by its template path, so the registrations have to come first.
    TitleSceneControllerTest() {
        auto& templates = harness.GetRuntime().Templates();
        Zavel::Common::Popup::RegisterPopupTemplates(templates);
        Zavel::Common::Dialog::RegisterDialogTemplates(templates);
        templates.Instantiate<Zavel::Common::Popup::Implement::PopupManager>(
            Zavel::Common::Popup::PopupManagerTemplatePath);
        // The manager is reached through a shared instance, so the version is put back to 0; the 1
        // expected below can then only come from the answer.
        GlobalDataManager::Instance().SetLatestAssetBundleVersionData(0, "");
    }

    TitleSceneController* Start() {
        engine::SceneObject* canvas = engine::SceneObject::Create("CanvasTitle");
        auto* controller = canvas->AddComponent<TitleSceneController>();
        controller->appVersionText =
            engine::SceneObject::Create("AppVersionText", canvas)->AddComponent<engine::Text>();
        return controller;
    }
};

TEST_F(TitleSceneControllerTest, FetchesTheTitleInfoAndKeepsWhatItTells) {
    TitleSceneController* controller = Start();
    // The status leaves None on failure as well as on success, so the wait ends either way and the
    // next check tells which it was.
    ASSERT_TRUE(Pump([&] {
        return controller->Status() != TitleSceneController::TitleInfoRequestStatus::None;
    }));
    EXPECT_EQ(controller->Status(), TitleSceneController::TitleInfoRequestStatus::Success);
    EXPECT_EQ(controller->appVersionText->GetText(),
              "Ver" + std::string(engine::Application::Version()));
    EXPECT_EQ(GlobalDataManager::Instance().LatestAssetBundleVersion(), 1);
    std::string text;
    EXPECT_TRUE(Zavel::Common::Master::MasterManager::Instance().TryGetMessageMasterText(
        "G_common_dialog_msg_network_err_01", text));

    const auto log = server.Log().EntriesFor("title/info");
    // An assertion, because log[0] is read right after it.
    ASSERT_EQ(log.size(), 1u);
    ASSERT_TRUE(log[0].body);
    // No device id is stored yet, so none is claimed.
    EXPECT_TRUE(log[0].body->Find("deviceId")->IsNull());
    EXPECT_EQ(localserver::TextAt(*log[0].body, "osType"), "android");
}

TEST_F(TitleSceneControllerTest, SendsTheStoredDeviceId) {
    const std::string deviceId = Register();
    Start();
    // Register has already left entries in the log, its own title/info among them, so the target
    // is relative and the controller's request is log[1].
    ASSERT_TRUE(PumpUntilLogged(server.Log().Entries().size() + 1));
    const auto log = server.Log().EntriesFor("title/info");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(localserver::TextAt(*log[1].body, "deviceId"), deviceId);
}

}  // namespace
}  // namespace Zavel::Scenes::Title
