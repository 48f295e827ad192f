#pragma once

#include <QString>

namespace kladomer::test {

// A folder on a small disk of its own, for the real "disk full" fault: a
// tmpfs mounted there, which takes root (CI runs as root). Unmounted with the
// object. Not available (ready() false) otherwise.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return mounted_; }
    // Fills the disk to its last byte with a file named "filler".
    void fill() const;

private:
    QString folder_;
    bool mounted_ = false;
};

}  // namespace kladomer::test
