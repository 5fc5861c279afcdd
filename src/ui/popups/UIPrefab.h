#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "ui/popups/UIBase.h"
#include "ui/widgets/DataList.h"

namespace game {

/// The base of list entries that listen to events.
class UIPrefab : public UIBase {
public:
    void SetData(const DataList& datas, int index) {
        m_sr = GetComponentInParent<ScrollRect>();
        SetData_Inherit(datas, index);
    }
    virtual void RefreshUI() {}

protected:
    virtual void SetData_Inherit(const DataList& datas, int index) = 0;

    Ref<ScrollRect> m_sr;
};

} // namespace game
