#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class BootyStruct;
class UIGuideItem;
class UIGuide_Finger;

/// The tutorial's fingers: over every piece in the first level, and over the fever object when that is new.
class GuideController final : public Component, public IInitSelf {
public:
    void InitSelf() override;

    void StartBootyGuide();
    /// The fingers stay until their pieces are lifted.
    void EndBootyGuide();

    /// The fever guide, while it is due: a finger first on the piece that hides the object, then on the object.
    void StartFeverPointGuide();
    void EndFeverPointGuide();
    void StartFeverCaskGuide();
    void EndFeverCaskGuide();

    /// A small finger on a piece; a large one on anything else.
    void SetBooty(Ref<BootyStruct> booty);
    void SetBooty(Ref<Transform> tf);
    void DestroyFinger();

    Ref<GameObject> m_obj; ///< Shown during the loot guide.
    Ref<UIGuideItem> m_guideObj;
    Ref<Transform> m_uiFingerParent;
    Ref<UIGuide_Finger> m_uiFingerPrefab;
    Ref<UIGuide_Finger> m_uiFingerPrefabSmall;
    std::vector<Ref<GameObject>> m_uiFingers;

private:
    void PointAtFever(Ref<Component> target);

    AUTHORED_FIELDS(GuideController, Component, m_obj, m_guideObj, m_uiFingerPrefab, m_uiFingerPrefabSmall)
};

} // namespace game
