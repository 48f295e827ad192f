#include <QDir>
#include <QStandardPaths>

#include "tests/support/private_folders.h"

namespace kladomer::test {
namespace {

// The test mode's folders the program writes to: its data (the job kept
// between runs) and the settings' folder (the remembered prices).
void emptyTestModeFolders() {
    for (const auto location :
         {QStandardPaths::AppDataLocation, QStandardPaths::GenericConfigLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (isPrivateTestFolder(folder)) QDir(folder).removeRecursively();
    }
}

}  // namespace

PrivateFolders::PrivateFolders() {
    QStandardPaths::setTestModeEnabled(true);
    emptyTestModeFolders();
}

PrivateFolders::~PrivateFolders() { emptyTestModeFolders(); }

bool isPrivateTestFolder(const QString& folder) {
    return QStandardPaths::isTestModeEnabled() && folder.contains(QStringLiteral("/qttest"));
}

}  // namespace kladomer::test
