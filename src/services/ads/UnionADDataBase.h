#pragma once

#include "engine/host/kits/AdKit.h"
#include "foundation/Engine.h"

namespace game {

/// One ad slot of the Union network. Slots are shared, so that one outlives a callback that disposes of it.
class UnionADDataBase : public std::enable_shared_from_this<UnionADDataBase> {
public:
    explicit UnionADDataBase(std::string adSlotAd) : m_adSlotAd(std::move(adSlotAd)) {}
    UnionADDataBase(const UnionADDataBase&) = delete;
    UnionADDataBase& operator=(const UnionADDataBase&) = delete;
    virtual ~UnionADDataBase() = default;

    /// Describes the slot, and asks for its first ad.
    void Init(std::shared_ptr<IAdLoader> adNative, int width, int height);

    virtual bool CanShowAD() const { return false; }
    virtual void CreateADSlot() {}
    virtual void LoadAD() {}
    virtual void ShowAD() {}
    virtual void Dispose() {}

protected:
    /// A slot without an id logs `complaint`, and never loads.
    void DescribeSlot(const char* complaint);
    /// Warns when `loaded` is in the way.
    bool CanLoad(const SharedVideoAd& loaded) const;

    std::shared_ptr<IAdLoader> m_adNative;
    std::optional<AdSlotRequest> m_adSlot;
    bool m_isAdCached = false; ///< The loaded ad's video is on the device. The rewarded slot keeps a flag of its own.

private:
    std::string m_adSlotAd;
    int m_adWidth = 0;
    int m_adHeight = 0;
};

} // namespace game
