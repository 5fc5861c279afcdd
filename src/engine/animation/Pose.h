#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A clip with the place in a `Pose` of each of its tracks.
struct BoundClip {
    static constexpr int kSkipped = -1;

    Ref<AnimationClip> clip;
    std::vector<int> channels;
};

/// Mixes the clips that play on one object and writes the result to it: `Blend` each, lowest first, then `Apply`.
class Pose {
public:
    /// A track whose object or component is missing is logged and skipped. With `only`, so are, in silence, those
    /// that lie in none of these hierarchies.
    BoundClip Bind(Ref<AnimationClip> clip, GameObject& root, const std::vector<Ref<Transform>>& only = {});

    void Blend(const BoundClip& bound, float time, float weight = 1);
    /// What the clip animates eases over from where it is now, so a fade can be interrupted without a jump.
    void BeginFade(const BoundClip& bound, float seconds);
    /// Writes what was blended since the last call. Returns whether a fade is still under way.
    bool Apply(float elapsed);

private:
    struct Channel {
        AnimatedProperty access;
        EAnimatedProperty property;
        /// The value when it was first bound; for a rotation, in degrees too.
        Vec4 rest;
        Vec3 restAngles{};
        Vec4 blended{};
        bool isBlended = false;
        Vec4 fadeFrom{};
        float fadeLeft = 0;
        float fadeLength = 0;

        Vec4 Sample(const AnimationTrack& track, float time) const;
        Vec4 Mix(Vec4 from, Vec4 to, float t) const;
    };

    int ChannelOf(const AnimatedProperty& access, EAnimatedProperty property);

    std::vector<Channel> m_channels;
};

} // namespace engine
