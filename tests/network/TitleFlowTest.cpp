// The title's start-up flow in the real app against the local server, walked by taps: the
// first run to the introduction, the failures it recovers from, and the title info variants.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "tests/network/TitleAppFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Title {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;

// The title screen away from its buttons, and the consent dialog's buttons.
constexpr engine::Vec2 kTitleScreen{320, 800};
// The same screen point as kNo: both are the left button of a two-button dialog, so what a tap
// there means depends on the dialog that is up.
constexpr engine::Vec2 kNoAgree{190, 408};
constexpr engine::Vec2 kAgree{450, 408};
constexpr engine::Vec2 kNo{190, 408};

class TitleFlowTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    // Looks the controller up at each call, so it also finds the one of a reloaded scene. The
    // tests here use the result without a null check and therefore call it only while the title is
    // open.
    TitleSceneController* Title() {
        return engine::SceneObject::FindFirstActive<TitleSceneController>();
    }
    // Lists the request paths in the log's order, so a comparison with a whole list catches a
    // wrong order and an extra request as well as a missing one.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& entry : server.Log().Entries()) {
            paths.push_back(entry.path);
        }
        return paths;
    }
    std::size_t Sent(const std::string& path) { return server.Log().EntriesFor(path).size(); }
    // The message master fills with the first title info answer, so an empty text waits.
    bool PumpUntilText(const char* id) {
        // The message is looked up again on each pass, because it can change from empty to filled
        // while this waits.
        return Pump([id] {
            const std::string text = Message(id);
            return !text.empty() && framework_test::NewestDialogBody() == text;
        });
    }
    // The index alone is not enough: a scene counts as open once it is the active one and no load
    // is still running.
    static bool SceneOpen(SceneBuildIndex index) {
        auto* scenes = SceneManager::Instance();
        return scenes->ActiveScene() == index && !scenes->IsSceneLoading();
    }
};

TEST_F(TitleFlowTest, AFirstRunRegistersAgreesNamesAndEntersTheIntroduction) {
    BootToTheTitle();
    EXPECT_EQ(Sent("user/first"), 0u) << "nothing before a tap";
    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_001"));
    // title/info went out at start-up and the one tap brought the other three. A request added to
    // this flow has to be added to this list too.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"title/info", "user/first", "user/registration",
                                                 "user/login"}));
    const auto deviceId = SavePrefs::Get<std::string>(SaveKey::DeviceId);
    ASSERT_TRUE(deviceId);
    EXPECT_EQ(
        localserver::TextAt(*server.Log().EntriesFor("user/registration")[0].body, "deviceId"),
        *deviceId);

    Tap(kAgree);
    ASSERT_TRUE(Pump([] { return InputOpen(); })) << "a new player names themselves";
    EXPECT_EQ(Sent("license/agree"), 1u);

    struct Case {
        const char* name;
        const char* refusal;  // null: accepted
        bool sent;
    };
    // The accepted name must come last, because each case needs the input still open at its start
    // and only a refusal leaves it open. Three spaces are refused on the device without a request;
    // the eleven letters are sent and refused by the server.
    const Case cases[] = {
        {"   ", "G_system_nameedit_dialog_004", false},
        {"abcdefghijk", "G_system_nameedit_dialog_002", true},  // longer than the server takes
        {" Zav ", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case so that only its own request counts: the saves go from 0 to 0
        // for the spaces, from 0 to 1 for the long name and from 1 to 2 for the accepted one.
        const std::size_t saves = Sent("introduction/save");
        ASSERT_TRUE(InputOpen());
        auto* input =
            engine::SceneObject::FindFirstActive<Scenes::Common::Dialog::TextInputDialog>();
        // The same input stays open from case to case, so the name refused before is cleared
        // before the next one is typed.
        input->inputField->SetText("");
        Tap(kInputField);
        TypeAndDecide(c.name);
        if (c.refusal) {
            ASSERT_TRUE(PumpUntilText(c.refusal));
            Tap(kOk);
            EXPECT_TRUE(InputOpen()) << "the input stays for another try";
        }
        // The wait is only for names that are sent. For the others the count below is the whole
        // check, and it must not have moved.
        if (c.sent) {
            ASSERT_TRUE(Pump([&] { return Sent("introduction/save") == saves + 1; }));
        }
        EXPECT_EQ(Sent("introduction/save"), saves + (c.sent ? 1 : 0));
    }
    // The last save is the accepted name; the one before it carried the name the server refused.
    // The entry is copied, so it does not depend on the list it came from.
    const auto save = server.Log().EntriesFor("introduction/save").back();
    EXPECT_EQ(localserver::TextAt(*save.body, "playerName"), " Zav ") << "sent as typed";
    EXPECT_EQ(localserver::TextAt(*save.body, "saveProgress"), "name_inputed");

    // The answer arrives in real time; the lead-in and the white fade run on the clock.
    ASSERT_TRUE(Pump([&] {
        harness.StepFrames(1);
        return SceneOpen(SceneBuildIndex::Introduction);
    }));
    EXPECT_EQ(Sent("introduction/data"), 1u);
    EXPECT_TRUE(SavePrefs::HasKey(SaveKey::DefaultCharaCardId));
    EXPECT_TRUE(SavePrefs::HasKey(SaveKey::MainDeckCharaCardId));
}

TEST_F(TitleFlowTest, AFailureBeforeLoginRegistersAgainOnTheNextTap) {
    // The fault covers the first registration only, so the second tap of this test gets through.
    SetFault("user/registration*1=error:NONE:S1001:refused");
    BootToTheTitle();
    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilText("G_title_login_error_001"));
    EXPECT_FALSE(SavePrefs::HasKey(SaveKey::DeviceId)) << "nothing kept before registration";
    Tap(kOk);
    EXPECT_EQ(Title()->LoginStatus(), TitleSceneController::TitleLoginStatus::LoginError);

    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_001"));
    // Nothing was stored by the failed attempt, so the second tap starts again from user/first
    // instead of going straight to the login.
    EXPECT_EQ(Sent("user/first"), 2u);
    EXPECT_EQ(Sent("user/registration"), 2u);
    EXPECT_TRUE(SavePrefs::HasKey(SaveKey::DeviceId));
}

TEST_F(TitleFlowTest, ARefusedConsentIsAskedAgainAtTheNextTap) {
    BootToTheTitle();
    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_001"));
    Tap(kNoAgree);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_003"));
    Tap(kOk);
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_EQ(Sent("license/agree"), 0u);

    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_001"));
    // Both taps log in, since the consent comes after the login. Registration was finished by the
    // first tap, so user/first stays at one.
    EXPECT_EQ(Sent("user/login"), 2u);
    EXPECT_EQ(Sent("user/first"), 1u) << "the stored device id logs in";
}

TEST_F(TitleFlowTest, ATitleInfoErrorThenSuccessLogsInWithoutASecondTap) {
    SetFault("title/info*1=error:NONE:S1001:down");
    // The title must be open and its start animation over before it asks for its info, so the
    // error dialog is awaited only after both.
    harness.Boot();
    ASSERT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
    harness.StepFrames(kStartAnimationFrames);
    ASSERT_TRUE(Pump([] {
        return framework_test::NewestDialogBody() == TitleSceneController::TitleInfoErrorText;
    }));
    Tap(kOk);
    EXPECT_EQ(Title()->Status(), TitleSceneController::TitleInfoRequestStatus::Error);
    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_001"));
    // The one tap after the error does both jobs: it sends the second title/info and, once that
    // succeeds, goes on to the login.
    EXPECT_EQ(Sent("title/info"), 2u);
    EXPECT_EQ(Sent("user/login"), 1u);
}

// A settings file damaged between two starts: the next start reads its last good copy, so
// the same device logs in and nothing is registered.
struct SettingsDamage {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything. It gets its
    // own copy of the text and returns the damaged one.
    std::string (*damage)(std::string text);
};

class DamagedSettingsTest : public TitleFlowTest,
                            public ::testing::WithParamInterface<SettingsDamage> {};

TEST_P(DamagedSettingsTest, TheNextStartLogsTheSameDeviceIn) {
    const std::string deviceId = Register();
    ASSERT_FALSE(deviceId.empty());
    const std::optional<std::string> text = engine::ReadAllText(prefsPath);
    ASSERT_TRUE(text);
    // The write returns something that tests true on failure, hence the ASSERT_FALSE for success.
    ASSERT_FALSE(engine::WriteAllText(prefsPath, GetParam().damage(*text)));
    engine::StoredSettings::SetSharedPath(prefsPath);  // what a new start reads

    BootToTheTitle();
    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_001"));
    // The one user/first and the one registration belong to Register() above. A second of either
    // would mean that the title took the device for a new one.
    EXPECT_EQ(Sent("user/first"), 1u);
    EXPECT_EQ(Sent("user/registration"), 1u);
    const auto logins = server.Log().EntriesFor("user/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(localserver::TextAt(*logins[0].common, "deviceId"), deviceId);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedSettingsTest,
    ::testing::Values(SettingsDamage{"CutShort",
                                     [](std::string text) {
                                         return text.substr(0, text.size() / 2);
                                     }},
                      SettingsDamage{"ChecksumDigitChanged",
                                     [](std::string text) {
                                         char& digit =
                                             text[text.size() - 2];  // before the final line end
                                         // Changes the digit whatever it was: a 0 becomes 1 and
                                         // anything else becomes 0, so a 7 turns into 0.
                                         digit = digit == '0' ? '1' : '0';
                                         return text;
                                     }},
                      SettingsDamage{"Emptied", [](std::string) { return std::string(); }}),
    [](const ::testing::TestParamInfo<SettingsDamage>& info) {
        return std::string(info.param.name);
    });

// The local server on fixtures of the test's own, whose title info answer is patched.
struct Variant {
    // Serves three ends: the test's name, the name of its fixture folder, and the branch the test
    // takes.
    const char* name;
    const char* from;  // a piece of the fixture's title info answer
    const char* to;    // what replaces it
};

// Runs before the server exists, as its options are handed to the fixture's constructor. It
// patches a copy, so the shared fixtures stay as they are for the other tests.
localserver::ServerOptions OptionsWithTitleInfo(const Variant& variant) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("title_info_" + std::string(variant.name));
    // A folder left by an earlier run has to go first, because the copy below throws on a file
    // that already exists.
    fs::remove_all(folder);
    fs::copy(ZAVEL_LOCALSERVER_FIXTURES, folder, fs::copy_options::recursive);
    std::ifstream in(folder / "title_info.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto at = text.find(variant.from);
    // An ASSERT cannot be used in a function that returns a value, so a missing piece is reported
    // here and the replacement is skipped.
    EXPECT_NE(at, std::string::npos) << variant.from;
    if (at != std::string::npos) {
        text.replace(at, std::string_view(variant.from).size(), variant.to);
    }
    // The stream is a temporary that closes at the end of this statement, so the whole text is in
    // the file before a server reads it.
    std::ofstream(folder / "title_info.json") << text;
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = folder;
    return options;
}

class TitleVariantTest : public Zavel::TestSupport::TitleAppFixture,
                         public ::testing::WithParamInterface<Variant> {
protected:
    TitleVariantTest() : TitleAppFixture(OptionsWithTitleInfo(GetParam())) {}
    std::size_t Sent(const std::string& path) { return server.Log().EntriesFor(path).size(); }
    // A failed ASSERT in here leaves this helper only; the test that called it runs on.
    void BootUntilADialog() {
        harness.Boot();
        ASSERT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
        harness.StepFrames(kStartAnimationFrames);
        ASSERT_TRUE(Pump([] { return framework_test::NewestSystemDialog() != nullptr; }));
    }
};

TEST_P(TitleVariantTest, TheAnswerDecidesWhatATapDoes) {
    const std::string name = GetParam().name;
    BootUntilADialog();
    if (name == "maintenance") {
        EXPECT_EQ(framework_test::NewestDialogBody(), "ただいまメンテナンス中です");
        Tap(kOk);
        Tap(kTitleScreen);
        ASSERT_TRUE(Pump([&] { return Sent("title/info") == 2; })) << "a tap asks again";
        EXPECT_EQ(Sent("user/first"), 0u);
    } else if (name == "forced") {
        EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_update_dialog_001"));
        Tap(kOk);
        EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_update_dialog_001"))
            << "asked again without end";
        Tap(kTitleScreen);
        // Gives a wrongly accepted tap time to send its request before the count is checked.
        harness.StepFrames(30);
        EXPECT_EQ(Sent("user/first"), 0u);
    } else if (name == "optional") {
        EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_update_dialog_001"));
        Tap(kNo);
        EXPECT_EQ(DialogCount(), 0u);
        Tap(kTitleScreen);
        ASSERT_TRUE(Pump([&] { return Sent("user/login") == 1; })) << "No goes on";
    }
}

// Each piece to replace must match the fixture letter for letter. The forced variant spans two
// lines, so their line break and indentation count as well. The optional variant changes the first
// flag alone and leaves the forced one false.
INSTANTIATE_TEST_SUITE_P(
    TitleInfo, TitleVariantTest,
    ::testing::Values(
        Variant{
            "maintenance", R"("msgMast": {)",
            R"("maintenanceInfo": {"startDt": "2026-01-01 00:00:00", "endDt": "2026-01-01 01:00:00", "dialogText": "ただいまメンテナンス中です"}, "msgMast": {)"},
        Variant{"forced", R"("isExistApplicationNewVersion": false,
    "isApplicationForceUpdate": false)",
                R"("isExistApplicationNewVersion": true,
    "isApplicationForceUpdate": true)"},
        Variant{"optional", R"("isExistApplicationNewVersion": false)",
                R"("isExistApplicationNewVersion": true)"}),
    [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zavel::Scenes::Title
