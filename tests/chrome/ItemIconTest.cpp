/*
 * Item icons are asked for through ItemIconFactory, and their loads are held back so that a test
 * decides when and in which order they end. An icon comes in two stages: its template loads first,
 * and only then are its pictures requested, so tests release the template before they look at the
 * pending picture paths. The callback gets the finished icon, or null when none can be made, while
 * the LoadChecker tells whether loads are still open. Two tests use the real loader instead, and
 * the rest cover the level states and the before and after quantity row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/ItemIconCharaCard.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/ItemIconSceneCard.h"
#include "Scenes/Common/Icon/LevelDataState.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"
#include "Scenes/Common/Icon/WholeIconKeeper.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/log_capture.h"

using Zavel::Common::Network::Http::Protocol::Data::ItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Network::Http::Protocol::Data::LevelData;
using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::Icon::ItemIcon;
using Zavel::Scenes::Common::Icon::ItemIconCharaCard;
using Zavel::Scenes::Common::Icon::ItemIconFactory;
using Zavel::Scenes::Common::Icon::ItemIconSceneCard;
using Zavel::Scenes::Common::Icon::LevelDataState;
using Zavel::Scenes::Common::Icon::UIItemQtyBeforeAfter;
using IconType = ItemIcon::IconType;

namespace {

// Sets just the fields that choose an icon; a test that needs a name or a quantity adds it
// afterwards.
ItemData Item(ItemType type, std::string id, std::string iconParam = "") {
    ItemData item;
    item.itemType = type;
    item.itemId = std::move(id);
    item.iconParam = std::move(iconParam);
    return item;
}

// Gives an empty name for a missing image as well as for an image without a sprite, so a failed
// check reports a text and does not crash.
std::string SpriteName(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : "";
}

// The counter and the list live as long as the test, so a test that loops over cases clears them
// at the start of each pass.
struct ItemIconTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    std::vector<engine::SceneObject*> delivered;
    int calls = 0;

    ~ItemIconTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // The checker may be null, for tests that watch the callback alone. A null icon is recorded
    // like any other, so the list shows that a call came even when it brought nothing.
    void Create(IconType size, const ItemData& item, LoadChecker* checker) {
        ItemIconFactory::CreateIcon(size, item, checker, [this](engine::SceneObject* icon) {
            ++calls;
            delivered.push_back(icon);
        });
    }
};

}  // namespace

TEST_F(ItemIconTest, ACharaCardWaitsForItsThreeImagesInEveryOrderAndKeepsTheCheckerBusy) {
    std::array<std::string, 3> parts{"cha_cardS_c01", "cha_block_c01_v00", "CharaCardFrames"};
    // next_permutation stops after the last order in sorted sequence, so it has to start from the
    // first one to visit all six.
    std::sort(parts.begin(), parts.end());
    do {
        SCOPED_TRACE(parts[0] + " " + parts[1] + " " + parts[2]);
        calls = 0;
        delivered.clear();
        LoadChecker checker;
        Create(IconType::S, Item(ItemType::chara_card, "c01"), &checker);
        // The template has to arrive before the icon can ask for its card picture, its block
        // picture and its frame.
        ASSERT_TRUE(loads->Release("ItemIcon/chara_card"));
        ASSERT_EQ(loads->pending.size(), 3u);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Checked before each release, so also with two of the three pictures in: neither the
            // callback nor the checker may be done early.
            EXPECT_EQ(calls, 0);
            EXPECT_FALSE(checker.IsFinish());
            ASSERT_TRUE(loads->Release(parts[i]));
        }
        ASSERT_EQ(calls, 1);
        EXPECT_TRUE(checker.IsFinish());
        ASSERT_NE(delivered[0], nullptr);
        EXPECT_EQ(delivered[0]->Parent(), nullptr) << "the caller places the icon";
        auto* icon = delivered[0]->GetComponent<ItemIconCharaCard>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(SpriteName(icon->iconImage.Get()), "Ids/CharaCard/c01/cha_cardS_c01");
        EXPECT_EQ(SpriteName(icon->fuboImage.Get()), "Ids/Block/c01/cha_block_c01_v00");
        EXPECT_NE(SpriteName(icon->frameImage.Get()).find("CharaCardFrames"), std::string::npos);
        // The icon was delivered without a parent, so the test has to destroy it itself.
        engine::SceneObject::Destroy(delivered[0]);
    } while (std::next_permutation(parts.begin(), parts.end()));
}

// The inner checker of a whole icon goes once its loads have ended, and with them when the
// runtime ends them unfinished (a test that ends mid-load, the app's exit): with a callback or
// without one, and for a view asked again while it still loaded.
TEST_F(ItemIconTest, AWholeIconsCheckerGoesWithItsLoadsAlsoWhenTheRuntimeEndsThemUnfinished) {
    // asks is the number of UpdateIcon calls made before a load ends; delivered tells whether the
    // loads are completed or torn down.
    struct Case {
        const char* name;
        ItemData item;
        bool withCallback;
        int asks;
        bool delivered;
    };
    const Case cases[] = {
        {"delivered", Item(ItemType::chara_card, "c01"), true, 1, true},
        {"torn down, with a callback", Item(ItemType::chara_card, "c01"), true, 1, false},
        {"torn down, without a callback", Item(ItemType::chara_card, "c01"), false, 1, false},
        {"torn down, asked again mid-load", Item(ItemType::scene_card, "s07", "3"), true, 2, false},
    };
    using Zavel::Scenes::Common::Icon::WholeIconKeeper;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        // Makes a finished icon first. The part under test is the later UpdateIcon call, which
        // starts a new round of loads on it.
        Create(IconType::S, c.item, nullptr);
        loads->ReleaseAll();
        ASSERT_EQ(delivered.size(), 1u);
        auto* icon = delivered[0]->GetComponent<ItemIcon>();
        ASSERT_NE(icon, nullptr);
        h.StepFrames(1);
        // No keeper may be left over from making the icon, or the search below could find that one
        // and not the new one.
        ASSERT_EQ(engine::SceneObject::FindFirstActive<WholeIconKeeper>(), nullptr);

        LoadChecker outer;
        int runs = 0;
        // The callbacks hold copies of this token, so the weak pointer expires only when the last
        // copy of each callback is gone.
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> seen = token;
        std::vector<engine::Ref<WholeIconKeeper>> keepers;
        auto ask = [&] {
            for (int i = 0; i < c.asks; ++i) {
                std::function<void()> callback;
                if (c.withCallback) {
                    callback = [token, &runs] { ++runs; };
                }
                icon->UpdateIcon(c.item, &outer, std::move(callback));
                // Set aside, so the next ask's keeper is the first one found.
                auto* keeper = engine::SceneObject::FindFirstActive<WholeIconKeeper>();
                ASSERT_NE(keeper, nullptr);
                keeper->Owner().SetActive(false);
                keepers.emplace_back(keeper);
            }
            // Drops the test's own copy. From here on only the callbacks keep the token alive; in
            // the case without a callback it goes at once.
            token.reset();
        };
        if (c.delivered) {
            ask();
            loads->ReleaseAll();
            // Each ask is answered, and with its own callback.
            EXPECT_EQ(runs, c.asks);
            EXPECT_TRUE(outer.IsFinish());
            h.StepFrames(1);
        } else {
            {
                // A runtime of its own, torn down while the loads still run, as the loader's
                // own objects go with it.
                engine::Runtime torn;
                ask();
                ASSERT_FALSE(loads->pending.empty());
            }
            // Drops the held loads without completing them, along with what they captured. The
            // callback must therefore not have run, and nothing is left pending for the next case.
            loads->pending.clear();
            EXPECT_EQ(runs, 0);
            EXPECT_FALSE(outer.IsFinish()) << "the caller's count stays: its loads never ended";
        }
        EXPECT_TRUE(seen.expired()) << "the whole let go of its callback";
        // These references do not keep the keepers alive, so null means that each one was really
        // destroyed, the one set aside first included.
        for (const auto& keeper : keepers) {
            EXPECT_EQ(keeper.Get(), nullptr) << "the inner checker is gone";
        }
        engine::SceneObject::Destroy(delivered[0]);
        h.StepFrames(1);
    }
}

TEST_F(ItemIconTest, ASceneCardTakesItsFrameFromTheRarityInItsIconParameter) {
    struct Case {
        const char* iconParam;
        bool framed;
    };
    // "3" is a rarity and leads to a frame with "03" in its name. An empty parameter and "x" give
    // no rarity: no frame is asked for and an error is logged, but the icon still arrives with its
    // card picture.
    for (const Case& c : {Case{"3", true}, Case{"", false}, Case{"x", false}}) {
        SCOPED_TRACE(std::string("iconParam \"") + c.iconParam + "\"");
        // A new capture for each case, so a message logged by an earlier one cannot satisfy the
        // check.
        Zavel::TestSupport::LogCapture log;
        calls = 0;
        delivered.clear();
        Create(IconType::S, Item(ItemType::scene_card, "s07", c.iconParam), nullptr);
        ASSERT_TRUE(loads->Release("ItemIcon/scene_card"));
        // With the template in and the pictures still held back, the pending paths show exactly
        // what the icon asked for.
        const auto paths = loads->PendingPaths();
        const bool frameAsked = std::any_of(paths.begin(), paths.end(), [](const std::string& p) {
            return p.find("SceneCardFrames") != std::string::npos;
        });
        EXPECT_EQ(frameAsked, c.framed);
        loads->ReleaseAll();
        ASSERT_EQ(calls, 1);
        ASSERT_NE(delivered[0], nullptr);
        auto* icon = delivered[0]->GetComponent<ItemIconSceneCard>();
        EXPECT_EQ(SpriteName(icon->iconImage.Get()), "Ids/SceneCard/s07/scn_cardS_s07");
        if (c.framed) {
            EXPECT_NE(SpriteName(icon->frameImage.Get()).find("03"), std::string::npos)
                << SpriteName(icon->frameImage.Get());
        } else {
            EXPECT_EQ(icon->frameImage->GetSprite(), nullptr);
            EXPECT_TRUE(log.Mentions(
                std::string("scenecard icon frame update error. invalid rarity=") + c.iconParam));
        }
    }
}

TEST_F(ItemIconTest, EachKindAsksForItsOwnPicture) {
    struct Case {
        ItemData item;
        IconType size;
        const char* path;
    };
    // The picture's name comes from a different field by kind. A prop uses its icon parameter and
    // not its id, a title or a voice shares one picture for its whole kind, and a coin or a BGM
    // uses its id. Profile icons carry no size suffix, and an empty id falls back to
    // p_icon_other_0000.
    const Case cases[] = {
        {Item(ItemType::prop, "prop_001_010", "fire"), IconType::S, "Ids/Loader/Prop/fire_S"},
        {Item(ItemType::prop, "prop_001_010", "fire"), IconType::M, "Ids/Loader/Prop/fire_M"},
        {Item(ItemType::profile_title, "t9"), IconType::S, "Ids/Item/profile_title_S"},
        {Item(ItemType::chara_card_voice, "v3"), IconType::M, "Ids/Item/chara_card_voice_M"},
        {Item(ItemType::chara_card_bgm, "b2"), IconType::S, "Ids/Item/b2_S"},
        {Item(ItemType::coin, "coin"), IconType::M, "Ids/Item/coin_M"},
        {Item(ItemType::profile_icon, ""), IconType::S, "Ids/ProfileIcon/p_icon_other_0000"},
        {Item(ItemType::profile_icon, "p12"), IconType::S, "Ids/ProfileIcon/p12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        calls = 0;
        Create(c.size, c.item, nullptr);
        ASSERT_EQ(loads->pending.size(), 1u);
        // The one pending load is the template, so it is released by position and its path need
        // not be spelled out for each kind.
        loads->Release(std::size_t{0});
        // Compares the whole list, so a second, needless picture request would fail as well.
        EXPECT_EQ(loads->PendingPaths(), std::vector<std::string>{c.path});
        loads->ReleaseAll();
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ItemIconTest, MediumIconsOfCardsAndProfileIconsAreDeliveredAsNothingOnce) {
    // These three kinds have no medium icon. The caller still hears back once, with null, and the
    // checker ends finished, so a screen that waits on either of them can go on.
    for (ItemType type : {ItemType::chara_card, ItemType::scene_card, ItemType::profile_icon}) {
        SCOPED_TRACE(static_cast<int>(type));
        calls = 0;
        delivered.clear();
        LoadChecker checker;
        Create(IconType::M, Item(type, "id1"), &checker);
        // Frames run and loads are released before the count is read, so a late second call would
        // be caught.
        h.StepFrames(2);
        loads->ReleaseAll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(delivered, std::vector<engine::SceneObject*>{nullptr});
        EXPECT_TRUE(checker.IsFinish());
    }
}

TEST_F(ItemIconTest, AnUnknownSizeNeverCallsBackAndLoadsNothing) {
    Zavel::TestSupport::LogCapture log;
    LoadChecker checker;
    // The value 2 is no size the factory knows. Unlike the unsupported medium icons above, this
    // one gets no callback at all, and the checker stays finished because no load was started.
    Create(static_cast<IconType>(2), Item(ItemType::coin, "coin"), &checker);
    h.StepFrames(2);
    EXPECT_TRUE(loads->pending.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(checker.IsFinish());
    EXPECT_TRUE(log.Mentions("ItemIconFactory unknown iconType = 2"));
}

TEST_F(ItemIconTest, AMissingTemplateGivesNothingAndAMissingPictureKeepsTheTemplatesOwn) {
    // Without its template an icon cannot be built, so the caller gets null, but it is still
    // called.
    loads->missing.insert("Ids/Loader/ItemIcon/normal/UITemplates/normal_s");
    Create(IconType::S, Item(ItemType::coin, "coin"), nullptr);
    loads->ReleaseAll();
    EXPECT_EQ(delivered, std::vector<engine::SceneObject*>{nullptr});

    // Replaces the whole set, so the template can be found again and only the gem's picture is
    // missing. That costs the icon its picture and not its delivery: it arrives once, with the
    // error logged by type and id.
    loads->missing = {"Ids/Item/gem_S"};
    delivered.clear();
    Zavel::TestSupport::LogCapture log;
    Create(IconType::S, Item(ItemType::gem, "gem"), nullptr);
    loads->ReleaseAll();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0]->GetComponent<ItemIcon>()->iconImage->GetSprite(), nullptr);
    EXPECT_TRUE(log.Mentions("ItemIcon create error itemType=[gem] itemId=[gem]"));
}

TEST_F(ItemIconTest, LevelStatesReadLockedMaxOrNormalAndACloneOwnsItsRecord) {
    struct Case {
        LevelData data;
        bool locked, max, normal;
    };
    // A level is locked when the first number has reached the second but not the third: 20, 20,
    // 60. At 60, 60, 60 it has reached the third too, and max wins over locked. Below the second,
    // as with 10, 20, 60, it is normal.
    const Case cases[] = {
        {{20, 20, 60}, true, false, false},
        {{60, 60, 60}, false, true, false},
        {{10, 20, 60}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.current);
        const LevelDataState state(c.data);
        EXPECT_EQ(state.IsLocked(), c.locked);
        EXPECT_EQ(state.IsMax(), c.max);
        EXPECT_EQ(state.IsNormal(), c.normal);
    }
    LevelDataState original({10, 20, 60});
    LevelDataState copy = original.Clone();
    // Raising the copy from 10 to 20 locks the copy alone. If both shared one record, the original
    // would change with it.
    copy.Data.current = 20;
    EXPECT_EQ(original.Data.current, 10);
    EXPECT_TRUE(copy.IsLocked());
}

using ItemIconRealLoadsTest = chrome_test::ChromeFixture;

// Through the real asset loader: before the first download the small template is the in-build
// one, and an id that walks out of the picture folder finds nothing in the bundle list.
TEST_F(ItemIconRealLoadsTest, AHostileItemIdFindsNoPictureAndTheIconStillArrives) {
    Zavel::TestSupport::BundleShelf shelf;
    Zavel::TestSupport::LogCapture log;
    std::vector<engine::SceneObject*> got;
    LoadChecker checker;
    // The id goes into the picture's path, so this one tries to climb out of the folder. The
    // template does not depend on it and still loads, which gives an icon without a sprite and not
    // a null one.
    ItemIconFactory::CreateIcon(IconType::S, Item(ItemType::coin, "../../../../etc/passwd"),
                                &checker, [&](engine::SceneObject* icon) { got.push_back(icon); });
    // The real loader needs frames to finish. Waiting for the checker also makes sure the
    // callback, which writes to a local list, has run before that list is read.
    ASSERT_TRUE(Zavel::TestSupport::StepUntilLoaded(h, [&] { return checker.IsFinish(); }));
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->GetComponent<ItemIcon>()->iconImage->GetSprite(), nullptr);
}

// Through the real asset loader: a test that ends while the icon's pictures still load tears
// the loads down unfinished, and the whole icon must go with them (the leak check at exit
// tells).
TEST_F(ItemIconRealLoadsTest, AnIconStillLoadingWhenTheSceneIsTornDownLeavesNothingBehind) {
    LoadChecker checker;
    int got = 0;
    ItemIconFactory::CreateIcon(IconType::S, Item(ItemType::chara_card, "c01"), &checker,
                                [&](engine::SceneObject*) { ++got; });
    // No frame has run since the request, so the loads are still open when the test body ends and
    // the fixture is torn down around them.
    EXPECT_FALSE(checker.IsFinish());
    EXPECT_EQ(got, 0);
}

TEST_F(ItemIconTest, AQuantityRowShowsTheChangeAndItsIconsWhenTheyArrive) {
    Zavel::TestSupport::BundleShelf shelf;
    // Has to come before LoadTemplate, which would otherwise find no template to return.
    ShelveTemplate(shelf,
                   Zavel::Scenes::Common::Dialog::AssetPath(
                       Zavel::Scenes::Common::Dialog::AssetBundleItem::
                           Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter));
    auto* original = UIItemQtyBeforeAfter::LoadTemplate();
    ASSERT_NE(original, nullptr);
    struct Case {
        int before, after;
        bool showIcon;
        bool afterInChangeColour;
    };
    // An equal pair, 5 and 5, keeps the colour of the before text; 5 to 8 puts the after text in
    // the change colour. The icon areas follow showIcon alone.
    for (const Case& c : {Case{5, 5, true, false}, Case{5, 8, false, true}}) {
        SCOPED_TRACE(c.after);
        // Each case works on its own copy, so the colours and hidden areas of one do not carry
        // over to the next or into the template.
        auto* row = engine::SceneObject::Instantiate(original->Owner(), nullptr)
                        ->GetComponent<UIItemQtyBeforeAfter>();
        row->Initialize("上限", c.before, c.after, c.showIcon);
        EXPECT_EQ(row->itemNameText->GetText(), "上限");
        EXPECT_EQ(row->beforeAfterText->beforeText->GetText(), std::to_string(c.before));
        EXPECT_EQ(row->beforeAfterText->afterText->GetText(), std::to_string(c.after));
        EXPECT_EQ(row->beforeAfterText->afterText->GetColor(),
                  c.afterInChangeColour ? row->beforeAfterText->afterColor
                                        : row->beforeAfterText->beforeColor);
        EXPECT_EQ(row->beforeObjectArea->ActiveSelf(), c.showIcon);
        EXPECT_EQ(row->afterObjectArea->ActiveSelf(), c.showIcon);
        EXPECT_TRUE(loads->pending.empty()) << "the plain row loads no icon";
    }

    auto* row = engine::SceneObject::Instantiate(original->Owner(), nullptr)
                    ->GetComponent<UIItemQtyBeforeAfter>();
    LoadChecker checker;
    ItemData coin = Item(ItemType::coin, "coin");
    coin.name = "G_item_coin";
    // Given an item and not a plain name, the row also loads an icon for each side. The quantities
    // are written during the call itself, so they can be read before a load has ended, and a fall
    // from 300 to 100 is shown like a rise.
    row->Initialize(coin, 300, 100, &checker);
    EXPECT_EQ(row->beforeAfterText->afterText->GetText(), "100") << "set before the icons";
    loads->ReleaseAll();
    // The checker covers both icons, and each area holds exactly one once it has finished.
    EXPECT_TRUE(checker.IsFinish());
    EXPECT_EQ(row->beforeObjectArea->ChildCount(), 1u);
    EXPECT_EQ(row->afterObjectArea->ChildCount(), 1u);
}
