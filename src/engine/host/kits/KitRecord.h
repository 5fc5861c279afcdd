#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A value handed to an outside kit: nothing, a number or a text.
using KitValue = std::variant<std::monostate, int, double, std::string>;
/// Named values, in order.
using KitParameters = std::vector<std::pair<std::string, KitValue>>;

/// Empty for no value.
std::string ToText(const KitValue& value);

/// What the desktop form of a kit keeps in place of sending it anywhere: its latest calls, one line each.
class KitRecord {
public:
    static constexpr size_t kCapacity = 256;

    /// Adds a line such as `Event(LevelStart, level=1020100, score=3)`.
    void Add(std::string_view operation, const std::vector<KitValue>& arguments = {},
             const KitParameters& parameters = {});
    /// Oldest first.
    const std::deque<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::deque<std::string> m_lines;
};

} // namespace engine
