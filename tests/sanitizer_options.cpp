// g++ 12's AddressSanitizer guesses the size of a loaded library's thread-local storage from where it was allocated.
// Now and then it guesses wrong for the GL driver's, and the leak check at exit then crashes. Leaks are still found.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
