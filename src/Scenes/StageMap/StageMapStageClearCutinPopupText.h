#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StageMap {

// A cut-in slide's text: its groups typed one after the other, a character at a time, with a
// pause before each group after the first and one after the last.
class StageMapStageClearCutinPopupText : public engine::Component {
public:
    // Takes the groups' texts from the template and empties the widgets.
    void Initialize();
    void Play() { isPlay = true; }
    // True while groups remain or the last pause runs, already before Play.
    bool IsPlay() const;
    // Every group in full and no pause left.
    void Skip();

    // Template.
    std::vector<engine::Ref<Zavel::Common::UIComponents::UIText::UIText>> textGroupList;
    float textDrawWaitTime = 0.1f;
    float textGroupWaitTime = 1;
    float finishWaitTime = 1;

protected:
    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void show(std::size_t group, std::size_t length);

    std::vector<std::u16string> textContentList;
    bool isPlay = false;
    std::size_t textDrawLength = 0;
    std::size_t textGroupIndex = 0;
    float textDrawWaitTimer = 0;
    float textGroupWaitTimer = 0;
    float finishWaitTimer = 0;
};

}  // namespace Zavel::Scenes::StageMap
