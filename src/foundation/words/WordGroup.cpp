#include "foundation/words/WordGroup.h"

#include "engine/assets/Resources.h"
#include "foundation/logging/Debugger.h"

#include <utf8.h>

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

void ReplaceAll(std::u16string& text, std::u16string_view word, std::u16string_view replacement) {
    for (size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at + replacement.size()))
        text.replace(at, word.size(), replacement);
}

} // namespace

void WordGroup::Trie::AddList(std::string_view list) {
    const std::u16string units = ToUtf16(list);
    for (const auto word : std::views::split(units, std::u16string_view(u"\r\n"))) {
        if (!word.empty())
            Add({word.begin(), word.end()});
    }
}

void WordGroup::Trie::Add(std::u16string_view word) {
    size_t node = 0;
    for (const char16_t unit : word) {
        node = m_nodes[node].children.try_emplace(unit, m_nodes.size()).first->second;
        if (node == m_nodes.size())
            m_nodes.emplace_back();
    }
    m_nodes[node].isEnd = true;
}

size_t WordGroup::Trie::ShortestPrefix(std::u16string_view text) const {
    const Node* node = &m_nodes.front();
    for (size_t length = 1; length <= text.size(); ++length) {
        const auto child = node->children.find(text[length - 1]);
        if (child == node->children.end())
            break;
        node = &m_nodes[child->second];
        if (node->isEnd)
            return length;
    }
    return 0;
}

WordGroup::WordGroup() : WordGroup(LoadList("WordFilter/BadWord"), LoadList("WordFilter/SignWord")) {}

WordGroup::WordGroup(std::string_view badWords, std::string_view signWords) {
    m_sensitiveWords.AddList(badWords);
    m_signWords.AddList(signWords);
    m_allWords = m_sensitiveWords;
    m_allWords.AddList(signWords);
}

size_t WordGroup::CheckWord(std::u16string_view txt, size_t beginIndex, WordType wordType) const {
    return TrieOf(wordType).ShortestPrefix(txt.substr(std::min(beginIndex, txt.size())));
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
        index += std::max<size_t>(length, 1);
    }
    return words;
}

std::string WordGroup::ReplaceWords(std::string_view txt, std::string_view replaceChar) const {
    std::u16string text = ToUtf16(txt);
    const std::u16string mark = ToUtf16(replaceChar);
    for (const std::u16string& word : GetSensitiveWords(text)) {
        std::u16string marks;
        for (size_t count = 0; count < word.size(); ++count)
            marks += mark;
        ReplaceAll(text, word, marks);
    }
    return utf8::utf16to8(text);
}

const WordGroup::Trie& WordGroup::TrieOf(WordType wordType) const {
    switch (wordType) {
    case WordType::All: return m_allWords;
    case WordType::Sensitive: return m_sensitiveWords;
    case WordType::Sign: return m_signWords;
    }
    throw std::invalid_argument("no such WordType");
}

} // namespace game
