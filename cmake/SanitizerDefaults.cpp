// Linked into every program of a sanitizer build.

/// What these libraries keep until the process ends is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\n"
           "leak:libGLX_mesa\nleak:libxcb\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Libraries stay loaded, or a report could not say which of them a leak belongs to.
extern "C" int dlclose(void*) {
    return 0;
}
