/*
 * Searches for the loader manager each frame until one is found, then copies the front loader's
 * progress to the slider.
 */
#include "ui/widgets/VormiLoading.h"

#include "foundation/logging/Debugger.h"

namespace game {

void VormiLoading::FrameStep() {
    if (!m_manager)
        m_manager = FindObjectOfType<LoaderManager>();
    if (!m_manager)
        return;
    Debugger::Log("正在加载");
    // Without a loader or its operation, the bar keeps its last value.
    if (const auto& loaders = m_manager->Loaders(); !loaders.empty() && loaders.front()->op)
        m_slider->m_slider->SetValue(loaders.front()->op->Progress());
}

} // namespace game
