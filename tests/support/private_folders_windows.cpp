#include <QDir>
#include <QSettings>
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
    // The settings' files follow the system's folders whatever the test mode
    // says: they are pointed at the test mode's settings folder, so that no
    // remembered price reaches the user's, nor the next test's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    emptyTestModeFolders();
}

PrivateFolders::~PrivateFolders() { emptyTestModeFolders(); }

bool isPrivateTestFolder(const QString& folder) {
    return QStandardPaths::isTestModeEnabled() && folder.contains(QStringLiteral("/qttest"));
}

}  // namespace kladomer::test
