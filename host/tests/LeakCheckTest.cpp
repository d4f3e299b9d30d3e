// The leak check at the end of a sanitized run comes through a thread whose
// block of the joint plug-in's thread-local storage starts 16 bytes into a
// page. glibc allocates such a block with malloc on the thread's first use of
// the storage, so where it lands is chance; GCC 12's runtime takes the two
// words before a block at that offset for a range and scans it, and the check
// dies with "LeakSanitizer has encountered a fatal error" after every test
// passed, unless the tests' environment turns its interception of
// __tls_get_addr off.
#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)

namespace {

// The argument of glibc's __tls_get_addr.
struct TlsIndex {
    unsigned long module;
    unsigned long offset;
};

extern "C" void* __tls_get_addr(TlsIndex* index);

// Takes one-byte blocks until the next one is due 16 bytes into a page, then
// has glibc allocate this thread's block of the module: true when the block
// landed there. The blocks taken stay in `held`, so that none is lost.
bool PlaceThreadBlock(size_t module, std::vector<void*>& held)
{
    uintptr_t previous = 0;
    for (int i = 0; i < 4096; ++i) {
        held.push_back(std::malloc(1));
        const auto at = reinterpret_cast<uintptr_t>(held.back());
        if (previous && (at + (at - previous)) % 4096 == 16)
            break;
        previous = at;
    }
    TlsIndex index{module, 0};
    return reinterpret_cast<uintptr_t>(__tls_get_addr(&index)) % 4096 == 16;
}

// In the child: loads the plug-in, keeps a thread alive whose block sits at
// the offset (each try in a fresh thread, whose block is fresh) and ends
// through exit, so that the leak check runs. Exit code 2: never placed; 3:
// the plug-in did not load.
[[noreturn]] void EndWithABlockAtAPageStart()
{
    void* plugin = dlopen(QD_BIN_DIR "/Tool/Link.so", RTLD_NOW);
    size_t module = 0;
    if (!plugin || dlinfo(plugin, RTLD_DI_TLS_MODID, &module) != 0 || module == 0)
        std::_Exit(3);
    // Never freed: the blocks stay reachable from here until the check.
    static auto* held = new std::vector<void*>;
    for (int tries = 0; tries < 64; ++tries) {
        enum { kRunning, kPlaced, kMissed };
        std::atomic<int> state{kRunning};
        std::thread attempt([module, &state] {
            const bool placed = PlaceThreadBlock(module, *held);
            state = placed ? kPlaced : kMissed;
            // The check scans only the threads still alive.
            while (placed)
                std::this_thread::sleep_for(std::chrono::hours(1));
        });
        while (state == kRunning)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (state == kPlaced) {
            attempt.detach();
            std::exit(0);
        }
        attempt.join();
    }
    std::_Exit(2);
}

} // namespace

TEST(LeakCheck, EndsCleanlyWhenAPluginsThreadLocalBlockStartsSixteenBytesIntoAPage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EndWithABlockAtAPageStart(), ::testing::ExitedWithCode(0), "");
}

#endif
