/*
 * Adds nothing but authored references to PopoutBase: no method is overridden, so all behaviour
 * comes from the base.
 */
#pragma once

#include "engine/ui/Image.h"
#include "ui/ScreenTools.h"
#include "ui/popups/PopoutBase.h"

namespace game {

/// Announces a new level. It shows its template as authored.
class Popout_UnlockNewLevel final : public PopoutBase {
private:
    // Spelled almost like the label below, but this is a list of objects.
    ObjectList m_collecitonPercent;
    Ref<Label> m_collectionPercent;
    ObjectList m_unlockNewBooty;
    Ref<GameObject> m_newBootyObj;
    Ref<Transform> m_newBootyTf;
    Ref<Image> m_bootyPrefab;
    Ref<Label> m_collectionGoldTx;

    AUTHORED_FIELDS(Popout_UnlockNewLevel, PopoutBase, m_collecitonPercent, m_collectionPercent, m_unlockNewBooty,
                    m_newBootyObj, m_newBootyTf, m_bootyPrefab, m_collectionGoldTx)
};

} // namespace game
