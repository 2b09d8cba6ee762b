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

/// The software renderer's libraries keep thread data of their own, which the leak check cannot always walk
/// at exit; it then stops with an error of its own. Our thread data lies in the program's own, always walked.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}

#endif
