/*
 * Puts texts and pictures into the parts that make up a section's rows. A list row receives its
 * data through CreateContents, which shows or hides the heading and passes the lines to
 * createLines; that clones one line per entry and lets the clone's Init fill it. Each class remaps
 * its references in OnCloned, since rows are made by cloning and a copy must write to its own
 * texts and images.
 */
#include "Scenes/PlayResultDetails/Common/UIAccordionPanelRows.h"

#include <span>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PlayResultDetails::Common {

void UIAccordionPanelHeader::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleText = map.Remap(titleText);
}

void UIAccordionPanelTextContent::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleText = map.Remap(titleText);
    contentText = map.Remap(contentText);
}

void UIAccordionPanelListElement::Init(const ListContentItem& contentData,
                                       Zavel::Common::Utility::LoadChecker* checker) {
    // An entry with an empty CharaId hides the image and requests no picture, so the checker is
    // not used for it; its message is set all the same.
    const bool hasChara = !contentData.CharaId.empty();
    fuboImage->Owner().SetActive(hasChara);
    if (hasChara) {
        Scenes::Common::ChromeLoads::Current().Sprite(
            Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::
                GetBlockBaseName(contentData.CharaId),
            checker, Scenes::Common::SetSpriteOnArrival(fuboImage));
    }
    contentText->SetTextFromMessageMasterId(
        contentData.ContentFormatMessageId,
        std::span<const engine::FormatArg>(contentData.ParamData));
}

void UIAccordionPanelListElement::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    fuboImage = map.Remap(fuboImage);
    contentText = map.Remap(contentText);
}

void UIAccordionPanelListContent::CreateContents(
    const std::string& titleMessageId, const std::vector<ListContentItem>& contentDataList,
    Zavel::Common::Utility::LoadChecker* checker) {
    titleTextRoot->SetActive(true);
    titleText->SetTextFromMessageMasterId(titleMessageId);
    createLines(contentDataList, checker);
}

void UIAccordionPanelListContent::CreateContents(
    const std::vector<ListContentItem>& contentDataList,
    Zavel::Common::Utility::LoadChecker* checker) {
    titleTextRoot->SetActive(false);
    createLines(contentDataList, checker);
}

void UIAccordionPanelListContent::createLines(const std::vector<ListContentItem>& contentDataList,
                                              Zavel::Common::Utility::LoadChecker* checker) {
    // The line template sits inside this row and is still active itself when only the whole row
    // was hidden, so without this call it would show as an extra line. Its clones then need
    // switching on. An empty list leaves the row without lines.
    contentItem->Owner().SetActive(false);
    for (const ListContentItem& data : contentDataList) {
        engine::SceneObject* line =
            engine::SceneObject::Instantiate(contentItem->Owner(), contentsRoot.Get(), false);
        line->SetActive(true);
        line->GetComponent<UIAccordionPanelListElement>()->Init(data, checker);
    }
}

void UIAccordionPanelListContent::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleTextRoot = map.Remap(titleTextRoot);
    titleText = map.Remap(titleText);
    contentsRoot = map.Remap(contentsRoot);
    contentItem = map.Remap(contentItem);
}

}  // namespace Zavel::Scenes::PlayResultDetails::Common
