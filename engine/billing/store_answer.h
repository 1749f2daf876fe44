#pragma once

namespace engine {

// How the test store answers one call, and when. Unscripted calls answer as the store's state
// says (Normal) one frame after the call.
//   StoreAnswer::Cancel()                      the player backs out of the purchase screen
//   StoreAnswer::Fail(6).InFrames(3)           a failure, three frames after the call
//   StoreAnswer::Normal().AfterResume(0)       held until the application resumes, then
//                                              answered in the frame of the resume
struct StoreAnswer {
    enum class Kind {
        Normal,  // what the store's state gives: success, or the failure it calls for
        Fail,    // the call's failure answer with `code`
        Cancel,  // a purchase's cancel answer with `code`
        Silent,  // no answer at all, and nothing done
    };

    Kind kind = Kind::Normal;
    int code = 0;
    int frames = 1;              // after the call, or after the resume when waitForResume
    bool waitForResume = false;  // a resume that came before the call does not count

    static StoreAnswer Normal() { return {}; }
    static StoreAnswer Fail(int code) { return {Kind::Fail, code}; }
    static StoreAnswer Cancel(int code = 1) { return {Kind::Cancel, code}; }
    static StoreAnswer Silent() { return {Kind::Silent}; }

    StoreAnswer InFrames(int count) const {
        StoreAnswer answer = *this;
        answer.frames = count;
        return answer;
    }
    StoreAnswer AfterResume(int count = 1) const {
        StoreAnswer answer = *this;
        answer.frames = count;
        answer.waitForResume = true;
        return answer;
    }
};

}  // namespace engine
