#pragma once
// A window whose own Show(), Close() or Init() takes no arguments hides the panel's defaulted
// Show(completed, ani), Close(completed, ani) and Init(completed) on purpose: bringing those into scope
// would make a plain call ambiguous. Clang notes each such hiding (-Woverloaded-virtual); these marks
// silence it around the declarations that mean it.
#if defined(__clang__)
#define NORVIK_OWN_OVERLOADS_BEGIN _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Woverloaded-virtual\"")
#define NORVIK_OWN_OVERLOADS_END _Pragma("clang diagnostic pop")
#else
#define NORVIK_OWN_OVERLOADS_BEGIN
#define NORVIK_OWN_OVERLOADS_END
#endif
