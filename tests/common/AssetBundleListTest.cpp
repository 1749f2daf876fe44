/*
 * Checks the bundle list as a store of entries keyed by path: how two lists are compared, how
 * entries are put in and taken out, and how the server's JSON is read and written back. Bundle,
 * ListOf and PathsAndHashes make small lists and flatten results into strings, so each table row
 * states inputs and expected output as plain text. The difference is asked of the held list with
 * the fresh one as argument, and swapping them would swap additions and deletions. Parsing counts
 * the entries it refuses but throws on text that is not JSON.
 */
#include "Common/AssetBundle/implement/AssetBundleList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/Json/JsonException.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

using Data = AssetBundleList::AssetBundleData;

constexpr const char* kA = "1610E344/00000001";
constexpr const char* kB = "1610E344/00000002";
constexpr const char* kC = "1610E344/00000003";

// The values are given by position, so this helper depends on the field order of AssetBundleData.
// Size 100, download size 60 and an empty dependency list are the same for every entry made here,
// which leaves path, hash and group as what the tests vary.
Data Bundle(const std::string& path, const std::string& hash,
            const std::string& group = "standard") {
    return {path, hash, 100, 60, group, {}};
}

// Entries go in through SetAssetBundle in the order given, and the tests on order rely on that.
AssetBundleList ListOf(const std::vector<Data>& bundles) {
    AssetBundleList list;
    for (const Data& data : bundles) {
        list.SetAssetBundle(data);
    }
    return list;
}

// Path and hash joined in one string let a single vector comparison check the entries, their
// versions and their order together.
std::vector<std::string> PathsAndHashes(const std::vector<Data>& bundles) {
    std::vector<std::string> out;
    for (const Data& data : bundles) {
        out.push_back(data.Path + "@" + data.Hash);
    }
    return out;
}

// A bundle whose hash changed shows up twice: the new version under its group and the old version
// among the deleted. In "changed and new", B goes from h2 to h3, so B@h3 is to be fetched and B@h2
// deleted, while A@h1 is in neither. B@h3 is expected before C@h4 although the fresh list names C
// first.
TEST(AssetBundleList, DifferenceTable) {
    struct Case {
        const char* name;
        std::vector<Data> local;
        std::vector<Data> fresh;
        std::vector<std::string> standard;
        std::vector<std::string> add;
        std::vector<std::string> deleted;
    };
    const std::string a = std::string(kA) + "@h1";
    const std::string b2 = std::string(kB) + "@h2";
    const std::string b3 = std::string(kB) + "@h3";
    const std::string c4 = std::string(kC) + "@h4";
    const Case cases[] = {
        {"changed and new",
         {Bundle(kA, "h1"), Bundle(kB, "h2")},
         {Bundle(kA, "h1"), Bundle(kC, "h4"), Bundle(kB, "h3")},
         {b3, c4},
         {},
         {b2}},
        {"dropped by the server", {Bundle(kA, "h1")}, {}, {}, {}, {a}},
        {"nothing held yet", {}, {Bundle(kA, "h1"), Bundle(kC, "h4", "add")}, {a}, {c4}, {}},
        {"groups interleaved",
         {},
         {Bundle(kA, "h1"), Bundle(kC, "h4", "add"), Bundle(kB, "h2")},
         {a, std::string(kB) + "@h2"},
         {c4},
         {}},
        {"in step", {Bundle(kA, "h1")}, {Bundle(kA, "h1")}, {}, {}, {}},
        // Groups are the listed texts: "Standard" is not the group "standard".
        {"group case kept", {}, {Bundle(kA, "h1", "Standard")}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The receiver is what is held and the argument is what the server now lists. An empty
        // argument therefore deletes everything held, as in "dropped by the server".
        const auto difference = ListOf(c.local).MakeDifferenceData(ListOf(c.fresh));
        const auto* standard = difference.NewAssetBundleListMap.Find("standard");
        const auto* add = difference.NewAssetBundleListMap.Find("add");
        // A group with no new bundle may have no entry in the map, so a null result counts as an
        // empty list here.
        EXPECT_EQ(standard ? PathsAndHashes(*standard) : std::vector<std::string>{}, c.standard)
            << c.name;
        EXPECT_EQ(add ? PathsAndHashes(*add) : std::vector<std::string>{}, c.add) << c.name;
        EXPECT_EQ(PathsAndHashes(difference.DeleteAssetBundleList), c.deleted) << c.name;
    }
}

TEST(AssetBundleList, EqualityLooksAtPathsAndHashesOnly) {
    // This entry differs from the plain A@h1 in group, size and dependencies, and must still
    // compare equal. A caller cannot use IsEqual to notice a change in those fields.
    Data other = Bundle(kA, "h1", "add");
    other.FileSize = 5;
    other.DependenciesFilePathList = {kB};
    EXPECT_TRUE(ListOf({Bundle(kA, "h1")}).IsEqual(ListOf({other})));
    EXPECT_FALSE(ListOf({Bundle(kA, "h1")}).IsEqual(ListOf({Bundle(kA, "h2")})));
    EXPECT_FALSE(ListOf({Bundle(kA, "h1")}).IsEqual(ListOf({Bundle(kB, "h1")})));
    EXPECT_FALSE(ListOf({Bundle(kA, "h1")}).IsEqual(ListOf({})));
}

TEST(AssetBundleList, AddRefusesAPresentPathAndRemoveDropsOne) {
    AssetBundleList list = ListOf({Bundle(kA, "h1"), Bundle(kB, "h2"), Bundle(kC, "h3")});
    // Add throws on a path already listed, whatever its hash. The removal below ignores a path
    // that is not listed, and the two survivors keep their order.
    EXPECT_THROW(list.AddAssetBundle(Bundle(kA, "h9")), std::invalid_argument);
    list.RemoveAssetBundles({kB, "never listed"});
    std::vector<std::string> keys;
    for (const auto& [key, data] : list.AssetBundleMap()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{kA, kC}));
}

// Enough entries that the map finds keys by hash: after a batch goes, the rest keep their order
// and are found, the removed ones are not, and the list writes as one built without them.
TEST(AssetBundleList, ABatchRemovalKeepsTheRestFoundAndInOrder) {
    // Pads to eight digits by keeping the last eight characters: 7 gives 00000007, and 12 gives
    // 000000012, cut to 00000012.
    const auto path = [](int i) {
        std::string hex = "0000000" + std::to_string(i);
        return "1610E344/" + hex.substr(hex.size() - 8);
    };
    std::vector<Data> all;
    std::vector<Data> kept;
    std::vector<std::string> removed;
    // Every third entry goes, from 0 to 39: 14 removed and 26 kept, with gaps spread over the
    // whole list rather than at one end.
    for (int i = 0; i < 40; ++i) {
        all.push_back(Bundle(path(i), "h" + std::to_string(i)));
        if (i % 3 == 0) {
            removed.push_back(path(i));
        } else {
            kept.push_back(all.back());
        }
    }
    AssetBundleList list = ListOf(all);
    // One path that was never listed and one named twice: neither may throw or take another entry
    // with it.
    removed.push_back(path(99));
    removed.push_back(path(3));
    list.RemoveAssetBundles(removed);
    // The JSON text carries order as well as content, so equal text means the removal left no
    // trace.
    EXPECT_EQ(list.ToJson(), ListOf(kept).ToJson());
    for (const Data& data : all) {
        const Data* found = list.AssetBundleMap().Find(data.Path);
        const bool gone = std::find(removed.begin(), removed.end(), data.Path) != removed.end();
        EXPECT_EQ(found == nullptr, gone) << data.Path;
        if (found != nullptr) {
            EXPECT_EQ(found->Hash, data.Hash);
        }
    }
    // Entries added afterwards go to the end and are found as well.
    list.SetAssetBundle(Bundle(path(0), "again"));
    // path(0) was the first entry before the batch. Set again, it must be found with its new hash
    // and stand last, not return to its old place.
    ASSERT_NE(list.AssetBundleMap().Find(path(0)), nullptr);
    EXPECT_EQ(list.AssetBundleMap().Find(path(0))->Hash, "again");
    EXPECT_EQ((list.AssetBundleMap().end() - 1)->first, path(0));
    // An empty batch removes nothing, so the count stays at the 26 kept plus the one added again.
    list.RemoveAssetBundles({});
    EXPECT_EQ(list.AssetBundleMap().size(), kept.size() + 1);
}

TEST(AssetBundleList, ParsesTheServersFormAndItsByteOrderMark) {
    const std::string json =
        R"({"assetBundleMap":{"1610E344/E5DECA82":{"Path":"1610E344/E5DECA82","Hash":"9f0a",)"
        R"("FileSize":12,"DownloadSize":7,"DownloadType":"standard",)"
        R"("DependenciesFilePathList":["1610E344/00000001"]}}})";
    for (const std::string& text : {json, "\xEF\xBB\xBF" + json}) {
        // Starts at -1 so that the 0 expected below must have been written by Parse.
        int refused = -1;
        const AssetBundleList list = AssetBundleList::Parse(text, refused);
        EXPECT_EQ(refused, 0);
        const Data* data = list.AssetBundleMap().Find("1610E344/E5DECA82");
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Hash, "9f0a");
        EXPECT_EQ(data->FileSize, 12);
        EXPECT_EQ(data->DownloadSize, 7);
        EXPECT_EQ(data->DependenciesFilePathList, std::vector<std::string>{"1610E344/00000001"});
        // Writing and reading again must give an equal list; IsEqual compares paths and hashes for
        // this.
        int again = -1;
        EXPECT_TRUE(AssetBundleList::Parse(list.ToJson(), again).IsEqual(list));
    }
    int refused = 0;
    EXPECT_THROW(AssetBundleList::Parse("{not json", refused), Json::JsonException);
}

TEST(AssetBundleList, RefusesPathsAndHashesThatAreNotOfTheHashedForms) {
    struct Case {
        const char* key;
        const char* path;
        const char* hash;
        const char* dependency;
    };
    // Each row spoils one thing: the path, the hash, a dependency, or the match between key and
    // path. Hashes need not be hex digits, since the good entry's "ok" is accepted, but they may
    // not be empty or hold a slash.
    const Case cases[] = {
        {"../../etc", "../../etc", "h1", kA},
        {"/tmp/x", "/tmp/x", "h1", kA},
        {"1610E344/..", "1610E344/..", "h1", kA},
        {"1610e344", "1610e344", "h1", kA},  // lower case is not what the hash writes
        {kA, kA, "../x", kA},
        {kA, kA, "", kA},
        {kA, kA, "h1/h2", kA},
        {kA, kA, "h1", "../x"},
        {kB, kA, "h1", kA},  // filed under another key
    };
    for (const Case& c : cases) {
        // The text holds the row's entry followed by a good one under C. Refusal works entry by
        // entry: the bad one is counted and left out, and C must still be there.
        const std::string json = std::string(R"({"assetBundleMap":{")") + c.key + R"(":{"Path":")" +
                                 c.path + R"(","Hash":")" + c.hash +
                                 R"(","DependenciesFilePathList":[")" + c.dependency + R"("]},")" +
                                 kC + R"(":{"Path":")" + kC + R"(","Hash":"ok"}}})";
        int refused = 0;
        const AssetBundleList list = AssetBundleList::Parse(json, refused);
        EXPECT_EQ(refused, 1) << c.path << " " << c.hash;
        EXPECT_EQ(list.AssetBundleMap().size(), 1u) << c.path;
        EXPECT_TRUE(list.AssetBundleMap().Contains(kC));
    }
}

}  // namespace
}  // namespace Zavel::Common::AssetBundle::implement
