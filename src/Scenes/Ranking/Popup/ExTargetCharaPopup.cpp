/*
 * Lists characters in two sections built from four hidden patterns: two headlines, a character
 * item and a separator. Open splits the input by its weekly flag, addSection lays out one section,
 * and add makes each single copy. Entries are appended under listContent, so the order of the
 * calls is the order of the entries.
 */
#include "Scenes/Ranking/Popup/ExTargetCharaPopup.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::Popup {

namespace {
namespace Dialog = Zavel::Scenes::Common::Dialog;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::ShowSpriteOnArrival;
}  // namespace

// Both images stay disabled until their own sprite arrives, so neither shows the pattern's picture
// meanwhile. The two loads are independent and may finish in either order; the name is set at
// once.
void UITargetCharaListItem::Init(const RankingExTargetCharaData& data) {
    imageCard->SetEnabled(false);
    imageBlock->SetEnabled(false);
    ChromeLoads::Current().Sprite(CharaCardIdLoader::GetCardSmallName(data.charaIconId), nullptr,
                                  ShowSpriteOnArrival(imageCard));
    ChromeLoads::Current().Sprite(CharaCardIdLoader::GetBlockBaseName(data.charaIconId), nullptr,
                                  ShowSpriteOnArrival(imageBlock));
    textCharaName->SetTextFromMessageMasterId(data.charaNameMsgId);
}

void UITargetCharaListItem::OnCloned(const engine::CloneMap& map) {
    imageCard = map.Remap(imageCard);
    imageBlock = map.Remap(imageBlock);
    textCharaName = map.Remap(textCharaName);
}

ExTargetCharaPopup* ExTargetCharaPopup::Open(const std::vector<RankingExTargetCharaData>& list) {
    engine::SceneObject* made = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingTargetEX);
    auto* popup = made->GetComponent<ExTargetCharaPopup>();
    // Hides the patterns before any copying; add switches each copy back on.
    for (engine::SceneObject* original :
         {&popup->headLinePickupBase->Owner(), &popup->headLineTargetBase->Owner(),
          &popup->itemBase->Owner(), popup->objSeparator.Get()}) {
        original->SetActive(false);
    }
    // The split keeps the input order within each section: weekly flags of no, yes, no, yes for A,
    // B, C, D give B, D and then A, C.
    std::vector<RankingExTargetCharaData> weekly;
    std::vector<RankingExTargetCharaData> others;
    for (const RankingExTargetCharaData& chara : list) {
        (chara.isWeeksExChara ? weekly : others).push_back(chara);
    }
    popup->addSection(*popup->headLinePickupBase, "G_ranking_dialog_0017", weekly);
    popup->addSection(*popup->headLineTargetBase, "G_ranking_dialog_0018", others);
    engine::Ref<ExTargetCharaPopup> self = popup;
    popup->buttonOk->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    return popup;
}

// Every entry passes through here, which keeps entries in step with what is placed under
// listContent.
engine::SceneObject& ExTargetCharaPopup::add(const engine::SceneObject& original) {
    engine::SceneObject* copy =
        engine::SceneObject::Instantiate(original, listContent.Get(), false);
    copy->SetActive(true);
    entries.emplace_back(copy);
    return *copy;
}

// An empty section adds nothing, not even its headline. Three characters give six entries: the
// headline, then three items with two separators between them.
void ExTargetCharaPopup::addSection(UIText& headline, const char* headlineId,
                                    const std::vector<RankingExTargetCharaData>& charas) {
    if (charas.empty()) {
        return;
    }
    add(headline.Owner()).GetComponent<UIText>()->SetTextFromMessageMasterId(headlineId);
    for (std::size_t i = 0; i < charas.size(); ++i) {
        // The separator goes before each item but the first, so none follows the headline directly
        // or ends the section.
        if (i > 0) {
            add(*objSeparator);
        }
        add(itemBase->Owner()).GetComponent<UITargetCharaListItem>()->Init(charas[i]);
    }
}

// entries is left out because it is empty in the template and is filled only by add on the opened
// copy.
void ExTargetCharaPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    listContent = map.Remap(listContent);
    headLinePickupBase = map.Remap(headLinePickupBase);
    headLineTargetBase = map.Remap(headLineTargetBase);
    itemBase = map.Remap(itemBase);
    objSeparator = map.Remap(objSeparator);
    buttonOk = map.Remap(buttonOk);
}

}  // namespace Zavel::Scenes::Ranking::Popup
