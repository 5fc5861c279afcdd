#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class Animator_Trigger;
class CarController;
class CarObj;

/// The places on the car that robbers and loot make for.
class CarNode final : public Component {
public:
    Ref<Transform> m_launch;
    Ref<Transform> m_throwPosition; ///< Loot is carried toward it.
    Ref<Transform> m_pitchingCar;   ///< Loot is thrown at it.
    Ref<Transform> m_getOnCar;

    AUTHORED_FIELDS(CarNode, Component, m_launch, m_throwPosition, m_pitchingCar, m_getOnCar)
};

/// The look of one of the cars that the player can own.
class CarModel final : public Component {
public:
    Ref<Animator_Trigger> m_feverAnim;
    Ref<GameObject> m_smoke;

    AUTHORED_FIELDS(CarModel, Component, m_feverAnim, m_smoke)
};

/// A trigger at the car's nose. Loose loot that touches it stops the car; a standing road block is crashed through.
class CarFrontBar final : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<CarObj> m_carObj;

    AUTHORED_FIELDS(CarFrontBar, Component, m_carObj)
};

/// The getaway car in the scene.
class CarObj final : public Component, public IInitSelf {
public:
    void CreationStep() override;
    void InitSelf() override {}

    /// Shows the car that the player has in use.
    void InitModel();
    void SetModel(int carId);
    void StartFever();
    void EndFever();
    /// No car reacts to a delivery yet.
    void PlayRecycleAnim() {}

    Vec3 GetThrowBootyPosition() const;
    /// These two are on the ground.
    Vec3 GetStopToThrowPosition() const;
    Vec3 PeopleGoHomePosition() const;

    Ref<CarController> m_carController;
    Ref<Transform> m_carModelNode;
    Ref<CarFrontBar> m_carFrontBar;
    Ref<CarNode> m_node;
    Ref<GameObject> m_feverObj;
    Ref<CarModel> m_carModel;
    Ref<Animator_Trigger> m_feverAnimator;
    Ref<Transform> m_bossPosition1;
    Ref<Transform> m_bossPosition2;

    AUTHORED_FIELDS(CarObj, Component, m_carModelNode, m_carFrontBar, m_node, m_feverObj, m_feverAnimator,
                    m_bossPosition1, m_bossPosition2)
};

} // namespace game
