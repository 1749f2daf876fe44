// The login bonuses in the app against the local server, by taps at screen points: the home's
// arrival shows the beginner sheet and then the normal one, each stamping the server's day and
// naming its reward; a login on the next server day stamps the next day, a touch ends the stamp
// and the rainbow at once, and the reward waits in the present box. The sheet as drawn is checked
// at a few pixels; a table of sheets shows which days are got, which one animates and what the
// dialog says of tomorrow, and sheets that cannot be shown close at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/PresentBoxListRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxListResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/AreaMap/AreaMap.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/LoginBonus/BeginnerLoginBonusPopup.h"
#include "Scenes/LoginBonus/LoginBonusManager.h"
#include "Scenes/LoginBonus/NormalLoginBonusPopup.h"
#include "Scenes/LoginBonus/UINormalLoginBonusItem.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas_group.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace Zavel::Scenes::LoginBonus {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Common::Dialog::ItemDialog;

// The placeholder look of a day (LoginBonusTemplates.cpp): its plate, and the stamp of a day got.
constexpr engine::Color kDayPlate{1.0f, 0.9f, 0.7f, 1};
constexpr engine::Color kStamp{0.9f, 0.2f, 0.25f, 1};
// A point of a day's plate that neither its icon, its texts nor its stamp cover.
constexpr engine::Vec2 kPlateOnly{-58, -20};
constexpr engine::Vec2 kScreenMiddle{320, 568};
constexpr double kDaySeconds = 24 * 60 * 60;

class LoginBonusArrivalTest : public Zavel::TestSupport::ContentAppFixture {
protected:
    explicit LoginBonusArrivalTest(const std::string& name = "login_bonus_arrival",
                                   const std::filesystem::path& fixtureFolder = {})
        : ContentAppFixture(name, fixtureFolder) {
        AreaMap::AreaMapScene::Register(harness.GetRuntime().Scenes());
    }


    // Steps frames (the popups wait on the frame clock) until the condition holds.
    bool Until(const std::function<bool()>& condition) {
        return harness.StepUntil(condition, 1200);
    }

    template <class TPopup>
    static TPopup* Shown() {
        auto* popup = engine::SceneObject::FindFirstActive<TPopup>();
        return popup && popup->canvasGroup->Alpha() > 0.5f ? popup : nullptr;
    }

    // The popup once it waits for the touch that leads to its dialog.
    template <class TPopup>
    TPopup* Waiting() {
        TPopup* popup = nullptr;
        Until([&] {
            popup = Shown<TPopup>();
            return popup && popup->IsWaitingForTouch();
        });
        return popup && popup->IsWaitingForTouch() ? popup : nullptr;
    }

    static ItemDialog* Dialog() { return engine::SceneObject::FindFirstActive<ItemDialog>(); }

    // A touch, the reward dialog's two texts ("" for a hidden sub text), and its OK.
    std::vector<std::string> TouchAndReadTheDialog() {
        Tap(kScreenMiddle);
        if (!Until([] { return Dialog() != nullptr; })) {
            return {"no dialog"};
        }
        ItemDialog* dialog = Dialog();
        std::vector<std::string> texts{
            dialog->mainText->GetViewText(),
            dialog->subText->Owner().ActiveSelf() ? dialog->subText->GetViewText() : ""};
        Tap(ScreenCentreOf(dialog->okButton->Owner()));
        harness.StepFrames(2);
        return texts;
    }

    std::vector<std::string> WaitingPresents() {
        const auto answer =
            Call<Protocol::PresentBoxListRequest, Protocol::PresentBoxListResponse>({0, 100});
        std::vector<std::string> items;
        if (answer && answer->dataList) {
            for (const auto& present : *answer->dataList) {
                items.push_back(present.itemData ? present.itemData->name + " " +
                                                       std::to_string(present.itemData->qty)
                                                 : "?");
            }
        }
        return items;
    }

    static bool Got(const std::vector<engine::Ref<UINormalLoginBonusItem>>& days, std::size_t i) {
        return days[i]->IsGot();
    }
};

TEST_F(LoginBonusArrivalTest, TheArrivalShowsTheServersDaysAndTheNextServerDayStampsTheNext) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHomePastTheNewOpens());

    // The beginner sheet first, as the answer lists it: its first day paid into the wallet.
    auto* beginner = Waiting<BeginnerLoginBonusPopup>();
    ASSERT_NE(beginner, nullptr);
    EXPECT_TRUE(beginner->loginBonusItemList[0]->IsGot());
    EXPECT_FALSE(beginner->loginBonusItemList[1]->IsGot());
    EXPECT_EQ(engine::SceneObject::FindFirstActive<NormalLoginBonusPopup>(), nullptr)
        << "one sheet at a time";
    EXPECT_EQ(TouchAndReadTheDialog(), (std::vector<std::string>{"コイン×500を受け取りました",
                                                                 "明日はハート×2がもらえます"}));

    auto* normal = Waiting<NormalLoginBonusPopup>();
    ASSERT_NE(normal, nullptr) << "the normal sheet once the beginner one has closed";
    EXPECT_EQ(engine::SceneObject::FindFirstActive<BeginnerLoginBonusPopup>(), nullptr);
    ASSERT_EQ(normal->Days().size(), 12u);
    EXPECT_TRUE(Got(normal->Days(), 0));
    EXPECT_FALSE(Got(normal->Days(), 1));
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "login_bonus_day1.png");
    using Zavel::TestSupport::ExpectPixel;
    const engine::Vec2 day1 = ScreenCentreOf(normal->Days()[0]->Owner());
    const engine::Vec2 day2 = ScreenCentreOf(normal->Days()[1]->Owner());
    ExpectPixel(backend, day1, kStamp);
    ExpectPixel(backend, day2 + kPlateOnly, kDayPlate);
    EXPECT_GT(day2.x, day1.x) << "days run left to right";
    EXPECT_LT(ScreenCentreOf(normal->Days()[4]->Owner()).y, day1.y) << "day 5 opens row 2";
    EXPECT_EQ(TouchAndReadTheDialog(), (std::vector<std::string>{"コイン×1000を受け取りました",
                                                                 "明日はハート×3がもらえます"}));
    ASSERT_TRUE(Until(
        [] { return engine::SceneObject::FindFirstActive<NormalLoginBonusPopup>() == nullptr; }));
    const std::vector<std::string> firstPresents = WaitingPresents();
    ASSERT_FALSE(firstPresents.empty());
    EXPECT_EQ(firstPresents[0], "G_item_name_coin 1000") << "the day's reward waits in the box";

    // The next server day: the home's next answer stamps day 2 on both sheets.
    PassPlayTime(kDaySeconds);
    ASSERT_NO_FATAL_FAILURE(ReturnHome());
    ASSERT_NE(Waiting<BeginnerLoginBonusPopup>(), nullptr);
    EXPECT_EQ(TouchAndReadTheDialog()[0], "ハート×2を受け取りました");
    // One touch while the stamp lands ends it and the rainbow at their last frames.
    NormalLoginBonusPopup* next = nullptr;
    ASSERT_TRUE(Until([&] {
        next = Shown<NormalLoginBonusPopup>();
        return next && next->AnimationItem() && next->AnimationItem()->getItemIconImage &&
               next->AnimationItem()->getItemIconImage->Owner().ActiveSelf() &&
               !next->AnimationItem()->IsGot();
    })) << "the stamp of day 2 plays";
    EXPECT_EQ(next->AnimationItem(), next->Days()[1].Get());
    EXPECT_TRUE(Got(next->Days(), 0));
    Tap(kScreenMiddle);
    harness.StepFrames(3);
    EXPECT_TRUE(next->IsWaitingForTouch()) << "the stamp and the rainbow end with one touch";
    EXPECT_TRUE(Got(next->Days(), 1));
    EXPECT_FALSE(next->animationPlayer->IsPlay());
    EXPECT_EQ(Dialog(), nullptr) << "the dialog waits for a further touch";
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "login_bonus_day2.png");
    ExpectPixel(backend, ScreenCentreOf(next->Days()[1]->Owner()), kStamp);
    ExpectPixel(backend, ScreenCentreOf(next->Days()[2]->Owner()) + kPlateOnly, kDayPlate);
    EXPECT_EQ(TouchAndReadTheDialog(),
              (std::vector<std::string>{"ハート×3を受け取りました",
                                        "明日はフーボジェム×10がもらえます"}));
    const std::vector<std::string> presents = WaitingPresents();
    ASSERT_GE(presents.size(), 2u);
    EXPECT_EQ(presents[0], "G_item_name_heart 3") << "the new day's reward waits in the box";
    EXPECT_EQ(presents[1], "G_item_name_coin 1000");
    auto* row = engine::SceneObject::FindFirstActive<Common::Header::HeaderOutsideButton>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->presentBoxCountText->GetViewText(), std::to_string(presents.size()))
        << "the header counts the day's reward with the others";

    // The same server day again: no sheet.
    ASSERT_NO_FATAL_FAILURE(ReturnHome());
    harness.StepFrames(120);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<BeginnerLoginBonusPopup>(), nullptr);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<NormalLoginBonusPopup>(), nullptr);
}

TEST_F(LoginBonusArrivalTest, ASheetShowsTheDaysBeforeTodayGotAndTellsOfTomorrow) {
    ASSERT_NO_FATAL_FAILURE(ArriveHomePastTheNewOpens());
    ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());

    // The fixture's normal sheet: (1) coin 1000, (2) heart 3, (3) gem 10, (4-5) coin 2000,
    // (6) ticket 1, (7-11) coin 3000, (12) gem 50.
    using Protocol::Data::ItemType;
    const auto item = [](ItemType type, const char* id, const char* name, std::int32_t qty) {
        Protocol::Data::ItemData data;
        data.itemType = type;
        data.itemId = id;
        data.iconParam = id;
        data.name = name;
        data.qty = qty;
        return data;
    };
    std::vector<Protocol::Data::LoginBonusItemData> entries;
    const struct {
        std::int32_t from, to;
        Protocol::Data::ItemData data;
    } rewards[] = {
        {1, 1, item(ItemType::coin, "coin", "G_item_name_coin", 1000)},
        {2, 2, item(ItemType::heart, "heart", "G_item_name_heart", 3)},
        {3, 3, item(ItemType::gem, "gem", "G_item_name_fubo_gem", 10)},
        {4, 5, item(ItemType::coin, "coin", "G_item_name_coin", 2000)},
        {6, 6, item(ItemType::gacha_ticket, "gacha_ticket_01", "G_item_name_gacha_ticket_01", 1)},
        {7, 11, item(ItemType::coin, "coin", "G_item_name_coin", 3000)},
        {12, 12, item(ItemType::gem, "gem", "G_item_name_fubo_gem", 50)}};
    for (const auto& reward : rewards) {
        Protocol::Data::LoginBonusItemData entry;
        entry.loginsFrom = reward.from;
        entry.loginsTo = reward.to;
        entry.itemData = reward.data;
        entries.push_back(entry);
    }
    const struct {
        std::int32_t loginDays;
        bool isNextNewSheet;
        std::size_t gotBefore;  // days shown got before the stamp
        bool animates;
        std::vector<std::string> dialog;  // empty: no dialog
    } rows[] = {
        {5, false, 4, true, {"コイン×2000を受け取りました", "明日はガチャチケット×1がもらえます"}},
        {5,
         true,
         4,
         true,
         {"コイン×2000を受け取りました", "明日から新しいログインボーナスが始まります"}},
        {12, false, 11, true, {"フーボジェム×50を受け取りました", ""}},
        {0, false, 0, false, {}},
        {13, false, 12, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "loginDays " << row.loginDays << (row.isNextNewSheet ? " next sheet" : ""));
        Protocol::Data::LoginBonusData sheet;
        sheet.loginBonusId = "normal_001";
        sheet.loginBonusType = Protocol::Data::LoginBonusData::LoginBonusType::normal;
        sheet.itemList = entries;
        sheet.loginDays = row.loginDays;
        sheet.isNextNewSheet = row.isNextNewSheet;
        int closed = 0;
        LoginBonusManager::Open("chara_card_001_01", sheet, 1, [&closed] { ++closed; });
        NormalLoginBonusPopup* popup = nullptr;
        ASSERT_TRUE(Until([&] {
            popup = Shown<NormalLoginBonusPopup>();
            return popup && !popup->Days().empty();
        }));
        for (std::size_t day = 0; day < popup->Days().size(); ++day) {
            EXPECT_EQ(Got(popup->Days(), day), day < row.gotBefore) << "day " << day + 1;
        }
        EXPECT_EQ(popup->AnimationItem() != nullptr, row.animates);
        if (row.animates) {
            EXPECT_EQ(popup->AnimationItem(),
                      popup->Days()[static_cast<std::size_t>(row.loginDays - 1)].Get());
        }
        ASSERT_TRUE(Until([&] { return popup->IsWaitingForTouch(); }));
        if (row.animates) {
            EXPECT_TRUE(popup->AnimationItem()->IsGot()) << "today ends got";
        }
        if (row.dialog.empty()) {
            Tap(kScreenMiddle);
            harness.StepFrames(2);
            EXPECT_EQ(Dialog(), nullptr) << "no reward: no dialog";
        } else {
            EXPECT_EQ(TouchAndReadTheDialog(), row.dialog);
        }
        ASSERT_TRUE(Until([&] { return closed == 1; })) << "closed once";
        harness.StepFrames(2);
        EXPECT_EQ(engine::SceneObject::FindFirstActive<NormalLoginBonusPopup>(), nullptr);
        EXPECT_EQ(closed, 1);
    }

    // Sheets that cannot be shown close at once with one report, so the next one still comes:
    // a beginner sheet whose rewards differ in number from its seven views, an unknown type.
    using Type = Protocol::Data::LoginBonusData::LoginBonusType;
    for (const Type type : {Type::beginner, static_cast<Type>(7)}) {
        SCOPED_TRACE(static_cast<int>(type));
        Protocol::Data::LoginBonusData sheet;
        sheet.loginBonusId = "broken";
        sheet.loginBonusType = type;
        sheet.itemList = std::vector(entries.begin(), entries.begin() + 3);
        sheet.loginDays = 1;
        int closed = 0;
        LoginBonusManager::Open("chara_card_001_01", sheet, 1, [&closed] { ++closed; });
        ASSERT_TRUE(Until([&] { return closed == 1; }));
        harness.StepFrames(2);
        EXPECT_EQ(engine::SceneObject::FindFirstActive<LoginBonusPopupBase>(), nullptr);
        EXPECT_EQ(closed, 1);
    }
}

// The project's fixtures with a sheet of a kind this client does not know between the beginner
// sheet and the normal one.
std::filesystem::path FixturesWithAnUnknownSheet() {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("login_bonus_unknown_fixtures_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, folder,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder / "area_map.json";
    localserver::Json::JsonObject areaMap =
        localserver::ReadJsonObject(engine::ReadAllText(file).value_or(""));
    localserver::Json::JsonObject bonus = *localserver::ObjectAt(areaMap, "loginBonus");
    localserver::Json::JsonArray sheets = *localserver::ArrayAt(bonus, "sheets");
    localserver::Json::JsonObject weekly = *sheets.back().As<localserver::Json::JsonObject>();
    localserver::Put(weekly, "loginBonusId", localserver::Text("weekly_001"));
    localserver::Put(weekly, "loginBonusType", localserver::Text("weekly"));
    sheets.insert(sheets.begin() + 1, localserver::Object(std::move(weekly)));
    localserver::Put(bonus, "sheets", localserver::Json::JsonValue(std::move(sheets)));
    localserver::Put(areaMap, "loginBonus", localserver::Object(std::move(bonus)));
    engine::WriteAllText(file, localserver::ToJsonText(localserver::Object(std::move(areaMap))));
    return folder;
}

class UnknownLoginBonusArrivalTest : public LoginBonusArrivalTest {
protected:
    UnknownLoginBonusArrivalTest()
        : LoginBonusArrivalTest("login_bonus_unknown", FixturesWithAnUnknownSheet()) {}
};

// A sheet of an unknown kind in the home's answer is left out: the home still comes, with the
// two sheets the client knows, one after the other.
TEST_F(UnknownLoginBonusArrivalTest, TheOtherSheetsStillComeAndTheHomeTakesTouches) {
    ASSERT_NO_FATAL_FAILURE(ArriveHomePastTheNewOpens());
    ASSERT_NE(Waiting<BeginnerLoginBonusPopup>(), nullptr);
    EXPECT_EQ(TouchAndReadTheDialog()[0], "コイン×500を受け取りました");
    ASSERT_NE(Waiting<NormalLoginBonusPopup>(), nullptr);
    EXPECT_EQ(TouchAndReadTheDialog()[0], "コイン×1000を受け取りました");
    ASSERT_TRUE(Until([] {
        return engine::SceneObject::FindFirstActive<LoginBonusPopupBase>() == nullptr &&
               Dialog() == nullptr;
    }));
    harness.StepFrames(120);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<LoginBonusPopupBase>(), nullptr)
        << "no third sheet";
    auto* map = engine::SceneObject::FindFirstActive<AreaMap::AreaMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->touchStopper->ActiveSelf());
}

}  // namespace
}  // namespace Zavel::Scenes::LoginBonus
