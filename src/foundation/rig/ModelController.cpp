/*
 * Passes the selected model on to the bone and animation editors, which it looks up afresh each
 * time, so either may be absent. Selecting null clears the stored model but leaves the editors as
 * they were.
 */
#include "foundation/rig/ModelController.h"

#include "foundation/logging/Debugger.h"
#include "foundation/rig/AnimationController.h"
#include "foundation/rig/BoneController.h"

namespace game {

void ModelController::SetSelectionModel(Ref<GameObject> model) {
    m_selection_model = model;
    if (!model)
        return;
    Log::Info(Format("资源路径={0} 编辑模型路径={1}", m_model_path, model->Name()));
    ActiveOtherControllers();
}

void ModelController::ActiveOtherControllers() {
    const Ref<GameObject> controller = GameObject::Find("Controller");
    if (!controller)
        return Debugger::LogError("There is no object named Controller to edit the model with");
    if (const Ref<BoneController> bones = controller->GetComponent<BoneController>()) {
        // This controller's own SetModelPath only stores the path, so it must be called before
        // SetSelectionModel for the editor to receive the new one.
        bones->SetModelPath(m_model_path);
        bones->SetSelectionModel(m_selection_model);
    }
    if (const Ref<AnimationController> animations = controller->GetComponent<AnimationController>())
        animations->SetSelectionModel(m_selection_model);
}

} // namespace game
