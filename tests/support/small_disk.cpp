/*
 * Mounts a 1 MiB tmpfs on a folder when run as root, and fills it on request.
 */
#include "tests/support/small_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QFile>

namespace kladomer::test {

SmallDisk::SmallDisk(const QString& folder) : folder_(folder) {
    if (geteuid() != 0) return;
    mounted_ = mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH works even while files there are still open.
    if (mounted_) umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

// Call only when ready(): otherwise the filler grows on the folder's ordinary disk.
void SmallDisk::fill() const {
    QFile filler(folder_ + QStringLiteral("/filler"));
    // Unbuffered, so that a full disk shows in write's own result.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last bytes a block would not fit.
    while (filler.write("x", 1) == 1) {
    }
}

}  // namespace kladomer::test
