#pragma once

#include <string>
#include <vector>

/// Makes one system call on a file go wrong. This test program defines `open`, `write`, `fsync`, `close` and `rename`
/// itself, in front of the C library's, so the code under test is exactly the code that ships. The log is spared,
/// and `fsync` does not wait for the disk.
namespace FileFaults {

enum class EFault {
    Fail, ///< The call reports a full disk.
    Die,  ///< The process ends on the spot with `kDied`, in the middle of the bytes if it was writing.
};

inline constexpr int kDied = 70;

/// Lets `callsBefore` calls through, and spoils the next.
void Arm(EFault fault, int callsBefore);
void Disarm();
bool HasStruck();

/// The calls since `Arm`, up to the spoilt one, each with the name of its file: "fsync SaveData_1.tmp".
const std::vector<std::string>& Calls();

} // namespace FileFaults
