/*
 * Plays a stage's clear text as a coroutine on a popup made from a template. Play checks that
 * there is something to show, creates the popup, gathers music and explanation entries from the
 * response and starts doPlay, which sorts the lines and shows them slot by slot. The touch area
 * first sets isSkip and, after the last line, calls close. The close callback runs on every path,
 * including the early returns, so a caller can wait on it.
 */
#include "Scenes/StageMap/StageMapStageClearText.h"

#include <algorithm>
#include <string>

#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "Scenes/StageMap/StageMapClearEffectBgm.h"
#include "Scenes/StageMap/StageMapClearExplanationPopup.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {
namespace {

using Zavel::Common::UIComponents::UIText::UIText;
using ClearTextLine = Zavel::Common::Network::Http::Protocol::Data::StageMapTextEffectData::Data;

// A colour the server sent; one that does not parse keeps the template's and is reported
// once per text.
void ColourText(UIText& text, const std::string& colour) {
    if (const auto parsed = Zavel::Scenes::Game::GameSceneUIParam::ParseHtmlColor(colour)) {
        text.SetColor(*parsed);
    } else {
        using Zavel::Common::Error::ServerLog;
        ServerLog::SendError(ServerLog::Request::Tag::StageMapStageClearTextEffectColorInvalidValue,
                             "color=" + colour, ServerLog::ExcludeType::TagAndMessageEqual);
    }
}

// Null both when the path leads nowhere and when the object found has no UIText, so callers need a
// single check.
UIText* TextAtPath(engine::SceneObject& slot, const char* path) {
    engine::SceneObject* found = slot.Find(path);
    return found ? found->GetComponent<UIText>() : nullptr;
}

}  // namespace

StageMapStageClearText* StageMapStageClearText::Play(const Response& response, TextEffectData data,
                                                     std::function<void()> onClose,
                                                     StageMapClearEffectHost host) {
    if (!data.stageClearTextEffectList || data.stageClearTextEffectList->empty()) {
        if (onClose) {
            onClose();
        }
        return nullptr;
    }
    auto* popup = InstantiatePopupOrClose<StageMapStageClearText>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageClearText__UITemplates__StageClearText,
        "clear text", onClose);
    if (!popup) {
        return nullptr;
    }
    // Moved only now that the popup exists; until then the callback is still needed for the case
    // where the template can't be instantiated.
    popup->onCloseCallback = std::move(onClose);
    popup->host = std::move(host);
    popup->host.ChangeViewMode(true);
    const std::string bgm = ClearEffectBgm(
        response, data.stageId,
        Zavel::Common::Master::Data::StagemapStageClearEffectSoundMaster::EffectType::text);
    popup->explanations = StageMapClearExplanationPopup::EntriesOf(
        response.clearEffectExplanationDataList ? &*response.clearEffectExplanationDataList
                                                : nullptr,
        response.stageMapId, data.stageId);
    // Has to follow the two lookups above, which still read data.stageId.
    popup->data = std::move(data);
    // The stage's characters can be looked up once its lines are shown.
    if (popup->explanationButton) {
        popup->explanationButton->Owner().SetActive(false);
    }
    if (popup->tapImage) {
        popup->tapImage->SetActive(false);
    }
    popup->StartTask(popup->doPlay(bgm));
    return popup;
}

// The music name is taken by value because the coroutine outlives Play's local string once it
// first suspends.
engine::Task StageMapStageClearText::doPlay(std::string bgm) {
    // The skip handler is set only after this wait, so a touch during it does not set isSkip.
    co_await PlayClearEffectBgm(std::move(bgm));
    // The touch handlers hold this reference and test it, so a touch after the popup is gone does
    // nothing.
    engine::Ref<StageMapStageClearText> self(this);
    if (touchArea) {
        touchArea->SetTouchDownAction([self](const auto&) {
            if (self) {
                self->isSkip = true;
            }
        });
    }
    auto& lines = *data.stageClearTextEffectList;
    // Slots are visited in number order whatever order the server sent. Stable, so lines with the
    // same number keep their sent order: 2, 1, 2 becomes 1, 2, 2, and the last of them overwrites
    // the text in the shared slot.
    std::stable_sort(
        lines.begin(), lines.end(),
        [](const ClearTextLine& a, const ClearTextLine& b) { return a.lineNo < b.lineNo; });
    for (const ClearTextLine& line : lines) {
        engine::SceneObject* slot = Owner().Find(std::to_string(line.lineNo));
        if (!slot) {
            // The lines after a number the template has no slot for are not shown.
            ReportOnce("the clear text has no slot for line " + std::to_string(line.lineNo));
            break;
        }
        showLine(*slot, line);
        engine::SceneObject* text = slot->Find("Text");
        auto* clip =
            text ? text->GetComponent<Zavel::Common::Animation::AnimationPlayer>() : nullptr;
        // Without a clip the line stands there at once, and the loop goes on to the next line in
        // the same frame.
        if (!clip || !clip->HasClip(Zavel::Common::Animation::AnimationPlayer::DefaultClipName)) {
            continue;
        }
        clip->Play(Zavel::Common::Animation::AnimationPlayer::DefaultClipName);
        // A clip that reports itself playing costs at least one frame even when skipped, since the
        // wait follows the jump to its end.
        while (clip->IsPlay()) {
            // A touch hurries this line and every later one to the end of its entry.
            if (isSkip) {
                clip->SetTime(clip->GetTotalTime());
            }
            co_await engine::NextFrame{};
        }
    }
    isAllShown = true;
    // Gives the entries away; the member is not to be read after this.
    StageMapClearExplanationPopup::SetUpButton(explanationButton.Get(), std::move(explanations));
    if (tapImage) {
        tapImage->SetActive(true);
    }
    if (touchArea) {
        // Takes the place of the skip handler: from here on a touch closes instead of hurrying.
        touchArea->SetTouchDownAction([self](const auto&) {
            if (self) {
                self->close();
            }
        });
    }
}

void StageMapStageClearText::showLine(engine::SceneObject& slot, const ClearTextLine& line) {
    slot.SetActive(true);
    // Recorded before the text widget is looked up, so a slot without one still counts as shown.
    shownLines.push_back(line.lineNo);
    // A line without a speaker leaves the name plate as the template has it, which is hidden.
    if (!line.charaNameMsgId.empty()) {
        if (engine::SceneObject* name = slot.Find("Name")) {
            name->SetActive(true);
        }
        if (UIText* name = TextAtPath(slot, "Name/NameText")) {
            name->SetTextFromMessageMasterId(line.charaNameMsgId);
            ColourText(*name, line.charaFontColor);
        }
    }
    UIText* text = TextAtPath(slot, "Text");
    if (!text) {
        return;
    }
    text->SetTextFromMessageMasterId(line.textMsgId);
    // The size comes from the server: held within what a slot can show.
    text->SetFontSize(std::clamp(line.fontSize, kFontSizeMin, kFontSizeMax));
    using Alignment = TextEffectData::Alignment;
    // There is no default case: a value outside these three keeps the template's alignment.
    switch (line.alignment) {
        case Alignment::left:
            text->SetAlignment(engine::Alignment::UpperLeft);
            break;
        case Alignment::center:
            text->SetAlignment(engine::Alignment::UpperCenter);
            break;
        case Alignment::right:
            text->SetAlignment(engine::Alignment::UpperRight);
            break;
    }
    ColourText(*text, line.fontColor);
}

void StageMapStageClearText::close() {
    // Dropped first, so that a second touch can't call close again after the callback has been
    // moved out.
    if (touchArea) {
        touchArea->ResetTouchDownAction();
    }
    CloseClearEffect(Owner(), host, std::move(onCloseCallback));
}

void StageMapStageClearText::OnCloned(const engine::CloneMap& map) {
    // The copied references still point into the template; each is exchanged for its counterpart
    // in the clone. A new template field needs its own line here, or the clone would act on the
    // template's object.
    PopupBase::OnCloned(map);
    touchArea = map.Remap(touchArea);
    explanationButton = map.Remap(explanationButton);
    tapImage = map.Remap(tapImage);
}

}  // namespace Zavel::Scenes::StageMap
