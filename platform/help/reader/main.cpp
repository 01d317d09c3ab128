// The help reader: reads one compiled help file with chmlib and writes what
// it holds to its standard output (see HelpDump.h). It runs apart from the
// program because chmlib trusts the file's fields, so that a damaged file can
// crash it, loop in it for ever or make it ask for gigabytes; here that ends
// only this process, within the limits it sets itself before it touches the
// file, and the program takes nothing from a reader that did not end cleanly.
#include "platform/help/reader/HelpFileDump.h"
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define QS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QS_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

void limit(int resource, rlim_t value)
{
    const rlimit both{value, value};
    ::setrlimit(resource, &both);
}

void limitThisProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // ends with the program that waits for it
    limit(RLIMIT_CPU, 10);
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_NOFILE, 16);
#ifndef QS_ADDRESS_SANITIZER
    // The address sanitizer reserves terabytes of address space up front; it
    // bounds allocations with its own options below instead.
    limit(RLIMIT_AS, rlim_t{1} << 30);
#endif
}

} // namespace

#ifdef QS_ADDRESS_SANITIZER
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}
#endif

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    limitThisProcess();
    return qs::dumpHelpFile(argv[1], stdout) ? 0 : 1;
}
