/*
 * Types out text by writing ever longer prefixes of it back to the widgets as frame time adds up.
 * Initialize has to run first, since it moves the texts out of the widgets; after Play, OnUpdate
 * advances through the groups and then counts the closing pause. IsPlay reports the end of both,
 * and Skip jumps straight to that end state.
 */
#include "Scenes/StageMap/StageMapStageClearCutinPopupText.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/core/time.h"
#include "engine/text/utf.h"

namespace Zavel::Scenes::StageMap {

void StageMapStageClearCutinPopupText::Initialize() {
    textContentList.clear();
    for (const auto& group : textGroupList) {
        // A null group still takes an entry, so an index means the same group in both lists.
        // Lengths count UTF-16 units, not bytes: a kana is one unit here but three bytes in UTF-8.
        textContentList.push_back(group ? engine::Utf8ToUtf16(group->GetText()) : u"");
        if (group) {
            group->SetText("");
        }
    }
    // The first group starts without a pause.
    textGroupWaitTimer = textGroupWaitTime;
}

bool StageMapStageClearCutinPopupText::IsPlay() const {
    return textGroupIndex < textContentList.size() || finishWaitTimer < finishWaitTime;
}

void StageMapStageClearCutinPopupText::Skip() {
    finishWaitTimer = finishWaitTime;
    textGroupIndex = textContentList.size();
    for (std::size_t group = 0; group < textContentList.size(); ++group) {
        show(group, textContentList[group].size());
    }
}

void StageMapStageClearCutinPopupText::OnUpdate() {
    if (!isPlay) {
        return;
    }
    const auto frame = static_cast<float>(engine::Time::DeltaTime());
    if (textGroupIndex >= textContentList.size()) {
        finishWaitTimer += frame;
        return;
    }
    textGroupWaitTimer += frame;
    if (textGroupWaitTimer < textGroupWaitTime) {
        return;
    }
    const std::u16string& text = textContentList[textGroupIndex];
    if (textDrawLength < text.size()) {
        // At most one character a frame; the timer starts again rather than carrying over.
        textDrawWaitTimer += frame;
        // With a wait of 0.1 and frames of 0.04, the third frame reaches 0.12 and draws one
        // character; the 0.02 left over is dropped.
        if (textDrawWaitTimer >= textDrawWaitTime) {
            ++textDrawLength;
            textDrawWaitTimer = 0;
            show(textGroupIndex, textDrawLength);
        }
        return;
    }
    // Reached on an update after the last character was drawn, or at once for an empty group.
    // Zeroing the group timer gives the next group its full pause.
    textDrawLength = 0;
    ++textGroupIndex;
    textDrawWaitTimer = 0;
    textGroupWaitTimer = 0;
}

void StageMapStageClearCutinPopupText::show(std::size_t group, std::size_t length) {
    if (group < textGroupList.size() && textGroupList[group]) {
        textGroupList[group]->SetText(
            engine::Utf16ToUtf8(std::u16string_view(textContentList[group]).substr(0, length)));
    }
}

void StageMapStageClearCutinPopupText::OnCloned(const engine::CloneMap& map) {
    for (auto& group : textGroupList) {
        group = map.Remap(group);
    }
}

}  // namespace Zavel::Scenes::StageMap
