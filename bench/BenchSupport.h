// What every case of the benchmark shares: a private scratch folder, the
// calculation book on the text device, the messages said during a run, and
// the peak memory of a stretch of work.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "MessageSink.h"

class COutput;

namespace bench {

// A private folder (mode 0700) made on first use and removed with what the
// benchmark wrote there when the program ends.
const std::string& ScratchDir();

// Runs work without a book (book false) or with a new text book in the
// scratch folder that is closed, and so written out, before it returns.
// False when the book could not be written.
bool WithBook(bool book, const std::function<void(COutput*)>& work);

// Keeps every message shown while it is installed, answering each with the
// safe answer, so that no dialog ever waits during a run.
class CQuietSink : public IMessageSink {
public:
    int Show(const CString& text, const CString& caption, uint32_t type) override;
    // The messages since the last call, joined by newlines; cleared.
    std::string Take();

private:
    std::string m_said;
};
CQuietSink& Sink();

// Marks the end of a case's first, untimed run: a case whose run said
// something or failed (why is non-empty) is reported as an error and not
// timed. True when the case may be timed.
bool FirstRunOk(benchmark::State& state, const std::string& why);

// The peak resident memory of the process, MiB, as getrusage gives it.
double PeakRssMiB();
// The resident memory now, MiB.
double RssMiB();
// The page faults of the process so far (minor and major), as getrusage
// gives them: unlike a time, a figure a busy machine does not change.
long PageFaults();
// Lowers the process's peak mark to its present use (Linux clear_refs), so
// the next PeakRssMiB covers only what follows; false when the kernel does
// not allow it (the peak then covers the whole run so far).
bool ResetPeakRss();

// What an engineer should wait at most for each kind of case, ms.
constexpr double kDesignTargetMs = 50.0;
constexpr double kSectionTargetMs = 1.0;
constexpr double kAutoDesignTargetMs = 1000.0;
constexpr double kProjectTargetMs = 1000.0;
constexpr double kStartTargetMs = 1000.0;

// Registers the case "<family>/<name>/NoBook" and ".../Book", each run
// with its book flag, reported in the unit.
void RegisterBookPair(const std::string& family, const std::string& name,
                      const std::function<void(benchmark::State&, bool book)>& run, benchmark::TimeUnit unit);

// Records a case's target with its figures ("target_ms").
void SetTarget(benchmark::State& state, double ms);

} // namespace bench
