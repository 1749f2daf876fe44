// The notices in the app against the local server, by taps at screen points: the header's
// information button opens the list on the server's notices, the banner notices turn in their
// order with their downloaded pictures, a row opens its notice over the list; and the notice
// body's format, read from operator-written text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "Scenes/Information/InformationListPopup.h"
#include "Scenes/Information/InformationUtility.h"
#include "Scenes/Information/UIContentsText.h"
#include "Scenes/Information/UIInformationItem.h"
#include "Scenes/Information/UIInformationList.h"
#include "Scenes/Information/UIRotationBanner.h"
#include "Scenes/Information/UIRotationBannerList.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/render/texture.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/reward/HeaderRowOnScreen.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::Information {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Scenes::Common::Header::HeaderOutsideButton;

// Each banner notice's picture in a colour of its own, so that the pages' order shows.
constexpr engine::Color kBanner001{1, 0, 0, 1};
// Pure channels survive writePicture's scaling to bytes exactly, 1 becoming 255 and 0 staying 0.
constexpr engine::Color kBanner002{0, 1, 0, 1};
constexpr engine::Color kBanner003{0, 0, 1, 1};
// The page dots (InformationTemplates.cpp).
constexpr engine::Color kDotSelected{0.95f, 0.55f, 0.3f, 1};
constexpr engine::Color kDotNotSelected{0.7f, 0.7f, 0.7f, 1};

// The process id keeps test processes that run at the same time out of each other's folder. Within
// one process the path is the same on each call, so the writers, the server's options and the
// fixture's destructor all mean one folder.
std::filesystem::path contentFolder() {
    return std::filesystem::path(::testing::TempDir()) /
           ("information_content_" + std::to_string(::getpid()));
}

void writePicture(const std::string& informationId, engine::Color color,
                  const std::string& file = "banner.png", int width = 8, int height = 4) {
    const std::filesystem::path folder = contentFolder() / "real/img/information" / informationId;
    std::filesystem::create_directories(folder);
    engine::Texture picture(width, height);
    std::vector<std::uint8_t>& pixels = picture.MutablePixels();
    // Four bytes a pixel: red, green, blue, then an alpha fixed at opaque whatever the colour
    // says. The cast cuts off the fraction, so a channel of 0.5 gives 127.5 and is stored as 127.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(color.r * 255);
        pixels[i + 1] = static_cast<std::uint8_t>(color.g * 255);
        pixels[i + 2] = static_cast<std::uint8_t>(color.b * 255);
        pixels[i + 3] = 255;
    }
    engine::SavePng(picture, (folder / file).string());
}

// Empties the folder before it writes, since tests run in one process share the path and a picture
// left by an earlier one would still be served.
localserver::ServerOptions withBannerPictures() {
    std::filesystem::remove_all(contentFolder());
    writePicture("info_001", kBanner001);
    writePicture("info_002", kBanner002);
    writePicture("info_003", kBanner003);
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.contentFolder = contentFolder();
    return options;
}

// The maintenance notice's body with pictures between its texts, each in a colour of its own.
constexpr const char* kPictureFiles[] = {"a.png", "b.png", "c.png"};
// Paired by index with kPictureFiles: the picture in file i is painted in colour i, and the test
// looks for it at block i.
constexpr engine::Color kPictureColours[] = {{1, 0.5f, 0, 1}, {0.5f, 0, 1, 1}, {0, 0.6f, 0.6f, 1}};

// withBannerPictures has to come first because it clears the whole folder; notice pictures or
// fixtures put there earlier would be lost.
localserver::ServerOptions withNoticePictures() {
    localserver::ServerOptions options = withBannerPictures();
    for (int i = 0; i < 3; ++i) {
        // The size differs from the banners' 8 by 4 and comes back in the test, which expects each
        // picture's block to measure 160 by 48.
        writePicture("info_004", kPictureColours[i], kPictureFiles[i], 160, 48);
    }
    // The edit below is made on a copy, so the fixtures that other tests read stay as they are.
    // The copy lies inside the content folder and is removed along with it.
    const std::filesystem::path fixtures = contentFolder() / "fixtures";
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, fixtures,
                          std::filesystem::copy_options::recursive);
    std::string text = *engine::ReadAllText(fixtures / "area_map.json");
    // The notice's body is JSON kept as a string inside the fixture's JSON, so its quotes stand
    // escaped in the file. The raw literal holds those backslashes as they are, and the search
    // needs the same bytes, spaces included.
    const std::string body = R"({\"type\": \"Text\", \"data\": \"メンテナンスは終了しました。\"})";
    const auto at = text.find(body);
    // An ASSERT cannot be used in a function that returns a value, so the failure is only recorded
    // here; the check that follows keeps replace from throwing on npos.
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) {
        // Puts the found block back and adds four after it, which makes text, a.png, text, b.png,
        // c.png: one pair of pictures with a text between them and one pair without.
        text.replace(at, body.size(),
                     body + R"(, {\"type\": \"Image\", \"data\": \"a.png\"}, )"
                            R"({\"type\": \"Text\", \"data\": \"詳しくは図のとおりです。\"}, )"
                            R"({\"type\": \"Image\", \"data\": \"b.png\"}, )"
                            R"({\"type\": \"Image\", \"data\": \"c.png\"})");
    }
    engine::WriteAllText(fixtures / "area_map.json", text);
    // Set after the edited file is written, and pointing at the copy, so that the server answers
    // with the five blocks.
    options.fixtureFolder = fixtures;
    return options;
}

// Runs the app in a bare scene against a local server and logs it in, so that a test starts where
// the header's button can be tapped. The helpers below open the list and read what it shows.
class InformationListServerTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    // The options are an argument of the delegated constructor, so the pictures are on disk before
    // the base class receives the folder. The other constructor lets a derived fixture bring its
    // own content.
    InformationListServerTest() : InformationListServerTest(withBannerPictures()) {}
    explicit InformationListServerTest(localserver::ServerOptions options)
        : LocalServerFixture(std::move(options)) {
        // The two popups' templates are put on the shelf before the harness boots, and the login
        // goes out once the app has run two frames.
        PrepareAppInBareScene();
        for (const auto item :
             {Dialog::AssetBundleItem::
                  Scenes__Information__InformationList__UITemplates__InformationListPopup,
              Dialog::AssetBundleItem::
                  Scenes__Information__InformationDetails__UITemplates__InformationDetailsPopup}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        Register();
        harness.Boot();
        harness.StepFrames(2);
        // The inner parentheses keep the comma between the template arguments from splitting the
        // macro's argument. A failed login is recorded without stopping the test body.
        EXPECT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
    }
    // Takes away the pictures and, for the derived fixture, the copied fixtures beneath them.
    ~InformationListServerTest() override { std::filesystem::remove_all(contentFolder()); }

    // Opens the list by the header's information button and waits for its banner pictures.
    InformationListPopup* OpenList() {
        // The row comes on a screen with a raycaster of its own, which is what lets the tap below
        // reach the button.
        HeaderOutsideButton* row = reward_test::PlaceHeaderRow(0);
        harness.StepFrames(2);
        Tap(row->infomationButton->Owner());
        InformationListPopup* popup = nullptr;
        // The popup is looked up afresh at each check. Should the wait run out, the failure is
        // recorded and the last lookup's result is returned, possibly null, so tests assert on it
        // before they use it.
        EXPECT_TRUE(Pump([&] {
            popup = engine::SceneObject::FindFirstActive<InformationListPopup>();
            if (!popup || !popup->IsReady()) {
                return false;
            }
            // A strip without banners passes this loop at once; a test that needs pages has to
            // check their number itself.
            for (const auto& banner : popup->rotationBannerList->Banners()) {
                if (!banner->Owner().GetComponent<engine::Image>()->Enabled()) {
                    return false;
                }
            }
            return true;
        }));
        harness.StepFrames(2);
        return popup;
    }

    // Reads the list's row models rather than its cells, so the answer does not depend on which
    // rows have a cell on the screen.
    static std::vector<std::string> RowIds(InformationListPopup& popup) {
        std::vector<std::string> ids;
        for (const InformationListItemModel& row : popup.informationList->Rows()) {
            ids.push_back(row.Data.informationId);
        }
        return ids;
    }

    // Finds the first filled, active cell whose headline equals the title, or null. Unused and
    // hidden cells are passed over, so a match is a cell that can be tapped.
    static UIInformationItem* CellTitled(InformationListPopup& popup, const std::string& title) {
        for (auto* cell : popup.Owner().GetComponentsInChildren<UIInformationItem>()) {
            if (!cell->IsEmpty() && cell->Owner().ActiveInHierarchy() &&
                cell->informationHeadlineText->GetViewText() == title) {
                return cell;
            }
        }
        return nullptr;
    }

    // Tells the dots apart by sprite, not by drawn colour: the selected page's sprite is "on" and
    // any other is "off". On the second of three pages this gives off, on, off.
    static std::vector<std::string> DotColours(UIRotationBannerList& strip) {
        std::vector<std::string> dots;
        for (const auto& dot : strip.PagerIndexImages()) {
            dots.push_back(dot->GetSprite() == strip.selectedPageSprite ? "on" : "off");
        }
        return dots;
    }

    // A member, so that it outlives the constructor that fills it and is there for the whole test.
    Zavel::TestSupport::BundleShelf shelf;
};

TEST_F(InformationListServerTest, TheHeadersButtonListsTheNoticesAndARowOpensItsNotice) {
    // The reference is taken before the backend moves into the render system, which owns it from
    // then on; it stays good as long as `render` lives. The system is made before the list opens.
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    InformationListPopup* popup = OpenList();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetViewText(), "お知らせ");
    // Every published notice in the answer's order, banners and the one without picture alike.
    EXPECT_EQ(RowIds(*popup),
              (std::vector<std::string>{"info_003", "info_001", "info_002", "info_004"}));
    UIInformationItem* ranking = CellTitled(*popup, "ランキングイベント開催！");
    ASSERT_NE(ranking, nullptr);
    // One notice bears the icon and another does not, so an icon stuck in either state would fail
    // one of the two checks.
    EXPECT_TRUE(ranking->newIconImage->ActiveSelf());
    EXPECT_EQ(ranking->periodText->GetViewText(), "2023/11/10 03:00") << "its publication";
    EXPECT_FALSE(CellTitled(*popup, "ログインボーナス実施中")->newIconImage->ActiveSelf());

    // Banners numbered 3, 1, 2 turn as 1, 2, 3; the order-5 notice has no picture, no page.
    UIRotationBannerList& strip = *popup->rotationBannerList;
    ASSERT_EQ(strip.Banners().size(), 3u);
    EXPECT_EQ(DotColours(strip), (std::vector<std::string>{"on", "off", "off"}));
    harness.StepFrames(1);
    backend.SaveScreenshot(::testing::TempDir() + "information_list.png");
    using Zavel::TestSupport::ExpectPixel;
    // A point on the scroll view, which stays put while the pages move through it. Reading the
    // same point after a turn therefore shows the next banner's colour.
    const engine::Vec2 page = ScreenAt(strip.bannerScroll->Owner());
    ExpectPixel(backend, page, kBanner001);
    ExpectPixel(backend, ScreenAt(strip.PagerIndexImages()[0]->Owner()), kDotSelected);
    ExpectPixel(backend, ScreenAt(strip.PagerIndexImages()[1]->Owner()), kDotNotSelected);

    Tap(strip.rightPageButton->Owner());
    // A second and a half at 60 frames a second: time for the slide to end, yet far from the ten
    // seconds after which the strip turns by itself, so the tap alone accounts for the new page.
    harness.StepFrames(90);
    EXPECT_EQ(strip.CurrentPageNum(), 1);
    EXPECT_EQ(DotColours(strip), (std::vector<std::string>{"off", "on", "off"}));
    ExpectPixel(backend, page, kBanner002);

    // A row opens its notice over the list; closing it leaves the list.
    Tap(CellTitled(*popup, "メンテナンスのお知らせ")->button->Owner());
    harness.StepFrames(2);
    auto* details = engine::SceneObject::FindFirstActive<InformationDetailsPopup>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->titleText->GetViewText(), "メンテナンスのお知らせ");
    std::vector<std::string> texts;
    // Only active blocks are gathered, as an inactive child's text is not on the screen.
    for (auto* block : details->contentsRoot->GetComponentsInChildren<UIContentsText>()) {
        if (block->Owner().ActiveSelf()) {
            texts.push_back(std::string(block->text->GetViewText()));
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"メンテナンスは終了しました。"}));
    Tap(details->closeButton->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<InformationDetailsPopup>(), nullptr);
    // Compared with the pointer from the opening: the list has to be the same popup, not one
    // opened again.
    ASSERT_EQ(engine::SceneObject::FindFirstActive<InformationListPopup>(), popup);

    // A banner opens its notice too.
    Tap(strip.bannerScroll->Owner());
    harness.StepFrames(2);
    details = engine::SceneObject::FindFirstActive<InformationDetailsPopup>();
    ASSERT_NE(details, nullptr);
    // The strip still stands on its second page, so this is the notice of the banner numbered 2.
    EXPECT_EQ(details->titleText->GetViewText(), "新しいマップが登場");
    Tap(details->closeButton->Owner());
    // The notice lies over the list, so it is closed first and the list's own button is tapped
    // after it.
    Tap(popup->closeButton->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<InformationListPopup>(), nullptr);
}

// Waits on both sides of a drag tell a timer that restarts from one that runs on. Counted from the
// opening, the turn would fall about two seconds into the second wait, and the check after that
// wait would find page 1.
TEST_F(InformationListServerTest, TheStripTurnsTenSecondsAfterItLastMoved) {
    InformationListPopup* popup = OpenList();
    ASSERT_NE(popup, nullptr);
    UIRotationBannerList& strip = *popup->rotationBannerList;
    harness.StepFrames(60 * 8);
    EXPECT_EQ(strip.CurrentPageNum(), 0);
    // A short drag that snaps back moves the strip and so restarts the wait.
    const engine::Vec2 at = ScreenAt(strip.bannerScroll->Owner());
    // The finger goes 30 to the left in two steps with a frame after each, so the input sees a
    // movement and not a press and lift at two places.
    harness.TouchDown(0, at);
    harness.StepFrames(1);
    harness.TouchMove(0, at + engine::Vec2{-15, 0});
    harness.StepFrames(1);
    harness.TouchMove(0, at + engine::Vec2{-30, 0});
    harness.StepFrames(1);
    harness.TouchUp(0, at + engine::Vec2{-30, 0});
    harness.StepFrames(60 * 8);
    EXPECT_EQ(strip.CurrentPageNum(), 0) << "8 s after the drag, though 16 s after the opening";
    // Eleven seconds after the drag: past the ten of one turn and short of the twenty of a second,
    // so exactly the next page is expected.
    harness.StepFrames(60 * 3);
    EXPECT_EQ(strip.CurrentPageNum(), 1);
    EXPECT_EQ(DotColours(strip), (std::vector<std::string>{"off", "on", "off"}));
}

// The same app and login on the longer notice. Tests of the base fixture are not run again for
// this one.
class NoticePicturesServerTest : public InformationListServerTest {
protected:
    NoticePicturesServerTest() : InformationListServerTest(withNoticePictures()) {}
};

TEST_F(NoticePicturesServerTest, PicturesStandInTheirBlocksPlacesWhateverOrderTheyArriveIn) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    // The first picture comes last and the last first.
    SetFault("content/real/img/information/info_004/a.png=delay:2");
    SetFault("content/real/img/information/info_004/b.png=delay:1");
    // The delays are set before anything is opened, so they are in force when the notice asks for
    // its pictures. c.png has none.
    InformationListPopup* popup = OpenList();
    ASSERT_NE(popup, nullptr);
    Tap(CellTitled(*popup, "メンテナンスのお知らせ")->button->Owner());
    harness.StepFrames(2);
    auto* details = engine::SceneObject::FindFirstActive<InformationDetailsPopup>();
    ASSERT_NE(details, nullptr);

    // The blocks in the body's order, the pictures' places kept before any has come.
    std::vector<std::string> blocks;
    std::vector<engine::Ref<engine::Image>> pictures;
    engine::Ref<UIContentsText> between;
    // Walks the direct children by index because the order of texts and pictures among each other
    // is what counts; a search by component would give each kind apart.
    const engine::SceneObject& column = *details->contentsRoot;
    for (std::size_t i = 0; i < column.ChildCount(); ++i) {
        engine::SceneObject& block = *column.Child(i);
        if (!block.ActiveSelf()) {
            continue;
        }
        // A block with a text component counts as text, and any other active child as a picture.
        if (auto* text = block.GetComponent<UIContentsText>()) {
            blocks.push_back(std::string(text->text->GetViewText()));
            // Overwritten by each text, so it ends on the last one, which in this body is the text
            // between the first two pictures.
            between = text;
        } else {
            blocks.push_back("picture");
            pictures.push_back(block.GetComponent<engine::Image>());
        }
    }
    EXPECT_EQ(blocks, (std::vector<std::string>{"メンテナンスは終了しました。", "picture",
                                                "詳しくは図のとおりです。", "picture", "picture"}));
    // Fatal, because the checks below index three pictures and use the same index for the file
    // names and colours.
    ASSERT_EQ(pictures.size(), 3u);
    std::vector<std::size_t> arrivals;
    ASSERT_TRUE(Pump([&] {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // Notes each picture's index the first time it is seen enabled. Pictures found by the
            // same check go in by index, so the reversed order can only come out if they arrive
            // apart.
            if (pictures[i]->Enabled() &&
                std::find(arrivals.begin(), arrivals.end(), i) == arrivals.end()) {
                arrivals.push_back(i);
            }
        }
        return arrivals.size() == pictures.size();
    }));
    // Index 2 is c.png, without delay, then b.png with the shorter one and a.png with the longer.
    EXPECT_EQ(arrivals, (std::vector<std::size_t>{2, 1, 0})) << "the downloads came last first";
    harness.StepFrames(2);
    backend.SaveScreenshot(::testing::TempDir() + "information_pictures.png");

    // Top to bottom in the body's order, each picture its own, the text between the first two.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(kPictureFiles[i]);
        EXPECT_EQ(engine::RectTransform::Of(pictures[i]->Owner()).SizeDelta(),
                  (engine::Vec2{160, 48}));
        // Ties the colour to the block: a picture placed by its arrival would put c.png's colour
        // in the first block and fail here.
        Zavel::TestSupport::ExpectPixel(backend, ScreenAt(pictures[i]->Owner()),
                                        kPictureColours[i]);
    }
    // Screen y grows upwards, so the higher block has the greater value. The three checks chain
    // a.png, the text, b.png and c.png from top to bottom.
    EXPECT_GT(ScreenAt(pictures[0]->Owner()).y, ScreenAt(between->Owner()).y);
    EXPECT_GT(ScreenAt(between->Owner()).y, ScreenAt(pictures[1]->Owner()).y);
    EXPECT_GT(ScreenAt(pictures[1]->Owner()).y, ScreenAt(pictures[2]->Owner()).y);
}

// The banner rule and the body format, table by table.
TEST(InformationContentsTest, BannerNoticesAreThoseWithAnOrderAndAPictureByTheirOrder) {
    // Each case gives the notices as they come in the list and the order numbers expected of the
    // banners, in the order they turn.
    struct Case {
        std::vector<std::pair<int, std::string>> notices;  // order, picture
        std::vector<int> banners;
    };
    // The first case is sorted to 1, 2, 3. In the second, 5 has no picture while 0 and -1 have one
    // but no positive order, so none is left. The third keeps its number 4 rather than being
    // counted anew from 1.
    const Case cases[] = {
        {{{3, "a.png"}, {1, "b.png"}, {2, "c.png"}}, {1, 2, 3}},
        {{{5, ""}, {0, "a.png"}, {-1, "b.png"}}, {}},
        {{{4, "a.png"}}, {4}},
    };
    for (const Case& c : cases) {
        std::vector<Protocol::Data::InformationData> list;
        for (const auto& [order, picture] : c.notices) {
            list.push_back({});
            list.back().bannerOrderNum = order;
            list.back().bannerImgId = picture;
        }
        std::vector<int> orders;
        // The rule is called directly on a plain list, so these cases need neither a server nor a
        // popup.
        for (const auto& banner : InformationListPopup::BannerList(list)) {
            orders.push_back(banner.bannerOrderNum);
        }
        EXPECT_EQ(orders, c.banners);
    }
}

// Writes the blocks read from each body as one string, so that kind, alignment, data and order are
// compared at once.
TEST(InformationContentsTest, TheBodyReadsItsBlocksAndLeavesOutWhatItCannotShow) {
    struct Case {
        const char* content;
        const char* blocks;  // type:alignment:data, one a block
    };
    // A block without a type is read as text and one without an alignment as left. A picture comes
    // out left even when its body says right.
    const Case cases[] = {
        {R"({"content": []})", ""},
        {R"({})", ""},
        {R"({"content": [{"data": "a"}]})", "T:L:a;"},
        {R"({"content": [{"type": "Text", "data": "a", "alignment": "Center"}]})", "T:C:a;"},
        {R"({"content": [{"type": "Text", "data": "a", "alignment": "Right"}]})", "T:R:a;"},
        {R"({"content": [{"type": "Image", "data": "p.png", "alignment": "Right"}]})",
         "I:L:p.png;"},
        // An unknown type, or a name in the wrong case, is left out, not the whole body.
        {R"({"content": [{"type": "Movie", "data": "m"}, {"type": "text"}, {"data": "b"}]})",
         "T:L:b;"},
        {R"(not json)", ""},
        {R"({"content": 5})", ""},
    };
    for (const Case& c : cases) {
        std::string blocks;
        for (const InformationContentsData& block :
             InformationUtility::ConvertContentsText(c.content)) {
            // Anything but a picture is written as text, and below anything but centre or right as
            // left.
            blocks += block.type == ContentsType::Image ? "I:" : "T:";
            blocks += block.alignment == ContentsAlignment::Center  ? "C:"
                      : block.alignment == ContentsAlignment::Right ? "R:"
                                                                    : "L:";
            // The closing semicolon keeps neighbours apart: two left texts a and b would read
            // T:L:a;T:L:b; in body order.
            blocks += block.data + ";";
        }
        EXPECT_EQ(blocks, c.blocks) << c.content;
    }
    EXPECT_EQ(InformationUtility::GetImagePath("", "p.png"), "img/information//p.png");
    // The notice's id is the folder and the file's name follows it, the same layout that
    // writePicture lays down under real/.
    EXPECT_EQ(InformationUtility::GetImagePath("n1", "p.png"), "img/information/n1/p.png");
}

}  // namespace
}  // namespace Zavel::Scenes::Information
