#pragma once

#include <string>
#include <vector>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/PlayResultDetails/Common/ListContentItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PlayResultDetails::Common {

using UIText = Zavel::Common::UIComponents::UIText::UIText;

// A section's title bar; sections are shown open.
class UIAccordionPanelHeader : public engine::Component {
public:
    bool IsViewContent() const { return isViewContent; }

    // Template.
    engine::Ref<UIText> titleText;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isViewContent = true;
};

// A row with a label and a value.
class UIAccordionPanelTextContent : public engine::Component {
public:
    // Template.
    engine::Ref<UIText> titleText;
    engine::Ref<UIText> contentText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// One line of a list row.
class UIAccordionPanelListElement : public engine::Component {
public:
    // The block shows only for a character, its picture counted on `checker`.
    void Init(const ListContentItem& contentData, Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<UIText> contentText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// A row of lines, with or without a heading.
class UIAccordionPanelListContent : public engine::Component {
public:
    void CreateContents(const std::string& titleMessageId,
                        const std::vector<ListContentItem>& contentDataList,
                        Zavel::Common::Utility::LoadChecker* checker);
    void CreateContents(const std::vector<ListContentItem>& contentDataList,
                        Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::SceneObject> titleTextRoot;
    engine::Ref<UIText> titleText;
    engine::Ref<engine::SceneObject> contentsRoot;
    engine::Ref<UIAccordionPanelListElement> contentItem;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void createLines(const std::vector<ListContentItem>& contentDataList,
                     Zavel::Common::Utility::LoadChecker* checker);
};

}  // namespace Zavel::Scenes::PlayResultDetails::Common
