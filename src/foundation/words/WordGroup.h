#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class WordType { All, Sensitive, Sign };

/// The filter's two word lists, as tries over UTF-16 code units.
class WordGroup {
public:
    /// From the resources "WordFilter/BadWord" and "WordFilter/SignWord". One that is missing is logged and empty.
    WordGroup();
    /// Words are separated by CR LF, and by nothing else.
    WordGroup(std::string_view badWords, std::string_view signWords);

    /// The length of the shortest word that starts at `beginIndex`, or 0.
    size_t CheckWord(std::u16string_view txt, size_t beginIndex, WordType wordType) const;
    bool CheckWords(std::string_view txt, WordType wordType) const;
    /// The words of either list, as they follow one another in the text.
    std::vector<std::u16string> GetSensitiveWords(std::u16string_view txt) const;
    /// Puts `replaceChar` in place of each character of each word that is found. Each word that was found is then
    /// masked wherever it stands, the first found first, but never where it would overlap what is masked already: so
    /// the result does not depend on what the mark holds, and the time it takes grows with the text alone.
    std::string ReplaceWords(std::string_view txt, std::string_view replaceChar) const;

private:
    class Trie {
    public:
        /// A word that starts a text: its length, and the node where it ends, which tells one word from another.
        struct Match {
            size_t length = 0;
            size_t node = 0;
        };

        void AddList(std::string_view list);
        Match ShortestPrefix(std::u16string_view text) const;

    private:
        struct Node {
            std::map<char16_t, size_t> children;
            bool isEnd = false;
        };

        void Add(std::u16string_view word);

        std::vector<Node> m_nodes{1}; ///< The first is the root.
    };

    const Trie& TrieOf(WordType wordType) const;

    Trie m_sensitiveWords;
    Trie m_signWords;
    Trie m_allWords;
};

} // namespace game
