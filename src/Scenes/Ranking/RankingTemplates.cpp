#include "Scenes/Ranking/RankingTemplates.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Ranking/UI/RankingTopView.h"
#include "Scenes/Ranking/UI/UINormalRankingListItem.h"
#include "Scenes/Ranking/UI/UIRankingBestScoreItem.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Ranking {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// The normal tab's blue under its rows.
constexpr engine::Color kBackgroundBlue{0.42f, 0.66f, 0.9f, 1};
constexpr engine::Color kBestScore{1.0f, 0.9f, 0.55f, 1};
constexpr engine::Color kRow{1, 1, 1, 1};
constexpr engine::Color kUpdate{0.3f, 0.6f, 0.35f, 1};
constexpr float kRowWidth = 600;
constexpr float kRowHeight = 120;

UI::UIRankingBestScoreItem* BestScoreRow(engine::SceneObject& parent) {
    auto& row =
        Parts::Panel(parent, "BestScoreItem", {0, 250}, {kRowWidth, 100}, kBestScore)->Owner();
    auto* item = row.AddComponent<UI::UIRankingBestScoreItem>();
    Parts::Text(row, "Caption", {-200, 24}, {180, 30}, 20)->SetText("ベストスコア");
    item->textName = Parts::Text(row, "TextName", {-120, -20}, {320, 34}, 22);
    item->textName->SetText("--");
    item->textScore = Parts::Text(row, "TextScore", {170, 0}, {240, 48}, 34);
    item->textScore->SetText("--");
    return item;
}

UI::UINormalRankingListItem* ListRow(engine::SceneObject& content) {
    auto& row =
        Parts::Panel(content, "NormalRankingListItem", {0, 0}, {kRowWidth, kRowHeight}, kRow)
            ->Owner();
    engine::RectTransform::Of(row).SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* item = row.AddComponent<UI::UINormalRankingListItem>();
    item->textRankingName = Parts::Text(row, "TextRankingName", {-120, 32}, {340, 34}, 24);
    item->textGroupName = Parts::Text(row, "TextGroupName", {-120, -10}, {340, 28}, 18);
    item->textRank = Parts::Text(row, "TextRank", {180, 26}, {220, 40}, 30);
    item->textScore = Parts::Text(row, "TextScore", {180, -24}, {220, 36}, 26);
    return item;
}

engine::SceneObject* BuildRankingTop(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "RankingTop", {0, -40}, {640, 1000}, kBackgroundBlue)->Owner();
    auto* view = root.AddComponent<UI::RankingTopView>();
    view->textLimitTime = Parts::Text(root, "TextLimitTime", {-90, 350}, {420, 32}, 20);
    view->buttonUpdate =
        Parts::Button(root, "ButtonUpdate", {230, 350}, {150, 56}, kUpdate, "更新");
    view->bestScoreItem = BestScoreRow(root);
    // Below the best-score row.
    engine::SceneObject& content = Parts::ScrollColumn(root, {0, -160}, {kRowWidth, 660}, 8);
    view->listContent = &content;
    view->originalListItem = ListRow(content);
    view->textInfo = Parts::Text(root, "TextInfo", {0, -100}, {560, 40}, 24);
    return &root;
}

}  // namespace

void RegisterRankingTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Ranking__UITemplates__RankingTop),
                       BuildRankingTop);
}

}  // namespace Zavel::Scenes::Ranking
