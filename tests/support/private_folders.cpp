/*
 * Makes a folder tree under the temporary path and points HOME and the XDG variables into it for
 * the whole process. The constructor keeps the tree's root for the destructor to delete, and
 * isPrivateTestFolder recognises paths inside by the folder's name. The object must be built
 * before code reads those variables.
 */
#include "tests/support/private_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace kladomer::test {

PrivateFolders::PrivateFolders() {
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kladomer-test-XXXXXX"));
    if (!folder.isValid()) throw std::runtime_error("no private test folder");
    // The tree must outlast this local object; the destructor removes it through root_.
    folder.setAutoRemove(false);
    root_ = QFile::encodeName(folder.path()).toStdString();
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
        const QString path = folder.filePath(QString::fromLatin1(each.folder));
        if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            throw std::runtime_error("no private test folder");
        }
        qputenv(each.variable, QFile::encodeName(path));
    }
}

PrivateFolders::~PrivateFolders() { QDir(QFile::decodeName(root_.c_str())).removeRecursively(); }

bool isPrivateTestFolder(const QString& folder) {
    // Must match the constructor's template: /tmp/kladomer-test-Ab12Cd/data passes.
    return folder.contains(QStringLiteral("/kladomer-test-"));
}

}  // namespace kladomer::test
