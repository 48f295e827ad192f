// The command line the program answers without opening its window: --help and
// --version. Both are answered before the application object exists, so they
// need no display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kladomer {

// The text for standard output when the arguments (the program's path first)
// ask for help or the version; nothing when the program should open its window.
// Other arguments are left to Qt, which takes its own (-platform, -style …).
std::optional<QString> answerCommandLine(const QStringList& arguments);

// The job file named on the command line (the first argument that is not an
// option, or any after "--"), once Qt has taken its own arguments.
std::optional<QString> jobFileArgument(const QStringList& arguments);

// Prints the answer, if there is one, and returns the exit code: 0, or 1 when
// the answer could not be written.
std::optional<int> answerCommandLine(int argc, char** argv);

}  // namespace kladomer
