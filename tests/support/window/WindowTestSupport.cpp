// Third-party allocations that live for the whole process: the software GL driver that SDL loads for
// the window keeps its caches until exit (and would be unloaded before the leak check, hiding where they
// came from). The window tests keep it loaded and tell the leak checker about it.
#include "support/window/WindowTestSupport.h"

#include <dlfcn.h>

namespace windowtest {

void KeepGraphicsDriversLoaded() {
    // The software driver lies where Debian's multiarch layout puts it; elsewhere it is simply not found.
    for (const char* lib : {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

} // namespace windowtest

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\n"
           "leak:libGL.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           // The D-Bus library SDL opens for its desktop services keeps a buffer for the whole process.
           "leak:libdbus-1.so\n";
}
