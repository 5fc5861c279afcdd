/*
 * Times the decoding of the baked design tables from memory, with the files read before the timed
 * loop so that disk access stays out of the figure.
 */
#include "data/Tables.h"
#include "data/VormiDataSerializer.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// Budget: 5 ms for all 38 tables.
void DecodeAllTables(benchmark::State& state) {
    const VormiDataSerializer model;
    const std::filesystem::path folder = engine::Engine::DefaultAssetsFolder() / "resources/Data";
// The type's own name is the file name, so a table and its baked file must be named alike.
#define BAKED_FILE(TABLE) {model.GetKeyImpl(typeid(TABLE)), engine::Files::Read(folder / #TABLE).value()},
    const std::map<int, std::string> files = {ALL_TABLES(BAKED_FILE)};
#undef BAKED_FILE

    for (auto _ : state) {
        for (const auto& [key, bytes] : files) {
            wire::Reader reader(bytes);
            benchmark::DoNotOptimize(model.Deserialize(key, {}, reader));
        }
    }
}
BENCHMARK(DecodeAllTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
