/*
 * Puts wrappers in front of five file calls and counts down to the one that is to go wrong. Each
 * wrapper asks `IsDue`, then goes on to the C library or to `Strike`. `Arm` resets the state they
 * share.
 */
#include "FileFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>

namespace FileFaults {

namespace {

EFault g_fault = EFault::Fail;
// Negative means that nothing is due. Armed with 2, it lets two calls through, strikes at 0 and
// goes on to -1, so only one call is struck.
int g_callsBefore = -1;
bool g_struck = false;
std::vector<std::string> g_calls;

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT skips the definitions in this program; a plain call would come back to the
    // wrapper.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsDue(const char* call, const std::filesystem::path& path) {
    if (g_callsBefore < 0 || path.filename() == "Debug.log")
        return false;
    g_calls.push_back(call + (' ' + path.filename().string()));
    return g_callsBefore-- == 0;
}

bool IsDue(const char* call, int file) {
    std::error_code ignored;
    return g_callsBefore >= 0 &&
           IsDue(call, std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), ignored));
}

int Strike() {
    // `_exit` runs no destructors and flushes no streams, as in a crash.
    if (g_fault == EFault::Die)
        _exit(kDied);
    g_struck = true;
    errno = ENOSPC;
    return -1;
}

} // namespace

void Arm(EFault fault, int callsBefore) {
    g_fault = fault;
    g_callsBefore = callsBefore;
    g_struck = false;
    g_calls.clear();
}

void Disarm() {
    g_callsBefore = -1;
}

bool HasStruck() {
    return g_struck;
}

const std::vector<std::string>& Calls() {
    return g_calls;
}

int Open(const char* path, int flags, ...) asm("open");
int Open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = flags & O_CREAT ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return IsDue("open", path) ? Strike() : Real<int(const char*, int, ...)>("open")(path, flags, mode);
}

ssize_t Write(int file, const void* bytes, size_t size) asm("write");
ssize_t Write(int file, const void* bytes, size_t size) {
    const bool due = IsDue("write", file);
    // A spoilt write of 100 bytes still puts 50 into the file.
    const ssize_t written = Real<decltype(Write)>("write")(file, bytes, due ? size / 2 : size);
    return due ? Strike() : written;
}

int Sync(int file) asm("fsync");
int Sync(int file) {
    return IsDue("fsync", file) ? Strike() : 0;
}

int Close(int file) asm("close");
int Close(int file) {
    // Asked before closing, while the descriptor still leads to a name.
    const bool due = IsDue("close", file);
    const int result = Real<decltype(Close)>("close")(file);
    return due ? Strike() : result;
}

int Rename(const char* from, const char* to) asm("rename");
int Rename(const char* from, const char* to) {
    return IsDue("rename", to) ? Strike() : Real<decltype(Rename)>("rename")(from, to);
}

} // namespace FileFaults
