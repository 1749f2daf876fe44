/*
 * Fills a quantity-change row in two steps: the name and numbers are written during the call,
 * while the icons are requested from the factory and put in place by callbacks. The overloads
 * differ in where the name and the numbers come from and in whether icons are requested. The
 * callbacks hold the icon areas and not the row, so they do not depend on the row still existing.
 */
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"

namespace Zavel::Scenes::Common::Icon {

namespace {

std::string messageOf(const std::string& id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

}  // namespace

UIItemQtyBeforeAfter* UIItemQtyBeforeAfter::LoadTemplate() {
    engine::SceneObject* object = InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Dialog::AssetBundleItem::
                Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter));
    return object ? object->GetComponent<UIItemQtyBeforeAfter>() : nullptr;
}

void UIItemQtyBeforeAfter::Initialize(const ItemIcon::ItemData& before,
                                      const ItemIcon::ItemData& after,
                                      ItemIcon::LoadChecker* loadChecker) {
    // An item's name is a message id and goes through the message master; the overload that takes
    // nameText shows its text as given.
    itemNameText->SetText(messageOf(before.name));
    beforeAfterText->SetTexts(BeforeAfterTextData(before.qty, after.qty));
    beforeObjectArea->SetActive(true);
    afterObjectArea->SetActive(true);
    loadIcons(before, after, loadChecker);
}

void UIItemQtyBeforeAfter::Initialize(const ItemIcon::ItemData& itemData, int before, int after,
                                      ItemIcon::LoadChecker* loadChecker) {
    itemNameText->SetText(messageOf(itemData.name));
    beforeAfterText->SetTexts(BeforeAfterTextData(before, after));
    beforeObjectArea->SetActive(true);
    afterObjectArea->SetActive(true);
    // One record serves both icons, so they look alike; its own qty is not written to the texts,
    // which take the numbers passed in.
    loadIcons(itemData, itemData, loadChecker);
}

void UIItemQtyBeforeAfter::Initialize(const std::string& nameText, int before, int after,
                                      bool showIcon) {
    itemNameText->SetText(nameText);
    beforeAfterText->SetTexts(BeforeAfterTextData(before, after));
    // Without an icon request, a shown area holds whatever the template or an earlier call put
    // there.
    beforeObjectArea->SetActive(showIcon);
    afterObjectArea->SetActive(showIcon);
}

void UIItemQtyBeforeAfter::loadIcons(const ItemIcon::ItemData& before,
                                     const ItemIcon::ItemData& after,
                                     ItemIcon::LoadChecker* loadChecker) {
    // Copied to locals so that the lambdas capture the references by value and not this. An icon
    // that arrives after its area has gone is then destroyed by PlaceIcon.
    engine::Ref<engine::SceneObject> beforeArea = beforeObjectArea;
    engine::Ref<engine::SceneObject> afterArea = afterObjectArea;
    ItemIconFactory::CreateIcon(
        ItemIcon::IconType::S, before, loadChecker,
        [beforeArea](engine::SceneObject* icon) { PlaceIcon(beforeArea, icon); });
    ItemIconFactory::CreateIcon(
        ItemIcon::IconType::S, after, loadChecker,
        [afterArea](engine::SceneObject* icon) { PlaceIcon(afterArea, icon); });
}

void UIItemQtyBeforeAfter::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // The copied references still name the template's objects; remapping turns them to the clone's
    // own, so that filling one row does not write into another.
    itemNameText = map.Remap(itemNameText);
    beforeAfterText = map.Remap(beforeAfterText);
    beforeObjectArea = map.Remap(beforeObjectArea);
    afterObjectArea = map.Remap(afterObjectArea);
}

}  // namespace Zavel::Scenes::Common::Icon
