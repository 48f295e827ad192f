#pragma once

#include <string>

namespace kladomer::test {

// Gives this test process a fresh folder of its own and points HOME and the
// XDG folders (config, data, cache, state, runtime) into it, so that what the
// program keeps between runs is never shared with the user or with a test
// running beside it. The folder goes with the object.
class PrivateFolders {
public:
    PrivateFolders();
    ~PrivateFolders();
    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;

    const std::string& root() const { return root_; }

private:
    std::string root_;
};

}  // namespace kladomer::test
