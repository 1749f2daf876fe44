// The friend list screen in edit mode, drawn by the software renderer: the rows offer removal
// on their edit background over the panel's edit backdrop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Friend/FriendController.h"
#include "Scenes/Friend/FriendListItem.h"
#include "Scenes/Friend/FriendListPanel.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"

namespace {

using Zavel::Scenes::Friend::FriendController;
using Zavel::Scenes::Friend::FriendListItem;
using Zavel::Scenes::Friend::FriendListPanel;
using Zavel::Scenes::Friend::FuncType;
namespace Dialog = Zavel::Scenes::Common::Dialog;

// Adds a software renderer to the fixture's runtime, so a test can tap the interface and then read
// the colours of the drawn pixels at points given relative to an object.
struct FriendListScreenshotTest : chrome_test::ChromeFixture {
    // Does not own the backend. The render system does, so this pointer is good only while
    // `render` lives.
    engine::SoftwareBackend* backend = nullptr;
    std::unique_ptr<engine::RenderSystem> render;

    FriendListScreenshotTest() {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        // Taken before the move, since `owned` is null afterwards.
        backend = owned.get();
        render = std::make_unique<engine::RenderSystem>(h.GetRuntime(), std::move(owned));
    }
    // The screen point at `offset` (in the object's own units) from its centre.
    static engine::Vec2 ScreenAt(engine::SceneObject& object, engine::Vec2 offset = {0, 0}) {
        // The centre lies midway between two opposite corners. The scale is the world width over
        // the object's own width: an object 200 units wide that spans 100 in the world has scale
        // 0.5, so an offset of 40 moves 20. The same scale serves for y, so the object must be
        // scaled evenly, have a width above zero and sit under a Canvas.
        auto& rect = engine::RectTransform::Of(object);
        const auto corners = rect.WorldCorners();
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        const float scale = (corners[2].x - corners[0].x) / rect.SizeDelta().x;
        return object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            {centre.x + offset.x * scale, centre.y + offset.y * scale, centre.z});
    }
    // Adds up the differences of red, green and blue and ignores alpha. Being 0.02 off in each
    // channel gives 0.06 and passes, while 0.03 in each gives 0.09 and fails. The screen point is
    // cut to a whole pixel.
    bool Near(engine::SceneObject& object, engine::Vec2 offset, engine::Color expected) const {
        const engine::Vec2 at = ScreenAt(object, offset);
        const engine::Color c = backend->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
        return std::fabs(c.r - expected.r) + std::fabs(c.g - expected.g) +
                   std::fabs(c.b - expected.b) <
               0.08f;
    }
};

TEST_F(FriendListScreenshotTest, EditModeShowsRemovePlatesOnTheEditBackgrounds) {
    auto* controller = OnScreen<FriendController>(
        Dialog::AssetPath(Dialog::AssetBundleItem::Scenes__Friend__UITemplates__FriendList));
    ASSERT_NE(controller, nullptr);
    // The cast is unchecked and relies on the List entry being a friend list panel.
    auto* list = static_cast<FriendListPanel*>(controller->findPanel(FuncType::List));
    list->Owner().SetActive(true);
    std::vector<FriendListPanel::FriendData> friends(2);
    friends[0].userNo = 11;
    friends[0].nicknameText = "みどり";
    friends[1].userNo = 12;
    friends[1].nicknameText = "あおい";
    // One friend has been sent stamina and the other has not, so edit mode has to hide the button
    // of both kinds of row.
    friends[1].isSentStamina = true;
    // Initialize gives a task that the controller runs over the following frames. The asserts
    // below make sure it has ended before the rows are touched.
    controller->StartTask(list->Initialize(friends, 30));
    h.StepFrames(5);
    ASSERT_TRUE(list->IsInitialized());
    ASSERT_EQ(list->FriendItemList().size(), 2u);

    h.Tap(0, ScreenAt(list->modeChangeButton->Owner()));
    h.StepFrames(chrome_test::kReleaseFrames);
    ASSERT_EQ(list->Mode(), FriendListPanel::FriendListMode::Edit);
    // Saved before the colour checks, so the picture is there to look at when one of them fails.
    backend->SaveScreenshot(::testing::TempDir() + "zavel_friend_list_edit.png");
    for (const auto& item : list->FriendItemList()) {
        auto& row = static_cast<FriendListItem&>(*item);
        EXPECT_TRUE(row.removeButton->Owner().ActiveSelf());
        EXPECT_FALSE(row.sendButton->Owner().ActiveSelf());
        EXPECT_FALSE(row.sentButton->Owner().ActiveSelf());
        // The remove plate beside its label, the row's edit background under no text.
        EXPECT_TRUE(Near(row.removeButton->Owner(), {45, 22}, {0.82f, 0.3f, 0.3f, 1}));
        // Offsets count from the row's centre in its own units with y pointing up, so this point
        // lies left of the middle and near the lower edge.
        EXPECT_TRUE(Near(row.Owner(), {-100, -55}, {1.0f, 0.86f, 0.86f, 1}));
    }
    // The panel's edit backdrop below the list.
    EXPECT_TRUE(Near(list->Owner(), {0, -360}, {0.96f, 0.84f, 0.84f, 1}));
}

}  // namespace
