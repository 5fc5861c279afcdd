#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class EParticleFacing {
    Camera, ///< The mesh's XY plane faces the viewer, and spins in it.
    Tumble, ///< Spins about an axis of its own.
    Upright ///< Turned as the emitter is, and spins about Y.
};
BOOST_DESCRIBE_ENUM(EParticleFacing, Camera, Tumble, Upright)

/// Throws copies of a mesh. Where a particle is follows from its age, so nothing is simulated between frames that
/// are drawn. Lengths are in the emitter's own units; each pair of numbers is a range to draw from.
class ParticleSystem final : public Renderer {
public:
    /// These two also reach the systems below this one. Playing starts the emission anew; particles already in the
    /// air live on in both cases.
    void Play();
    void Stop();
    /// Whether it is emitting.
    bool IsPlaying() const { return m_playing; }
    float Duration() const { return m_duration; }
    size_t ParticleCount() const { return m_particles.size(); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    void EnableStep() override;
    void LateStep() override;
    void DisableStep() override;
    void Validate() const override;

private:
    struct Particle {
        double birth;
        float lifetime;
        Vec3 origin; ///< In the world, or from the emitter when particles follow it.
        Vec3 velocity;
        float size;
        Vec3 axis;
        float angle;
        float spin;
        Color color;

        float Age() const;
        float Progress() const { return Age() / lifetime; }
    };

    static float Chance();
    static float Chance(Vec2 range) { return Lerp(range.x, range.y, Chance()); }
    static Vec3 ChanceDirection(Vec2 degreesFromUp);

    void Restart();
    void Emit();
    float Scale() const;
    Vec3 PositionOf(const Particle& particle) const;
    Quat RotationOf(const Particle& particle, Quat viewer) const;
    float SizeOf(const Particle& particle) const;

    Ref<Mesh> m_mesh;
    bool m_playOnEnable = true;
    bool m_loop = false;
    float m_duration = 1;
    int m_burst = 0;  ///< Particles at the start of each round.
    float m_rate = 0; ///< Particles a second.
    Vec2 m_lifetime{1};
    Vec3 m_area; ///< Half the size of the ellipsoid that they start in.
    Vec3 m_direction = kUp;
    Vec2 m_spread{0, 30}; ///< Degrees away from the direction.
    Vec2 m_speed;
    float m_gravity = 0;
    float m_drag = 0; ///< The speed falls to a third in 1 / drag seconds.
    Vec2 m_size{1};
    std::vector<float> m_sizes; ///< Factors spread evenly over the lifetime.
    std::vector<Color> m_colors;
    float m_fadeFrom = 1; ///< The share of its life after which a blended particle fades out.
    EParticleFacing m_facing = EParticleFacing::Camera;
    Vec2 m_angle{0, 360};
    Vec2 m_spin;           ///< Degrees a second.
    bool m_follow = false; ///< Particles move with the emitter.

    bool m_playing = false;
    float m_time = 0;
    float m_owed = 0;
    std::vector<Particle> m_particles;

    AUTHORED_FIELDS(ParticleSystem, Renderer, m_mesh, m_playOnEnable, m_loop, m_duration, m_burst, m_rate, m_lifetime,
                    m_area, m_direction, m_spread, m_speed, m_gravity, m_drag, m_size, m_sizes, m_colors, m_fadeFrom,
                    m_facing, m_angle, m_spin, m_follow)
};

} // namespace engine
