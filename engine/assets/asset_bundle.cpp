#include "engine/assets/asset_bundle.h"

#include <atomic>
#include <future>
#include <stdexcept>

#include "engine/assets/asset_decoders.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/entry_name.h"
#include "engine/assets/in_order_completion.h"
#include "engine/core/job_queue.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::string_view FileNameOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view StemOf(std::string_view fileName) {
    std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// Opens that decode pictures take most of their time in it; a scene asks for dozens at once,
// so they share a few workers in turn rather than queue behind each other on one.
JobQueue& DecodingQueue() {
    constexpr std::size_t kWorkers = 3;
    static JobQueue queues[kWorkers] = {JobQueue("bundle pictures 1"),
                                        JobQueue("bundle pictures 2"),
                                        JobQueue("bundle pictures 3")};
    static std::atomic<std::size_t> next{0};
    return queues[next.fetch_add(1, std::memory_order_relaxed) % kWorkers];
}

// Those workers finish out of turn, but scenes place what they load in the order it arrives
// (a map's buildings open in that order): the opens are seen done in the order asked for, as
// on one queue.
InOrderCompletion& DecodingOrder() {
    static InOrderCompletion order;
    return order;
}

}  // namespace

std::shared_ptr<AssetBundleRequest> AssetBundle::OpenFileAsync(std::filesystem::path path,
                                                               TextureDecoding decoding) {
    std::string name = path.string();
    const bool decodes = decoding == TextureDecoding::WhileOpening;
    JobQueue& queue = decodes ? DecodingQueue() : JobQueue::Background();
    InOrderCompletion* order = decodes ? &DecodingOrder() : nullptr;
    return OpenOn(queue, order, [name, path = std::move(path), decoding] {
        return Open(
            name,
            [&path] {
                std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(path);
                if (!bytes) {
                    throw AssetError("the file is missing or unreadable");
                }
                return std::move(*bytes);
            },
            decoding);
    });
}

std::shared_ptr<AssetBundleRequest> AssetBundle::OpenBytesAsync(std::vector<std::uint8_t> bytes,
                                                                std::string name) {
    return OpenOn(JobQueue::Background(), nullptr,
                  [name = std::move(name), bytes = std::move(bytes)]() mutable {
                      return Open(
                          name, [&bytes] { return std::move(bytes); },
                          TextureDecoding::OnFirstLoad);
                  });
}

std::shared_ptr<AssetBundleRequest> AssetBundle::OpenOn(
    JobQueue& queue, InOrderCompletion* order, std::function<AssetBundleRequest::Outcome()> open) {
    // On long-lived workers: a thread started for every open cost more than
    // reading a small bundle.
    auto promise = std::make_shared<std::promise<AssetBundleRequest::Outcome>>();
    std::shared_future<AssetBundleRequest::Outcome> outcome = promise->get_future().share();
    const InOrderCompletion::Turn turn = order ? order->Take() : 0;
    auto request = order ? std::make_shared<AssetBundleRequest>(std::move(outcome), *order, turn)
                         : std::make_shared<AssetBundleRequest>(std::move(outcome));
    queue.Post([promise, order, turn, open = std::move(open)] {
        try {
            promise->set_value(open());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        if (order) {
            order->Finish(turn);
        }
    });
    return request;
}

AssetBundleRequest::Outcome AssetBundle::Open(std::string name,
                                              std::function<std::vector<std::uint8_t>()> read,
                                              TextureDecoding decoding) {
    std::shared_ptr<AssetBundle> bundle;
    try {
        BundleContents contents = ReadBundle(read());
        bundle.reset(new AssetBundle(name, std::move(contents)));
    } catch (const std::exception& e) {
        return {nullptr, "asset bundle '" + name + "': " + e.what()};
    }
    if (decoding == TextureDecoding::WhileOpening) {
        bundle->DecodeTextures();
    }
    return {std::move(bundle), {}};
}

void AssetBundle::DecodeTextures() {
    std::shared_ptr<const AssetDecoders::Erased> decoder = AssetDecoders::Find(typeid(Texture));
    if (!decoder) {
        return;
    }
    for (std::uint32_t i = 0; i < contents.entries.size(); ++i) {
        const BundleTableEntry& entry = contents.entries[i];
        if (entry.type != decoder->type) {
            continue;
        }
        AssetSource source{*this, entry.name, objectNames[i],
                           std::span(contents.bytes).subspan(entry.offset, entry.size)};
        try {
            loaded.emplace(std::make_pair(i, std::type_index(typeid(Texture))),
                           decoder->decode(source));
        } catch (const std::exception&) {
            // The bundle is not the caller's yet; its first load of this entry logs the fault.
        }
    }
}

AssetBundle::AssetBundle(std::string name, BundleContents contents)
    : name(std::move(name)), contents(std::move(contents)) {
    objectNames.reserve(this->contents.entries.size());
    for (std::uint32_t i = 0; i < this->contents.entries.size(); ++i) {
        const std::string& full = this->contents.entries[i].name;
        std::string_view fileName = FileNameOf(full);
        objectNames.emplace_back(StemOf(fileName));
        byFullName[LowerEntryName(full)].push_back(i);
        std::string lowerFile = LowerEntryName(fileName);
        std::string lowerStem = LowerEntryName(objectNames.back());
        byShortName[lowerFile].push_back(i);
        if (lowerStem != lowerFile) {
            byShortName[lowerStem].push_back(i);
        }
    }
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < contents.entries.size(); ++i) {
        std::string lower = LowerEntryName(contents.entries[i].name);
        // A texture and the sprite cut from it share their name: list it once.
        if (byFullName.at(lower).front() == i) {
            names.push_back(std::move(lower));
        }
    }
    return names;
}

std::optional<std::uint32_t> AssetBundle::Find(std::string_view assetName, AssetType type) const {
    std::string key = LowerEntryName(assetName);
    // A full name wins over a file name that happens to look like it.
    for (const auto* index : {&byFullName, &byShortName}) {
        if (auto it = index->find(key); it != index->end()) {
            for (std::uint32_t i : it->second) {
                if (contents.entries[i].type == type) {
                    return i;
                }
            }
        }
    }
    return std::nullopt;
}

std::shared_ptr<const void> AssetBundle::LoadErased(std::type_index type,
                                                    std::string_view assetName) {
    std::shared_ptr<const AssetDecoders::Erased> decoder = AssetDecoders::Find(type);
    if (!decoder) {
        throw std::logic_error(std::string("no asset decoder is registered for ") + type.name());
    }
    if (unloaded) {
        Log::Error("asset bundle '" + name + "' is unloaded: cannot load '" +
                   std::string(assetName) + "'");
        return nullptr;
    }
    std::optional<std::uint32_t> index = Find(assetName, decoder->type);
    if (!index) {
        return nullptr;
    }
    auto key = std::make_pair(*index, type);
    if (auto it = loaded.find(key); it != loaded.end()) {
        return it->second;
    }
    const BundleTableEntry& entry = contents.entries[*index];
    AssetSource source{*this, entry.name, objectNames[*index],
                       std::span(contents.bytes).subspan(entry.offset, entry.size)};
    std::shared_ptr<const void> asset;
    try {
        asset = decoder->decode(source);
    } catch (const std::exception& e) {
        Log::Error("asset bundle '" + name + "': cannot load '" + entry.name + "' as " +
                   std::string(AssetTypeName(entry.type)) + ": " + e.what());
        // The bytes will not change: later loads give null without decoding or logging again.
    }
    loaded.emplace(key, asset);
    return asset;
}

void AssetBundle::Unload() {
    unloaded = true;
    loaded.clear();
    contents = {};
    byFullName.clear();
    byShortName.clear();
    objectNames.clear();
}

void AssetBundle::DeferToNextFrame(std::function<void()> work) {
    // Work posted now runs when the next frame drains the queue, never inside this frame.
    Runtime::Current().MainThread().Post(std::move(work));
}

}  // namespace engine
