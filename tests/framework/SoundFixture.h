#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Sounds/ICueSheetSource.h"
#include "Common/Sounds/SoundManager.h"
#include "engine/core/runtime.h"
#include "engine/sound/null_sound_backend.h"
#include "engine/sound/sound_engine.h"
#include "engine/storage/stored_settings.h"
#include "tests/engine/sound/sound_fixtures.h"
#include "tests/support/stored_settings_files.h"

namespace framework_test {

// Sheets held in memory. Downloads arrive next frame, or when Deliver is called while held.
class FakeCueSheetSource : public Zavel::Common::Sounds::ICueSheetSource {
public:
    std::map<std::string, Bytes> inBuild;
    std::map<std::string, Bytes> downloaded;
    std::vector<std::string> downloadRequests;
    bool hold = false;

    std::optional<Bytes> LoadInBuild(const std::string& sheetName) override {
        return find(inBuild, sheetName);
    }
    void LoadDownloaded(const std::string& sheetName, Done done) override {
        downloadRequests.push_back(sheetName);
        auto arrive = [bytes = find(downloaded, sheetName), done = std::move(done)]() mutable {
            done(std::move(bytes));
        };
        if (hold) {
            held.push_back(std::move(arrive));
        } else {
            engine::Runtime::Current().MainThread().Post(std::move(arrive));
        }
    }
    void Deliver() {
        auto arrivals = std::move(held);
        held.clear();
        for (auto& arrive : arrivals) {
            arrive();
        }
    }

private:
    static std::optional<Bytes> find(const std::map<std::string, Bytes>& from,
                                     const std::string& name) {
        const auto it = from.find(name);
        return it == from.end() ? std::nullopt : std::optional<Bytes>(it->second);
    }

    std::vector<std::function<void()>> held;
};

// One cue of `seconds`, named `cue`.
inline std::vector<std::uint8_t> OneCueSheet(const std::string& cue, double seconds = 0.5,
                                             bool loop = false) {
    return sound_fixtures::Sheet({{cue, sound_fixtures::WavOfSeconds(seconds), loop}});
}

// Put ahead of the app's boot in a fixture's bases: a settings file of the test's own and the
// fake sheets, both in place before the controller makes the sound manager.
struct SoundSetUp {
    std::filesystem::path settingsPath;
    std::shared_ptr<FakeCueSheetSource> sheets = std::make_shared<FakeCueSheetSource>();

    SoundSetUp() {
        // Outside a test (a benchmark's fixture) the file is named for no test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        settingsPath = std::filesystem::path(::testing::TempDir()) /
                       (info ? std::string("sound_") + info->test_suite_name() + "_" + info->name()
                             : std::string("sound_outside_a_test"));
        Zavel::TestSupport::RemoveStoredSettings(settingsPath);
        engine::StoredSettings::SetSharedPath(settingsPath);
        Zavel::Common::Sounds::SoundManager::SetCueSheetSource(sheets);
    }
    ~SoundSetUp() {
        Zavel::Common::Sounds::SoundManager::SetCueSheetSource(nullptr);
        engine::StoredSettings::SetSharedPath({});
        Zavel::TestSupport::RemoveStoredSettings(settingsPath);
    }

    static Zavel::Common::Sounds::SoundManager& Sound() {
        return *Zavel::Common::Sounds::SoundManager::Instance();
    }
    static engine::NullSoundBackend& Backend() {
        return static_cast<engine::NullSoundBackend&>(engine::SoundEngine::Current()->Backend());
    }
    static bool IsRegistered(const std::string& sheet) {
        return engine::SoundEngine::Current()->FindCueSheet(sheet) != nullptr;
    }
    // The starts the backend saw, as "sheet/cue".
    static std::vector<std::string> Starts() {
        std::vector<std::string> starts;
        for (const engine::SoundEvent& e : Backend().Events()) {
            if (e.kind == engine::SoundEventKind::Start) {
                starts.push_back(e.sheet + "/" + e.cue);
            }
        }
        return starts;
    }
    // Whether any cue of `sheet` started.
    static bool StartedOnSheet(const std::string& sheet) {
        for (const std::string& start : Starts()) {
            if (start.rfind(sheet + "/", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace framework_test
