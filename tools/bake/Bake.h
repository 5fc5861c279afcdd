#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path assets;
    /// Where slow results are kept between bakes; none when empty.
    std::filesystem::path cache;
    /// How many threads bake at once.
    unsigned threads = 1;
};

/// Turns the content into assets and returns the mistakes found, each as "file:line: message".
/// It leaves the assets mounted, having loaded each of them to check it.
std::vector<std::string> Bake(const BakeOptions& options);

} // namespace bake
