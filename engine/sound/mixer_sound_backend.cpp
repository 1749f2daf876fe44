/*
 * Turns a started cue into a decoded chunk on a mixer channel and hands back a voice id that
 * stands for that channel. Start looks up or decodes the chunk, picks a channel and marks it busy;
 * Stop and Advance are the two ways a channel becomes free again. Chunks are keyed by the cue's
 * address, so ReleaseSheet has to run while the sheet still exists, after its voices have stopped.
 */
#include "engine/sound/mixer_sound_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/sound/cue_sheet.h"
#include "engine/sound/sound_error.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 32;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

MixerSoundBackend::MixerSoundBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw SoundError(std::string("cannot start SDL audio: ") + SDL_GetError());
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning(std::string("Ogg Vorbis cues will not play: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The destructor does not run when a constructor throws, so what was started is undone
        // here. The reason is copied first, because the shutdown calls may change SDL's error
        // text.
        std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw SoundError("cannot open the audio device: " + why);
    }
    // Sized by the count the mixer granted, not the one requested, so that an index here is also a
    // mixer channel number.
    channelBusy.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), false);
}

MixerSoundBackend::~MixerSoundBackend() {
    // Channels stop before their chunks are freed, and the chunks go while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [cue, chunk] : chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSoundBackend::ChunkOf(const Cue& cue) {
    if (auto it = chunks.find(&cue); it != chunks.end()) {
        return it->second;
    }
    if (cue.data.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(
        SDL_RWFromConstMem(cue.data.data(), static_cast<int>(cue.data.size())), /*freesrc=*/1);
    if (!chunk) {
        Log::Warning("cue '" + cue.name + "' does not decode: " + Mix_GetError());
        return nullptr;
    }
    chunks.emplace(&cue, chunk);
    return chunk;
}

int MixerSoundBackend::FreeChannel() {
    for (std::size_t i = 0; i < channelBusy.size(); ++i) {
        if (!channelBusy[i]) {
            return static_cast<int>(i);
        }
    }
    // All channels are busy: with 32, this asks for 64 and, if granted, returns index 32, the
    // first new one. Start marks it busy, and only once playback has begun.
    int grown = Mix_AllocateChannels(static_cast<int>(channelBusy.size() * 2));
    if (grown <= static_cast<int>(channelBusy.size())) {
        return -1;
    }
    int first = static_cast<int>(channelBusy.size());
    channelBusy.resize(static_cast<std::size_t>(grown), false);
    return first;
}

VoiceId MixerSoundBackend::Start(const VoiceStart& start) {
    Mix_Chunk* chunk = ChunkOf(start.cue);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) {
        return 0;
    }
    // The mixer offers no paused start: a held voice starts silent and takes its volume
    // once paused, so not even its first buffer sounds.
    Mix_Volume(channel, start.paused ? 0 : MixerVolume(start.volume));
    int played = Mix_PlayChannel(channel, chunk, start.cue.loop ? -1 : 0);
    if (played >= 0 && start.paused) {
        Mix_Pause(channel);
        Mix_Volume(channel, MixerVolume(start.volume));
    }
    if (played < 0) {
        Log::Warning("cue '" + start.cue.name + "' cannot play: " + Mix_GetError());
        return 0;
    }
    channelBusy[static_cast<std::size_t>(channel)] = true;
    // Ids only rise, while channels are reused: after voice 1 ends on channel 0, voice 2 may take
    // that channel, and a late Stop(1) finds nothing to halt.
    VoiceId id = nextId++;
    channels.emplace(id, channel);
    return id;
}

void MixerSoundBackend::Stop(VoiceId voice) {
    auto it = channels.find(voice);
    if (it == channels.end()) {
        return;
    }
    Mix_HaltChannel(it->second);
    channelBusy[static_cast<std::size_t>(it->second)] = false;
    channels.erase(it);
}

void MixerSoundBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = channels.find(voice); it != channels.end()) {
        paused ? Mix_Pause(it->second) : Mix_Resume(it->second);
    }
}

void MixerSoundBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = channels.find(voice); it != channels.end()) {
        Mix_Volume(it->second, MixerVolume(volume));
    }
}

void MixerSoundBackend::Advance(double, std::vector<VoiceId>& ended) {
    for (auto it = channels.begin(); it != channels.end();) {
        // A paused channel still counts as playing.
        if (Mix_Playing(it->second) == 0) {
            channelBusy[static_cast<std::size_t>(it->second)] = false;
            ended.push_back(it->first);
            it = channels.erase(it);
        } else {
            ++it;
        }
    }
}

void MixerSoundBackend::ReleaseSheet(const CueSheet& sheet) {
    for (const Cue& cue : sheet.Cues()) {
        if (auto it = chunks.find(&cue); it != chunks.end()) {
            Mix_FreeChunk(it->second);
            chunks.erase(it);
        }
    }
}

}  // namespace engine
