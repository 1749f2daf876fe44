#pragma once

#include <map>
#include <vector>

#include "engine/sound/sound_backend.h"

struct Mix_Chunk;

namespace engine {

// Plays cues through SDL2_mixer on the default audio device, one mixer channel per voice.
// A cue's data is decoded the first time it plays and kept until its sheet goes, so a
// sound effect played every frame decodes once.
class MixerSoundBackend final : public SoundBackend {
public:
    // Opens the audio device; throws SoundError with SDL's reason when it cannot.
    MixerSoundBackend();
    MixerSoundBackend(const MixerSoundBackend&) = delete;
    ~MixerSoundBackend() override;

    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Advance(double seconds, std::vector<VoiceId>& ended) override;
    void ReleaseSheet(const CueSheet& sheet) override;

private:
    Mix_Chunk* ChunkOf(const Cue& cue);
    int FreeChannel();

    std::map<const Cue*, Mix_Chunk*> chunks;
    std::map<VoiceId, int> channels;
    // Channels are handed out here, not by the mixer: a channel stays ours until Advance
    // has seen its voice end, so a stale voice can never read a newer voice's channel.
    std::vector<bool> channelBusy;
    VoiceId nextId = 1;
};

}  // namespace engine
