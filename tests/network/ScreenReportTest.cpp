// What a run in a terminal prints of the real title against the local server: each scene, and
// each dialog and popup once, when it first shows, with its texts.
#include "App/Drive/ScreenReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Title/Dialog/AccountMigrationDialog.h"
#include "Scenes/Title/TitleSceneController.h"
#include "tests/network/TitleAppFixture.h"

namespace Zavel::App::Drive {
namespace {

using Zavel::Scenes::Title::TitleSceneController;

class NoticePopup : public Zavel::Common::Popup::PopupBase {};

class ScreenReportTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    // The lines since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
    static TitleSceneController* Title() {
        return engine::SceneObject::FindFirstActive<TitleSceneController>();
    }

    std::vector<std::string> lines;
    ScreenReport report{harness.GetRuntime(), [this](const std::string& l) { lines.push_back(l); }};
};

TEST_F(ScreenReportTest, EachSceneDialogAndPopupGetsOneLineWhenItFirstShows) {
    BootToTheTitle();
    std::vector<std::string> seen = Take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "scene Title"), seen.end());

    // The general dialog: its title and body only.
    Tap(ScreenCentreOf(Title()->cacheClearButton->Owner()));
    EXPECT_EQ(Take(),
              std::vector<std::string>{"dialog: " + Message("G_title_cachecelar_dialog_001")});
    Tap({190, 408});  // its cancel, bottom left
    ASSERT_EQ(DialogCount(), 0u);

    // A dialog of its own kind: its object's name and every text it shows.
    Tap(ScreenCentreOf(Title()->accountMigrationButton->Owner()));
    auto* takeOver = engine::SceneObject::FindFirstActive<
        Zavel::Scenes::Title::Dialog::AccountMigrationDialog>();
    ASSERT_NE(takeOver, nullptr);
    seen = Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].starts_with("dialog " + takeOver->Owner().Name() + ": ")) << seen[0];
    for (auto* text :
         takeOver->Owner().GetComponentsInChildren<Zavel::Common::UIComponents::UIText::UIText>()) {
        if (text->Owner().ActiveInHierarchy() && !text->GetViewText().empty() &&
            text->GetViewText().find('\n') == std::string::npos) {
            EXPECT_NE(seen[0].find(text->GetViewText()), std::string::npos) << text->GetViewText();
        }
    }
    harness.StepFrames(10);
    EXPECT_TRUE(Take().empty()) << "once only";

    // A popup over it: a line of its own; the dialog, uncovered again, gets none.
    engine::SceneObject* notice = engine::SceneObject::Create("Notice");
    auto* text = engine::SceneObject::Create("Text", notice)
                     ->AddComponent<Zavel::Common::UIComponents::UIText::UIText>();
    text->SetText("お知らせ\n本日");
    notice->AddComponent<NoticePopup>();
    harness.StepFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"popup Notice: お知らせ 本日"});
    engine::SceneObject::Destroy(notice);
    harness.StepFrames(2);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Zavel::App::Drive
