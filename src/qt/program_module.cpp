#include "qt/program_module.h"

#include <dlfcn.h>

#include <cstdio>

namespace quillon {

void* ModuleEntry(const char* file, const char* symbol) {
    // Called from the program itself, so the program's run path is searched.
    void* module = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? ::dlsym(module, symbol) : nullptr;
    if (!entry)
        std::fprintf(stderr, "quillon: %s\n", ::dlerror());
    return entry;
}

} // namespace quillon
