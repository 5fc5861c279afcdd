/*
 * Measures a single figure when called with `--figure` and a name, and otherwise runs the
 * registered benchmarks and then prints the speed table, turning an exception there into exit code
 * 1.
 */
#include "SpeedTable.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == std::string_view("--figure"))
        return bench::MeasureFigure(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    try {
        bench::PrintSpeedTable();
    } catch (const std::exception& error) {
        std::cerr << "tovalund-bench: " << error.what() << '\n';
        return 1;
    }
}
