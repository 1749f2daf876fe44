/*
 * Fills one section by cloning two row templates, a text row and a list row, under a shared root.
 * Callers run Init first, set the title, add rows and finish with UpdateViewContent; each create
 * call goes through newTextRow or newListRow, which append a clone and return its component for
 * filling. No method removes rows, so filling the same panel again adds to what it already holds.
 */
#include "Scenes/PlayResultDetails/Common/UIAccordionPanel.h"

#include <span>

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PlayResultDetails::Common {

namespace {

// Clones the object that owns the template component and returns the clone's own T. Init hides the
// template, so the clone is switched on explicitly.
template <class T>
T* NewRow(T& rowTemplate, engine::SceneObject* parent) {
    engine::SceneObject* row = engine::SceneObject::Instantiate(rowTemplate.Owner(), parent, false);
    row->SetActive(true);
    return row->template GetComponent<T>();
}

}  // namespace

void UIAccordionPanel::Init() {
    textContentItem->Owner().SetActive(false);
    listContentItem->Owner().SetActive(false);
}

void UIAccordionPanel::SetCategoryTitleText(const std::string& titleMessageId) {
    header->titleText->SetTextFromMessageMasterId(titleMessageId);
}

void UIAccordionPanel::CreateTextItem(const std::string& titleMessageId,
                                      const std::string& contentText) {
    newTextRow(titleMessageId)->contentText->SetText(contentText);
}

void UIAccordionPanel::CreateTextItem(const std::string& titleMessageId,
                                      const std::string& contentFormatMessageId,
                                      const std::vector<engine::FormatArg>& paramData) {
    // The span only views paramData, so the vector has to live until the call returns; a braced
    // list at the call site does.
    newTextRow(titleMessageId)
        ->contentText->SetTextFromMessageMasterId(contentFormatMessageId,
                                                  std::span<const engine::FormatArg>(paramData));
}

void UIAccordionPanel::CreateListItem(const std::string& titleMessageId,
                                      const std::vector<ListContentItem>& contentDataList,
                                      Zavel::Common::Utility::LoadChecker* imageLoadChecker) {
    newListRow()->CreateContents(titleMessageId, contentDataList, imageLoadChecker);
}

void UIAccordionPanel::CreateListItem(const std::vector<ListContentItem>& contentDataList,
                                      Zavel::Common::Utility::LoadChecker* imageLoadChecker) {
    newListRow()->CreateContents(contentDataList, imageLoadChecker);
}

void UIAccordionPanel::UpdateViewContent() {
    contentsRoot->SetActive(header->IsViewContent());
}

UIAccordionPanelTextContent* UIAccordionPanel::newTextRow(const std::string& titleMessageId) {
    auto* row = NewRow(*textContentItem, contentsRoot.Get());
    row->titleText->SetTextFromMessageMasterId(titleMessageId);
    return row;
}

UIAccordionPanelListContent* UIAccordionPanel::newListRow() {
    return NewRow(*listContentItem, contentsRoot.Get());
}

// Points the four references at the copied panel's own parts. Left as they were, rows made on the
// copy would land under the source's contentsRoot.
void UIAccordionPanel::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    header = map.Remap(header);
    contentsRoot = map.Remap(contentsRoot);
    textContentItem = map.Remap(textContentItem);
    listContentItem = map.Remap(listContentItem);
}

}  // namespace Zavel::Scenes::PlayResultDetails::Common
