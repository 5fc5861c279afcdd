#pragma once

#include "foundation/Singleton.h"
#include "foundation/words/WordGroup.h"

namespace game {

/// Finds and masks the words and signs of content/words/ in what a player has typed. Case counts.
class WordFilter : public Singleton<WordFilter> {
public:
    bool CheckWords(std::string_view txt, WordType wordType) const { return m_wordGroup.CheckWords(txt, wordType); }
    std::string ReplaceWords(std::string_view txt, std::string_view replaceChar) const {
        return m_wordGroup.ReplaceWords(txt, replaceChar);
    }

private:
    WordGroup m_wordGroup;
};

} // namespace game
