#pragma once

#include <string>
#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/PlayResultDetails/Common/ListContentItem.h"
#include "Scenes/PlayResultDetails/Common/UIAccordionPanelRows.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/text/format_arg.h"

namespace Zavel::Scenes::PlayResultDetails::Common {

// One section of the details: a title bar over rows that appear in the order they are made.
class UIAccordionPanel : public engine::Component {
public:
    // Hides both row templates.
    void Init();
    void SetCategoryTitleText(const std::string& titleMessageId);
    // The value as plain text.
    void CreateTextItem(const std::string& titleMessageId, const std::string& contentText);
    // The value as a message with arguments.
    void CreateTextItem(const std::string& titleMessageId,
                        const std::string& contentFormatMessageId,
                        const std::vector<engine::FormatArg>& paramData);
    void CreateListItem(const std::string& titleMessageId,
                        const std::vector<ListContentItem>& contentDataList,
                        Zavel::Common::Utility::LoadChecker* imageLoadChecker);
    // Without a heading.
    void CreateListItem(const std::vector<ListContentItem>& contentDataList,
                        Zavel::Common::Utility::LoadChecker* imageLoadChecker);
    // The rows show exactly while the header says the section is open.
    void UpdateViewContent();

    // Template.
    engine::Ref<UIAccordionPanelHeader> header;
    engine::Ref<engine::SceneObject> contentsRoot;
    engine::Ref<UIAccordionPanelTextContent> textContentItem;
    engine::Ref<UIAccordionPanelListContent> listContentItem;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    UIAccordionPanelTextContent* newTextRow(const std::string& titleMessageId);
    UIAccordionPanelListContent* newListRow();
};

}  // namespace Zavel::Scenes::PlayResultDetails::Common
