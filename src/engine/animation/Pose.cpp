/*
 * Holds one channel per animated property of a target, shared by all clips bound to this pose.
 * Blending only gathers values in the channels, starting from the rest value each round; `Apply`
 * mixes in any fade and writes them out. A channel that no clip blended is not written, so its
 * property stays as it is.
 */
#include "engine/animation/Pose.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool LiesInAny(const GameObject& object, const std::vector<Ref<Transform>>& roots) {
    return std::ranges::any_of(roots,
                               [&](Ref<Transform> root) { return root && object.GetTransform().IsChildOf(*root); });
}

} // namespace

BoundClip Pose::Bind(Ref<AnimationClip> clip, GameObject& root, const std::vector<Ref<Transform>>& only) {
    BoundClip bound{clip, {}};
    for (const AnimationTrack& track : clip->Tracks()) {
        const Ref<GameObject> object = track.FindObject(root);
        const AnimatedProperty access = object ? AnimatedProperty::Find(*object, track.property) : AnimatedProperty{};
        if (!access.target) {
            Log::Error(Format("The clip {0} finds no {1} of \"{2}\" in {3}", clip->Name(), track.property, track.object,
                              root.Path()));
        }
        const bool plays = access.target && (only.empty() || LiesInAny(*object, only));
        // Skipped tracks still get an entry, because `Blend` pairs channels with tracks by index.
        bound.channels.push_back(plays ? ChannelOf(access, track.property) : BoundClip::kSkipped);
    }
    return bound;
}

int Pose::ChannelOf(const AnimatedProperty& access, EAnimatedProperty property) {
    // Clips that move the same property must meet in one channel to be mixed. The rest value is
    // read only when the channel is made, so binding a clip later, in mid-animation, does not
    // change it.
    for (int i = 0; i < std::ssize(m_channels); ++i) {
        if (m_channels[i].access.target == access.target && m_channels[i].property == property)
            return i;
    }
    Channel& channel = m_channels.emplace_back(Channel{access, property, access.read(*access.target)});
    if (property == EAnimatedProperty::rotation)
        channel.restAngles = ToEuler(ToQuat(channel.rest));
    return static_cast<int>(m_channels.size()) - 1;
}

void Pose::Blend(const BoundClip& bound, float time, float weight) {
    if (weight <= 0 || !bound.clip)
        return;
    const std::vector<AnimationTrack>& tracks = bound.clip->Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (bound.channels[i] == BoundClip::kSkipped)
            continue;
        Channel& channel = m_channels[bound.channels[i]];
        if (!channel.access.target)
            continue;
        const Vec4 value = channel.Sample(tracks[i], time);
        // The first clip of a round mixes with the rest value and later ones with the result so
        // far. From a rest of 0, a value of 8 at weight 0.25 gives 2; a next clip at full weight
        // replaces that.
        const Vec4 below = channel.isBlended ? channel.blended : channel.rest;
        channel.blended = weight < 1 ? channel.Mix(below, value, weight) : value;
        channel.isBlended = true;
    }
}

void Pose::BeginFade(const BoundClip& bound, float seconds) {
    for (const int index : bound.channels) {
        if (index == BoundClip::kSkipped)
            continue;
        Channel& channel = m_channels[index];
        // Being switched on or off has no halfway, so it changes at once.
        if (!channel.access.target || channel.property == EAnimatedProperty::active)
            continue;
        channel.fadeFrom = channel.access.read(*channel.access.target);
        channel.fadeLeft = channel.fadeLength = seconds;
    }
}

bool Pose::Apply(float elapsed) {
    bool fading = false;
    // Switching an object on runs game code, which may bind further clips: no reference outlives a write.
    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        // Time is taken off before mixing: 0.05 into a fade of 0.2 leaves 0.15, so the value is
        // still three quarters the old one. A fade of 0 seconds never reaches the division below.
        channel.fadeLeft = std::max(channel.fadeLeft - elapsed, 0.f);
        fading |= channel.fadeLeft > 0;
        // Clearing the mark makes the next round start from the rest value again.
        if (!std::exchange(channel.isBlended, false) || !channel.access.target)
            continue;
        Vec4 value = channel.blended;
        if (channel.fadeLeft > 0)
            value = channel.Mix(value, channel.fadeFrom, channel.fadeLeft / channel.fadeLength);
        channel.access.write(*channel.access.target, value);
    }
    return fading;
}

Vec4 Pose::Channel::Sample(const AnimationTrack& track, float time) const {
    if (track.relative)
        return rest + track.At(time, Vec4(0));
    // Rotation curves are in degrees and are evaluated as angles before becoming a quaternion.
    // Axes without a curve keep their rest angle.
    if (property == EAnimatedProperty::rotation)
        return ToVec4(FromEuler(track.At(time, Vec4(restAngles, 0))));
    const bool isWhole = !track.parts.front().axis;
    // A track for single axes must leave the others as a lower clip set them or, failing that, as
    // they are now. A track for the whole value has no such gaps.
    return track.At(time, isWhole ? rest : isBlended ? blended : access.read(*access.target));
}

Vec4 Pose::Channel::Mix(Vec4 from, Vec4 to, float t) const {
    if (property != EAnimatedProperty::rotation)
        return glm::mix(from, to, t);
    // A quaternion and its negative are the same rotation, so the sign is flipped where needed to
    // turn the shorter way. Mixing shortens the result, which is why it is normalized.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t));
}

} // namespace engine
