// What the sanitizers need to tell our leaks from those of the drivers.
#ifdef BREVANOR_SANITIZE

extern "C" {

/// The graphics and sound drivers keep their caches in globals. Unloading a driver would turn those into
/// leaks, with stack traces that lead nowhere.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}

#endif
