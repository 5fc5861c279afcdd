#pragma once

namespace bench {

/// Measures the whole game's figures, each in fresh processes of this program and the median of several runs, and
/// prints them beside their limits as one table.
void PrintSpeedTable();

/// For such a process: measures the figure of that name and prints it as one line of JSON.
int MeasureFigure(const char* figure);

} // namespace bench
