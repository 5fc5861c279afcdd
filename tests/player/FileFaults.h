#pragma once

/// Makes one system call on a file go wrong. This test program defines `open`, `write`, `fsync`, `close` and `rename`
/// itself, in front of the C library's, so the code under test is exactly the code that ships. The log is spared.
namespace FileFaults {

enum class EFault {
    Fail, ///< The call reports a full disk.
    Die,  ///< The process ends on the spot with `kDied`, in the middle of the bytes if it was writing.
};

inline constexpr int kDied = 70;

/// Lets `callsBefore` calls through, and spoils the next.
void Arm(EFault fault, int callsBefore);
bool HasStruck();

} // namespace FileFaults
