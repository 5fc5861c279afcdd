/*
 * Prepares a slot's request and decides whether the derived slots may load.
 */
#include "services/ads/UnionADDataBase.h"

#include "foundation/logging/Debugger.h"

namespace game {

void UnionADDataBase::Init(std::shared_ptr<IAdLoader> adNative, int width, int height) {
    m_adNative = std::move(adNative);
    m_adWidth = width;
    m_adHeight = height;
    // The order matters: `DescribeSlot` copies the size set above, and `LoadAD` needs both the
    // loader and the described slot.
    CreateADSlot();
    LoadAD();
}

void UnionADDataBase::DescribeSlot(const char* complaint) {
    if (m_adSlotAd.empty())
        return Debugger::LogError(complaint);
    m_adSlot = {.codeId = m_adSlotAd,
                .userId = "Guest",
                .width = m_adWidth,
                .height = m_adHeight,
                .vertical = true,
                .deepLinks = true};
}

// A missing slot or loader refuses without a log.
bool UnionADDataBase::CanLoad(const SharedVideoAd& loaded) const {
    if (loaded)
        Debugger::LogWarning("视频广告已加载");
    return !loaded && m_adSlot && m_adNative;
}

} // namespace game
