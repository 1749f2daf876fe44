/*
 * Checks the asset-bundle table and the in-build resource table against the rules that tie an enum
 * value to its table index, its entry text and its member name. The table walks cast each index to
 * the enum and compare what the file-name managers return with the entry and with ByNamingRule, a
 * second statement of the renaming rule kept here. The other tests pin known entries, the two sort
 * orders behind catalogue::Before, and the input that SortAndCheck refuses.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "Common/Resource/AssetBundle/AssetBundleItemFileNameManager.h"
#include "Common/Resource/ResourceItemFileNameManager.h"
#include "engine/text/case.h"
#include "tools/catalogue/catalogue_entries.h"

namespace Zavel::ContentTest {
namespace {

using Zavel::Common::Resource::ResourceItem;
using Zavel::Common::Resource::ResourceItemFileNameManager;
using Zavel::Common::Resource::ResourceItemTable;
using Zavel::Common::Resource::AssetBundle::AssetBundleItem;
using Zavel::Common::Resource::AssetBundle::AssetBundleItemFileNameManager;
using Zavel::Common::Resource::AssetBundle::AssetBundleItemTable;

// Each slash becomes two underscores and each hyphen one, so A-b/C gives A_b__C. Entries that
// differ only in hyphen against underscore would share a member name; the FromMemberName round
// trip below fails for one of them if that happens.
std::string ByNamingRule(std::string_view entry) {
    std::string name;
    for (const char c : entry) {
        name += c == '/' ? std::string("__") : c == '-' ? std::string("_") : std::string(1, c);
    }
    return name;
}

TEST(CatalogueTest, EveryAssetBundleItemFollowsTheNamingAndOrderRules) {
    const auto& entries = AssetBundleItemTable::Entries;
    // ASSERT ends the test here, so a table of another size is not walked. Adding or removing an
    // entry means changing this number and the index 2725 in the next test.
    ASSERT_EQ(AssetBundleItemTable::Count, 2725u);
    std::map<std::string, int> byTopFolder;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string entry(entries[i]);
        const auto item = static_cast<AssetBundleItem>(i);
        EXPECT_EQ(AssetBundleItemFileNameManager::GetFileName(item), entry);
        EXPECT_EQ(AssetBundleItemFileNameManager::MemberName(item), ByNamingRule(entry)) << entry;
        EXPECT_EQ(AssetBundleItemFileNameManager::FromMemberName(ByNamingRule(entry)), item);
        // Names under Ids/ are put together from an id by the id loaders, so they have no fixed
        // member in this table.
        EXPECT_FALSE(entry.starts_with("Ids/")) << entry;
        if (i > 0) {
            // Strictly ascending also rules out two entries equal when case is ignored.
            EXPECT_LT(engine::ToLowerInvariant(entries[i - 1]), engine::ToLowerInvariant(entry))
                << "order at " << i << ": " << entry;
        }
        // Scenes/ entries are tallied by two folders, the others by one: Scenes/Gacha/X counts
        // under Scenes/Gacha, Sounds/zvl_bgm_menu under Sounds. Without a second slash find gives
        // npos, and substr then keeps the whole entry.
        const auto second = entry.find('/', entry.find('/') + 1);
        ++byTopFolder[entry.starts_with("Scenes/") ? entry.substr(0, second)
                                                   : entry.substr(0, entry.find('/'))];
    }
    // A folder that never occurred reads as 0 through operator[], so a renamed folder shows up as
    // a wrong count.
    EXPECT_EQ(byTopFolder["Scenes/Gacha"], 338);
    EXPECT_EQ(byTopFolder["Sounds"], 80);
    EXPECT_EQ(byTopFolder["ToneFx"], 2);
    EXPECT_EQ(byTopFolder["Common"], 1);
}

TEST(CatalogueTest, AssetBundleItemsAtTheEndsAndByName) {
    EXPECT_EQ(AssetBundleItemFileNameManager::GetFileName(static_cast<AssetBundleItem>(0)),
              "Common/UIScrollView/UITextures/Scrollbar");
    EXPECT_EQ(static_cast<std::size_t>(AssetBundleItem::ToneFx__Materials__Tone_FxCapture),
              AssetBundleItemTable::Count - 1);
    EXPECT_EQ(AssetBundleItemFileNameManager::GetFileName(
                  *AssetBundleItemFileNameManager::FromMemberName("Sounds__zvl_bgm_menu")),
              "Sounds/zvl_bgm_menu");
    EXPECT_EQ(AssetBundleItemFileNameManager::FromMemberName("Sounds__zvl_bgm_nothing"),
              std::nullopt);
    // An unknown name gives an empty optional, but a value outside the table throws. 2725 equals
    // the count, so it is the first index past the end.
    EXPECT_THROW(AssetBundleItemFileNameManager::GetFileName(static_cast<AssetBundleItem>(2725)),
                 std::out_of_range);
}

TEST(CatalogueTest, EveryResourceItemFollowsTheNamingAndOrderRules) {
    const auto& entries = ResourceItemTable::Entries;
    ASSERT_GT(ResourceItemTable::Count, 0u);
    int sheets = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        // ASSERT, because the substr below cuts off the length of this prefix without looking at
        // it and would throw on a shorter entry.
        ASSERT_TRUE(entry.starts_with("InBuild/")) << entry;
        sheets += entry.starts_with("InBuild/Sounds/") ? 1 : 0;
        const auto item = static_cast<ResourceItem>(i);
        // The member name leaves the folder out: InBuild/Common/ZavelAppController is
        // ResourceItem::Common__ZavelAppController.
        EXPECT_EQ(ResourceItemFileNameManager::MemberName(item),
                  ByNamingRule(entry.substr(std::string_view("InBuild/").size())));
        if (i > 0) {
            // Plain lower-case comparison, as in the bundle test, would not do here: it puts Stem1
            // before Stem_x, while the Resource order wants the underscore first.
            EXPECT_TRUE(catalogue::Before(catalogue::Order::Resource, entries[i - 1], entry))
                << entries[i - 1] << " before " << entry;
        }
    }
    EXPECT_EQ(ResourceItemFileNameManager::GetFileName(ResourceItem::Common__ZavelAppController),
              "InBuild/Common/ZavelAppController");
    // The generated in-build cue sheets join the authored resources: one a cue with a sheet of
    // its own, and the one sheet of every zvl_se_game_* cue.
    EXPECT_EQ(sheets, 26);
    EXPECT_EQ(ResourceItemFileNameManager::GetFileName(ResourceItem::Sounds__zvl_se_game),
              "InBuild/Sounds/zvl_se_game");
}

TEST(CatalogueTest, TheTwoOrdersRankSeparatorsAsTheirCataloguesNeed) {
    struct Case {
        catalogue::Order order;
        std::string_view first;
        std::string_view second;
    };
    using enum catalogue::Order;
    // Ordinal compares character codes after folding to lower case. Folding to upper case would
    // swap the Dummy pair, since the underscore lies between the capitals and the small letters.
    const Case cases[] = {
        {Ordinal, "F/BtnMenu01", "F/btnPosition01"},
        {Ordinal, "F/btnPosition01", "F/CardMask01"},
        {Ordinal, "F/Dummy_ranking_icon_vemara", "F/DummyRotationbanner"},
        {Ordinal, "F/A-b", "F/A/b"},
        {Ordinal, "F/A/b", "F/A0"},
        {Ordinal, "F/A9", "F/A_"},
        {Resource, "F/Stem_x", "F/Stem1"},
        {Resource, "F/Name/x", "F/Name_x"},
        {Resource, "F/a1", "F/Ab"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(catalogue::Before(c.order, c.first, c.second)) << c.first << " < " << c.second;
        // The reverse must be false too, or a Before that is true for any pair would pass.
        EXPECT_FALSE(catalogue::Before(c.order, c.second, c.first)) << c.second;
    }
    EXPECT_FALSE(catalogue::Before(Resource, "F/Abc", "F/aBC"));
    EXPECT_FALSE(catalogue::Before(Resource, "F/aBC", "F/Abc")) << "case counts as equal";
}

TEST(CatalogueTest, EntriesTwiceOrWithStrayCharactersAreRefused) {
    // The names differ only in case, which counts as the same entry twice.
    std::vector<std::string> twice = {"A/Name", "A/name"};
    EXPECT_THROW(catalogue::SortAndCheck(catalogue::Order::Ordinal, twice), std::runtime_error);
    std::vector<std::string> stray = {"A/Na me"};
    EXPECT_THROW(catalogue::SortAndCheck(catalogue::Order::Ordinal, stray), std::runtime_error);
}

}  // namespace
}  // namespace Zavel::ContentTest
