// Lets a JVM live under the sanitizers, with no environment to set: it handles some segmentation faults
// itself, and never frees what it allocates.

extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\nleak:libnet.so\nleak:libnio."
           "so\n";
}
