// A file's bytes without a copy where the file allows it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>

namespace kladomer {

// The bytes of a file, for as long as this object lives: mapped where the
// file can be (a resource stored unpacked is then not copied at all), read
// whole otherwise; empty when it cannot be opened.
class FileBytes {
public:
    explicit FileBytes(const QString& name);
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    QByteArrayView bytes() const { return bytes_; }

private:
    QFile file_;
    QByteArray read_;
    QByteArrayView bytes_;
};

}  // namespace kladomer
