#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <random>

namespace faults {

/// Damages good input, the same way in every run. `TOVALUND_MUTATIONS=N` in the environment asks for N times as many
/// mutants, and other ones.
class Mutator {
public:
    Mutator();

    /// `usual`, or the multiple that was asked for.
    int Count(int usual) const { return usual * m_factor; }
    size_t Below(size_t limit) { return m_luck() % limit; }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Below(std::size(list))];
    }

    /// Flips, drops, repeats and overwrites bytes, and cuts the end off.
    std::string Bytes(std::string bytes);
    /// Changes a few values, keys or items: the damage that gets past a parser.
    engine::Value Tree(engine::Value tree);
    /// Changes a few numbers and truth values to others of their kind: the damage that gets past a reader too.
    engine::Value Numbers(engine::Value tree);
    /// The first or the second, for a JSON text.
    std::string Json(const std::string& text);

private:
    void DamageBytes(std::string& bytes);
    void DamageNode(engine::Value& node, const engine::Value& stranger);
    void DamageNumber(engine::Value& node);

    int m_factor;
    std::mt19937_64 m_luck;
};

/// Has `reads` read the good input, and then `count` mutants of it. It answers false for one that it has refused in
/// its own clear way; any exception fails the test, and so does a reader that refuses none.
/// A reader that hangs ends the process, as does one that allocates over 128 MB at once under AddressSanitizer.
void ExpectSurvives(const std::string& good, int count, const std::function<std::string(const std::string&)>& mutate,
                    const std::function<bool(const std::string&)>& reads);

/// The answer of a reader whose way to refuse is to throw `Error` with a message.
template <class Error>
bool ReadsWithout(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Error& error) {
        if (*error.what() == '\0')
            throw;
        return false;
    }
}

} // namespace faults
