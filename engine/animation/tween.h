#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/easing.h"

namespace engine {

enum class LoopMode {
    Restart,  // every loop starts again from the start values
    Yoyo,     // every second loop plays backwards
};

class Sequence;
class TweenRunner;

// Motion over time: a value tween or a sequence of them. Made through Tweens (tweens.h) and
// moved on by the frame's animation phase, from the first such phase after it was made: a
// tween made by a task step already takes that frame's time, while a wait begun at the same
// step counts from the next frame, so a task that waits as long as its tween lasts wakes to
// find it ended. Tweens are never recycled: a handle stays valid after its tween has ended,
// and every call on an ended tween does nothing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Timing is set before a tween first moves or joins a sequence (which lays its children
    // out once); later changes, and bad values, throw std::logic_error or
    // std::invalid_argument. A sequence has no ease of its own: its children keep theirs.
    Tween& SetEasing(Ease value);
    Tween& SetDelay(double seconds);
    // `count` loops in all (at least 1); -1 loops for ever.
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    // Counts the frame's unscaled time, so a time scale of 0 does not hold it.
    Tween& SetUnscaledTime(bool unscaled = true);

    // When it first moves (after its delay), after every move, when it reaches its end.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween. With `complete` it first jumps to its end, firing in order the callbacks
    // that playing on would have fired (an endless tween ends at the end of its current loop),
    // each once, also when one of its own callbacks asks for it. A tween inside a sequence is
    // ended, paused and played through its sequence: these three throw std::logic_error for it.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const { return !killed && !completed; }
    bool IsPlaying() const { return IsActive() && !paused; }
    bool IsComplete() const { return completed; }
    Ease Easing() const { return ease; }
    // One loop, without the delay.
    double Duration() const { return loopDuration(); }
    // The delay and every loop; infinity when endless.
    double TotalDuration() const;

protected:
    // As for task waits: sixty steps of 1/60 s fall short of 1 in binary, and a one-second
    // tween should end in the same frame as a one-second wait.
    static constexpr double kTimeSlack = 1e-9;

    Tween() = default;

    virtual double loopDuration() const = 0;
    // Takes the start values, just before the first move.
    virtual void startup() {}
    // Shows loop `loop` at `position` seconds into it (forwards in time, before any yoyo).
    virtual void render(std::int64_t loop, double position) = 0;
    // Puts the start values back, for a restarting parent sequence.
    virtual void rewind() {}

    // Where loop `loop`'s content stands at `position`: mirrored on the backward yoyo loops.
    double contentTime(std::int64_t loop, double position) const;
    // Throws std::logic_error when the tween's timing may no longer change.
    void checkTimingOpen() const;
    bool yoyo() const { return loopMode == LoopMode::Yoyo; }
    // Killed, or inside a sequence that was (a callback may kill a tween mid-move).
    bool halted() const;
    static bool safeMode();
    // Thrown by a tween whose target is gone; the tween then ends without a word.
    struct TargetLost {};

    // Moves to `time` seconds into this tween, delay included. `finish` forces the end of
    // the loop reached, for a completing kill of an endless tween.
    void seek(double time, bool finish = false);
    void rewindToStart();
    bool started = false;
    bool completed = false;

private:
    friend class Sequence;
    friend class TweenRunner;

    int loopCount() const;
    // Moves a running top-level tween on; a failure ends it (see TweenSettings).
    void step(double delta);
    template <class Work>
    void guarded(Work&& work);

    Ease ease = kDefaultEase;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double elapsed = 0;
    const Tween* parent = nullptr;  // the sequence that holds this tween
    bool killed = false;
    bool finishing = false;  // inside Kill(true)
    bool paused = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
