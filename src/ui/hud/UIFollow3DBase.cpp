#include "ui/hud/UIFollow3DBase.h"

#include "gameplay/camera/CameraRoot.h"
#include "gameplay/level/GameController.h"

namespace game {

void PlaceOverWorldPoint(RectTransform& element, const Canvas& canvas, const Camera& camera, Vec3 point) {
    const std::optional<Vec2> local =
        canvas.GetRectTransform().ScreenToLocalPoint(camera.WorldToScreenPoint(point), canvas.WorldCamera());
    if (local && *local != element.AnchoredPosition())
        element.SetAnchoredPosition(*local);
}

void UIFollow3DBase::SetTf(Ref<Transform> tf) {
    if (!tf)
        return;
    m_targetTf = tf;
    Set3DPosition(tf->Position());
}

void UIFollow3DBase::Set3DPosition(Vec3 pos) {
    m_canvas = GetComponentInParent<Canvas>();
    m_rt = RectTransform::Of(Owner());
    m_3dPosition = pos + m_signHeightOffset;
    Place(Camera::Main(), m_3dPosition);
}

void UIFollow3DBase::EnableStep() {
    Follow();
    AddListeners(GetUIEventMap(), Owner());
}

void UIFollow3DBase::Follow() {
    const Ref<GameController> hub = GameController::Instance();
    if (hub && hub->m_cameraRoot)
        Place(hub->m_cameraRoot->m_camera, m_targetTf ? m_targetTf->Position() : m_3dPosition);
}

void UIFollow3DBase::Place(Ref<Camera> camera, Vec3 point) {
    if (m_canvas && camera)
        PlaceOverWorldPoint(*m_rt, *m_canvas, *camera, point);
}

} // namespace game
