// The footer menu's destinations that ask the local server first, tapped in the booted app:
// the request goes out, and its answer opens the next screen with its pack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/ProfileInfoRequest.h"
#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Collection/CollectionSceneDataPack.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Footer/FooterMenuDestinations.h"
#include "Scenes/Friend/FriendSceneDataPack.h"
#include "Scenes/MyProfile/MyProfileSceneDataPack.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/screen.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Common::Footer {
namespace {

using Zavel::Common::UIComponents::UIButton;
namespace Protocol = Zavel::Common::Network::Http::Protocol;

constexpr int kReleaseFrames = 20;
// Past the 0.25 s opening clip.
constexpr int kOpenFrames = 20;

// A scene that keeps the pack it was opened with.
class PackScene : public SceneBase {
public:
    // The scene loader creates the scene object, so a test has no instance to ask. Initialize
    // leaves the pack here instead, and the shared pointer keeps it readable afterwards. Clear it
    // before each opening, or an earlier pack could pass for the new one.
    static inline std::shared_ptr<SceneDataPack> received;
    // Finishes at once, so the scene opens without loading assets of its own.
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override { received = dataPack; }
};

// Takes the place of the gacha selection popup. It notes the banner ids and runs the return action
// straight away, so a test sees the way back taken without closing a popup.
struct RecordingGacha : FooterMenuDestinations {
    std::vector<std::vector<std::string>> opened;
    void OpenGachaSelectionPopup(const std::vector<std::string>& bannerGachaIdList,
                                 std::function<void()> sceneReturnAction,
                                 bool isShowCloseButton) override {
        opened.push_back(bannerGachaIdList);
        EXPECT_TRUE(isShowCloseButton);
        sceneReturnAction();
    }
};

// Boots the app on a bare first scene with the footer menu already open, so a test can begin with
// a tap. The three destination scenes are replaced by PackScene, which leaves the pack as the
// thing to check.
class FooterMenuServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    FooterMenuServerTest() {
        // Taps are given as screen points taken from the buttons' places, so the size is set
        // before the menu is laid out.
        engine::Screen::SetSize(640, 1136);
        engine::Runtime& runtime = harness.GetRuntime();
        Zavel::App::AppTemplates::Register(runtime.Templates());
        runtime.Scenes().Register(static_cast<int>(SceneBuildIndex::Splash), "Splash", [] {
            engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
        });
        // All three destinations register the same component, so the static slot holds the pack of
        // whichever opened last.
        for (const auto& [scene, name] : {std::pair{SceneBuildIndex::Collection, "Collection"},
                                          std::pair{SceneBuildIndex::MyProfile, "MyProfile"},
                                          std::pair{SceneBuildIndex::Friend, "Friend"}}) {
            runtime.Scenes().Register(static_cast<int>(scene), name, [] {
                engine::SceneObject::Create("PackScene")->AddComponent<PackScene>();
            });
        }
        StandInScenes::Register(runtime.Scenes());
        PackScene::received = nullptr;
        // Set before the menu opens and undone in the destructor, so this recorder does not stay
        // installed for the next test.
        FooterMenuDestinations::Set(gacha);
        Register();
        harness.Boot();
        harness.StepFrames(2);
        // The menu's template goes on the shelf before Open is called below.
        chrome_test::ChromeFixture::ShelveTemplate(
            shelf,
            Dialog::AssetPath(
                Dialog::AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu));
        // The second argument is the way back to the map. Counting its calls shows whether a
        // destination was given it and ran it.
        menu = FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        harness.StepFrames(kOpenFrames);
    }
    ~FooterMenuServerTest() override { FooterMenuDestinations::Set(nullptr); }

    // Taps at the button's point and runs the clock past its release clip, when it acts.
    void Tap(const engine::Ref<UIButton>& button) {
        harness.Tap(0, chrome_test::CentreOf(button->Owner()));
        harness.StepFrames(kReleaseFrames);
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::shared_ptr<RecordingGacha> gacha = std::make_shared<RecordingGacha>();
    engine::Ref<FooterMenu> menu;
    int returns = 0;
};

TEST_F(FooterMenuServerTest, EachRequestingDestinationOpensItsSceneWithTheAnswer) {
    struct Case {
        // A member pointer names the button without a menu at hand. Each round applies it to the
        // menu open at that time, since the menu of the round before is gone.
        engine::Ref<UIButton> FooterMenu::*button;
        const char* path;
        SceneBuildIndex scene;
    };
    const Case cases[] = {
        {&FooterMenu::collectionButton, "collection/menuInfo", SceneBuildIndex::Collection},
        {&FooterMenu::profileButton, "profile/info", SceneBuildIndex::MyProfile},
        {&FooterMenu::friendButton, "friend/info", SceneBuildIndex::Friend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The first round uses the menu from the constructor. The scene change ends it and the
        // reference then tests false, so rounds two and three open their own.
        if (!menu) {
            menu = FooterMenu::Open(
                {}, [this] { ++returns; }, nullptr, nullptr);
            harness.StepFrames(kOpenFrames);
        }
        PackScene::received = nullptr;
        Tap((*menu).*c.button);
        ASSERT_TRUE(PumpUntilSceneOpen(c.scene));
        // The log is kept for the whole test, but each path is tapped once, so the count stays 1
        // in each round.
        ASSERT_EQ(server.Log().EntriesFor(c.path).size(), 1u);
        EXPECT_FALSE(menu) << "the scene change takes the menu away";
        ASSERT_NE(PackScene::received, nullptr);
        // The counter runs on through the rounds, so only its growth is compared: 0 to 1 for the
        // collection, then 1 to 2 for the profile, then 2 to 3 for the friends.
        const int before = returns;
        if (c.scene == SceneBuildIndex::Collection) {
            auto pack = CastDataPack<Collection::CollectionSceneDataPack>(PackScene::received);
            ASSERT_TRUE(pack->GetResponse().charaCollectionList);
            EXPECT_EQ(pack->GetResponse().charaCollectionList->size(), 5u)
                << "every chara collection of the masters";
            pack->SceneReturnAction()();
        } else if (c.scene == SceneBuildIndex::MyProfile) {
            auto pack = CastDataPack<MyProfile::MyProfileSceneDataPack>(PackScene::received);
            const auto userNo = Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
            // The logged body shows what went over the wire, so this checks that the menu asked
            // for the signed-in player and not just that some profile came back.
            const auto sent = server.Log().EntriesFor(c.path)[0].body;
            ASSERT_TRUE(sent);
            EXPECT_EQ(localserver::IntegerAt(*sent, "userNo"), userNo);
            ASSERT_TRUE(pack->GetResponse().profileData);
            EXPECT_EQ(pack->GetResponse().profileData->level,
                      Zavel::Common::User::UserManager::Instance().UserData()->Level());
            pack->SceneReturnAction()();
        } else {
            auto pack = CastDataPack<Friend::FriendSceneDataPack>(PackScene::received);
            // 30 is the friendNumMax that the server fixtures' menu.json holds.
            EXPECT_EQ(pack->GetResponse().friendNumMax, 30);
            pack->SceneReturnAction()();
        }
        EXPECT_EQ(returns, before + 1) << "the pack carries the map's way back";
    }
}

TEST_F(FooterMenuServerTest, TheGachaButtonOpensTheSelectionWithTheBanners) {
    Tap(menu->gachaButton);
    // The selection opens after the server's answer, so the tap alone is not enough to wait for.
    ASSERT_TRUE(Pump([&] { return !gacha->opened.empty(); }));
    EXPECT_EQ(gacha->opened[0], (std::vector<std::string>{"gacha_0001", "gacha_0002"}));
    // The recorder runs the return action as soon as it is opened, so one opening gives one
    // return.
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(menu) << "the menu stays open";
}

TEST_F(FooterMenuServerTest, ASecondTapDuringTheRequestDoesNothing) {
    // Holding back the first answer leaves time for the two later taps to fall while the request
    // is still under way.
    SetFault("collection/menuInfo*1=delay:0.3");
    const std::size_t logged = server.Log().Size();
    Tap(menu->collectionButton);
    // Waiting for one more log entry proves that the first request has reached the server, so the
    // next taps really come second.
    ASSERT_TRUE(PumpUntilLogged(logged + 1));
    Tap(menu->collectionButton);
    Tap(menu->friendButton);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Collection));
    EXPECT_EQ(server.Log().EntriesFor("collection/menuInfo").size(), 1u);
    // The friend button sends nothing either: one request under way blocks the other destinations
    // too, not just a repeat of the same one.
    EXPECT_TRUE(server.Log().EntriesFor("friend/info").empty());
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::Collection);
}

TEST_F(FooterMenuServerTest, TheServerAnswersOnlyThePlayersOwnProfile) {
    const auto userNo = Zavel::Common::User::UserManager::Instance().UserData()->UserNo();
    EXPECT_TRUE((Call<Protocol::ProfileInfoRequest, Protocol::ProfileInfoResponse>({userNo})));
    int errors = errorCallbacks;
    // One past the player's own number is enough to make it somebody else's.
    Protocol::ProfileInfoRequest other(userNo + 1);
    Zavel::Common::Network::Http::RequestOption option;
    // The refusal is expected here, so the pipeline's own showing of server errors is turned off
    // and the error callback alone is counted.
    option.IsServerErrorProcessShown = false;
    EXPECT_FALSE(
        (Call<Protocol::ProfileInfoRequest, Protocol::ProfileInfoResponse>(other, option)));
    EXPECT_EQ(errorCallbacks, errors + 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Common::Footer
