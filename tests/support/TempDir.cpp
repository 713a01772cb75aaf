/*
 * Makes and removes a test's scratch directory, and finds the source and build roots from the
 * environment or else from compile-time paths.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace TestSupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brimlow-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    // mkdtemp has replaced the X's in place, so the pattern now holds the real name.
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failed removal without throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceDir() {
    const char* dir = std::getenv("BRIMLOW_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(BRIMLOW_TEST_SOURCE_DIR);
}

std::filesystem::path BuildDir() {
    const char* dir = std::getenv("BRIMLOW_BUILD_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(BRIMLOW_TEST_BUILD_DIR);
}

}  // namespace TestSupport
