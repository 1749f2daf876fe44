/*
 * Builds the boost dialog's object tree: title and description at the top, three star rows, a
 * price box and two buttons. BuildTotalChallengeBoostDialog adds the dialog component to the root
 * and fills its fields as the parts are made; texts, gauge fills and click actions are left for
 * the dialog to set when it opens.
 */
#include "Scenes/PuzzleResult/TotalChallengeBoost/TotalChallengeBoostTemplate.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleResult/TotalChallengeBoost/UITotalChallengeBoostDialog.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost {
namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;

constexpr engine::Color kGaugeBack{0.3f, 0.3f, 0.36f, 1};
constexpr engine::Color kBefore{0.98f, 0.6f, 0.2f, 1};
constexpr engine::Color kAfter{1.0f, 0.9f, 0.35f, 1};
constexpr engine::Color kPrice{0.93f, 0.88f, 0.78f, 1};
// Sets both the rows built and the length of challengeStarList, which the dialog loops over. A
// fourth row would sit at y 0, inside the price box, whose top edge is at 5.
constexpr int kStars = 3;

engine::Image* gauge(engine::SceneObject& parent, const char* name, engine::Color colour) {
    auto* image = Parts::Panel(parent, name, {30, 0}, {360, 24}, colour);
    // A filled image shows only the part given by its fill amount, here along its width, so a fill
    // of 0.5 shows 180 of the 360 units.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetRaycastTarget(false);
    return image;
}

UITotalChallengeBoostStar* buildStar(engine::SceneObject& parent, int index) {
    // Rows go down in steps of 50: indexes 0, 1 and 2 land at y 150, 100 and 50, leaving a gap of
    // 10 between rows 40 high.
    auto& row = *Parts::Child(parent, "BoostStar", {0, 150.0f - index * 50.0f}, {440, 40});
    auto* star = row.AddComponent<UITotalChallengeBoostStar>();
    star->indexText = Parts::Text(row, "IndexText", {-190, 0}, {40, 40}, 24);
    Parts::Panel(row, "GaugeBack", {30, 0}, {360, 24}, kGaugeBack)->SetRaycastTarget(false);
    // The after gauge lies under the before one, so the gain shows past the present fill.
    star->afterStarGauge = gauge(row, "AfterStarGauge", kAfter);
    // With fills of 0.4 before and 0.7 after, the after colour stays visible between 144 and 252
    // units of the width.
    star->beforeStarGauge = gauge(row, "BeforeStarGauge", kBefore);
    return star;
}

}  // namespace

engine::SceneObject* BuildTotalChallengeBoostDialog(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "TotalChallengeBoostDialog", {0, 0}, {560, 620}, Parts::FrameColor)
            ->Owner();
    // Required by the dialog's init, which fetches this group from the root and uses it without a
    // null check.
    root.AddComponent<engine::CanvasGroup>();
    auto* dialog = root.AddComponent<UITotalChallengeBoostDialog>();
    dialog->titleText = Parts::Text(root, "TitleText", {0, 270}, {500, 48}, 30);
    dialog->descriptionText = Parts::Text(root, "DescriptionText", {0, 210}, {500, 64}, 22);
    for (int i = 0; i < kStars; ++i) {
        dialog->challengeStarList.push_back(buildStar(root, i));
    }
    auto& price = Parts::Panel(root, "Price", {0, -60}, {500, 130}, kPrice)->Owner();
    dialog->moneyItemNameText = Parts::Text(price, "MoneyItemNameText", {0, 40}, {460, 36}, 22);
    dialog->beforeMoneyItemImage =
        Parts::Panel(price, "BeforeMoneyItemImage", {-190, -20}, {40, 40}, engine::Color::White());
    dialog->beforeMoneyItemQty =
        Parts::Text(price, "BeforeMoneyItemQty", {-100, -20}, {120, 40}, 24);
    // The arrow never changes, so no dialog field keeps it.
    Parts::Text(price, "Arrow", {0, -20}, {40, 40}, 24)->SetText("→");
    dialog->afterMoneyItemImage =
        Parts::Panel(price, "AfterMoneyItemImage", {50, -20}, {40, 40}, engine::Color::White());
    dialog->afterMoneyItemQty = Parts::Text(price, "AfterMoneyItemQty", {160, -20}, {160, 40}, 24);
    dialog->boostButton =
        Parts::Button(root, "BoostButton", {120, -240}, {200, 72}, Parts::OkColor, "ブースト");
    dialog->cancelButton = Parts::Button(root, "CancelButton", {-120, -240}, {200, 72},
                                         Parts::CancelColor, "キャンセル");
    return &root;
}

}  // namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost
