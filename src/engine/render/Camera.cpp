#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& Cameras() {
    static auto& cameras = *new std::vector<Ref<Camera>>; // Scenes may be torn down as the program exits.
    return cameras;
}

} // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Cameras()) {
        if (camera->Owner().Tag() == "MainCamera")
            return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Cameras();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->m_depth; });
    return cameras;
}

void Camera::Render() {
    if (!m_target)
        return;
    Bitmap picture = Graphics::Capture(*this).picture;
    m_target->EditPixels() = std::move(picture);
}

Vec2 Camera::PixelSize() const {
    return m_target ? glm::max(Vec2(m_target->Width(), m_target->Height()), 1.f) : Screen::Size();
}

View Camera::GetView() const {
    const Transform& pose = GetTransform();
    const Vec2 half = HalfExtents(m_nearClip);
    return {
        .worldToView = glm::translate(glm::mat4_cast(glm::conjugate(pose.Rotation())), -pose.Position()),
        .projection = m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip)
                                     : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_nearClip, m_farClip),
        .size = PixelSize(),
        .outdoors = m_outdoors.value_or(!m_orthographic),
    };
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
    const Vec2 half = HalfExtents(seen.z);
    const Vec2 fromCenter = half.y == 0 ? Vec2() : Vec2(seen) / half;
    return {(fromCenter + 1.f) / 2.f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 fromCenter = Vec2(screen) / PixelSize() * 2.f - 1.f;
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(fromCenter * HalfExtents(screen.z), screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 from = ScreenToWorldPoint({screen, m_nearClip});
    return {from, Normalized(ScreenToWorldPoint({screen, m_farClip}) - from)};
}

void Camera::EnableStep() {
    Cameras().push_back(this);
}

void Camera::DisableStep() {
    std::erase(Cameras(), Ref<Camera>(this));
}

void Camera::Validate() const {
    if (!(m_nearClip < m_farClip) || (!m_orthographic && m_nearClip <= 0))
        throw ContentError("the near plane of a camera lies in front of it and before its far plane");
}

Vec2 Camera::HalfExtents(float distance) const {
    const float angle = glm::radians(std::clamp(m_fieldOfView, .1f, 179.f));
    const float height = m_orthographic ? m_orthographicSize : distance * std::tan(angle / 2);
    const Vec2 pixels = PixelSize();
    return {height * pixels.x / pixels.y, height};
}

} // namespace engine
