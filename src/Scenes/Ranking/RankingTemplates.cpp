/*
 * Builds the ranking top and detail views as object trees in code and registers the builders under
 * their asset paths. Each builder makes a background panel, adds the view component to it, then
 * creates the children and stores them in the component's fields. Rows come from helpers that fill
 * a row component the same way, one original for each list. Positions count from the parent's
 * centre with y upwards, unless the anchors are changed. Later siblings lie above earlier ones, so
 * the order of creation decides what covers what and what takes a tap.
 */
#include "Scenes/Ranking/RankingTemplates.h"

#include <array>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Ranking/RankingHistoryTemplates.h"
#include "Scenes/Ranking/RankingPopupTemplates.h"
#include "Scenes/Ranking/UI/RankingDetailView.h"
#include "Scenes/Ranking/UI/RankingTopView.h"
#include "Scenes/Ranking/UI/UIEventRankingListItem.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"
#include "Scenes/Ranking/UI/UIRankingDetailList.h"
#include "Scenes/Ranking/UI/UIRankingDetailListItem.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Scenes::Ranking {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kBestScore{1.0f, 0.9f, 0.55f, 1};
// White, so the plate shows without a tint. In the detail lists it marks the other players' rows,
// against kOwnRow for the player's own.
constexpr engine::Color kListRow{1, 1, 1, 1};
constexpr engine::Color kUpdate{0.3f, 0.6f, 0.35f, 1};
// The target and menu buttons use it too, so a change here recolours them as well.
constexpr engine::Color kDetail{0.35f, 0.45f, 0.75f, 1};
constexpr engine::Color kReward{0.85f, 0.45f, 0.3f, 1};
constexpr engine::Color kPlayDetail{0.45f, 0.35f, 0.7f, 1};
constexpr engine::Color kGacha{0.9f, 0.35f, 0.6f, 1};
constexpr engine::Color kOwnRow{1.0f, 0.93f, 0.7f, 1};
// The profile icon's frame on the own row and on the others'.
constexpr engine::Color kOwnFrame{0.95f, 0.6f, 0.2f, 1};
constexpr engine::Color kOtherFrame{0.6f, 0.65f, 0.75f, 1};
constexpr engine::Color kTab{0.3f, 0.4f, 0.6f, 1};
// The top view's tab plate under the normal and the event tab.
constexpr engine::Color kNormalTab{0.2f, 0.45f, 0.8f, 1};
// The detail view takes the same pair for its tab strip: kNormalTab for the top ranks, this one
// for the player's own rank.
constexpr engine::Color kEventTab{0.9f, 0.5f, 0.15f, 1};
// Serves both the pick-up mark of a normal row and the limited mark of an event row.
constexpr engine::Color kLimited{0.95f, 0.3f, 0.3f, 1};
// Over a character the player owns no card of.
constexpr engine::Color kNotPossess{0.1f, 0.1f, 0.1f, 0.55f};
// The medals of ranks 1, 2 and 3, then the plate of every rank beyond.
constexpr std::array kMedals{
    engine::Color{0.95f, 0.78f, 0.2f, 1}, engine::Color{0.75f, 0.77f, 0.8f, 1},
    engine::Color{0.8f, 0.5f, 0.25f, 1}, engine::Color{0.55f, 0.65f, 0.8f, 1}};
constexpr float kRowWidth = 600;
// A row reaches 60 above and below its centre. The buttons at -40 with a height of 36 end at -58,
// just inside; a lower row height needs them moved.
constexpr float kRowHeight = 120;
constexpr float kBlankRowHeight = 60;
// The cell, its plate, its button and the recycling list all read this one value, and they have to
// agree for the rows to meet.
constexpr float kDetailRowHeight = 100;
// Under a picture that has not arrived yet; shown only once the picture is in.
constexpr engine::Color kPicture{1, 1, 1, 1};

UI::UIRankingBestScoreItem* BestScoreRow(engine::SceneObject& parent) {
    auto& row =
        Parts::Panel(parent, "BestScoreItem", {0, 250}, {kRowWidth, 100}, kBestScore)->Owner();
    auto* item = row.AddComponent<UI::UIRankingBestScoreItem>();
    // The card's small picture with its block at the corner, left of the texts.
    item->objIcons = Parts::Child(row, "Icons", {-245, 0}, {80, 80});
    item->imageIcon = Parts::Panel(*item->objIcons, "ImageIcon", {0, 0}, {80, 80}, kPicture);
    // At (28, -28) with a side of 32, the block reaches 44 from the centre, 4 past the edge of the
    // 80-wide picture, so it hangs slightly over the corner.
    item->imageBlock = Parts::Panel(*item->objIcons, "ImageBlock", {28, -28}, {32, 32}, kPicture);
    // Off for now, because an image without its picture would show as a plain white square.
    item->imageIcon->SetEnabled(false);
    item->imageBlock->SetEnabled(false);
    // The wording is fixed, so the component gets no reference to it, unlike the name and score
    // below.
    Parts::Text(row, "Caption", {-140, 24}, {140, 30}, 20)->SetText("ベストスコア");
    item->textName = Parts::Text(row, "TextName", {-80, -20}, {260, 34}, 22);
    item->textName->SetText("--");
    item->textScore = Parts::Text(row, "TextScore", {170, 0}, {240, 48}, 34);
    item->textScore->SetText("--");
    item->buttonReward = Parts::Button(row, "ButtonReward", {0, 24}, {120, 36}, kReward, "報酬");
    return item;
}

// The character's panel at the row's left, with the mascot's place at its lower left corner;
// the pictures stay off until they arrive.
void RowPictures(engine::SceneObject& row, engine::Ref<engine::Image>& imageCharaIcon,
                 engine::Ref<engine::Image>& imageBlockIcon) {
    // Spans x -295 to -195 and y -20 to 56. The mascot's place made after it spans -300 to -260
    // and -32 to 8, so it overlaps the lower left corner and lies in front.
    imageCharaIcon = Parts::Panel(row, "ImageCharaIcon", {-245, 18}, {100, 76}, kPicture);
    imageCharaIcon->SetEnabled(false);
    imageBlockIcon = Parts::Panel(row, "ImageBlockIcon", {-280, -12}, {40, 40}, kPicture);
    imageBlockIcon->SetEnabled(false);
}

// Over the picture and the name of a character the player owns no card of; made before the
// buttons, which stay above it and take their taps.
engine::SceneObject& NotPossessCover(
    engine::SceneObject& row, engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& text) {
    // Covers x -300 to 0 and y -20 to 60: the left half of the row, from its top edge down to just
    // above the buttons, whose upper edge is at -22.
    auto& cover = Parts::Panel(row, "NotPossessLayer", {-150, 20}, {300, 80}, kNotPossess)->Owner();
    // A child of the cover, so it is shown and hidden with it. It goes back through `text`, which
    // is a field of the row's component.
    text = Parts::Text(cover, "TextNoCard", {0, -12}, {300, 28}, 18);
    text->SetColor(engine::Color::White());
    return cover;
}

// The empty row each top list ends with.
engine::SceneObject* BlankRow(engine::SceneObject& content, const char* name) {
    auto* blank = Parts::Child(content, name, {0, 0}, {kRowWidth, kBlankRowHeight});
    // The same top anchor as the list rows, so all entries of the column are measured from one
    // edge.
    engine::RectTransform::Of(*blank).SetAnchors({0.5f, 1}, {0.5f, 1});
    return blank;
}

UI::UINormalRankingListItem* ListRow(engine::SceneObject& content) {
    auto& row =
        Parts::Panel(content, "NormalRankingListItem", {0, 0}, {kRowWidth, kRowHeight}, kListRow)
            ->Owner();
    // Hung from the top centre of the scroll content: a position counted from the middle would
    // shift whenever the content's height changed.
    engine::RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = row.AddComponent<UI::UINormalRankingListItem>();
    RowPictures(row, item->imageCharaIcon, item->imageBlockIcon);
    // Sits across the portrait's upper right corner, and is made after the portrait so that it
    // stays in front.
    item->imageClassIcon = Parts::Panel(row, "ImageClassIcon", {-205, 45}, {36, 36}, kPicture);
    item->imageClassIcon->SetEnabled(false);
    // A plain mark: a label under it would show with the mark switched off.
    item->imagePickUp = Parts::Panel(row, "ImagePickUp", {-135, 50}, {44, 22}, kLimited);
    item->textRankingName = Parts::Text(row, "TextRankingName", {-40, 32}, {200, 34}, 24);
    item->textGroupName = Parts::Text(row, "TextGroupName", {-40, -10}, {200, 28}, 18);
    // Portrait, marks and names are made before this call and so lie under the cover where it
    // reaches them. Rank, score and buttons follow it and stay in front.
    item->objNotPossessLayer = &NotPossessCover(row, item->textNoCard);
    item->textRank = Parts::Text(row, "TextRank", {180, 36}, {220, 40}, 30);
    item->textScore = Parts::Text(row, "TextScore", {180, -4}, {220, 32}, 26);
    // The five buttons share one line at y -40. In x they span -280 to -160, -150 to -30, -30 to
    // 70, 80 to 180 and 190 to 290, which nearly fills the 600-wide row, so widening one means
    // moving its neighbours.
    item->buttonDetail =
        Parts::Button(row, "ButtonDetail", {-220, -40}, {120, 36}, kDetail, "詳細");
    item->buttonReward = Parts::Button(row, "ButtonReward", {-90, -40}, {120, 36}, kReward, "報酬");
    item->buttonTargetFubo =
        Parts::Button(row, "ButtonTargetFubo", {20, -40}, {100, 36}, kDetail, "対象");
    item->buttonPlayDetail =
        Parts::Button(row, "ButtonPlayDetail", {130, -40}, {100, 36}, kPlayDetail, "記録");
    item->buttonGacha = Parts::Button(row, "ButtonGacha", {240, -40}, {100, 36}, kGacha, "ガチャ");
    return item;
}

UI::UIEventRankingListItem* EventRow(engine::SceneObject& content) {
    auto& row =
        Parts::Panel(content, "EventRankingListItem", {0, 0}, {kRowWidth, kRowHeight}, kListRow)
            ->Owner();
    engine::RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = row.AddComponent<UI::UIEventRankingListItem>();
    RowPictures(row, item->imageCharaIcon, item->imageBlockIcon);
    item->textRankingName = Parts::Text(row, "TextRankingName", {-40, 32}, {200, 34}, 24);
    item->textRank = Parts::Text(row, "TextRank", {180, 36}, {220, 40}, 30);
    item->textScore = Parts::Text(row, "TextScore", {180, -4}, {220, 32}, 26);
    // Lies wholly inside the cover's area and is made before it, so the cover goes over this mark
    // as well.
    item->imageLimitedIcon = Parts::Panel(row, "ImageLimitedIcon", {-40, 0}, {50, 30}, kLimited);
    Parts::Text(item->imageLimitedIcon->Owner(), "Label", {0, 0}, {50, 30}, 16)->SetText("限定");
    item->objNotPossessLayer = &NotPossessCover(row, item->textNoCard);
    // These four buttons stand where a normal row has them, and the target button's place between
    // reward and play record stays empty, so the columns match on both tabs.
    item->buttonDetail =
        Parts::Button(row, "ButtonDetail", {-220, -40}, {120, 36}, kDetail, "詳細");
    item->buttonReward = Parts::Button(row, "ButtonReward", {-90, -40}, {120, 36}, kReward, "報酬");
    item->buttonPlayDetail =
        Parts::Button(row, "ButtonPlayDetail", {130, -40}, {100, 36}, kPlayDetail, "記録");
    item->buttonGacha = Parts::Button(row, "ButtonGacha", {240, -40}, {100, 36}, kGacha, "ガチャ");
    return item;
}

engine::SceneObject* BuildRankingTop(engine::SceneObject& parent) {
    engine::Image* background = Parts::Panel(parent, "RankingTop", {0, -40}, {640, 1000},
                                             Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
    auto& root = background->Owner();
    auto* view = root.AddComponent<UI::RankingTopView>();
    view->imageBgUnder = background;
    auto* titleArea = Parts::Child(root, "TitleArea", {0, 470}, {600, 44});
    view->textTitle = Parts::Text(*titleArea, "TextTitle", {0, 0}, {600, 44}, 28);
    view->buttonTabNormal =
        Parts::Button(root, "ButtonTabNormal", {-230, 420}, {150, 56}, kTab, "通常");
    view->buttonTabEvent =
        Parts::Button(root, "ButtonTabEvent", {-70, 420}, {150, 56}, kTab, "イベント");
    // Spans x -310 to 10, which is 5 more on each side than the two tabs above it. White leaves
    // the colour of the tab sprite unchanged.
    view->imageTabFrontPanel =
        Parts::Panel(root, "ImageTabFrontPanel", {-150, 385}, {320, 10}, engine::Color::White());
    view->spriteNormalTab = Parts::PlainSprite(kNormalTab);
    view->spriteEventTab = Parts::PlainSprite(kEventTab);
    view->textLimitTime = Parts::Text(root, "TextLimitTime", {-90, 350}, {420, 32}, 20);
    view->buttonUpdate =
        Parts::Button(root, "ButtonUpdate", {230, 350}, {150, 56}, kUpdate, "更新");
    view->buttonOption =
        Parts::Button(root, "ButtonOption", {230, 420}, {150, 56}, kDetail, "メニュー");
    // The shown and the hidden place have the same size and height and differ only in x, so a list
    // is laid out alike in either.
    view->offsetShowPos = Parts::Child(root, "OffsetShowPos", {0, 0}, {640, 1000});
    // Right of the screen, where the hidden tab's list keeps its place unseen.
    view->offsetHidePos = Parts::Child(root, "OffsetHidePos", {2000, 0}, {640, 1000});

    // The normal list starts in the shown place and the event list, further down, in the hidden
    // one, so the view as built has the normal tab in front.
    auto* normalList = Parts::Child(*view->offsetShowPos, "NormalRankingList", {0, 0}, {640, 1000});
    view->normalRankingList = normalList;
    view->bestScoreItem = BestScoreRow(*normalList);
    // Below the best-score row.
    engine::SceneObject& content = Parts::ScrollColumn(*normalList, {0, -160}, {kRowWidth, 660}, 8);
    // The scroll area spans y 170 to -490, which leaves 30 between it and the lower edge of the
    // best-score row at 200.
    view->listContent = &content;
    view->originalListItem = ListRow(content);
    // Copied into both lists.
    view->originalBlankItem = BlankRow(content, "BlankItem");

    auto* eventList = Parts::Child(*view->offsetHidePos, "EventRankingList", {0, 0}, {640, 1000});
    view->eventRankingList = eventList;
    // Where the normal tab has its best-score row, the event tab has more rows.
    engine::SceneObject& eventContent =
        Parts::ScrollColumn(*eventList, {0, -95}, {kRowWidth, 790}, 8);
    // This area spans y 300 to -490: the same lower edge as the normal list, with its top where
    // the best-score row begins (250 + 50).
    view->eventListContent = &eventContent;
    view->originalEventListItem = EventRow(eventContent);

    // Hangs from the root and not from a list, so it stays in place whichever list is shown; made
    // last, it lies above both.
    view->textInfo = Parts::Text(root, "TextInfo", {0, -100}, {560, 40}, 24);
    return &root;
}

// A detail list's cell: the row's plate holds its content, so that the blank row that ends the
// list shows nothing.
engine::SceneObject& DetailCell(engine::SceneObject& holder) {
    auto& cellObject = Parts::Panel(holder, "RankingDetailListItem", {0, 0},
                                    {kRowWidth, kDetailRowHeight}, {0, 0, 0, 0})
                           ->Owner();
    auto* item = cellObject.AddComponent<UI::UIRankingDetailListItem>();
    // The component holds the cell's size as numbers of its own; taking them from the same
    // constants keeps them equal to the plate above.
    item->cellWidth = kRowWidth;
    item->cellHeight = kDetailRowHeight;
    auto* base =
        Parts::Panel(cellObject, "ItemBase", {0, 0}, {kRowWidth, kDetailRowHeight}, kListRow);
    // The colour has to be white because the sprites carry the tint. An image's colour is
    // multiplied with its sprite, so the 0.93 green of kOwnRow stays 0.93.
    base->SetColor(engine::Color::White());
    auto& row = base->Owner();
    item->imageItemBase = base;
    // The order counts: index 0 is the plain row, index 1 the player's own.
    item->spriteItemBase = {Parts::PlainSprite(kListRow), Parts::PlainSprite(kOwnRow)};
    item->imageRankBase =
        Parts::Panel(row, "ImageRankBase", {-250, 0}, {72, 72}, engine::Color::White());
    // Pushed in the order of kMedals, so ranks 1 to 3 have indexes 0 to 2, and rank 4 and those
    // beyond share index 3.
    for (const engine::Color medal : kMedals) {
        item->spriteRankBase.push_back(Parts::PlainSprite(medal));
    }
    item->textRank = Parts::Text(row, "TextRank", {-250, 0}, {72, 40}, 24);
    // The profile icon in its frame, the block at the frame's corner.
    item->imageProfileIconFrame =
        Parts::Panel(row, "ImageProfileIconFrame", {-160, 0}, {84, 84}, engine::Color::White());
    item->spriteProfileIconFrameMy = Parts::PlainSprite(kOwnFrame);
    item->spriteProfileIconFrameOther = Parts::PlainSprite(kOtherFrame);
    // A side of 72 within the frame's 84 leaves 6 of the frame visible all round.
    item->imageProfileIcon = Parts::Panel(row, "ImageProfileIcon", {-160, 0}, {72, 72}, kPicture);
    item->imageProfileIcon->SetEnabled(false);
    item->imageCharaBlock = Parts::Panel(row, "ImageCharaBlock", {-130, -30}, {32, 32}, kPicture);
    item->imageCharaBlock->SetEnabled(false);
    // The title hangs under a mask of its own, so a long one is cut at 220 and does not run into
    // the score.
    auto* titleMask = Parts::Child(row, "TitleMask", {-5, 24}, {220, 28});
    titleMask->AddComponent<engine::RectMask>();
    item->textTitle = Parts::Text(*titleMask, "TextTitle", {0, 0}, {220, 28}, 18);
    // From the mask's left edge, as wide as its text.
    auto& titleRect = engine::RectTransform::Of(item->textTitle->Owner());
    titleRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    titleRect.SetPivot({0, 0.5f});
    titleRect.SetAnchoredPosition({0, 0});
    item->textTitle->SetAlignment(engine::Alignment::MiddleLeft);
    item->textTitle->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    // The text object takes the width of its text and, with its pivot at the left, grows only to
    // the right. A title 300 wide shows its first 220 while the mask hides the last 80; one of 150
    // fits whole.
    item->textTitle->Owner().AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    item->textPlayerName = Parts::Text(row, "TextPlayerName", {-5, -16}, {220, 34}, 24);
    // Tags in a player's name then show as typed instead of being read as formatting.
    item->textPlayerName->SetRichText(false);
    item->textScore = Parts::Text(row, "TextScore", {200, 0}, {180, 40}, 28);
    // Covers the whole row with an alpha of 0: unseen, yet made last and so above the other parts,
    // it takes a tap anywhere on the row.
    item->buttonProfile = Parts::Button(row, "ButtonProfile", {0, 0}, {kRowWidth, kDetailRowHeight},
                                        {0, 0, 0, 0}, "");
    return cellObject;
}

engine::SceneObject* BuildRankingDetail(engine::SceneObject& parent) {
    engine::Image* background = Parts::Panel(parent, "RankingDetail", {0, -40}, {640, 1000},
                                             Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
    auto& root = background->Owner();
    auto* view = root.AddComponent<UI::RankingDetailView>();
    view->imageBgUnder = background;
    view->textTitle = Parts::Text(root, "TextTitle", {0, 420}, {600, 40}, 26);
    view->buttonTabTopRank =
        Parts::Button(root, "ButtonTabTopRank", {-150, 350}, {280, 60}, kTab, "トップ");
    view->buttonTabMyRank =
        Parts::Button(root, "ButtonTabMyRank", {150, 350}, {280, 60}, kTab, "自分の順位");
    // Tabs, strip and list stack without a gap: the tabs end at y 320, the strip fills 320 to 310,
    // and the list holder, centred at -60 with a height of 740, begins at 310.
    view->imageTabFrontPanel =
        Parts::Panel(root, "ImageTabFrontPanel", {0, 315}, {600, 10}, engine::Color::White());
    view->spriteTabPanelTopRank = Parts::PlainSprite(kNormalTab);
    view->spriteTabPanelMyRank = Parts::PlainSprite(kEventTab);
    view->offsetShowPos = Parts::Child(root, "OffsetShowPos", {0, -60}, {kRowWidth, 740});
    // Right of the screen, where the hidden list keeps its place unseen.
    view->offsetHidePos = Parts::Child(root, "OffsetHidePos", {2000, -60}, {kRowWidth, 740});
    // Index 0 is the list of top ranks and the other the player's own. `lists` and `detailLists`
    // are filled under the same index, so that a scroll and its list component belong together.
    // The holders start in the hidden place.
    for (std::size_t area = 0; area < view->detailLists.size(); ++area) {
        auto* holder = Parts::Child(*view->offsetHidePos, area == 0 ? "TopRankList" : "MyRankList",
                                    {0, 0}, {kRowWidth, 740});
        // DetailCell makes the one cell the list works from. With 740 of height and rows of 100,
        // about 7.4 rows are in view at once.
        engine::SceneObject* scroll = Parts::RecycleList(
            *holder, DetailCell(*holder), kDetailRowHeight, {0, 0}, {kRowWidth, 740});
        // The cells past the list's edges stay unseen.
        scroll->AddComponent<engine::RectMask>();
        view->lists[area] = scroll->GetComponent<engine::ScrollRect>();
        view->detailLists[area] = holder->AddComponent<UI::UIRankingDetailList>();
    }
    return &root;
}

}  // namespace

void RegisterRankingTemplates(engine::TemplateRegistry& templates) {
    // RankingScene::LoadResources asks for the top view by this same enumerator, so the two have
    // to change together.
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingTop),
                       BuildRankingTop);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingDetail),
                       BuildRankingDetail);
    // The popup and history templates are added from here, so a caller needs only this one
    // function for them too.
    RegisterRankingPopupTemplates(templates);
    RegisterRankingHistoryTemplates(templates);
}

}  // namespace Zavel::Scenes::Ranking
