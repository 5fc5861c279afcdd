/*
 * Collects the pedestrians and escape points under their parents once, in InitSelf, and passes the
 * start of play on to each pedestrian. InitSelf has to come before StartGame and
 * NearestEscapePoint, which work on those lists.
 */
#include "gameplay/pedestrian/PedestrianController.h"

#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Placement.h"
#include "gameplay/pedestrian/PedestrianObj.h"

namespace game {

void PedestrianController::InitSelf() {
    // Without a parent the list stays as it was.
    if (m_pedestrianParent)
        m_pedestrianObjs = m_pedestrianParent->GetComponentsInChildren<PedestrianObj>();
    for (const Ref<PedestrianObj>& pedestrian : m_pedestrianObjs)
        pedestrian->InitSelf();
    m_escapePoints = VE3Zuduze::GetAllChildren(m_pedestrianEscapeParent);
}

void PedestrianController::StartGame() {
    for (const Ref<PedestrianObj>& pedestrian : m_pedestrianObjs)
        pedestrian->StartGame();
}

Ref<Transform> PedestrianController::NearestEscapePoint(Vec3 from) const {
    Nearest<Transform> nearest(from);
    for (const Ref<Transform>& point : m_escapePoints)
        nearest.Consider(point);
    return nearest.Found();
}

} // namespace game
