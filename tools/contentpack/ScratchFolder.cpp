/*
 * Names each folder by process id and a counter, so scratch folders in use at once do not share a
 * path.
 */
#include "tools/contentpack/ScratchFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace ContentPack {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    static std::atomic<unsigned> counter{0};
    path_ = fs::temp_directory_path() /
            ("contentpack-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left files here.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace ContentPack
