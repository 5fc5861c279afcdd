#include "gameplay/camera/CameraAdjust.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

void CameraAdjust::CreationStep() {
    Camera& camera = *GetComponent<Camera>();
    const Vec2 screen = Screen::Size();
    if (camera.Orthographic()) {
        m_size = camera.OrthographicSize();
        m_targetSize = m_size * (m_w / m_h) / (screen.x / screen.y);
    } else if (screen.y / screen.x > m_h / m_w) {
        const float heightAtDesignWidth = std::nearbyint(m_w / screen.x * screen.y);
        camera.SetFieldOfView(camera.FieldOfView() * heightAtDesignWidth / m_h);
    }
}

} // namespace game
