#include "App/Drive/DriveScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Scenes/SceneBuildIndex.h"
#include "engine/storage/files.h"

namespace Zavel::App::Drive {
namespace {

using Kind = DriveStep::Kind;

constexpr std::array kWords{
    std::pair{std::string_view("tap"), Kind::Tap},
    std::pair{std::string_view("type"), Kind::Type},
    std::pair{std::string_view("scene"), Kind::Scene},
    std::pair{std::string_view("dialog"), Kind::Dialog},
    std::pair{std::string_view("frames"), Kind::Frames},
    std::pair{std::string_view("shot"), Kind::Shot},
};
// Enough for any wait a script may want, and far from an overflow of the frame count.
constexpr int kMostFrames = 100000;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

DriveStep ParseLine(std::string_view text, int line) {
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
    step.argument = argument;
    if (step.kind == Kind::Frames) {
        const auto [end, error] =
            std::from_chars(argument.data(), argument.data() + argument.size(), step.frames);
        if (error != std::errc{} || end != argument.data() + argument.size() || step.frames < 1 ||
            step.frames > kMostFrames) {
            throw fail("frames takes a count from 1 to " + std::to_string(kMostFrames));
        }
    }
    // A plain file name: the game puts its shots in a folder of its own.
    if (step.kind == Kind::Shot && (argument.find_first_of("/\\") != std::string_view::npos ||
                                    argument.starts_with(".") || !argument.ends_with(".png"))) {
        throw fail("shot takes a file name ending in .png");
    }
    if (step.kind == Kind::Scene &&
        !Common::Json::EnumFromName<Scenes::SceneBuildIndex>(argument)) {
        throw fail("no scene is named \"" + std::string(argument) + "\"");
    }
    return step;
}

}  // namespace

std::vector<DriveStep> ParseDriveScript(std::string_view text) {
    std::vector<DriveStep> steps;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const auto end = text.find('\n');
        const std::string_view row = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!row.empty() && row.front() != '#') {
            steps.push_back(ParseLine(row, line));
        }
    }
    return steps;
}

std::vector<DriveStep> LoadDriveScript(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::ReadAllText(path);
    if (!text) {
        throw DriveScriptError("cannot read the drive script " + path.string());
    }
    return ParseDriveScript(*text);
}

}  // namespace Zavel::App::Drive
