#pragma once

#include "foundation/Engine.h"
#include "foundation/Singleton.h"

namespace game {

class TextEx;

/// The live labels, so that a change of language reaches them all.
class VormiTextManager : public Singleton<VormiTextManager> {
public:
    void RegisterText(Ref<TextEx> vormiLabel);
    void UnregisterText(Ref<TextEx> vormiLabel);
    void OnLanguageChange();

private:
    std::vector<Ref<TextEx>> m_labelList;
};

} // namespace game
