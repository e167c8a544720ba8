// What every fuzz target asserts: a broken invariant aborts with a message,
// which libFuzzer reports together with the input that broke it.
#pragma once

#include "tests/core/fake_controls.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);                               \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// Selection indices the fuzzer may choose: the items, and no selection.
inline int selection(unsigned char byte, int items)
{
    const int index = byte % (items + 1);
    return index == items ? no_selection : index;
}
