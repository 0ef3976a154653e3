// The help window starts the desktop's opener with QProcess. Under ThreadSanitizer the child,
// forked from a process with threads, is now and then killed before it reaches exec ("starting
// new threads after multi-threaded fork is not supported"): the sanitizer cannot follow threads
// across fork. The child only ever execs the opener, so it is let go on.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_options() { return "die_after_fork=0"; }
#endif
