/*
 * Turns the text of a drive script into a list of steps. The text is cut into trimmed lines, and
 * each line that is neither blank nor a comment becomes one step: its first word picks the kind,
 * and the rest is checked by that kind's rules. The first bad line throws an error with its
 * number, so a caller gets either the whole script or no steps at all.
 */
#include "App/Drive/DriveScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Scenes/SceneBuildIndex.h"
#include "engine/storage/files.h"

namespace Zavel::App::Drive {
namespace {

using Kind = DriveStep::Kind;

// Words match exactly, case included, and their order here has no effect. A new kind also needs
// its argument checks in ParseLine, or any non-empty argument passes.
constexpr std::array kWords{
    std::pair{std::string_view("tap"), Kind::Tap},
    std::pair{std::string_view("type"), Kind::Type},
    std::pair{std::string_view("scene"), Kind::Scene},
    std::pair{std::string_view("dialog"), Kind::Dialog},
    std::pair{std::string_view("frames"), Kind::Frames},
    std::pair{std::string_view("shot"), Kind::Shot},
    std::pair{std::string_view("drag"), Kind::Drag},
    std::pair{std::string_view("chain"), Kind::Chain},
};
// Enough for any wait a script may want, and far from an overflow of the frame count.
constexpr int kMostFrames = 100000;

// A plain file name: the game puts its shots in a folder of its own.
bool IsShotName(std::string_view name) {
    // "title.png" passes; "a/b.png", "../b.png" and a bare ".png" do not.
    return name.find_first_of("/\\") == std::string_view::npos && !name.starts_with(".") &&
           name.ends_with(".png");
}

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" reads as 12 and fails
    // only by the end check. Too many digits set the error.
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 ||
        value > kMostFrames) {
        return std::nullopt;
    }
    return value;
}

// The words of a step's argument, split at runs of blanks.
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into the given text, so its storage must outlive them.
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            break;
        }
        text = text.substr(start);
        const auto end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    }
    return words;
}

// "X,Y" in screen pixels, both finite and not negative.
std::optional<engine::Vec2> ParsePoint(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto number = [](std::string_view part) -> std::optional<float> {
        float value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The finite check is needed because from_chars also reads "inf" and "nan".
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() ||
            !std::isfinite(value) || value < 0) {
            return std::nullopt;
        }
        return value;
    };
    // The cut is at the first comma, so "1,2,3" fails: "2,3" isn't read to its end.
    const auto x = number(text.substr(0, comma));
    const auto y = number(text.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return engine::Vec2{*x, *y};
}

// Dropping the carriage return lets files with Windows line ends parse alike.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Expects a trimmed, non-empty line, as ParseDriveScript passes it.
DriveStep ParseLine(std::string_view text, int line) {
    // Only builds the error; each caller throws it.
    const auto fail = [line](const std::string& what) {
        return DriveScriptError("drive script line " + std::to_string(line) + ": " + what);
    };
    const auto space = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, space);
    const std::string_view argument =
        space == std::string_view::npos ? std::string_view{} : Trim(text.substr(space));
    DriveStep step;
    step.line = line;
    const auto* known = std::find_if(kWords.begin(), kWords.end(),
                                     [&](const auto& entry) { return entry.first == word; });
    if (known == kWords.end()) {
        throw fail("unknown step \"" + std::string(word) + "\"");
    }
    step.kind = known->second;
    if (argument.empty()) {
        throw fail("\"" + std::string(word) + "\" needs an argument");
    }
    // Kept whole at first, inner blanks included; tap and scene shorten it below.
    step.argument = argument;
    if (step.kind == Kind::Frames) {
        const auto count = ParseCount(argument);
        if (!count) {
            throw fail("frames takes a count from 1 to " + std::to_string(kMostFrames));
        }
        step.frames = *count;
    }
    if (step.kind == Kind::Shot && !IsShotName(argument)) {
        throw fail("shot takes a file name ending in .png");
    }
    if (step.kind == Kind::Drag) {
        for (std::string_view word : Words(argument)) {
            const auto point = ParsePoint(word);
            if (!point) {
                throw fail("drag takes screen points X,Y, not \"" + std::string(word) + "\"");
            }
            step.points.push_back(*point);
        }
        // A single point gives no path to drag along.
        if (step.points.size() < 2) {
            throw fail("drag takes two screen points or more");
        }
    }
    if (step.kind == Kind::Chain) {
        const auto words = Words(argument);
        // There is a first word, as the argument is trimmed and not empty.
        const auto count = ParseCount(words.front());
        if (!count || words.size() > 2 || (words.size() == 2 && !IsShotName(words[1]))) {
            throw fail("chain takes a count from 1 to " + std::to_string(kMostFrames) +
                       " and an optional shot file name ending in .png");
        }
        step.frames = *count;
        if (words.size() == 2) {
            // "chain 5 row.png" gives 5 frames and this name; "chain 5" leaves the name unset.
            step.shotName = words[1];
        }
    }
    if (step.kind == Kind::Tap) {
        // The path has no blanks; the text after it may.
        const auto blank = argument.find_first_of(" \t");
        if (blank != std::string_view::npos) {
            step.argument = argument.substr(0, blank);
            // "tap Menu/Button Start now" gives the path "Menu/Button" and the text "Start now".
            step.holding = Trim(argument.substr(blank));
        }
    }
    if (step.kind == Kind::Scene) {
        const auto words = Words(argument);
        // The assignment runs only with exactly two words. A bad wait becomes 0, which counts as
        // false and is refused; "Title 20" stores 20.
        if (words.size() > 2 ||
            (words.size() == 2 && !(step.seconds = ParseCount(words[1]).value_or(0)))) {
            throw fail("scene takes a scene's name and an optional wait from 1 to " +
                       std::to_string(kMostFrames) + " seconds");
        }
        step.argument = words.front();
        // Checked while parsing, so a misspelt scene fails before any step is returned.
        if (!Zavel::Common::Json::EnumFromName<Scenes::SceneBuildIndex>(step.argument)) {
            throw fail("no scene is named \"" + step.argument + "\"");
        }
    }
    return step;
}

}  // namespace

std::vector<DriveStep> ParseDriveScript(std::string_view text) {
    std::vector<DriveStep> steps;
    int line = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the one in an
        // editor.
        ++line;
        const auto end = text.find('\n');
        const std::string_view row = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A # opens a comment only at the start of a line; later on it belongs to the argument.
        if (!row.empty() && row.front() != '#') {
            steps.push_back(ParseLine(row, line));
        }
    }
    return steps;
}

std::vector<DriveStep> LoadDriveScript(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::ReadAllText(path);
    // An unreadable file throws, while an empty one gives an empty list.
    if (!text) {
        throw DriveScriptError("cannot read the drive script " + path.string());
    }
    return ParseDriveScript(*text);
}

}  // namespace Zavel::App::Drive
