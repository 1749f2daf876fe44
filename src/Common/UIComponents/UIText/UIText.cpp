#include "Common/UIComponents/UIText/UIText.h"

#include <algorithm>
#include <cctype>

#include "Common/Error/ServerLog.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/VerticalWriting.h"
#include "Common/Utility/DisplayTextUtility.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/font.h"
#include "engine/text/format_fault.h"
#include "engine/text/utf.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UIText {

namespace {

// May not begin a line: closing marks, small kana, dashes and prolonged sound, stops.
constexpr std::u32string_view HYPHENATION_FRONT =
    U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?!"
    U"！？‼⁇⁈⁉・:;。.";
// May not end a line: opening marks.
constexpr std::u32string_view HYPHENATION_BACK = U"(（[｛〔〈《「『【〘〖〝‘“｟«";

bool containsHyphenation(std::u32string_view list, char32_t character) {
    return list.find(character) != std::u32string_view::npos;
}

void assignUtf8(std::string& out, std::u32string_view codePoints) {
    out.clear();
    for (char32_t c : codePoints) {
        engine::AppendUtf8(out, c);
    }
}

std::string toUtf8(std::u32string_view codePoints) {
    std::string out;
    assignUtf8(out, codePoints);
    return out;
}

// The length of the rich-text tag at `at` ("<b>", "<i>", their ends, "<color=…>",
// "<size=…>" with spaces before the "=", "</color>", "</size>"), or 0.
std::size_t richTextTagLength(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    for (std::string_view fixed : {"<b>", "<i>", "</b>", "</i>", "</color>", "</size>"}) {
        if (rest.starts_with(fixed)) {
            return fixed.size();
        }
    }
    for (std::string_view open : {"<color", "<size"}) {
        if (!rest.starts_with(open)) {
            continue;
        }
        std::size_t i = open.size();
        while (i < rest.size() && std::isspace(static_cast<unsigned char>(rest[i]))) {
            ++i;
        }
        if (i < rest.size() && rest[i] == '=') {
            const std::size_t close = rest.find('>', i);
            if (close != std::string_view::npos) {
                return close + 1;
            }
        }
    }
    return 0;
}

std::string removeRichTextTags(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t tag = text[i] == '<' ? richTextTagLength(text, i) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::optional<VerticalCharacterData> UIText::verticalCharacterData;

void UIText::OnCreate() {
    engine::Text::OnCreate();
    if (!verticalCharacterData) {
        verticalCharacterData = VerticalCharacterData::Create();
    }
    if (!GetFont()) {
        try {
            SetFont(engine::Font::Load(engine::Font::kDefaultResource));
        } catch (const std::exception& e) {
            // A machine without the Japanese font still runs; its texts stay undrawn.
            engine::Log::Warning(std::string("UIText default font: ") + e.what());
        }
    }
}

const std::string& UIText::GetText() const {
    return nowText ? *nowText : engine::Text::GetText();
}

void UIText::SetText(std::string_view text) {
    doSetText(text, std::nullopt);
}

void UIText::SetText(std::string_view format, std::span<const engine::FormatArg> formatArgs) {
    doSetText(formatOrRaw(format, formatArgs, format), std::nullopt);
}

void UIText::SetTextFromMessageMasterId(std::string_view messageMasterId,
                                        std::span<const engine::FormatArg> formatArgs) {
    const std::string id(messageMasterId);
    const std::string text = Master::MasterManager::Instance().GetMessageMasterText(id);
    doSetText(formatOrRaw(text, formatArgs, id), id);
}

void UIText::SetMessageMasterId(const std::optional<std::string>& id) {
    if (!id || id->empty()) {
        doSetText("", std::nullopt);
    } else {
        SetTextFromMessageMasterId(*id);
    }
}

// A message text with a stray brace or a slot the caller has no argument for comes from the
// server; what does not fit is shown as written, and it is reported once per text.
std::string UIText::formatOrRaw(std::string_view format,
                                std::span<const engine::FormatArg> formatArgs,
                                std::string_view reportKey) const {
    engine::FormattedText formatted = engine::FormatWithFault(format, formatArgs);
    if (formatted.fault) {
        const std::string message =
            "UIText format error [" + std::string(reportKey) + "] " + *formatted.fault;
        engine::Log::Error(message);
        Error::ServerLog::SendError(Error::ServerLog::Request::Tag::NotHandleException, message,
                                    Error::ServerLog::ExcludeType::TagAndMessageEqual);
    }
    return std::move(formatted.text);
}

void UIText::SetTextWithEllipsisWhenOverflow(std::string_view text, std::string_view ellipsis) {
    // Cleared first: the set below changes nothing when the widget already shows its result.
    messageMasterId.reset();
    if (text.empty()) {
        doSetText("", std::nullopt);
        return;
    }
    std::string result(text);
    if (GetFont()) {
        const std::u32string codePoints = engine::Utf8ToCodePoints(text);
        const int generated = makeTextGenerator(text).visibleCharacterCount;
        if (generated < static_cast<int>(codePoints.size())) {
            const auto keep = static_cast<std::size_t>(std::max(generated - 1, 0));
            result =
                toUtf8(std::u32string_view(codePoints).substr(0, keep)) + std::string(ellipsis);
        }
    }
    doSetText(result, std::nullopt);
}

void UIText::doSetText(std::string_view text, std::optional<std::string> newMessageMasterId) {
    // The source is compared too, since the shown text carries the line feeds put in below:
    // a text set again is neither unescaped nor laid out again.
    if ((nowSource && *nowSource == text) || (nowText && *nowText == text)) {
        return;
    }
    Utility::DisplayTextUtility::Unescape(text, processing);
    assignKeepingRoom(nowSource, text);
    hyphenate(processing);
    engine::Text::SetText(processing);
    assignKeepingRoom(nowText, processing);
    messageMasterId = std::move(newMessageMasterId);
}

void UIText::assignKeepingRoom(std::optional<std::string>& to, std::string_view text) {
    if (to) {
        to->assign(text);
    } else {
        to.emplace(text);
    }
}

const engine::TextLayout& UIText::makeTextGenerator(std::string_view text) {
    // The line feeds are placed where the plain greedy wrap breaks; the drawing then keeps
    // the Japanese rules also where the rectangle has changed since.
    engine::TextSettings settings = SettingsFor(GetRectTransform().Size());
    settings.japaneseLineBreaking = false;
    return generator.Generate(text, settings);
}

void UIText::hyphenate(std::string& text) {
    if (text.empty() || GetHorizontalOverflow() == engine::HorizontalOverflow::Overflow ||
        !GetFont()) {
        return;
    }
    engine::Text::SetText(text);
    {
        const bool hasMarkup = text.find('<') != std::string::npos;
        std::string stripped;
        if (hasMarkup) {
            stripped = removeRichTextTags(text);
        }
        const engine::TextLayout& plain = makeTextGenerator(hasMarkup ? stripped : text);
        if (plain.lines.size() == static_cast<std::size_t>(plain.visibleCharacterCount)) {
            return;
        }
        // A single line has no break to move; returning here spares a changing number the
        // work below.
        if (!hasMarkup && plain.lines.size() <= 1) {
            return;
        }
    }
    // Worked in the widget's own buffers, so that a cell that shows one name after another
    // keeps their room.
    std::u32string& chars = processingChars;
    engine::Utf8ToCodePoints(text, chars);
    const auto length = [&chars] { return static_cast<int>(chars.size()); };
    // Each insertion moves a character to the next line; a rectangle too small for any
    // rule to settle would otherwise insert for ever, so one insertion per character at most.
    int insertionsLeft = length();
    bool inserted = true;
    while (inserted && insertionsLeft-- > 0) {
        inserted = false;
        assignUtf8(text, chars);
        // Read before the next layout, which reuses the generator's lines.
        const std::vector<engine::TextLine>& lines = makeTextGenerator(text).lines;
        const int lineCount = static_cast<int>(lines.size());
        for (int i = 0; i < lineCount && !inserted; ++i) {
            int breakAt = -1;
            if (i > 0) {
                const int s = lines[i].startCharIndex;
                if (s >= length()) {
                    return;
                }
                if (containsHyphenation(HYPHENATION_FRONT, chars[s]) && s >= 1 &&
                    chars[s - 1] != U'\n') {
                    breakAt = s - 1;
                }
            }
            if (breakAt < 0 && i + 1 < lineCount) {
                const int n = lines[i + 1].startCharIndex;
                const int p = n - 1;
                if (p < 0 || p >= length()) {
                    return;
                }
                if (n < length() && chars[n] == U'\n') {
                    return;
                }
                if (containsHyphenation(HYPHENATION_BACK, chars[p])) {
                    breakAt = p;
                }
            }
            if (breakAt >= 0) {
                chars.insert(chars.begin() + breakAt, U'\n');
                inserted = true;
            }
        }
        if (!inserted) {
            return;
        }
    }
    assignUtf8(text, chars);
}

void UIText::SetIsVertical(bool value) {
    if (value == isVertical) {
        return;
    }
    engine::Transform& transform = Owner().GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() *
                               engine::Quat::FromEuler({0, 0, value ? -90.0f : 90.0f}));
    SetVerticesDirty();
    isVertical = value;
}

void UIText::ModifyMesh(engine::UiMesh& mesh) {
    const std::string& shown = engine::Text::GetText();
    if (!IsActiveAndEnabled() || !isVertical || shown.empty()) {
        return;
    }
    const VerticalTextSettings settings{FontSize(), LineSpacing(), GetAlignment(),
                                        GetRectTransform().SizeDelta().y};
    WriteVertically(mesh, engine::Utf8ToCodePoints(shown), CurrentLayout().lines, settings,
                    verticalCharacterData ? &*verticalCharacterData : nullptr);
}

}  // namespace Zavel::Common::UIComponents::UIText
