// The terms-of-use consent over the real Title against the local server: its buttons tapped at
// their screen points, the terms read and closed, a refusal and a consent.
#include "Scenes/Title/Dialog/LicenseAgreeConfirmDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Title/Dialog/TitleDialog.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/text.h"
#include "tests/network/TitleAppFixture.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Title::Dialog {
namespace {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Network::Http::Protocol::LicenseAgreementData;
using Zavel::Common::Network::Http::Protocol::LoginRequest;
using Zavel::Common::Network::Http::Protocol::LoginResponse;

// Screen points of the consent dialog's buttons and the terms dialog's close button (both
// frames are centred on 640 × 1136).
constexpr engine::Vec2 kReadTerms{320, 488};
constexpr engine::Vec2 kNoAgree{190, 408};
constexpr engine::Vec2 kAgree{450, 408};
constexpr engine::Vec2 kCloseTerms{320, 148};

class LicenseAgreeConfirmDialogTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    // The title is up with its info applied and this device registered and logged in; returns
    // the terms the login answer asks consent to.
    LicenseAgreementData BootAndLogIn() {
        BootToTheTitle();
        Register();
        const auto login = Call<LoginRequest, LoginResponse>({});
        EXPECT_TRUE(login && login->requiredToAgreeLicense);
        return login && login->requiredToAgreeLicense ? *login->requiredToAgreeLicense
                                                      : LicenseAgreementData{};
    }
    ButtonReplaceDialog* Open(bool hasAgreedLicenseVersion, const LicenseAgreementData& data) {
        consent = LicenseAgreeConfirmDialog::Create(
            hasAgreedLicenseVersion, data, [this] { ++agreed; }, [this] { ++refused; });
        harness.StepFrames(5);
        return consent;
    }
    static TitleDialog* Terms() { return engine::SceneObject::FindFirstActive<TitleDialog>(); }

    ButtonReplaceDialog* consent = nullptr;
    int agreed = 0;
    int refused = 0;
};

TEST_F(LicenseAgreeConfirmDialogTest, TheBodyTellsANewPlayerFromOneWhoAgreedBefore) {
    const LicenseAgreementData terms = BootAndLogIn();
    struct Case {
        bool hasAgreedLicenseVersion;
        const char* body;
    };
    for (const Case& c : {Case{false, "G_title_dialog_001"}, Case{true, "G_title_dialog_002"}}) {
        SCOPED_TRACE(c.body);
        ButtonReplaceDialog* dialog = Open(c.hasAgreedLicenseVersion, terms);
        ASSERT_NE(Message(c.body), "");
        EXPECT_EQ(dialog->textBody->GetViewText(), Message(c.body));
        EXPECT_EQ(dialog->textTitle->GetViewText(), Message("G_title_dialog_007"));
        dialog->Close();
        harness.StepFrames(2);
    }
}

TEST_F(LicenseAgreeConfirmDialogTest, ReadingTheTermsAndClosingThemReturnsToTheQuestion) {
    const LicenseAgreementData terms = BootAndLogIn();
    ButtonReplaceDialog* dialog = Open(false, terms);
    Tap(kReadTerms);
    ASSERT_NE(Terms(), nullptr);
    EXPECT_EQ(Terms()->bodyUIText->GetViewText().substr(0, 9), terms.content.substr(0, 9));
    EXPECT_EQ(Terms()->titleUIText->GetViewText(), Message("G_title_dialog_009"));
    EXPECT_FALSE(dialog->Owner().ActiveInHierarchy()) << "only the newest dialog shows";

    Tap(kCloseTerms);
    harness.StepFrames(2);
    EXPECT_EQ(Terms(), nullptr);
    EXPECT_EQ(DialogCount(), 1u);
    EXPECT_TRUE(dialog->Owner().ActiveInHierarchy());
    EXPECT_EQ(agreed + refused, 0);
    EXPECT_TRUE(server.Log().EntriesFor("license/agree").empty());
}

// The question and the terms are modal: the title's three buttons under them open nothing
// while they are open, and take taps again once they are closed.
TEST_F(LicenseAgreeConfirmDialogTest, TheTitleButtonsUnderTheQuestionAndTheTermsTakeNoTouch) {
    const LicenseAgreementData terms = BootAndLogIn();
    auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
    ASSERT_NE(title, nullptr);
    const engine::Vec2 inquiry = ScreenCentreOf(title->toInquiryButton->Owner());
    const engine::Vec2 takeOver = ScreenCentreOf(title->accountMigrationButton->Owner());
    const engine::Vec2 cacheClear = ScreenCentreOf(title->cacheClearButton->Owner());
    ButtonReplaceDialog* dialog = Open(false, terms);
    for (const engine::Vec2 at : {inquiry, takeOver, cacheClear}) {
        Tap(at);
        EXPECT_EQ(DialogCount(), 1u) << "under the question: " << at.x;
    }
    Tap(kReadTerms);
    ASSERT_NE(Terms(), nullptr);
    // The take-over button lies under the terms' own close button.
    for (const engine::Vec2 at : {inquiry, cacheClear}) {
        Tap(at);
        EXPECT_EQ(DialogCount(), 2u) << "under the terms: " << at.x;
    }
    Tap(kCloseTerms);
    dialog->Close();
    harness.StepFrames(2);
    ASSERT_EQ(DialogCount(), 0u);
    Tap(cacheClear);
    EXPECT_EQ(DialogCount(), 1u) << "uncovered, the button opens its dialog";
}

TEST_F(LicenseAgreeConfirmDialogTest, ARefusalSendsNothingAndLeavesTheDialogToTheCaller) {
    const LicenseAgreementData terms = BootAndLogIn();
    Open(false, terms);
    Tap(kNoAgree);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(agreed, 0);
    EXPECT_EQ(DialogCount(), 1u) << "the caller closes it";
    harness.StepFrames(30);
    EXPECT_TRUE(server.Log().EntriesFor("license/agree").empty());

    const auto again = Call<LoginRequest, LoginResponse>({});
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->requiredToAgreeLicense) << "asked again at the next login";
}

// The version sent is the one the login answer carried. A consent to other terms (changed
// while they were shown) is refused with the server's word and the title starts again, so
// the next login asks anew; a consent to the terms shown goes on.
TEST_F(LicenseAgreeConfirmDialogTest, AConsentToOtherTermsIsRefusedAndToTheShownOnesGoesOn) {
    const LicenseAgreementData terms = BootAndLogIn();
    LicenseAgreementData stale = terms;
    stale.version = terms.version + 1;
    Open(false, stale);
    Tap(kAgree);
    ASSERT_TRUE(Pump([] { return DialogCount() == 2; }));
    EXPECT_EQ(framework_test::NewestDialogBody(),
              "利用規約が更新されました\n新しい利用規約をご確認ください");
    Tap(kOk);
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody() == Message("G_title_dialog_008"); }));
    Tap(kOk);
    EXPECT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
    EXPECT_EQ(agreed, 0);
    const auto refused = server.Log().EntriesFor("license/agree");
    ASSERT_EQ(refused.size(), 1u);
    ASSERT_TRUE(refused.back().body);
    EXPECT_EQ(localserver::IntegerAt(*refused.back().body, "version"), stale.version);
    const auto login = Call<LoginRequest, LoginResponse>({});
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->requiredToAgreeLicense) << "asked again";

    Open(false, terms);
    Tap(kAgree);
    ASSERT_TRUE(Pump([&] { return agreed > 0; }));
    const auto log = server.Log().EntriesFor("license/agree");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(localserver::IntegerAt(*log.back().body, "version"), terms.version);
    consent->Close();
    harness.StepFrames(2);
    const auto after = Call<LoginRequest, LoginResponse>({});
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->requiredToAgreeLicense);
}

TEST_F(LicenseAgreeConfirmDialogTest, AFailedConsentSaysSoAndStartsTheTitleAgain) {
    const LicenseAgreementData terms = BootAndLogIn();
    SetFault("license/agree=error:NONE:S1001:refused");
    Open(false, terms);
    Tap(kAgree);
    ASSERT_TRUE(Pump([] { return DialogCount() == 2; }));
    EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_title_dialog_008"));
    Tap(kOk);
    EXPECT_TRUE(SceneManager::Instance()->IsSceneLoading());
    EXPECT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
    EXPECT_EQ(agreed, 0);
    EXPECT_EQ(DialogCount(), 0u);
}

// A software screenshot of the title with its consent dialog: the agree button's plate and
// the title's backdrop where the dialog leaves it.
TEST_F(LicenseAgreeConfirmDialogTest, TheConsentDrawsOverTheTitle) {
    const LicenseAgreementData terms = BootAndLogIn();
    Open(false, terms);
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + "zavel_title_consent.png");

    auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.08f;
    };
    // The agree plate's lower face, away from its label; the frame's paper beside the buttons.
    EXPECT_TRUE(near(backend->PixelAt(362, 385), {0xf0 / 255.0f, 0x8c / 255.0f, 0x28 / 255.0f, 1}));
    EXPECT_TRUE(near(backend->PixelAt(320, 760), {1.0f, 0.98f, 0.92f, 1}));
}

// The terms' frame ends above the title's version line: opening them changes none of its
// pixels.
TEST_F(LicenseAgreeConfirmDialogTest, TheTermsLeaveTheVersionLineInSight) {
    const LicenseAgreementData terms = BootAndLogIn();
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    auto* title = engine::SceneObject::FindFirstActive<TitleSceneController>();
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(title->appVersionText->GetText().empty());
    const auto corners = engine::RectTransform::Of(title->appVersionText->Owner()).WorldCorners();
    const engine::Vec3 low = engine::Camera::Main()->WorldToScreenPoint(corners[0]);
    const engine::Vec3 high = engine::Camera::Main()->WorldToScreenPoint(corners[2]);
    auto line = [&] {
        std::vector<engine::Color> pixels;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                pixels.push_back(backend->PixelAt(x, y));
            }
        }
        return pixels;
    };
    harness.StepFrames(1);
    const std::vector<engine::Color> bare = line();
    ASSERT_TRUE(std::any_of(bare.begin(), bare.end(), [](engine::Color c) { return c.r < 0.5f; }))
        << "the version is drawn";
    Open(false, terms);
    Tap(kReadTerms);
    ASSERT_NE(Terms(), nullptr);
    harness.StepFrames(1);
    backend->SaveScreenshot(::testing::TempDir() + "zavel_title_terms.png");
    const std::vector<engine::Color> covered = line();
    ASSERT_EQ(covered.size(), bare.size());
    for (std::size_t i = 0; i < bare.size(); ++i) {
        ASSERT_TRUE(covered[i] == bare[i]) << "pixel " << i << " of the version line changed";
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Title::Dialog
