#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Common/UIComponents/UIText/VerticalCharacterData.h"
#include "engine/text/format.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/text.h"

namespace Zavel::Common::UIComponents::UIText {

// The text widget of every screen. Every text reaches the engine text through one
// pipeline: unescape, then break lines by the Japanese rules so that no line begins with a
// closing mark, small kana or stop and none ends with an opening mark. A vertical widget
// is turned a quarter turn clockwise and writes its lines as columns of upright glyphs.
class UIText : public engine::Text, public engine::MeshModifier {
public:
    // Also what a caller of the engine text's setter gets, so no text bypasses the pipeline.
    void SetText(std::string_view text) override;
    // Composite format ("{0}"), also without arguments; a text that does not fit its
    // arguments is shown unformatted.
    void SetText(std::string_view format, std::span<const engine::FormatArg> formatArgs);
    void SetTextFromMessageMasterId(std::string_view messageMasterId,
                                    std::span<const engine::FormatArg> formatArgs = {});
    // Cuts a text that does not fit the rectangle to n − 1 of the n characters laid out and
    // appends `ellipsis`.
    void SetTextWithEllipsisWhenOverflow(std::string_view text, std::string_view ellipsis);

    template <engine::FormatArgSource... Args>
    void SetTextFormat(std::string_view format, const Args&... args) {
        const engine::FormatArg list[] = {engine::FormatArg(args)..., engine::FormatArg("")};
        SetText(format, std::span<const engine::FormatArg>(list, sizeof...(Args)));
    }
    template <engine::FormatArgSource... Args>
    void SetTextFromMessageMasterIdFormat(std::string_view id, const Args&... args) {
        const engine::FormatArg list[] = {engine::FormatArg(args)..., engine::FormatArg("")};
        SetTextFromMessageMasterId(id, std::span<const engine::FormatArg>(list, sizeof...(Args)));
    }

    // The processed text last stored, or the engine text before the first set.
    const std::string& GetText() const;
    // What the screen shows.
    const std::string& GetViewText() const { return engine::Text::GetText(); }

    // Null (nullopt) when the text was set directly.
    const std::optional<std::string>& MessageMasterId() const { return messageMasterId; }
    // Null or empty clears the text; any other id acts as SetTextFromMessageMasterId.
    void SetMessageMasterId(const std::optional<std::string>& id);

    bool IsVertical() const { return isVertical; }
    // Turns the widget by −90° about the view axis when switched on, back when switched off.
    void SetIsVertical(bool value);

    // The vertical rewrite of the engine's text mesh; nothing for a horizontal widget.
    void ModifyMesh(engine::UiMesh& mesh) override;

protected:
    void OnCreate() override;

private:
    void doSetText(std::string_view text, std::optional<std::string> newMessageMasterId);
    std::string formatOrRaw(std::string_view format, std::span<const engine::FormatArg> formatArgs,
                            std::string_view reportKey) const;
    // Puts line feeds into `text` where the Japanese rules move a break.
    void hyphenate(std::string& text);
    static void assignKeepingRoom(std::optional<std::string>& to, std::string_view text);
    const engine::TextLayout& makeTextGenerator(std::string_view text);

    std::optional<std::string> nowText;
    // What was last asked for, before unescaping and line breaking.
    std::optional<std::string> nowSource;
    // Kept between sets for their room.
    std::string processing;
    std::u32string processingChars;
    std::optional<std::string> messageMasterId;
    engine::TextGenerator generator;
    bool isVertical = false;

    // Shared by every widget once loaded; a widget made while it is missing tries again.
    static std::optional<VerticalCharacterData> verticalCharacterData;
};

}  // namespace Zavel::Common::UIComponents::UIText
