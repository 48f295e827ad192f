#pragma once

#include <QString>
#include <string>

namespace kladomer::test {

// Gives this test process folders of its own, so that what the program keeps
// between runs is never shared with the user or with a test running beside
// it. On Linux: a fresh folder with HOME and the XDG folders (config, data,
// cache, state, runtime) pointed into it, which goes with the object. On
// Windows, whose shell names the user's folders whatever the environment
// says: Qt's test mode, which moves the program's data and settings into
// folders of their own ("qttest"), emptied at the start and at the end.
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

// Whether a folder is one of this test process's own, which a test may empty.
bool isPrivateTestFolder(const QString& folder);

}  // namespace kladomer::test
