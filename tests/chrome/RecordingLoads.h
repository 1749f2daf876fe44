#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/Common/ChromeLoads.h"

namespace chrome_test {

// Loads held until the test hands them over, in the order it chooses, each counted on its
// checker from the call until after its callback, as the asset loader does. A sprite is named
// after its path; a template names the builder registered under its path; paths in `missing`
// arrive as null. Installed while alive.
class RecordingLoads : public Zavel::Scenes::Common::ChromeLoads {
public:
    struct Pending {
        std::string kind;
        std::string path;
        LoadChecker* checker = nullptr;
        std::function<void()> deliver;
    };

    static std::shared_ptr<RecordingLoads> Install() {
        auto loads = std::make_shared<RecordingLoads>();
        Set(loads);
        return loads;
    }
    ~RecordingLoads() override = default;
    static void Uninstall() { Set(nullptr); }

    void Sprite(const std::string& path, LoadChecker* checker,
                Callback<const engine::Sprite> callback) override {
        hold("sprite", path, checker, [this, path, callback = std::move(callback)] {
            std::shared_ptr<engine::Sprite> sprite;
            if (!missing.contains(path)) {
                sprite = std::make_shared<engine::Sprite>();
                sprite->name = path;
            }
            callback(sprite);
        });
    }
    void Template(const std::string& path, LoadChecker* checker,
                  Callback<engine::ObjectTemplateAsset> callback) override {
        hold("template", path, checker, [this, path, callback = std::move(callback)] {
            callback(missing.contains(path) ? nullptr
                                            : std::make_shared<engine::ObjectTemplateAsset>(
                                                  engine::ObjectTemplateAsset{path, path}));
        });
    }
    void Clip(const std::string& path, LoadChecker* checker,
              Callback<engine::AnimationClipData> callback) override {
        hold("clip", path, checker, [this, path, callback = std::move(callback)] {
            if (missing.contains(path) || !clipBytes) {
                callback(nullptr);
                return;
            }
            auto clip = std::make_shared<engine::AnimationClipData>();
            clip->bytes = *clipBytes;
            callback(clip);
        });
    }
    // Sizes and kinds the icon-template loader refuses are refused by it, at once; the rest
    // are held under the template path it would load.
    void IconTemplate(IconType iconType, const ItemData& itemData, LoadChecker* checker,
                      Callback<engine::ObjectTemplateAsset> callback) override;

    // Hands over the pending load at `index` of the list.
    void Release(std::size_t index) {
        Pending p = std::move(pending.at(index));
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        released.push_back(p.path);
        p.deliver();
        if (p.checker) {
            p.checker->LoadFinish();
        }
    }
    // Hands over the first pending load whose path contains `part`; false when none does.
    bool Release(const std::string& part) {
        const auto it = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
            return p.path.find(part) != std::string::npos;
        });
        if (it == pending.end()) {
            return false;
        }
        Release(static_cast<std::size_t>(it - pending.begin()));
        return true;
    }
    // Until nothing is pending, loads started by deliveries included.
    void ReleaseAll() {
        while (!pending.empty()) {
            Release(std::size_t{0});
        }
    }
    std::vector<std::string> PendingPaths() const {
        std::vector<std::string> paths;
        for (const Pending& p : pending) {
            paths.push_back(p.path);
        }
        return paths;
    }

    std::vector<Pending> pending;
    std::vector<std::string> released;
    std::set<std::string> missing;
    std::shared_ptr<std::vector<std::uint8_t>> clipBytes;

private:
    void hold(std::string kind, const std::string& path, LoadChecker* checker,
              std::function<void()> deliver) {
        if (checker) {
            checker->LoadStart();
        }
        pending.push_back({std::move(kind), path, checker, std::move(deliver)});
    }
};

}  // namespace chrome_test
