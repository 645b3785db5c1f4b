/*
 * Creates the fuzzed application once and aborts on a broken promise, which the fuzzer reports as
 * a crash.
 */
#include "FuzzApp.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

TestApp &fuzzApp()
{
    // QCoreApplication keeps a reference to argc, so these must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzzer";
    static char *argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
    static TestApp device;
    return device;
}

void expect(bool condition, const char *promise)
{
    if (condition)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}
