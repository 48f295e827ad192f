/*
 * Looks through the argument list in two independent scans: one for a help or version request,
 * which yields a text, and one for the job file. Both skip element 0, the program's path, and both
 * treat "--" as the end of the options. The argc/argv overload decodes the raw arguments, prints
 * the text and turns the outcome into an exit code.
 */
#include "startup/command_line.h"

#include <QFileInfo>
#include <cstdio>

#include "identity.h"

namespace kladomer {

namespace {

QString helpText(const QString& program) {
    return QStringLiteral(
               "Использование: %1 [параметры] [файл сметы]\n"
               "%2 — расчёт строительных материалов: кладочного и штукатурного раствора,\n"
               "бетона, кирпича для стены, ленточного фундамента, пиломатериалов.\n"
               "\n"
               "Параметры:\n"
               "  -h, --help     показать эту справку и выйти\n"
               "  -v, --version  показать версию программы и выйти\n"
               "\n"
               "Файл сметы (.kladomer) открывается вместо сохраненной сметы.\n"
               "Принимаются также общие параметры Qt, например -platform и -style.\n")
        .arg(program, applicationTitle());
}

}  // namespace

std::optional<QString> answerCommandLine(const QStringList& arguments) {
    const QString program =
        arguments.isEmpty() ? QStringLiteral("kladomer") : QFileInfo(arguments[0]).fileName();
    // The first request wins: `-v -h` gives the version. Other arguments are passed over, so
    // `a.kladomer --help` still gives the help.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help") ||
            argument == QLatin1String("-?")) {
            return helpText(program);
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            return QStringLiteral("%1 %2\n").arg(applicationTitle(), applicationVersion());
        }
    }
    return std::nullopt;
}

// Qt's arguments must be gone by now: of `-platform xcb`, "xcb" would be returned as the file.
std::optional<QString> jobFileArgument(const QStringList& arguments) {
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Only the first "--" is a separator; after it even `-a.kladomer` is a file.
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (!options || !argument.startsWith(QLatin1Char('-'))) {
            return argument;
        }
    }
    return std::nullopt;
}

std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<QString> answer = answerCommandLine(arguments);
    if (!answer) return std::nullopt;
    const QByteArray text = answer->toUtf8();
    const auto size = static_cast<std::size_t>(text.size());
    // A reply that cannot be written (a closed or full output) is a failure.
    const bool written = std::fwrite(text.constData(), 1, size, stdout) == size;
    // stdout is buffered, so a write error may show only at the flush, which runs even after a
    // short write.
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}

}  // namespace kladomer
