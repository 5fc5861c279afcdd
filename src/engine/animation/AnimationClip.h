#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"

namespace engine {

/// How one property of one object moves.
struct AnimationTrack {
    /// A curve for the whole value, or for one axis of it.
    struct Part {
        Curve curve;
        std::optional<int> axis;
    };

    /// A descendant of the animated object; empty for that object itself.
    std::string object;
    EAnimatedProperty property = EAnimatedProperty::position;
    /// Counted from the value that the property had before it was animated.
    bool relative = false;
    std::vector<Part> parts;

    /// The value at `time`; axes without a curve keep those of `base`.
    Vec4 At(float time, Vec4 base) const;
    Ref<GameObject> FindObject(GameObject& root) const;
};

/// Tracks and events over a stretch of time; see docs/formats/animations.md.
class AnimationClip final : public Asset {
public:
    float Length() const { return m_length; }
    bool IsLooping() const { return m_looping; }
    void SetLooping(bool looping) { m_looping = looping; }
    const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }

    /// Moves `time` by `seconds`, which may be negative, and adds the events passed to `passed`.
    /// Returns false once a clip that does not `loop` has reached its end.
    bool Advance(float& time, float seconds, bool loop, std::vector<AnimationEvent>& passed) const;

    /// Takes over the tracks of `other` for which it has none of its own.
    void FillInFrom(const AnimationClip& other);
    /// Throws a `ContentError` when a track names an object or a property that `root` does not hold.
    void CheckAgainst(GameObject& root) const;

    void Read(const Value& data) override;

private:
    void ReadTrack(const Value::Entry& entry);
    void ReadEvents(const Value& events);
    AnimationTrack* FindTrack(const AnimationTrack& like);
    void CollectEvents(float from, float to, bool includeEnd, std::vector<AnimationEvent>& passed) const;

    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
    float m_length = 0;
    bool m_looping = false;
};

} // namespace engine
