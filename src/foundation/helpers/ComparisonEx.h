#pragma once

#include <functional>
#include <stdexcept>

namespace game {

/// Below, at or above 0 as the first value comes before, with or after the second.
template <class T>
struct Comparison : std::function<int(const T&, const T&)> {
    using std::function<int(const T&, const T&)>::function;
};

/// Makes a comparer, which the standard algorithms and containers take too, of a three-way function.
/// An empty function throws `std::invalid_argument` with the argument's name.
class ComparisonEx {
public:
    template <class T>
    class ComparisonComparer {
    public:
        explicit ComparisonComparer(game::Comparison<T> comparison) : m_comparison(Present(comparison, "comparison")) {}

        const game::Comparison<T>& Comparison() const { return m_comparison; }
        int Compare(const T& x, const T& y) const { return m_comparison(x, y); }
        bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

    private:
        game::Comparison<T> m_comparison;
    };

    template <class T>
    static ComparisonComparer<T> AsComparer(const Comparison<T>& comparison) {
        return ComparisonComparer<T>(Present(comparison, "Comparison<T> @this"));
    }
    template <class T>
    static ComparisonComparer<T> AsComparer(const std::function<int(T, T)>& func) {
        return ComparisonComparer<T>(Present(func, "Func<T, T, int> @this"));
    }

private:
    template <class Function>
    static const Function& Present(const Function& function, const char* name) {
        if (!function)
            throw std::invalid_argument(name);
        return function;
    }
};

} // namespace game
