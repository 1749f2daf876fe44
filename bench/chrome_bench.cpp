// The screen chrome on a steady frame: the header's poll when nothing changed, and 100 small
// item icons built with their pictures from bundles the cache already holds open.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "App/AppTemplates.h"
#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Master/MasterManager.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "tests/support/bundle_shelf.h"

namespace {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Measures two pieces of the screen chrome, each after one untimed run of the same work. The
// header benchmark sets up messages and user data, makes a header from its template and polls it
// repeatedly with nothing altered in between. The icon benchmark puts a hundred pictures in one
// bundle, then asks the factory for all the icons, steps frames until they have arrived and
// destroys them.
void BM_HeaderPollUnchanged(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Screen::SetSize(640, 1136);
    Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_header_fubocoin_001", "{0}/{1}"},
         {"G_header_stamina_001", ""},
         {"G_header_stamina_002", "+{0}"},
         {"G_header_stamina_003", "{0}:{1:00}"}});
    Zavel::Common::User::UserManager::Instance().UserData()->Update(
        1, std::nullopt, std::nullopt, 12, 0, 40, 80, 500, 0, 1000, 0, 9999, 5, 5, 0, 0,
        std::nullopt,
        Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::initialized);
    auto* header =
        h.GetRuntime()
            .Templates()
            .Instantiate(AssetPath(AssetBundleItem::Scenes__Common__Header__UITemplates__Header))
            ->GetComponent<Zavel::Scenes::Common::Header::Header>();
    // This first poll meets the user data set above, so the polls in the loop find the same values
    // again.
    header->Poll();
    {
        // The inner block ends the meter's life before the user data is reset, which keeps the
        // reset out of its measurement.
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            header->Poll();
        }
    }
    // The user manager is shared by the whole process, so without this the benchmarks run
    // afterwards would start with this user's values.
    Zavel::Common::User::UserManager::Reset();
}
BENCHMARK(BM_HeaderPollUnchanged);

constexpr int kIcons = 100;

void BM_Build100SmallIconsFromCachedBundles(benchmark::State& state) {
    engine::testing::Harness h;
    Zavel::App::AppTemplates::Register(h.GetRuntime().Templates());
    Zavel::TestSupport::BundleShelf shelf;
    std::vector<engine::BundleEntry> contents;
    std::vector<Zavel::Common::Network::Http::Protocol::Data::ItemData> items(kIcons);
    for (int i = 0; i < kIcons; ++i) {
        items[i].itemType = Zavel::Common::Network::Http::Protocol::Data::ItemType::coin;
        items[i].itemId = "i" + std::to_string(i);
        for (auto& entry : Zavel::TestSupport::SpriteEntries(
                 "Ids/Item/" + items[i].itemId + "_S.png", 32, shelf.Scratch())) {
            contents.push_back(std::move(entry));
        }
    }
    // All hundred pictures go into a single bundle known by the first icon's path; the loop below
    // lists the other 99 paths in it.
    shelf.Add("Ids/Item/i0_S", contents);
    for (int i = 1; i < kIcons; ++i) {
        shelf.ListIn("Ids/Item/" + items[i].itemId + "_S", "Ids/Item/i0_S");
    }
    std::vector<engine::SceneObject*> made;
    const auto buildAll = [&] {
        // The pointers left from the previous round belong to icons already destroyed, and the
        // count must start from zero for the wait below.
        made.clear();
        for (const auto& item : items) {
            Zavel::Scenes::Common::Icon::ItemIconFactory::CreateIcon(
                Zavel::Scenes::Common::Icon::ItemIcon::IconType::S, item, nullptr,
                [&](engine::SceneObject* icon) { made.push_back(icon); });
        }
        // Icons come through the callback, possibly some frames after the request, so frames are
        // stepped until all have arrived. This relies on the callback running once for each item.
        while (made.size() < items.size()) {
            h.StepFrames(1);
        }
        for (engine::SceneObject* icon : made) {
            engine::SceneObject::Destroy(icon);
        }
        // The frame after the destruction is part of each round, so its cost is in the timed
        // figure too.
        h.StepFrames(1);
    };
    buildAll();  // opens the bundle once
    for (auto _ : state) {
        buildAll();
    }
    state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_Build100SmallIconsFromCachedBundles)->Unit(benchmark::kMillisecond);

}  // namespace
