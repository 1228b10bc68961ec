#pragma once

namespace quillon {

// The named entry point of a module that ships beside the program (found through the
// program's run path), or null when the module cannot be loaded; the reason is printed.
// Modules stay loaded for the life of the process.
void* ModuleEntry(const char* file, const char* symbol);

} // namespace quillon
