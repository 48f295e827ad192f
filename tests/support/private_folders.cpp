#include "tests/support/private_folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace kladomer::test {

PrivateFolders::PrivateFolders() {
    const char* temp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temp != nullptr && *temp != '\0' ? temp : "/tmp") + "/kladomer-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no private test folder");
    root_ = name.data();
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& each : folders) {
        const std::string path = root_ + "/" + each.folder;
        if (mkdir(path.c_str(), 0700) != 0) throw std::runtime_error("no private test folder");
        setenv(each.variable, path.c_str(), 1);
    }
}

PrivateFolders::~PrivateFolders() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace kladomer::test
