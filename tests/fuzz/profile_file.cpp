#include "app/class_ini_file.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>

// Any file contents read back through the profile functions, then written to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/quillon-fuzz-profile-" + std::to_string(::getpid());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    quillon::classIniFile ini;
    ini.INIFileName = path;
    const std::string half(reinterpret_cast<const char*>(data), size / 2);
    (void)ini.GetIniKey(half, "key");
    ini.WriteIniKey("Info", half, "value");
    ini.DelIniKey("Info", half);
    ini.DelIniSec(half);
    return 0;
}
