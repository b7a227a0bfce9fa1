// Defaults that every sanitized program of the project starts with; ASAN_OPTIONS still overrides each of them.

// The runtime's own tracking of dynamic thread-local blocks guesses a block's bounds from the bytes in front of
// it when the block starts 16 bytes past a page boundary. Here those blocks come from the checked allocator, so
// the guess reads the allocator's chunk header as bounds and the leak checker faults while it scans them, at
// random, whenever a late-loaded library's block lands on such an address. The blocks are ordinary heap chunks
// reached through the C library's own tables, so the leak checker still sees what they hold without the tracking.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
