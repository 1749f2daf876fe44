// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "allocation_counter.h"
#include "tests/chrome/ChromeFixture.h"

namespace {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Header::Header;

struct HeaderStaminaAllocationTest : chrome_test::ChromeFixture {
    HeaderStaminaAllocationTest() {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_header_fubocoin_001", "{0}/{1}"},
            {"G_header_stamina_001", ""},
            {"G_header_stamina_002", "+{0}"},
            {"G_header_stamina_003", "{0}:{1:00}"},
        });
    }
    static void SetStamina(std::int32_t stamina, std::int32_t max, std::int64_t remaining) {
        Zavel::Common::User::UserManager::Instance().UserData()->Update(
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            stamina, max, remaining, std::int64_t{300'000}, std::nullopt,
            Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::initialized);
    }
};

// The remaining time is shown in whole seconds: the frames between two seconds leave the text,
// and at full hearts or above, where the time runs on unseen, no frame touches it.
TEST_F(HeaderStaminaAllocationTest, OnlyFramesThatChangeTheStaminaTextAllocate) {
    struct Case {
        const char* name;
        std::int32_t stamina, max;
        std::int64_t remaining;
        int changes;
    };
    for (const Case& c : {Case{"recovering", 3, 5, 125'000, 1}, Case{"full", 5, 5, 0, 0},
                          Case{"surplus", 7, 5, 0, 0}}) {
        SCOPED_TRACE(c.name);
        SetStamina(c.stamina, c.max, c.remaining);
        Header* header = OnScreen<Header>(
            AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__Header));
        ASSERT_NE(header, nullptr);
        const auto text = [&] { return header->staminaText->GetText(); };
        // Ten seconds' changes, so that the font has made every digit once, ending just after
        // a change (a harness frame moves the clock a sixtieth of a second).
        for (int change = 0; change < (c.changes ? 10 : 1); ++change) {
            const std::string was = text();
            for (int frame = 0; frame < 70 && text() == was; ++frame) {
                h.StepFrames(1);
            }
        }
        // 100 frames are 1.67 s: the countdown moves on once.
        std::uint64_t quietAllocations = 0;
        int changes = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const std::string was = text();
            const std::uint64_t before = bench::AllocationCount();
            h.StepFrames(1);
            const std::uint64_t made = bench::AllocationCount() - before;
            if (text() == was) {
                quietAllocations += made;
            } else {
                ++changes;
            }
        }
        EXPECT_EQ(quietAllocations, 0u);
        EXPECT_EQ(changes, c.changes);
        engine::SceneObject::Destroy(&header->Owner());
        h.StepFrames(1);
    }
}

}  // namespace
