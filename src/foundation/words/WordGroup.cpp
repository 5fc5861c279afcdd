/*
 * Two word lists become three tries: one for each list and one for both together. Text is turned
 * into UTF-16 first, so positions and lengths count code units, and a search asks a trie for the
 * shortest word at one place after another. ReplaceWords decides on the original text what to
 * mask, and only then writes the result and turns it back into UTF-8.
 */
#include "foundation/words/WordGroup.h"

#include "engine/assets/Resources.h"
#include "foundation/logging/Debugger.h"

#include <utf8.h>

#include <unordered_map>

namespace game {
namespace {

std::string LoadList(std::string_view path) {
    const std::optional<std::string> list = Resources::ReadBytes(path);
    if (!list)
        Debugger::LogError("[WordFilter] 过滤表不存在！");
    return list.value_or("");
}

std::u16string ToUtf16(std::string_view text) {
    // The blank keeps a character that is cut off from being the end of the text, where it would throw.
    std::u16string units = utf8::utf8to16(utf8::replace_invalid(std::string(text) + ' '));
    units.pop_back();
    return units;
}

} // namespace

void WordGroup::Trie::AddList(std::string_view list) {
    const std::u16string units = ToUtf16(list);
    // Blank lines and a CR LF at the end of the list give empty pieces, which are no words.
    for (const auto word : std::views::split(units, std::u16string_view(u"\r\n"))) {
        if (!word.empty())
            Add({word.begin(), word.end()});
    }
}

void WordGroup::Trie::Add(std::u16string_view word) {
    size_t node = 0;
    for (const char16_t unit : word) {
        // The next free index is offered as the child's. If the unit is new, the index equals the
        // node count and the node must be appended at once; otherwise the existing child is
        // followed. In an empty trie "ab" makes nodes 1 and 2, and "ac" then reuses 1 and adds 3.
        node = m_nodes[node].children.try_emplace(unit, m_nodes.size()).first->second;
        if (node == m_nodes.size())
            m_nodes.emplace_back();
    }
    m_nodes[node].isEnd = true;
}

WordGroup::Trie::Match WordGroup::Trie::ShortestPrefix(std::u16string_view text) const {
    size_t node = 0;
    for (size_t length = 1; length <= text.size(); ++length) {
        const auto child = m_nodes[node].children.find(text[length - 1]);
        if (child == m_nodes[node].children.end())
            break;
        node = child->second;
        // Stopping at the first end means that with "ab" and "abc" listed, "abcd" gives length 2
        // and "abc" is never reported.
        if (m_nodes[node].isEnd)
            return {length, node};
    }
    return {};
}

WordGroup::WordGroup() : WordGroup(LoadList("WordFilter/BadWord"), LoadList("WordFilter/SignWord")) {}

WordGroup::WordGroup(std::string_view badWords, std::string_view signWords) {
    m_sensitiveWords.AddList(badWords);
    m_signWords.AddList(signWords);
    // Node numbers differ between the tries, so a Match can be compared only with others from the
    // same one.
    m_allWords = m_sensitiveWords;
    m_allWords.AddList(signWords);
}

size_t WordGroup::CheckWord(std::u16string_view txt, size_t beginIndex, WordType wordType) const {
    // A start beyond the end is clamped, since substr would throw; the empty rest gives 0.
    return TrieOf(wordType).ShortestPrefix(txt.substr(std::min(beginIndex, txt.size()))).length;
}

bool WordGroup::CheckWords(std::string_view txt, WordType wordType) const {
    const std::u16string units = ToUtf16(txt);
    for (size_t index = 0; index < units.size(); ++index) {
        if (CheckWord(units, index, wordType) > 0)
            return true;
    }
    return false;
}

std::vector<std::u16string> WordGroup::GetSensitiveWords(std::u16string_view txt) const {
    std::vector<std::u16string> words;
    for (size_t index = 0; index < txt.size();) {
        const size_t length = CheckWord(txt, index, WordType::All);
        if (length > 0)
            words.emplace_back(txt.substr(index, length));
        // Steps over a whole word, so the words returned never overlap, and by one unit where
        // there is none.
        index += std::max<size_t>(length, 1);
    }
    return words;
}

// A word that the scan finds is the shortest word at its place, so no word that it finds begins another. So wherever
// a found word stands, it is the shortest word there, and the trie's answer at each place is all that is needed.
std::string WordGroup::ReplaceWords(std::string_view txt, std::string_view replaceChar) const {
    const std::u16string text = ToUtf16(txt);
    const std::u16string_view units = text;
    std::vector<Trie::Match> words(units.size());
    for (size_t at = 0; at < units.size(); ++at)
        words[at] = m_allWords.ShortestPrefix(units.substr(at));

    // The words that the scan finds, each once, in the order it finds them.
    std::unordered_map<size_t, size_t> rankOfWord;
    for (size_t at = 0; at < units.size(); at += std::max<size_t>(words[at].length, 1)) {
        if (words[at].length > 0)
            rankOfWord.try_emplace(words[at].node, rankOfWord.size());
    }
    std::vector<std::vector<size_t>> placesByRank(rankOfWord.size());
    // Looks at every place, also those the scan jumped over inside a word.
    for (size_t at = 0; at < units.size(); ++at) {
        if (const auto rank = rankOfWord.find(words[at].node); words[at].length > 0 && rank != rankOfWord.end())
            placesByRank[rank->second].push_back(at);
    }

    std::vector<bool> isMasked(units.size());
    std::vector<size_t> maskedLength(units.size());
    // Rank decides before position. With "ab" and "bc" listed, "bc abc" is scanned as "bc", then
    // "ab"; both places of "bc" are masked first, "ab" would overlap the second, and the mark "*"
    // gives "** a**".
    for (const std::vector<size_t>& places : placesByRank) {
        for (const size_t at : places) {
            const auto place = isMasked.begin() + static_cast<ptrdiff_t>(at);
            const auto end = place + static_cast<ptrdiff_t>(words[at].length);
            if (std::find(place, end, true) == end) {
                std::fill(place, end, true);
                maskedLength[at] = words[at].length;
            }
        }
    }

    const std::u16string mark = ToUtf16(replaceChar);
    std::u16string masked;
    for (size_t at = 0; at < units.size();) {
        // Only the first unit of a masked word holds a length. The mark is written once for each
        // unit of the word, so an empty mark removes it.
        if (maskedLength[at] == 0) {
            masked += units[at++];
            continue;
        }
        for (size_t count = 0; count < maskedLength[at]; ++count)
            masked += mark;
        at += maskedLength[at];
    }
    return utf8::utf16to8(masked);
}

const WordGroup::Trie& WordGroup::TrieOf(WordType wordType) const {
    switch (wordType) {
    case WordType::All: return m_allWords;
    case WordType::Sensitive: return m_sensitiveWords;
    case WordType::Sign: return m_signWords;
    }
    // Reached only by a value cast from outside the enumeration.
    throw std::invalid_argument("no such WordType");
}

} // namespace game
