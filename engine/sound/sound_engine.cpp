/*
 * Keeps the list of sounding voices that links sources, sheets and playback handles to the
 * backend's voice ids. Start adds a voice, CollectEnded drops those the backend reports as ended,
 * and StopVoices drops those cut short; both write the final status through the pointer that the
 * Playback shares. Sheets leave in a fixed order: their voices stop, the backend lets go of them,
 * then they are destroyed.
 */
#include "engine/sound/sound_engine.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/sound/null_sound_backend.h"
#include "engine/sound/sound_error.h"
#include "engine/sound/sound_source.h"

namespace engine {
namespace {

SoundEngine* current = nullptr;

SoundEngine::BackendFactory& Factory() {
    static SoundEngine::BackendFactory factory;
    return factory;
}

}  // namespace

void SoundEngine::SetBackendFactory(BackendFactory factory) {
    Factory() = std::move(factory);
}

SoundEngine* SoundEngine::Current() {
    return current;
}

SoundEngine::SoundEngine() {
    if (current) {
        throw SoundError("a SoundEngine exists already");
    }
    if (Factory()) {
        try {
            backend = Factory()();
        } catch (const SoundError& e) {
            // A machine without an audio device still runs the game, silently.
            Log::Warning(std::string(e.what()) + "; sound stays silent");
        }
    }
    // Reached with no factory, one that threw SoundError or one that returned null, so the other
    // methods can use backend without a null check.
    if (!backend) {
        backend = std::make_unique<NullSoundBackend>();
    }
    // Ended voices come from the audio side; take them before any game code reads a status.
    systemId = Runtime::Current().AddSystem(FramePhase::MainThread, [this] { CollectEnded(); });
    // Set last: if a step above throws, Current() still gives null and another engine can be made.
    current = this;
}

SoundEngine::~SoundEngine() {
    StopVoices([](const Voice&) { return true; });
    for (const auto& sheet : sheets) {
        backend->ReleaseSheet(*sheet);
    }
    // The runtime may be gone before the engine. If it is not, the system must be removed, as its
    // callback holds this.
    if (Runtime::Exists()) {
        Runtime::Current().RemoveSystem(systemId);
    }
    current = nullptr;
}

void SoundEngine::RegisterConfiguration(const std::filesystem::path& file) {
    if (configuration) {
        throw SoundError("the sound configuration is registered already");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw SoundError("no sound configuration at " + file.string());
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // Assigned only when parsing succeeds, so a failed call leaves the engine unconfigured and
        // may be repeated.
        configuration = ParseSoundConfiguration(text);
    } catch (const SoundError& e) {
        throw SoundError(file.string() + ": " + e.what());
    }
}

const CueSheet* SoundEngine::AddCueSheet(std::string name, std::span<const std::uint8_t> file) {
    if (name.empty()) {
        throw SoundError("a cue sheet needs a name");
    }
    std::unique_ptr<CueSheet> sheet;
    try {
        sheet = std::make_unique<CueSheet>(name, file);
    } catch (const SoundError& e) {
        Log::Error(e.what());
        return nullptr;
    }
    // The new sheet has parsed by now, so malformed bytes leave the old one and its voices alone.
    // The name was not moved into the sheet above, because it is still needed here.
    RemoveCueSheet(name);
    sheets.push_back(std::move(sheet));
    // The vector holds pointers, so this address stays valid while other sheets come and go, until
    // this one is removed or replaced.
    return sheets.back().get();
}

bool SoundEngine::RemoveCueSheet(std::string_view name) {
    auto it = std::find_if(sheets.begin(), sheets.end(),
                           [name](const auto& s) { return s->Name() == name; });
    if (it == sheets.end()) {
        return false;
    }
    const CueSheet* sheet = it->get();
    StopVoices([sheet](const Voice& v) { return v.sheet == sheet; });
    backend->ReleaseSheet(*sheet);
    sheets.erase(it);
    return true;
}

const CueSheet* SoundEngine::FindCueSheet(std::string_view name) const {
    auto it = std::find_if(sheets.begin(), sheets.end(),
                           [name](const auto& s) { return s->Name() == name; });
    return it == sheets.end() ? nullptr : it->get();
}

Playback SoundEngine::Start(const SoundSource& source, std::string_view cueName) {
    const CueSheet* sheet = FindCueSheet(source.CueSheetName());
    const Cue* cue = sheet ? sheet->FindCue(cueName) : nullptr;
    if (!cue) {
        return {};
    }
    VoiceId id = backend->Start({source, *sheet, *cue, source.Volume(), source.IsPaused()});
    if (id == 0) {
        return {};
    }
    // The engine and the handle share one status, so the handle still reads the outcome after the
    // voice has left the list.
    auto status = std::make_shared<PlaybackStatus>(PlaybackStatus::Playing);
    voices.push_back({id, &source, sheet, status});
    // Room for a frame that ends every voice, made here where a start allocates anyway.
    endedVoices.reserve(voices.size());
    return Playback(status);
}

void SoundEngine::StopSource(const SoundSource& source) {
    StopVoices([&source](const Voice& v) { return v.source == &source; });
}

void SoundEngine::PauseSource(const SoundSource& source, bool paused) {
    for (const Voice& v : voices) {
        if (v.source == &source) {
            backend->SetPaused(v.id, paused);
        }
    }
}

void SoundEngine::SetSourceVolume(const SoundSource& source, float volume) {
    for (const Voice& v : voices) {
        if (v.source == &source) {
            backend->SetVolume(v.id, volume);
        }
    }
}

void SoundEngine::CollectEnded() {
    endedVoices.clear();
    backend->Advance(Time::UnscaledDeltaTime(), endedVoices);
    for (VoiceId id : endedVoices) {
        auto it =
            std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
        if (it != voices.end()) {
            *it->status = PlaybackStatus::PlayEnded;
            voices.erase(it);
        }
    }
}

// Survivors move to a new list that replaces voices after the loop, which keeps their start order.
// Until then voices holds moved-from entries, so neither `which` nor the backend may start or stop
// a cue through the engine here.
void SoundEngine::StopVoices(const std::function<bool(const Voice&)>& which) {
    std::vector<Voice> kept;
    for (Voice& v : voices) {
        if (which(v)) {
            backend->Stop(v.id);
            *v.status = PlaybackStatus::Removed;
        } else {
            kept.push_back(std::move(v));
        }
    }
    voices = std::move(kept);
}

}  // namespace engine
