#pragma once

#include "foundation/scenes/LoaderManager.h"
#include "ui/widgets/BasicWidgets.h"

namespace game {

/// A bar that shows how far the first scene of the loading scene's manager has loaded.
class VormiLoading final : public VormiUIBase {
public:
    VormiLoading() : VormiUIBase("VormiLogic - Loading") {}

    void FrameStep() override;

private:
    void OnFirstFrame() override { m_slider->m_slider->SetValue(0); }

    Ref<LoaderManager> m_manager;
    Ref<VormiSlider> m_slider;

    AUTHORED_FIELDS(VormiLoading, Component, m_slider)
};

} // namespace game
