/*
 * Builds the two history views as object trees and registers the builders under their asset paths.
 * Each builder makes a root panel, adds the view's component, and stores the parts it creates in
 * that component's fields, which is how the view reaches them. Both lists are made of one template
 * cell handed to a recycling list, so the cell's size and the list's row height come from the same
 * constants.
 */
#include "Scenes/Ranking/RankingHistoryTemplates.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Ranking/History/RankingCharaHistoryView.h"
#include "Scenes/Ranking/History/RankingHistoryView.h"
#include "Scenes/Ranking/History/UICharaHistoryListItem.h"
#include "Scenes/Ranking/History/UIRankingHistoryList.h"
#include "Scenes/Ranking/History/UIRankingHistoryListItem.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr engine::Color kHistoryRow{1, 1, 1, 1};
constexpr engine::Color kNoRecord{0.9f, 0.9f, 0.92f, 1};
constexpr engine::Color kPickup{0.95f, 0.6f, 0.2f, 1};
// Used for the cell's panel, its cellHeight and the recycling list's step; these must agree or
// rows would overlap or leave gaps. From the top, a list 800 high shows six whole rows and 80
// units of the seventh.
constexpr float kCellHeight = 120;
constexpr engine::Vec2 kListAt{0, -60};
constexpr engine::Vec2 kListSize{600, 800};

// A picture place that stays off until its sprite arrives.
engine::Image* Picture(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                       engine::Vec2 size) {
    auto* image = Parts::Panel(parent, name, at, size, engine::Color::White());
    image->SetEnabled(false);
    return image;
}

// Builds a history list and its template cell. The two kinds fill different fields of the same
// cell component: an event cell has a period but no class icon, rank tile, no-record strip or
// button, and those references stay unset. A normal cell leaves textPeriod unset.
History::UIRankingHistoryList* HistoryList(engine::SceneObject& root, const char* name,
                                           bool isEvent) {
    auto* holder = Parts::Child(root, name, kListAt, kListSize);
    // The cell itself is a transparent panel, and what the player sees sits in "Contents" below
    // it. That lets objContents be handled apart from the cell.
    auto& cellObject = Parts::Panel(*holder, isEvent ? "EventHistoryCell" : "NormalHistoryCell",
                                    {0, 0}, {kListSize.x, kCellHeight}, {0, 0, 0, 0})
                           ->Owner();
    auto* cell = cellObject.AddComponent<History::UIRankingHistoryListItem>();
    cell->cellWidth = kListSize.x;
    cell->cellHeight = kCellHeight;
    // Tells the cell which set of fields it has, so it must match the branch taken below.
    cell->isEventRow = isEvent;
    auto& contents =
        Parts::Panel(cellObject, "Contents", {0, 0}, {kListSize.x, kCellHeight}, kHistoryRow)
            ->Owner();
    cell->objContents = &contents;
    cell->imageChara = Picture(contents, "ImageChara", {-230, 0}, {120, 100});
    cell->textRankingName = Parts::Text(contents, "TextRankingName", {20, 34}, {340, 34}, 24);
    if (isEvent) {
        cell->textRank = Parts::Text(contents, "TextRank", {-40, -10}, {160, 36}, 26);
        cell->textScore = Parts::Text(contents, "TextScore", {150, -10}, {220, 36}, 24);
        cell->textPeriod = Parts::Text(contents, "TextPeriod", {20, -42}, {340, 28}, 18);
    } else {
        cell->imageClassIcon = Picture(contents, "ImageClassIcon", {250, 30}, {56, 56});
        cell->textRankTile = Parts::Text(contents, "TextRankTile", {-90, -20}, {100, 32}, 20);
        cell->textRank = Parts::Text(contents, "TextRank", {10, -20}, {120, 36}, 26);
        cell->textScore = Parts::Text(contents, "TextScore", {170, -20}, {200, 36}, 22);
        // The strip lies over the place of the rank tile, rank and score: it runs from x -130 to
        // 250, while those texts run from -140 to 270. Its text is a child, so both are shown or
        // hidden together.
        cell->objNoRecord =
            &Parts::Panel(contents, "ObjNoRecord", {60, -20}, {380, 40}, kNoRecord)->Owner();
        cell->textNoRecord = Parts::Text(*cell->objNoRecord, "TextNoRecord", {0, 0}, {380, 36}, 22);
        // A clear button without a caption covers the whole 600 by 120 cell, so a tap anywhere on
        // the row counts. It hangs on the cell beside the contents, not inside them.
        cell->buttonHistory = Parts::Button(cellObject, "ButtonHistory", {0, 0},
                                            {kListSize.x, kCellHeight}, {0, 0, 0, 0}, "");
    }
    Parts::RecycleList(*holder, cellObject, kCellHeight, {0, 0}, kListSize);
    auto* list = holder->AddComponent<History::UIRankingHistoryList>();
    // The view activates the list of its kind.
    holder->SetActive(false);
    return list;
}

// Makes both lists in the same place, one for normal and one for event rankings. They start
// inactive, so neither shows until the view picks one.
engine::SceneObject* BuildHistory(engine::SceneObject& parent) {
    auto* bg =
        Parts::Panel(parent, "RankingHistory", {0, -40}, {640, 1000}, engine::Color::White());
    auto& root = bg->Owner();
    auto* view = root.AddComponent<History::RankingHistoryView>();
    // The view keeps the background image as well, so it can change the root panel's look.
    view->imageBg = bg;
    view->textTitle = Parts::Text(root, "TextTitle", {0, 430}, {600, 44}, 28);
    view->textInfo = Parts::Text(root, "TextInfo", {0, 0}, {560, 40}, 24);
    view->normalHistoryList = HistoryList(root, "NormalHistoryList", false);
    view->eventHistoryList = HistoryList(root, "EventHistoryList", true);
    return &root;
}

// Has a single list, so unlike the lists above its holder stays active. The list component is the
// same type, while the cell is of another type with its own fields.
engine::SceneObject* BuildCharaHistory(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "RankingCharaHistory", {0, -40}, {640, 1000},
                              Zavel::Scenes::Common::ColorConstants::BackgroundBlue)
                     ->Owner();
    auto* view = root.AddComponent<History::RankingCharaHistoryView>();
    view->textTitle = Parts::Text(root, "TextTitle", {0, 430}, {600, 44}, 28);
    auto* holder = Parts::Child(root, "CharaHistoryList", kListAt, kListSize);
    auto& cellObject =
        Parts::Panel(*holder, "CharaHistoryCell", {0, 0}, {kListSize.x, kCellHeight}, {0, 0, 0, 0})
            ->Owner();
    auto* cell = cellObject.AddComponent<History::UICharaHistoryListItem>();
    cell->cellWidth = kListSize.x;
    cell->cellHeight = kCellHeight;
    auto& contents =
        Parts::Panel(cellObject, "Contents", {0, 0}, {kListSize.x, kCellHeight}, kHistoryRow)
            ->Owner();
    cell->objContents = &contents;
    cell->imageClassIcon = Picture(contents, "ImageClassIcon", {-250, 0}, {64, 64});
    // A plain coloured panel, not a picture waiting for a sprite, so it is on from the start and
    // the cell has to hide it where it does not apply.
    cell->imagePickupIcon = Parts::Panel(contents, "ImagePickupIcon", {250, 34}, {60, 30}, kPickup);
    cell->textRankingName = Parts::Text(contents, "TextRankingName", {-20, 34}, {380, 32}, 22);
    cell->textRank = Parts::Text(contents, "TextRank", {-120, -10}, {140, 36}, 26);
    cell->textScore = Parts::Text(contents, "TextScore", {80, -10}, {220, 36}, 24);
    // The block's title and name share the bottom line: at y -42 and 28 high they end at -56, just
    // inside the cell's edge at -60.
    cell->textBlockTitle = Parts::Text(contents, "TextBlockTitle", {-120, -42}, {140, 28}, 18);
    cell->textBlockName = Parts::Text(contents, "TextBlockName", {80, -42}, {220, 28}, 18);
    Parts::RecycleList(*holder, cellObject, kCellHeight, {0, 0}, kListSize);
    view->historyList = holder->AddComponent<History::UIRankingHistoryList>();
    return &root;
}

}  // namespace

// Hands over the builder functions, not finished objects; the paths must be the ones the views are
// loaded by.
void RegisterRankingHistoryTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingHistory),
                       BuildHistory);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingCharaHistory),
        BuildCharaHistory);
}

}  // namespace Zavel::Scenes::Ranking
