/*
 * Reads a clip from content, moves a play time along it and evaluates its tracks. `Read` must take
 * the parts in order: the loop flag goes into the curves, the curves stretch the length, and the
 * events are checked against the final length. Curves for the same object and property gather as
 * parts of one track, which `At` lays over a base value. `Advance` is the playing side: it moves
 * the caller's time and reports the events passed, leaving the clip unchanged.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// "0.3 OutBack" is "0.3" and "OutBack"; the second is empty without a blank.
std::pair<std::string, std::string> SplitAtBlank(const std::string& text) {
    // Only the first blank divides, so "Hit big boom" gives "Hit" and "big boom".
    const size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == std::string::npos ? "" : text.substr(blank + 1)};
}

/// Cuts the last dotted word off `text` and returns it.
std::string TakeLastWord(std::string& text) {
    // Without a dot, `npos + 1` wraps to 0: the whole text is the word and `text` is left empty.
    const size_t dot = text.rfind('.');
    std::string word = text.substr(dot + 1);
    text.resize(dot == std::string::npos ? 0 : dot);
    return word;
}

// The word takes over the place of `near`, so that a fault in it is reported there.
template <class T>
T ReadWord(const std::string& word, const Value& near) {
    return Read<T>(Value(word).SetPlace(near.Place()));
}

Vec4 ReadKeyValue(const Value& value, EAnimatedProperty property) {
    if (property == EAnimatedProperty::color)
        return Read<Color>(value).ToVec4();
    if (property == EAnimatedProperty::active)
        return Vec4(value.AsBool() ? 1.f : 0.f);
    if (!value.IsList())
        return Vec4(value.AsFloat());
    // A pair leaves z neutral: [2, 3] becomes (2, 3, 1) for a scale and (2, 3, 0) for a position.
    if (value.Size() == 2)
        return {Read<Vec2>(value), property == EAnimatedProperty::scale ? 1 : 0, 0};
    return {Read<Vec3>(value), 0};
}

Curve ReadCurve(const Value& keys, EAnimatedProperty property, bool repeats) {
    // A bare value instead of a map of keys is a single key at time 0.
    if (!keys.IsMap())
        return Curve({{0, ReadKeyValue(keys, property), {}}}, false);

    std::vector<Curve::Key> read;
    for (const auto& [label, value] : keys.Entries()) {
        const auto [time, ease] = SplitAtBlank(label);
        Curve::Key key{ReadWord<float>(time, value), ReadKeyValue(value, property), {}};
        // A flag has nothing between on and off, so an ease written in the label is ignored.
        if (property == EAnimatedProperty::active)
            key.ease = EEase::Step;
        else if (!ease.empty())
            key.ease = ReadWord<EEase>(ease, value);
        // Equal times fail too: 0, 0.5, 0.5 is refused at the third key, while a first key at 0.2
        // is fine. The negated form also refuses a NaN.
        if (!(read.empty() ? key.time >= 0 : key.time > read.back().time))
            value.Fail("the times of the keys must rise, from 0 or later");
        read.push_back(key);
    }
    if (read.empty())
        keys.Fail("a track needs a key");
    return {std::move(read), repeats};
}

} // namespace

Vec4 AnimationTrack::At(float time, Vec4 base) const {
    // Later parts win over earlier ones. A y curve standing at 5 turns the base (1, 2, 3, 0) into
    // (1, 5, 3, 0); a part without an axis replaces all four numbers.
    for (const auto& [curve, axis] : parts) {
        if (axis)
            base[*axis] = curve.At(time).x;
        else
            base = curve.At(time);
    }
    return base;
}

Ref<GameObject> AnimationTrack::FindObject(GameObject& root) const {
    // A track whose key is only a property, such as "position", has no object name and means the
    // root.
    if (object.empty())
        return root;
    if (const Ref<Transform> child = root.GetTransform().Find(object))
        return child->Owner();
    Ref<GameObject> found;
    root.Search(true, [&](GameObject& candidate) {
        if (candidate.Name() == object)
            found = candidate;
        return bool(found);
    });
    return found;
}

bool AnimationClip::Advance(float& time, float seconds, bool loop, std::vector<AnimationEvent>& passed) const {
    // The caller's time may have been set to anything, so it is first brought into the clip.
    const float from = std::clamp(time, 0.f, m_length);
    const float to = from + seconds;
    const bool backward = seconds < 0;
    if (backward ? to > 0 : to < m_length) {
        // An event exactly at `to` is left for the next step, which starts there, so it is not
        // reported twice.
        CollectEvents(from, to, false, passed);
        time = to;
        return true;
    }

    const float end = backward ? 0 : m_length;
    // At the end of the clip the event there is included, as no later step starts from that point.
    CollectEvents(from, end, true, passed);
    time = end;
    // A clip of length 0 cannot loop, and `fmod` by 0 would make the time NaN.
    if (!loop || m_length <= 0)
        return false;
    // The opposite end: 0 forward, the full length backward. With length 2, a step of 1 from 1.5
    // overshoots by 0.5 and lands at 0.5; a step of -1 from 0.5 lands at 1.5, since `fmod` keeps
    // the sign.
    const float start = m_length - end;
    time = start + std::fmod(to - end, m_length);
    CollectEvents(start, time, false, passed);
    return true;
}

void AnimationClip::CollectEvents(float from, float to, bool includeEnd, std::vector<AnimationEvent>& passed) const {
    const auto before = std::ssize(passed);
    for (const AnimationEvent& event : m_events) {
        if (event.time >= std::min(from, to) && event.time <= std::max(from, to) && (includeEnd || event.time != to))
            passed.push_back(event);
    }
    // The events are stored by rising time, but backward play meets the latest first. Only those
    // added by this call are turned round, as `passed` may hold others.
    if (to < from)
        std::reverse(passed.begin() + before, passed.end());
}

void AnimationClip::FillInFrom(const AnimationClip& other) {
    for (const AnimationTrack& track : other.m_tracks) {
        // An own track wins as a whole: if it has only an x curve, the other clip's y curve for
        // that property is not taken over.
        if (!FindTrack(track))
            m_tracks.push_back(track);
    }
    if (m_length == 0)
        m_length = other.m_length;
}

void AnimationClip::CheckAgainst(GameObject& root) const {
    for (const AnimationTrack& track : m_tracks) {
        const Ref<GameObject> object = track.FindObject(root);
        if (!object)
            throw ContentError(
                Format("the clip {0} moves {1}, which is not in {2}", Name(), track.object, root.Path()));
        if (!AnimatedProperty::Find(*object, track.property).target)
            throw ContentError(
                Format("the clip {0} changes the {1} of {2}, which has none", Name(), track.property, object->Path()));
    }
}

void AnimationClip::Read(const Value& data) {
    data.AllowKeys({"tracks", "length", "loop", "events"});
    // Needed before the tracks, whose curves are told on creation whether they repeat.
    m_looping = engine::Read<bool>(data["loop"]);
    for (const Value::Entry& track : data["tracks"].Entries())
        ReadTrack(track);
    // By now `m_length` is the latest end of the curves, which serves when no length is written; a
    // written one may be shorter.
    m_length = engine::Read(data["length"], m_length);
    if (!(m_length >= 0))
        data.Fail("a clip's length cannot be negative");
    ReadEvents(data["events"]);
}

void AnimationClip::ReadTrack(const Value::Entry& entry) {
    AnimationTrack track;
    track.object = entry.key;
    std::string property = TakeLastWord(track.object);
    std::optional<int> axis;
    // "Arm.position.x" gives axis 0, then the property "position", and leaves "Arm" as the object.
    if (property == "x" || property == "y" || property == "z") {
        axis = property[0] - 'x';
        property = TakeLastWord(track.object);
    }
    track.relative = property == "offset";
    if (!track.relative)
        track.property = ReadWord<EAnimatedProperty>(property, entry.value);

    // The lookup ignores `relative`, so a position and an offset of one object meet here and can
    // be refused.
    AnimationTrack* same = FindTrack(track);
    if (same && same->relative != track.relative)
        entry.value.Fail("a clip cannot give one object both a position and an offset");
    auto& parts = (same ? *same : m_tracks.emplace_back(track)).parts;
    parts.push_back({ReadCurve(entry.value, track.property, m_looping), axis});
    m_length = std::max(m_length, parts.back().curve.EndTime());
}

void AnimationClip::ReadEvents(const Value& events) {
    for (const auto& [when, what] : events.Entries()) {
        const float time = when == "end" ? m_length : ReadWord<float>(when, what);
        if (!(time >= 0 && time <= m_length))
            what.Fail("the event lies outside the clip");
        const auto [name, argument] = SplitAtBlank(what.AsText());
        m_events.push_back({name, argument, time});
    }
    // `CollectEvents` relies on this order; events at the same time stay as written.
    std::ranges::stable_sort(m_events, {}, &AnimationEvent::time);
}

// The pointer leads into `m_tracks` and holds only until a track is added.
AnimationTrack* AnimationClip::FindTrack(const AnimationTrack& like) {
    const auto found = std::ranges::find_if(m_tracks, [&](const AnimationTrack& track) {
        return track.object == like.object && track.property == like.property;
    });
    return found == m_tracks.end() ? nullptr : &*found;
}

} // namespace engine
