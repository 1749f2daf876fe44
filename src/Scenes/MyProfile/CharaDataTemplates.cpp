/*
 * Builds the character data page and its details popup as object trees, adds the components that
 * drive them and points those components' fields at the widgets just made. The page gets one block
 * with three entries, which the page component later copies for each category; the popup gets a
 * top row and one further row in a scrolling column. RegisterCharaDataTemplates ties each builder
 * to an asset path. Two separate types are called UICharaRecord, told apart here by the PageData
 * and Details aliases.
 */
#include "Scenes/MyProfile/CharaDataTemplates.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaData.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaDataListItem.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaRecord.h"
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaDataDetailsPopup.h"
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaRecord.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::MyProfile {
namespace {

namespace DataParts = Zavel::Scenes::Common::Dialog::TemplateParts;
namespace PageData = Contents::CharacterData;
namespace Details = Popup::CharacterDataDetails;

// This project's placeholder look.
constexpr engine::Vec2 kDataPage{640, 860};
constexpr engine::Color kDataPlate{1.0f, 0.98f, 0.92f, 1};
constexpr engine::Color kBlockPlate{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kMoreButton{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kRowPlate{1.0f, 0.98f, 0.92f, 1};
// White, so that the badges and block pictures show in their own colours.
constexpr engine::Color kPicturePlace{1, 1, 1, 1};
// Used both for the plate's size and for the preferred height the column reads, so the two stay
// equal. Three blocks with two gaps of 16 take 782 of the column's 820.
constexpr float kBlockHeight = 250;
constexpr int kEntriesPerBlock = 3;
constexpr engine::Vec2 kEntry{180, 150};
constexpr engine::Vec2 kDetailsRow{560, 70};

// Hands back the image it was given, so that it can wrap a Panel call and the chain can go on to
// Owner(). With the raycast target off, the plate doesn't catch taps.
engine::Image* Untouchable(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

PageData::UICharaRecord* PageEntry(engine::SceneObject& block, float x) {
    auto* root = DataParts::Child(block, "UICharaRecord", {x, -20}, kEntry);
    auto* entry = root->AddComponent<PageData::UICharaRecord>();
    // An empty holder: UICharaRecord puts the mascot under it at run time and scales it by this 70
    // by 70 size.
    entry->fuboTransform =
        &engine::RectTransform::Of(*DataParts::Child(*root, "Fubo", {0, 25}, {70, 70}));
    entry->charaNameText = DataParts::Text(*root, "CharaNameText", {0, -35}, {170, 28}, 18);
    entry->charaNameText->SetColor(DataParts::TextColor);
    entry->recordText = DataParts::Text(*root, "RecordText", {0, -62}, {170, 26}, 18);
    entry->recordText->SetColor(DataParts::TextColor);
    return entry;
}

// Blocks one under the other, each its title with the view-more button beside it over its
// first three entries side by side.
engine::SceneObject* BuildCharaDataPage(engine::SceneObject& parent) {
    auto& root =
        Untouchable(DataParts::Panel(parent, "ProfileCharacterData", {0, 0}, kDataPage, kDataPlate))
            ->Owner();
    auto* page = root.AddComponent<PageData::UICharaData>();
    auto* blocks = DataParts::Child(root, "Blocks", {0, 0}, {580, kDataPage.y - 40});
    auto* column = blocks->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(16);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    column->SetChildControlWidth(true);
    // The column takes each block's height from its LayoutElement; with no forced height
    // expansion, spare room isn't shared out among the blocks.
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    auto& block = Untouchable(DataParts::Panel(*blocks, "UICharaDataListItem", {0, 0},
                                               {580, kBlockHeight}, kBlockPlate))
                      ->Owner();
    block.AddComponent<engine::LayoutElement>()->SetPreferredHeight(kBlockHeight);
    auto* item = block.AddComponent<PageData::UICharaDataListItem>();
    item->titleText = DataParts::Text(block, "TitleText", {-60, 95}, {440, 40}, 24);
    item->titleText->SetColor(DataParts::TextColor);
    item->viewMoreButton =
        DataParts::Button(block, "ViewMoreButton", {220, 95}, {120, 40}, kMoreButton, "詳細");
    // x comes out as -180, 0 and 180, so the entries span 540 of the block's 580; the i - 1
    // centres them only for a count of three. The order matters too: UICharaDataListItem gives
    // view i the category's entry i.
    for (int i = 0; i < kEntriesPerBlock; ++i) {
        item->uiCharaRecords.emplace_back(PageEntry(block, (i - 1) * kEntry.x));
    }
    // UICharaData::Init hides this block and copies it, so it has to be set before Init runs.
    page->uiListItem = item;
    return &root;
}

Details::UICharaRecord* DetailsRow(engine::SceneObject& parent, const char* name, engine::Vec2 at) {
    auto& plate = Untouchable(DataParts::Panel(parent, name, at, kDetailsRow, kRowPlate))->Owner();
    auto* row = plate.AddComponent<Details::UICharaRecord>();
    row->rankImage =
        Untouchable(DataParts::Panel(plate, "RankImage", {-240, 0}, {56, 56}, kPicturePlace));
    // A child of the rank picture, so the number moves and hides with it.
    row->rankText = DataParts::Text(row->rankImage->Owner(), "RankText", {0, 0}, {56, 56}, 24);
    row->rankText->SetColor(DataParts::TextColor);
    row->fuboImage =
        Untouchable(DataParts::Panel(plate, "FuboImage", {-170, 0}, {56, 56}, kPicturePlace));
    row->charaNameText = DataParts::Text(plate, "CharaNameText", {20, 0}, {300, 40}, 20);
    row->charaNameText->SetColor(DataParts::TextColor);
    // A name wider than its 300 units runs on instead of wrapping; its field ends at x 170, just
    // where the value's field begins.
    row->charaNameText->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    row->recordText = DataParts::Text(plate, "RecordText", {220, 0}, {100, 40}, 20);
    row->recordText->SetColor(DataParts::TextColor);
    return row;
}

// A screen-sized root, so that the header and footer it brings along sit at the screen's edges:
// the title, the top row, and the other rows in a scrolling column.
engine::SceneObject* BuildCharaDataDetailsPopup(engine::SceneObject& parent) {
    auto& root = *DataParts::Child(parent, "ProfileCharacterDataDetails", {0, 0}, {640, 1136});
    auto* popup = root.AddComponent<Details::UICharaDataDetailsPopup>();
    popup->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    popup->bgColorImageList.emplace_back(
        DataParts::Panel(root, "Bg", {0, 0}, {640, 1136}, engine::Color::White()));
    popup->titleText = DataParts::Text(root, "TitleText", {0, 420}, {600, 48}, 32);
    popup->topCharaRecord = DetailsRow(root, "TopCharaRecord", {0, 340});
    auto& rows = DataParts::ScrollColumn(root, {0, -90}, {580, 760}, 6);
    popup->otherCharaRecord = DetailsRow(rows, "OtherCharaRecord", {0, 0});
    // Both anchors sit at the middle of the column's top edge, so the row keeps its distance from
    // the top when the content's height changes.
    engine::RectTransform::Of(popup->otherCharaRecord->Owner()).SetAnchors({0.5f, 1}, {0.5f, 1});
    return &root;
}

}  // namespace

// Both builders take the parent and return the new root; the functions themselves are handed over
// here, not called.
void RegisterCharaDataTemplates(engine::TemplateRegistry& templates) {
    using Zavel::Scenes::Common::Dialog::AssetBundleItem;
    using Zavel::Scenes::Common::Dialog::AssetPath;
    templates.Register(
        AssetPath(AssetBundleItem::
                      Scenes__MyProfile__ProfileCharacterData__UITemplates__ProfileCharacterData),
        BuildCharaDataPage);
    templates.Register(
        AssetPath(
            AssetBundleItem::
                Scenes__MyProfile__ProfileCharacterDataDetails__UITemplates__ProfileCharacterDataDetails),
        BuildCharaDataDetailsPopup);
}

}  // namespace Zavel::Scenes::MyProfile
