#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace game {

/// Takes the model to inspect and hands it to the editing components on the object named "Controller".
class ModelController : public Component {
public:
    const std::string& ModelPath() const { return m_model_path; }
    void SetModelPath(std::string path) { m_model_path = std::move(path); }
    Ref<GameObject> SelectionModel() const { return m_selection_model; }
    void SetSelectionModel(Ref<GameObject> model);

    void ActiveOtherControllers();

private:
    Ref<GameObject> m_selection_model;
    std::string m_model_path;

    AUTHORED_FIELDS(ModelController, Component, m_selection_model, m_model_path)
};

} // namespace game
