/*
 * Lists the registered labels and passes a change of language on to them in order of registration.
 */
#include "ui/text/VormiTextManager.h"

#include "engine/core/Log.h"
#include "ui/text/TextEx.h"

namespace game {

void VormiTextManager::RegisterText(Ref<TextEx> vormiLabel) {
    m_labelList.push_back(vormiLabel);
}

void VormiTextManager::UnregisterText(Ref<TextEx> vormiLabel) {
    if (const auto listed = std::ranges::find(m_labelList, vormiLabel); listed != m_labelList.end())
        m_labelList.erase(listed);
}

void VormiTextManager::OnLanguageChange() {
    // Labels must not register or unregister during this loop, as that would change the list under
    // it.
    for (const Ref<TextEx>& label : m_labelList) {
        if (label)
            Guarded([&] { label->OnLanguageChange(); });
    }
}

} // namespace game
