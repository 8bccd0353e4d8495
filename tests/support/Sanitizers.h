#pragma once
// Whether this test program runs under AddressSanitizer, as GCC (__SANITIZE_ADDRESS__) and clang
// (__has_feature) each say it.
#if defined(__SANITIZE_ADDRESS__)
#define NORVIK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NORVIK_UNDER_ASAN 1
#endif
#endif
#ifndef NORVIK_UNDER_ASAN
#define NORVIK_UNDER_ASAN 0
#endif
