/*
 * Mapped or read, the bytes end up behind one view, bytes_.
 */
#include "controls/file_bytes.h"

namespace kladomer {

FileBytes::FileBytes(const QString& name) : file_(name) {
    if (!file_.open(QIODevice::ReadOnly)) return;
    if (const uchar* mapped = file_.map(0, file_.size())) {
        bytes_ = QByteArrayView(mapped, file_.size());
        return;
    }
    read_ = file_.readAll();
    // The view points into read_, which must stay unchanged from here on.
    bytes_ = read_;
}

}  // namespace kladomer
