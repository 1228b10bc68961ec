#include "app/class_ini_file.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>

namespace {

// In memory where the system has a tmpfs: a rename on a disk file system waits for the
// write-back, which would make the file system, not the parser, what the run measures.
// The file is removed when the run ends, so runs leave no memory behind.
struct ProfileFile {
    ProfileFile() {
        const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path = std::string(folder) + "/quillon-fuzz-profile-" + std::to_string(::getpid());
    }
    ~ProfileFile() { ::unlink(path.c_str()); }
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;
    std::string path;
};

} // namespace

// Any file contents read back through the profile functions, then written to.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ProfileFile file;
    const std::string& path = file.path;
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
