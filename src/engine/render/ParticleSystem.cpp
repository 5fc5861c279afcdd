/*
 * Emits particles in LateStep and works out their place, turn and size from their age whenever
 * bounds or a draw ask for them. Restart and the end of each round put the burst into `m_owed`,
 * the rate adds to it, and LateStep pays it out through Emit. WorldBounds and Draw share
 * PositionOf and SizeOf, so the bounds fit what is drawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

#include <glm/gtx/quaternion.hpp>
#include <random>

namespace engine {
namespace {

// Validate's message spells this number out, so the two must change together.
constexpr size_t kMostParticles = 256;

} // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->m_playing = false;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    if (!m_mesh)
        return bounds;
    const Bounds& shape = m_mesh->LocalBounds();
    // The distance to the farthest corner, which holds the mesh however it is turned. From (-1,
    // -2, 0) to (3, 1, 0) it is the length of (3, 2, 0), about 3.6.
    const float radius = glm::length(glm::max(-shape.min, shape.max));
    for (const Particle& particle : m_particles) {
        const Vec3 position = PositionOf(particle);
        const float reach = radius * SizeOf(particle);
        bounds.Add(Bounds{position - reach, position + reach});
    }
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) {
    const Quat viewer = list.GetView().Rotation();
    for (const Particle& particle : m_particles) {
        // With a fade from 0.75, a particle at 0.9 of its life has 0.1 / 0.25 = 0.4 opacity. At 1
        // there is no fade, and no division by zero.
        const float opacity = m_fadeFrom < 1 ? Clamp01((1 - particle.Progress()) / (1 - m_fadeFrom)) : 1;
        const Mat4 toWorld = ComposeMatrix(PositionOf(particle), RotationOf(particle, viewer), Vec3(SizeOf(particle)));
        list.AddMesh(m_mesh, Properties(), toWorld, particle.color * GetColor() * Color().WithAlpha(opacity));
    }
}

void ParticleSystem::EnableStep() {
    Renderer::EnableStep();
    if (m_playOnEnable)
        Restart();
}

void ParticleSystem::LateStep() {
    // Comes before the check for playing, so that particles of a stopped system still end.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Progress() >= 1; });
    if (!m_playing)
        return;
    m_time += Time::Delta();
    // The fraction is carried over: 30 a second over 0.05 seconds owes 1.5, which emits one and
    // keeps 0.5 for the next frame.
    m_owed += m_rate * Time::Delta();
    for (; m_owed >= 1; --m_owed)
        Emit();
    if (m_time < m_duration)
        return;
    m_playing = m_loop;
    m_time = 0;
    // A looping system emits this in its next LateStep. One that has ended keeps it unspent until
    // Restart overwrites it.
    m_owed += m_burst;
}

void ParticleSystem::DisableStep() {
    Renderer::DisableStep();
    m_playing = false;
    m_particles.clear();
}

void ParticleSystem::Validate() const {
    if (!m_mesh)
        throw ContentError("a particle system needs a mesh");
    // Written as a negated test so that NaN fails too. Progress divides by the lifetime.
    if (!(m_duration > 0 && m_lifetime.x > 0 && m_lifetime.y > 0))
        throw ContentError("the duration and the lifetime of particles must be above 0");
    if (!(m_rate >= 0 && m_rate <= 1000 && m_burst >= 0 && m_burst <= static_cast<int>(kMostParticles)))
        throw ContentError("the rate of particles is from 0 to 1000, and a burst from 0 to 256");
}

// The burst waits for the end of the frame, by when a new effect has been put in its place.
void ParticleSystem::Restart() {
    m_playing = true;
    m_time = 0;
    m_owed = m_burst;
}

void ParticleSystem::Emit() {
    // Particles over the limit are dropped, not postponed, since LateStep counts them as paid.
    if (m_particles.size() >= kMostParticles)
        return;
    const Transform& emitter = GetTransform();
    // The spread is drawn around up, then the whole cone is turned onto the direction.
    const Vec3 direction = glm::rotation(kUp, Normalized(m_direction)) * ChanceDirection(m_spread);
    // The cube root fills the volume evenly: half the radius encloses an eighth of a ball, so a
    // chance of 0.125 gives 0.5.
    const Vec3 start = m_area * ChanceDirection({0, 180}) * std::cbrt(Chance());
    // A following particle keeps only its offset, to which PositionOf adds the emitter's current
    // position; later turns of the emitter do not swing it.
    m_particles.push_back({
        .birth = Time::Now(),
        .lifetime = Chance(m_lifetime),
        .origin = emitter.TransformPoint(start) - (m_follow ? emitter.Position() : Vec3()),
        .velocity = emitter.Rotation() * direction * Chance(m_speed) * Scale(),
        .size = Chance(m_size) * Scale(),
        .axis = ChanceDirection({0, 180}),
        .angle = Chance(m_angle),
        .spin = Chance(m_spin),
        .color = m_colors.empty() ? Color() : m_colors[static_cast<size_t>(Chance() * m_colors.size())],
    });
}

// Not the game's generator: changing how an effect looks must not change how a seeded game goes.
float ParticleSystem::Chance() {
    static std::minstd_rand generator;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1 and a colour index
    // below the number of colours.
    return static_cast<float>(generator() >> 7) / (1 << 24);
}

Vec3 ParticleSystem::ChanceDirection(Vec2 degreesFromUp) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere. Degrees
    // 0 to 180 give heights from 1 to -1.
    const float height = Chance(glm::cos(glm::radians(degreesFromUp)));
    const float around = Chance() * 2 * kPi;
    const float width = std::sqrt(std::max(1 - height * height, 0.f));
    return {width * std::cos(around), height, width * std::sin(around)};
}

float ParticleSystem::Scale() const {
    // The length of the Y axis stands for the scale on all axes.
    return glm::length(Vec3(GetTransform().LocalToWorld()[1]));
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
    const float age = particle.Age();
    // The distance factor under a decaying speed: with drag 2 and age 1 it is (1 - e^-2) / 2,
    // about 0.43. Gravity is not slowed by drag.
    const float coasted = m_drag > 0 ? (1 - std::exp(-m_drag * age)) / m_drag : age;
    const Vec3 base = m_follow ? GetTransform().Position() : Vec3();
    return base + particle.origin + particle.velocity * coasted - kUp * (m_gravity * Scale() * age * age / 2);
}

Quat ParticleSystem::RotationOf(const Particle& particle, Quat viewer) const {
    const float angle = particle.angle + particle.spin * particle.Age();
    if (m_facing == EParticleFacing::Camera)
        return viewer * AngleAxis(angle, kForward);
    if (m_facing == EParticleFacing::Upright)
        return GetTransform().Rotation() * AngleAxis(angle, kUp);
    return AngleAxis(angle, particle.axis);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (m_sizes.empty())
        return particle.size;
    const size_t last = m_sizes.size() - 1;
    // With sizes 0, 1 and 0.5, progress 0.75 gives place 1.5, halfway between the last two: 0.75.
    // At the end, the cap on the second key keeps it in range.
    const float place = Clamp01(particle.Progress()) * last;
    const auto key = static_cast<size_t>(place);
    return particle.size * Lerp(m_sizes[key], m_sizes[std::min(key + 1, last)], place - key);
}

float ParticleSystem::Particle::Age() const {
    // Subtracted as doubles, so a long running time does not coarsen young ages.
    return static_cast<float>(Time::Now() - birth);
}

} // namespace engine
