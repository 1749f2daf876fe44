/*
 * Fills one row of a ranked list, either from a record or as an empty place. Init settles the rank
 * first, because both the number and the badge come from it, then takes one of two branches. Each
 * branch sets the block picture, the name and the value, so the two must go on covering the same
 * widgets.
 */
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaRecord.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/MyProfile/Contents/CharacterData/CharaRecordText.h"
#include "Scenes/MyProfile/Contents/CharacterData/OneLineWidth.h"
#include "engine/core/clone_map.h"
#include "engine/render/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails {

namespace {

using Zavel::Scenes::Common::Dialog::AssetBundleItem;

// The badges' pictures are numbered apart from the ranks they stand for.
AssetBundleItem RankBadge(int rank) {
    // Ranks 1, 2 and 3 take pictures 05, 02 and 03; every other value, zero and negatives
    // included, shares 04.
    switch (rank) {
        case 1:
            return AssetBundleItem::
                Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText05;
        case 2:
            return AssetBundleItem::
                Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText02;
        case 3:
            return AssetBundleItem::
                Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText03;
        default:
            return AssetBundleItem::
                Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText04;
    }
}

// The name whole and on one line: one wider than its field is drawn smaller until it fits.
void ShowWholeOnOneLine(Zavel::Common::UIComponents::UIText::UIText& widget,
                        const std::string& name) {
    widget.SetText(name);
    const float width = widget.GetRectTransform().Size().x;
    // Each pass measures at the size the pass before has set: a name starting at 24 that first
    // fits at 21 goes through 23 and 22 and stops there. The size test ends the loop at kMinSize
    // even if the name is still too wide.
    for (int size = widget.FontSize();
         size > engine::Font::kMinSize &&
         Contents::CharacterData::OneLineWidth(widget, name) > width;) {
        widget.SetFontSize(--size);
    }
}

}  // namespace

void UICharaRecord::Init(int index, const std::string& recordFormatMsgId,
                         const CharaRecord* charaRecord,
                         Zavel::Common::Utility::LoadChecker* checker) {
    // An entry brings its own rank, which need not match its position. An empty place counts from
    // the zero-based index, so index 3 shows 4.
    const int rank = charaRecord ? charaRecord->rank : index + 1;
    rankText->SetText(std::to_string(rank));
    Scenes::Common::ChromeLoads& loads = Scenes::Common::ChromeLoads::Current();
    loads.Sprite(Scenes::Common::Dialog::AssetPath(RankBadge(rank)), checker,
                 Scenes::Common::SetSpriteOnArrival(rankImage));
    if (charaRecord) {
        loads.Sprite(Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::
                         GetBlockBaseName(charaRecord->charaCardId),
                     checker, Scenes::Common::SetSpriteOnArrival(fuboImage));
        ShowWholeOnOneLine(*charaNameText, Scenes::Common::Utility::MessageTextOrEmpty(
                                               charaRecord->charaCardNameMsgId));
        recordText->SetText(
            Contents::CharacterData::CharaRecordText(recordFormatMsgId, charaRecord->record));
    } else {
        loads.Sprite(
            Scenes::Common::Dialog::AssetPath(
                AssetBundleItem::
                    Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__NodataFubo),
            checker, Scenes::Common::SetSpriteOnArrival(fuboImage));
        charaNameText->SetTextFromMessageMasterId("G_profile_main_045");
        // Cleared so that no earlier text stays beside the no-data name.
        recordText->SetText("");
    }
}

void UICharaRecord::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Each reference into the template needs its own line here, or a copied row would go on using
    // the widgets of the row it was copied from.
    rankImage = map.Remap(rankImage);
    rankText = map.Remap(rankText);
    fuboImage = map.Remap(fuboImage);
    charaNameText = map.Remap(charaNameText);
    recordText = map.Remap(recordText);
}

}  // namespace Zavel::Scenes::MyProfile::Popup::CharacterDataDetails
