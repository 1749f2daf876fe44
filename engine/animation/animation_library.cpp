/*
 * Reads clips, controllers and timelines from a line-based text and builds the objects that the
 * library hands out by name. The parser first splits the text into numbered lines of tokens, then
 * collects them in drafts that hold names instead of links, and last builds clips, then
 * controllers and timelines, which look up their clips by name. Drafts keep their line numbers so
 * that errors found late still point into the text. An error throws out of Parse, so a caller gets
 * either a whole library or none.
 */
#include "engine/animation/animation_library.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Line {
    int number;
    std::vector<std::string> tokens;
};

// parseLine brace-initialises the block drafts by position, so a new or moved field has to be
// matched there. length is empty until a length line sets it, which tells a missing length from
// one of 0.
struct ClipDraft {
    int line;
    std::string name;
    std::optional<double> length;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

// mode has no default, so each branch that fills a condition has to set it.
struct ConditionDraft {
    std::string parameter;
    ConditionMode mode;
    float threshold = 0;
};

struct TransitionDraft {
    int line;
    std::string from;  // "any" for any state
    std::string to;
    std::optional<float> exitTime;
    std::vector<ConditionDraft> conditions;
};

struct StateDraft {
    int line;
    std::string name;
    std::string clip;  // "-" or empty for none
    float speed = 1;
};

struct LayerDraft {
    std::string name;
    std::vector<StateDraft> states;
    std::vector<TransitionDraft> transitions;
};

struct ControllerDraft {
    int line;
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<LayerDraft> layers;
};

// The clip is kept by name because clips are built after the whole text has been read;
// buildTimeline fills track.clip from it.
struct TrackDraft {
    int line;
    TimelineTrack track;
    std::string clip;
};

struct TimelineDraft {
    int line;
    std::string name;
    double duration = 0;
    std::vector<TrackDraft> tracks;
};

class Parser {
public:
    explicit Parser(std::string_view source) : source(source) {}

    void Run(std::string_view text, std::map<std::string, ClipPtr, std::less<>>& clips,
             std::map<std::string, ControllerPtr, std::less<>>& controllers,
             std::map<std::string, TimelinePtr, std::less<>>& timelines) {
        // The whole text is parsed before anything is built, so a controller or timeline may name
        // a clip that stands further down. Clips have to come first of the three build loops, as
        // the other two look them up in the finished map.
        for (const Line& line : Tokenize(text)) {
            parseLine(line);
        }
        for (ClipDraft& d : clipDrafts) {
            // The three kinds have separate maps, so a clip and a controller may share a name; two
            // clips may not, and the error points at the later one.
            if (clips.count(d.name)) {
                fail(d.line, "a second clip named '" + d.name + "'");
            }
            clips[d.name] = buildClip(d);
        }
        for (ControllerDraft& d : controllerDrafts) {
            if (controllers.count(d.name)) {
                fail(d.line, "a second controller named '" + d.name + "'");
            }
            controllers[d.name] = buildController(d, clips);
        }
        for (TimelineDraft& d : timelineDrafts) {
            if (timelines.count(d.name)) {
                fail(d.line, "a second timeline named '" + d.name + "'");
            }
            timelines[d.name] = buildTimeline(d, clips);
        }
    }

private:
    enum class Block { None, Clip, Controller, Timeline };

    // Marked noreturn because callers rely on it: buildClip and the lookup lambdas end on a fail
    // without returning a value. A message reads like "walk.txt:12: a key before any track".
    [[noreturn]] void fail(int line, const std::string& why) const {
        throw AnimationFormatError(source + ":" + std::to_string(line) + ": " + why);
    }

    // Spaces, tabs and carriage returns separate tokens, so text with CRLF line ends reads the
    // same, and a # outside quotes ends the line. For example, key 0 "a b" # note gives the three
    // tokens key, 0 and a b.
    std::vector<Line> Tokenize(std::string_view text) const {
        std::vector<Line> lines;
        int number = 0;
        std::size_t pos = 0;
        while (pos <= text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view raw = text.substr(pos, end - pos);
            pos = end + 1;
            ++number;
            Line line{number, {}};
            std::size_t i = 0;
            while (i < raw.size()) {
                char c = raw[i];
                if (c == ' ' || c == '\t' || c == '\r') {
                    ++i;
                } else if (c == '#') {
                    break;
                } else if (c == '"') {
                    // A quote must close on its own line, and there is no escape for a quote
                    // inside it. The marks are dropped, so "walk" and walk are the same token,
                    // while "" gives an empty one.
                    std::size_t close = raw.find('"', i + 1);
                    if (close == std::string_view::npos) {
                        fail(number, "a quote is not closed");
                    }
                    line.tokens.emplace_back(raw.substr(i + 1, close - i - 1));
                    i = close + 1;
                } else {
                    // A quote or a # also ends a bare word, so a"b" gives two tokens, a and b.
                    std::size_t stop = raw.find_first_of(" \t\r#\"", i);
                    if (stop == std::string_view::npos) {
                        stop = raw.size();
                    }
                    line.tokens.emplace_back(raw.substr(i, stop - i));
                    i = stop;
                }
            }
            // parseLine reads tokens[0] unchecked, so lines without tokens must be dropped here.
            if (!line.tokens.empty()) {
                lines.push_back(std::move(line));
            }
            // Text that ends in a line break gives one more empty line, which yields no tokens;
            // then end equals the size and the loop stops.
            if (end == text.size()) {
                break;
            }
        }
        return lines;
    }

    // Reads the token at index as a finite number; what names the value in the error. A missing
    // token is reported here, so callers may ask for one past the end of the line.
    double number(const Line& line, std::size_t index, const char* what) const {
        if (index >= line.tokens.size()) {
            fail(line.number, std::string("missing ") + what);
        }
        const std::string& token = line.tokens[index];
        double value = 0;
        auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // 1.5x. It also accepts inf and nan, which isfinite then refuses.
        if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) {
            fail(line.number, std::string("'") + token + "' is not a number (" + what + ")");
        }
        return value;
    }

    int integer(const Line& line, std::size_t index, const char* what) const {
        // Unlike number(), this does not report a missing token with its line, so callers check
        // the token count first. A value such as 2.0, or one too large for an int, is refused
        // below.
        const std::string& token = line.tokens.at(index);
        int value = 0;
        auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error != std::errc() || end != token.data() + token.size()) {
            fail(line.number, std::string("'") + token + "' is not a whole number (" + what + ")");
        }
        return value;
    }

    // min and max count the keyword too: event TIME NAME [INT] is 3 to 4.
    void expectCount(const Line& line, std::size_t min, std::size_t max, const char* form) const {
        if (line.tokens.size() < min || line.tokens.size() > max) {
            fail(line.number, std::string("expected: ") + form);
        }
    }

    // The three header words are tested before the current block, so a header closes the block
    // above it without an end mark. It opens a new draft even when the name was used before; Run
    // refuses the second one later. Other lines go to the last draft of the open block, which is
    // why state can mean one thing in a controller and another in a timeline.
    void parseLine(const Line& line) {
        const std::string& word = line.tokens[0];
        if (word == "clip") {
            expectCount(line, 2, 2, "clip NAME");
            block = Block::Clip;
            clipDrafts.push_back({line.number, line.tokens[1], {}, false, {}, {}});
            return;
        }
        if (word == "controller") {
            expectCount(line, 2, 2, "controller NAME");
            block = Block::Controller;
            controllerDrafts.push_back({line.number, line.tokens[1], {}, {}});
            return;
        }
        if (word == "timeline") {
            expectCount(line, 2, 2, "timeline NAME");
            block = Block::Timeline;
            timelineDrafts.push_back({line.number, line.tokens[1], 0, {}});
            return;
        }
        switch (block) {
            case Block::None:
                fail(line.number, "'" + word + "' outside a clip, controller or timeline");
            case Block::Clip:
                parseClipLine(line, clipDrafts.back());
                return;
            case Block::Controller:
                parseControllerLine(line, controllerDrafts.back());
                return;
            case Block::Timeline:
                parseTimelineLine(line, timelineDrafts.back());
                return;
        }
    }

    void parseClipLine(const Line& line, ClipDraft& clip) {
        const std::string& word = line.tokens[0];
        if (word == "length") {
            expectCount(line, 2, 2, "length SECONDS");
            clip.length = number(line, 1, "the length");
        } else if (word == "loop") {
            expectCount(line, 1, 1, "loop");
            clip.loop = true;
        } else if (word == "track") {
            expectCount(line, 3, 4, "track PATH PROPERTY [linear|constant]");
            // The property has to be known now, as its kind decides how the key lines that follow
            // are read.
            const ClipProperty* property = ClipProperties::Find(line.tokens[2]);
            if (!property) {
                fail(line.number, "no clip property named '" + line.tokens[2] + "'");
            }
            ClipTrack track;
            track.path = line.tokens[1];
            track.property = property->name;
            track.kind = property->kind;
            bool blendable = track.kind != TrackKind::Flag && track.kind != TrackKind::Word;
            // Flags and words default to constant. An explicit linear on one of them passes here
            // and is refused by the AnimationClip constructor, so that error names the line of the
            // clip header.
            track.interpolation = blendable ? Interpolation::Linear : Interpolation::Constant;
            if (line.tokens.size() == 4) {
                if (line.tokens[3] == "linear") {
                    track.interpolation = Interpolation::Linear;
                } else if (line.tokens[3] == "constant") {
                    track.interpolation = Interpolation::Constant;
                } else {
                    fail(line.number, "interpolation is 'linear' or 'constant'");
                }
            }
            clip.tracks.push_back(std::move(track));
        } else if (word == "key") {
            if (clip.tracks.empty()) {
                fail(line.number, "a key before any track");
            }
            // A key belongs to the latest track. Event lines in between do not change that, since
            // they go to a list of their own.
            ClipTrack& track = clip.tracks.back();
            ClipKey key;
            key.time = number(line, 1, "the key time");
            int count = NumberCount(track.kind);
            if (track.kind == TrackKind::Word || track.kind == TrackKind::Flag) {
                expectCount(line, 3, 3, "key TIME VALUE");
                const std::string& value = line.tokens[2];
                if (track.kind == TrackKind::Word) {
                    key.word = value;
                } else if (value == "true" || value == "1") {
                    key.numbers[0] = 1;
                } else if (value != "false" && value != "0") {
                    fail(line.number, "a flag is true or false");
                }
            } else {
                // The 2 stands for the word key and its time: a property of three numbers needs
                // five tokens.
                if (line.tokens.size() != static_cast<std::size_t>(2 + count)) {
                    fail(line.number, "a key of '" + track.property + "' holds " +
                                          std::to_string(count) + " number(s)");
                }
                for (int i = 0; i < count; ++i) {
                    key.numbers[i] = static_cast<float>(number(line, 2 + i, "a key value"));
                }
            }
            track.keys.push_back(std::move(key));
        } else if (word == "event") {
            expectCount(line, 3, 4, "event TIME NAME [INT]");
            ClipEvent e;
            e.time = number(line, 1, "the event time");
            e.name = line.tokens[2];
            if (line.tokens.size() == 4) {
                e.argument = integer(line, 3, "the event argument");
            }
            clip.events.push_back(std::move(e));
        } else {
            fail(line.number, "'" + word + "' has no place in a clip");
        }
    }

    void parseControllerLine(const Line& line, ControllerDraft& controller) {
        const std::string& word = line.tokens[0];
        if (word == "parameter") {
            expectCount(line, 3, 4, "parameter bool|trigger|int|float NAME [DEFAULT]");
            AnimatorParameter p;
            p.name = line.tokens[2];
            const std::string& type = line.tokens[1];
            if (type == "bool") {
                p.type = AnimatorParameterType::Bool;
            } else if (type == "trigger") {
                p.type = AnimatorParameterType::Trigger;
            } else if (type == "int") {
                p.type = AnimatorParameterType::Int;
            } else if (type == "float") {
                p.type = AnimatorParameterType::Float;
            } else {
                fail(line.number, "a parameter is bool, trigger, int or float");
            }
            if (line.tokens.size() == 4) {
                const std::string& value = line.tokens[3];
                bool flag = p.type == AnimatorParameterType::Bool ||
                            p.type == AnimatorParameterType::Trigger;
                // Defaults of all four types are held in one number: a flag as 1 or 0, an int as
                // its value. Unlike in a flag key, the texts 1 and 0 are not accepted here.
                if (flag) {
                    if (value != "true" && value != "false") {
                        fail(line.number, "a flag is true or false");
                    }
                    p.defaultValue = value == "true" ? 1 : 0;
                } else if (p.type == AnimatorParameterType::Int) {
                    p.defaultValue = static_cast<float>(integer(line, 3, "the default"));
                } else {
                    p.defaultValue = static_cast<float>(number(line, 3, "the default"));
                }
            }
            controller.parameters.push_back(std::move(p));
        } else if (word == "layer") {
            expectCount(line, 2, 2, "layer NAME");
            controller.layers.push_back({line.tokens[1], {}, {}});
        } else if (word == "state") {
            if (controller.layers.empty()) {
                fail(line.number, "a state before any layer");
            }
            if (line.tokens.size() != 3 && line.tokens.size() != 5) {
                fail(line.number, "expected: state NAME CLIP|- [speed S]");
            }
            StateDraft s{line.number, line.tokens[1], line.tokens[2]};
            if (line.tokens.size() == 5) {
                if (line.tokens[3] != "speed") {
                    fail(line.number, "expected: state NAME CLIP|- [speed S]");
                }
                s.speed = static_cast<float>(number(line, 4, "the speed"));
            }
            controller.layers.back().states.push_back(std::move(s));
        } else if (word == "transition") {
            if (controller.layers.empty()) {
                fail(line.number, "a transition before any layer");
            }
            controller.layers.back().transitions.push_back(parseTransition(line));
        } else {
            fail(line.number, "'" + word + "' has no place in a controller");
        }
    }

    // Walks the tokens with i. For "transition idle run after 0.5 when speed > 0.1 and !stunned",
    // i starts at 3, moves to 5 past the exit time and to 6 past when. The comparison takes three
    // tokens, up to 9, where and is skipped; !stunned at 10 takes one, and 11 is the end of the
    // line.
    TransitionDraft parseTransition(const Line& line) const {
        const char* form = "transition FROM|any TO [after EXIT] [when CONDITION [and ...]]";
        if (line.tokens.size() < 3) {
            fail(line.number, std::string("expected: ") + form);
        }
        TransitionDraft t{line.number, line.tokens[1], line.tokens[2], {}, {}};
        std::size_t i = 3;
        if (i < line.tokens.size() && line.tokens[i] == "after") {
            t.exitTime = static_cast<float>(number(line, i + 1, "the exit time"));
            i += 2;
        }
        // Neither part is required, so a transition may end here without conditions, with or
        // without an exit time.
        if (i == line.tokens.size()) {
            return t;
        }
        if (line.tokens[i] != "when") {
            fail(line.number, std::string("expected: ") + form);
        }
        ++i;
        while (true) {
            if (i >= line.tokens.size()) {
                fail(line.number, "a condition is missing after 'when' or 'and'");
            }
            const std::string& name = line.tokens[i];
            ConditionDraft c;
            // A name followed by something other than and must be a comparison, so "speed 3" fails
            // as a bad operator. The ! form is tested after it and thus applies to a name standing
            // alone.
            bool comparison = i + 1 < line.tokens.size() && line.tokens[i + 1] != "and";
            if (comparison) {
                const std::string& op = line.tokens[i + 1];
                if (op == ">") {
                    c.mode = ConditionMode::Greater;
                } else if (op == "<") {
                    c.mode = ConditionMode::Less;
                } else if (op == "==") {
                    c.mode = ConditionMode::Equals;
                } else if (op == "!=") {
                    c.mode = ConditionMode::NotEqual;
                } else {
                    fail(line.number, "a comparison is >, <, == or !=");
                }
                c.parameter = name;
                c.threshold = static_cast<float>(number(line, i + 2, "the value compared"));
                i += 3;
            } else if (name.size() > 1 && name[0] == '!') {
                c.parameter = name.substr(1);
                c.mode = ConditionMode::IfNot;
                i += 1;
            } else {
                c.parameter = name;
                c.mode = ConditionMode::If;
                i += 1;
            }
            t.conditions.push_back(std::move(c));
            if (i == line.tokens.size()) {
                return t;
            }
            if (line.tokens[i] != "and") {
                fail(line.number, "conditions are joined by 'and'");
            }
            ++i;
        }
    }

    void parseTimelineLine(const Line& line, TimelineDraft& timeline) {
        const std::string& word = line.tokens[0];
        TrackDraft draft{line.number, {}, {}};
        // An alias into draft, so it must not be used after the draft is moved into the list.
        TimelineTrack& track = draft.track;
        if (word == "duration") {
            expectCount(line, 2, 2, "duration SECONDS");
            timeline.duration = number(line, 1, "the duration");
            return;
        }
        if (word == "activation") {
            expectCount(line, 5, 5, "activation TRACK PATH START END");
            track.kind = TimelineTrackKind::Activation;
            track.start = number(line, 3, "the start");
            track.end = number(line, 4, "the end");
        } else if (word == "play") {
            expectCount(line, 5, 5, "play TRACK PATH CLIP START");
            track.kind = TimelineTrackKind::Clip;
            draft.clip = line.tokens[3];
            track.start = number(line, 4, "the start");
        } else if (word == "state") {
            expectCount(line, 5, 5, "state TRACK PATH STATE START");
            track.kind = TimelineTrackKind::State;
            track.state = line.tokens[3];
            track.start = number(line, 4, "the start");
        } else {
            fail(line.number, "'" + word + "' has no place in a timeline");
        }
        track.name = line.tokens[1];
        track.path = line.tokens[2];
        timeline.tracks.push_back(std::move(draft));
    }

    ClipPtr buildClip(ClipDraft& d) const {
        double length = 0;
        // Without a length line the clip ends at its last key or event: keys at 0 and 0.5 and an
        // event at 0.8 give 0.8. The search starts at 0, so a clip with nothing later than 0 gets
        // length 0, which the constructor refuses if the clip loops.
        if (d.length) {
            length = *d.length;
        } else {
            for (const ClipTrack& t : d.tracks) {
                for (const ClipKey& k : t.keys) {
                    length = std::max(length, k.time);
                }
            }
            for (const ClipEvent& e : d.events) {
                length = std::max(length, e.time);
            }
        }
        try {
            // The constructor checks times and kinds but knows no line numbers, so its error is
            // caught and thrown again with the line of the clip header.
            return std::make_shared<AnimationClip>(d.name, length, d.loop, std::move(d.tracks),
                                                   std::move(d.events));
        } catch (const AnimationDataError& e) {
            fail(d.line, e.what());
        }
    }

    ClipPtr clipOf(int line, const std::string& name,
                   const std::map<std::string, ClipPtr, std::less<>>& clips) const {
        auto it = clips.find(name);
        if (it == clips.end()) {
            fail(line, "no clip named '" + name + "' in this text");
        }
        return it->second;
    }

    ControllerPtr buildController(ControllerDraft& d,
                                  const std::map<std::string, ClipPtr, std::less<>>& clips) const {
        // Turns a name into its index in d.parameters, the form that conditions store. It has to
        // run before the parameters are moved into the controller.
        auto parameterIndex = [&d, this](int line, const std::string& name) {
            for (std::size_t i = 0; i < d.parameters.size(); ++i) {
                if (d.parameters[i].name == name) {
                    return static_cast<int>(i);
                }
            }
            fail(line, "no parameter named '" + name + "'");
        };
        std::vector<AnimatorLayer> layers;
        for (LayerDraft& ld : d.layers) {
            AnimatorLayer layer;
            layer.name = ld.name;
            for (const StateDraft& s : ld.states) {
                // A dash stands for a state without a clip; another name has to be in the map.
                ClipPtr clip = s.clip == "-" ? nullptr : clipOf(s.line, s.clip, clips);
                layer.states.push_back({s.name, std::move(clip), s.speed});
            }
            // Used after the layer's states are in place, so a transition may name a state written
            // further down. Names are looked up in this layer alone, and the first match is taken.
            auto stateIndex = [&layer, this](int line, const std::string& name) {
                for (std::size_t i = 0; i < layer.states.size(); ++i) {
                    if (layer.states[i].name == name) {
                        return static_cast<int>(i);
                    }
                }
                fail(line, "no state named '" + name + "' in layer '" + layer.name + "'");
            };
            for (const TransitionDraft& td : ld.transitions) {
                AnimatorTransition t;
                // -1 stands for any state, as real indexes start at 0. The word any is taken
                // before the lookup, so a state of that name cannot be a source here, though it
                // can be a target.
                t.from = td.from == "any" ? -1 : stateIndex(td.line, td.from);
                t.to = stateIndex(td.line, td.to);
                t.exitTime = td.exitTime;
                for (const ConditionDraft& cd : td.conditions) {
                    t.conditions.push_back(
                        {parameterIndex(td.line, cd.parameter), cd.mode, cd.threshold});
                }
                layer.transitions.push_back(std::move(t));
            }
            layers.push_back(std::move(layer));
        }
        try {
            return std::make_shared<AnimatorController>(d.name, std::move(d.parameters),
                                                        std::move(layers));
        } catch (const AnimationDataError& e) {
            fail(d.line, e.what());
        }
    }

    TimelinePtr buildTimeline(TimelineDraft& d,
                              const std::map<std::string, ClipPtr, std::less<>>& clips) const {
        std::vector<TimelineTrack> tracks;
        for (TrackDraft& td : d.tracks) {
            if (td.track.kind == TimelineTrackKind::Clip) {
                td.track.clip = clipOf(td.line, td.clip, clips);
            }
            tracks.push_back(std::move(td.track));
        }
        try {
            return std::make_shared<Timeline>(d.name, d.duration, std::move(tracks));
        } catch (const AnimationDataError& e) {
            fail(d.line, e.what());
        }
    }

    std::string source;
    // Says which draft list's last entry takes the next line; None holds until the first header.
    Block block = Block::None;
    std::vector<ClipDraft> clipDrafts;
    std::vector<ControllerDraft> controllerDrafts;
    std::vector<TimelineDraft> timelineDrafts;
};

// Shared lookup behind the three accessors. The reference points into the map, so it is valid
// while the library keeps that entry; a caller that needs the object for longer copies the
// pointer.
template <class Map>
const typename Map::mapped_type& Named(const Map& map, std::string_view name, const char* what) {
    auto it = map.find(name);
    if (it == map.end()) {
        throw std::out_of_range(std::string("no ") + what + " named '" + std::string(name) + "'");
    }
    return it->second;
}

}  // namespace

// The parser and its drafts live just for this call; source is used for error messages alone.
AnimationLibrary AnimationLibrary::Parse(std::string_view text, std::string_view source) {
    AnimationLibrary library;
    Parser parser(source);
    parser.Run(text, library.clips, library.controllers, library.timelines);
    return library;
}

const ClipPtr& AnimationLibrary::ClipNamed(std::string_view name) const {
    return Named(clips, name, "clip");
}

const ControllerPtr& AnimationLibrary::ControllerNamed(std::string_view name) const {
    return Named(controllers, name, "controller");
}

const TimelinePtr& AnimationLibrary::TimelineNamed(std::string_view name) const {
    return Named(timelines, name, "timeline");
}

}  // namespace engine
