/*
 * Builds the popup that announces ranking class promotions: a window with a title, a scroll column
 * and an OK button. One row is built in the column, showing a character, a ranking name and the
 * class before and after, and its component is stored in the popup as contentClone. The popup
 * component is created before the row, because the row builder writes into it.
 */
#include "Scenes/AreaMap/AreaMapPromotionTemplates.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionContent.h"
#include "Scenes/AreaMap/Implement/Popup/AreaMapRankingClassPromotionPopup.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"

namespace Zavel::Scenes::AreaMap {
namespace {

namespace PromotionParts = Common::Dialog::TemplateParts;

constexpr engine::Color kPromotionRow{0.98f, 0.88f, 0.6f, 1};
// White, so that the icons show in their own colours.
constexpr engine::Color kPromotionIcon{1, 1, 1, 1};
// Leaves 10 on each side within the 540 wide column.
constexpr engine::Vec2 kPromotionRowSize{520, 130};

// Makes the row's three pictures, which differ in name, place and size. No sprite is set here, so
// the picture itself has to be supplied afterwards.
engine::Image* promotionIcon(engine::SceneObject& row, const char* name, engine::Vec2 position,
                             engine::Vec2 size) {
    auto* icon = PromotionParts::Panel(row, name, position, size, kPromotionIcon);
    icon->SetRaycastTarget(false);
    return icon;
}

void buildPromotionRow(engine::SceneObject& column, AreaMapRankingClassPromotionPopup& popup) {
    auto& row =
        PromotionParts::Panel(column, "Content", {0, 0}, kPromotionRowSize, kPromotionRow)->Owner();
    auto* content = row.AddComponent<AreaMapRankingClassPromotionContent>();
    content->rankingName = PromotionParts::Text(row, "RankingName", {50, 40}, {400, 36}, 24);
    // The icon covers -250 to -150 and the name above starts at -150, so the two just touch.
    content->charaIcon = promotionIcon(row, "CharaIcon", {-200, 0}, {100, 100});
    content->beforeClassIcon = promotionIcon(row, "BeforeClassIcon", {-30, -18}, {72, 72});
    // The arrow is the same in every row, so the row component gets no reference to it. It covers
    // 30 to 90, which leaves 24 to the icon on either side.
    auto* arrow = PromotionParts::Text(row, "Arrow", {60, -18}, {60, 40}, 30);
    arrow->SetText("→");
    content->afterClassIcon = promotionIcon(row, "AfterClassIcon", {150, -18}, {72, 72});
    popup.contentClone = content;
}

engine::SceneObject* buildPromotionPopup(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("RankingClass", parent);
    auto* popup = root->AddComponent<AreaMapRankingClassPromotionPopup>();
    auto& window =
        PromotionParts::Panel(*root, "Window", {0, 0}, {580, 720}, PromotionParts::FrameColor)
            ->Owner();
    auto* title = PromotionParts::Text(window, "Title", {0, 310}, {500, 48}, 30);
    title->SetText("ランキングクラスアップ！");
    // The column covers 250 down to -210, between the title, which ends at 286, and the button,
    // which starts at -252.
    auto& rows = PromotionParts::ScrollColumn(window, {0, 20}, {540, 460}, 10);
    popup->contentArea = &rows;
    buildPromotionRow(rows, *popup);
    popup->buttonOK = PromotionParts::Button(window, "ButtonOK", {0, -290}, {220, 76},
                                             PromotionParts::OkColor, "OK");
    return root;
}

}  // namespace

void RegisterAreaMapPromotionTemplates(engine::TemplateRegistry& templates) {
    templates.Register(Common::Dialog::AssetPath(
                           Common::Dialog::AssetBundleItem::
                               Scenes__AreaMap__AreaMapRankingPopup__UITemplates__RankingClass),
                       buildPromotionPopup);
}

}  // namespace Zavel::Scenes::AreaMap
