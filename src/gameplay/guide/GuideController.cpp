/*
 * Creates and removes the tutorial fingers, which are kept in m_uiFingers and placed under one
 * parent. InitSelf must run first, as it finds that parent and clears it. The loot guide points at
 * pieces still in place; the fever guide moves from the piece to the fever object and is completed
 * when the second part ends. A guide about to point removes the fingers already there before it
 * adds its own.
 */
#include "gameplay/guide/GuideController.h"

#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/fever/FeverController.h"
#include "gameplay/fever/FeverObj.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/GameSaver.h"
#include "ui/hud/UIGuideItem.h"
#include "ui/hud/UIGuide_Finger.h"

namespace game {

namespace {

bool IsFeverGuideDue() {
    const ObjFever& fever = GameSaver::Instance().Recoder.m_fever;
    return fever.m_openFeverFunc && !fever.m_feverGuide;
}

} // namespace

void GuideController::InitSelf() {
    m_uiFingerParent = FindObjectOfType<UIGuideParent>()->GetTransform();
    VE3Zuduze::DestroyChildren(m_uiFingerParent);
    EndBootyGuide();
}

void GuideController::StartBootyGuide() {
    DestroyFinger();
    VE3Zuduze::SetObjActive(m_obj, true);
    m_guideObj->Show();
    for (const Ref<BootyStruct>& booty : Hub().m_bootyController->m_bootys) {
        if (booty && booty->IsInPlace())
            SetBooty(booty);
    }
}

void GuideController::EndBootyGuide() {
    VE3Zuduze::SetObjActive(m_obj, false);
    m_guideObj->Hide();
}

void GuideController::StartFeverPointGuide() {
    PointAtFever(Hub().m_feverController->m_carryFeverBootyObj);
}

void GuideController::EndFeverPointGuide() {
    DestroyFinger();
}

void GuideController::StartFeverCaskGuide() {
    PointAtFever(Hub().m_feverController->m_feverObj);
}

void GuideController::EndFeverCaskGuide() {
    // When no fever guide is due, the fingers of other guides are left alone and nothing is marked
    // complete.
    if (!IsFeverGuideDue())
        return;
    DestroyFinger();
    GameSaver::Instance().Recoder.m_fever.CompleteFeverGuide();
}

void GuideController::PointAtFever(Ref<Component> target) {
    if (!target || !IsFeverGuideDue())
        return;
    DestroyFinger();
    // Passing the transform picks the large finger, even when the target is a piece.
    SetBooty(Ref(target->GetTransform()));
}

void GuideController::SetBooty(Ref<BootyStruct> booty) {
    if (!booty)
        return;
    const Ref<UIGuide_Finger> finger = Instantiate(m_uiFingerPrefabSmall, m_uiFingerParent);
    finger->SetBooty(booty);
    m_uiFingers.push_back(finger->Owner());
}

void GuideController::SetBooty(Ref<Transform> tf) {
    if (!tf)
        return;
    const Ref<UIGuide_Finger> finger = Instantiate(m_uiFingerPrefab, m_uiFingerParent);
    finger->SetBooty(tf);
    m_uiFingers.push_back(finger->Owner());
}

void GuideController::DestroyFinger() {
    // The list is emptied in the same step, so a second call finds nothing to destroy.
    for (const Ref<GameObject>& finger : std::exchange(m_uiFingers, {}))
        Destroy(finger);
}

} // namespace game
