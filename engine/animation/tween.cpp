/*
 * Turns a growing clock into loops and positions and runs a tween's callbacks around them. step
 * adds the frame's time to `elapsed` and calls seek, which finds the loop and position and has the
 * subclass's render show them. step and a completing Kill go through guarded, which ends the tween
 * when anything throws. A sequence calls seek on its children directly, so a failure in a child
 * reaches the sequence's guard and ends the whole sequence.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"

namespace engine {
Tween& Tween::SetEasing(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    checkTimingOpen();
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument("a tween's delay must be 0 or more seconds");
    }
    delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
    checkTimingOpen();
    if (count == 0 || count < -1) {
        throw std::invalid_argument("a tween loops at least once, or for ever with -1");
    }
    loops = count;
    loopMode = mode;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool value) {
    unscaled = value;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (parent) {
        throw std::logic_error("a tween inside a sequence ends with its sequence");
    }
    if (!IsActive()) {
        return;
    }
    if (finishing) {
        // Called again by a callback of the completing kill, which ends the tween itself
        // once its last callbacks have run.
        if (!complete) {
            // halted is true from here on, so seek skips the callbacks still to come and a
            // sequence stops moving its items.
            killed = true;
        }
        return;
    }
    if (complete) {
        finishing = true;
        // An endless tween has no last loop: it finishes the one it is in.
        double target = loopCount() > 0 ? TotalDuration() : std::max(elapsed, delay);
        // For endless loops of 2 seconds without a delay and 5 seconds elapsed, seek picks loop 2
        // and shows position 2, the end of the third loop.
        guarded([this, target] { seek(target, true); });
    }
    killed = true;
}

void Tween::Pause() {
    if (parent) {
        throw std::logic_error("a tween inside a sequence is paused with its sequence");
    }
    paused = true;
}

void Tween::Play() {
    if (parent) {
        throw std::logic_error("a tween inside a sequence plays with its sequence");
    }
    paused = false;
}

double Tween::TotalDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay + loopDuration() * loops;
}

double Tween::contentTime(std::int64_t loop, double position) const {
    // Loops count from 0, so the odd ones run backwards: with loops of 2 seconds, position 0.5 of
    // loop 1 stands at 1.5.
    return yoyo() && loop % 2 == 1 ? loopDuration() - position : position;
}

void Tween::checkTimingOpen() const {
    if (parent) {
        throw std::logic_error("a tween's timing is set before it joins a sequence");
    }
    if (started || elapsed > 0) {
        throw std::logic_error("a tween's timing is set before it first moves");
    }
}

bool Tween::halted() const {
    // Killing a sequence does not mark its children, so a child has to look up the chain.
    for (const Tween* t = this; t; t = t->parent) {
        if (t->killed) {
            return true;
        }
    }
    return false;
}

bool Tween::safeMode() {
    return Tweens::Settings().safeMode;
}

int Tween::loopCount() const {
    // An endless loop of no length would spin within one frame; it plays once instead.
    return loops < 0 && loopDuration() <= 0 ? 1 : loops;
}

void Tween::seek(double time, bool finish) {
    double p = time - delay;
    if (p < -kTimeSlack && !finish) {
        if (started) {
            render(0, 0);  // a yoyo parent running back past this tween's start
        }
        return;
    }
    p = std::max(p, 0.0);
    if (!started) {
        // Set before the calls below, so an OnStart callback that completes the tween does not
        // start it a second time.
        started = true;
        startup();
        if (onStart) {
            onStart();
        }
    }
    double d = loopDuration();
    int count = loopCount();
    std::int64_t loop = 0;
    double position = d;
    bool atEnd = true;
    // The division never sees a `d` of 0: loopCount gives an endless tween of no length one loop,
    // and with a fixed count `p` would have to be negative. With a `d` of 2 and 3 loops, a `p` of
    // 5 is loop 2 at position 1, while 6 takes the other branch and shows the end of loop 2, not
    // the start of a fourth loop.
    if (count < 0 || p < d * count - kTimeSlack) {
        loop = static_cast<std::int64_t>(std::floor(p / d));
        position = std::clamp(p - static_cast<double>(loop) * d, 0.0, d);
        atEnd = finish;
        if (finish) {
            position = d;
        }
    } else {
        loop = count - 1;
    }
    render(loop, position);
    if (onUpdate && !halted()) {
        onUpdate();
    }
    if (atEnd && !completed && !halted()) {
        // Set before the callback, so one that kills this tween finds it already ended.
        completed = true;
        if (onComplete) {
            onComplete();
        }
    }
}

void Tween::rewindToStart() {
    rewind();
    // `started` stays set, so the next pass keeps the start values first taken and does not run
    // OnStart again.
    completed = false;
}

void Tween::step(double delta) {
    guarded([this, delta] {
        elapsed += delta;
        seek(elapsed);
    });
}

template <class Work>
void Tween::guarded(Work&& work) {
    TweenPtr self = shared_from_this();  // a callback may drop the last other handle
    try {
        work();
    } catch (const TargetLost&) {
        killed = true;
        if (Tweens::Settings().log == TweenLog::Everything) {
            Log::Warning("a tween ended because its target is gone");
        }
    } catch (...) {
        killed = true;
        if (!safeMode()) {
            Log::Unhandled(std::current_exception(), "tween");
        } else if (Tweens::Settings().log != TweenLog::Silent) {
            Log::Error("a tween ended on a failing callback: " +
                       DescribeException(std::current_exception()));
        }
    }
}

}  // namespace engine
