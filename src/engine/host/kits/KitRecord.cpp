/*
 * Turns a call to a kit into one line of text and keeps the latest lines in a queue of fixed
 * capacity.
 */
#include "engine/host/kits/KitRecord.h"

#include "engine/core/Format.h"

#include <fmt/format.h>

namespace engine {

std::string ToText(const KitValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else
                return Format("{0}", held);
        },
        value);
}

void KitRecord::Add(std::string_view operation, const std::vector<KitValue>& arguments,
                    const KitParameters& parameters) {
    std::vector<std::string> texts;
    for (const KitValue& argument : arguments)
        texts.push_back(ToText(argument));
    // Parameters follow the plain arguments, and one without a value still shows its name, as
    // `score=`.
    for (const auto& [name, value] : parameters)
        texts.push_back(name + '=' + ToText(value));
    // Makes room first, so the queue stays within its capacity: the 257th line pushes out the
    // first.
    if (m_lines.size() == kCapacity)
        m_lines.pop_front();
    m_lines.push_back(fmt::format("{}({})", operation, fmt::join(texts, ", ")));
}

} // namespace engine
