/*
 * Fits the camera on the same object to the screen's shape: a perspective view changes at once,
 * while an orthographic one only gets a target size.
 */
#include "gameplay/camera/CameraAdjust.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

void CameraAdjust::CreationStep() {
    Camera& camera = *GetComponent<Camera>();
    const Vec2 screen = Screen::Size();
    if (camera.Orthographic()) {
        m_size = camera.OrthographicSize();
        // On a 1080 by 2400 screen, 0.5625 / 0.45 makes the target 1.25 times the authored size.
        m_targetSize = m_size * (m_w / m_h) / (screen.x / screen.y);
    } else {
        camera.SetFieldOfView(FieldOfViewOn(screen, camera.FieldOfView(), {m_w, m_h}));
    }
}

} // namespace game
