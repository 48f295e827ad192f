// The job reader on any bytes: a job or a refusal with a reason, never a
// crash or a hang. A job that is read is written again and must read back the
// same, word for word, as the program's own files do.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "estimate/job_file.h"
#include "fuzz/check.h"

using kladomer::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string input(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const auto read = kladomer::jobFromJson(bytes);
    if (const auto* refusal = std::get_if<kladomer::JobReadError>(&read)) {
        check(!refusal->reason.isEmpty(), "a refusal gives its reason",
              kladomer::fuzz::quoted(input));
        return 0;
    }
    const kladomer::Job& job = std::get<kladomer::Job>(read);
    check(!job.name.trimmed().isEmpty(), "a job has a name", kladomer::fuzz::quoted(input));
    check(job.bagKg == 25 || job.bagKg == 40 || job.bagKg == 50, "a bag is 25, 40 or 50 kg",
          kladomer::fuzz::quoted(input));
    const QByteArray written = kladomer::jobToJson(job);
    const auto again = kladomer::jobFromJson(written);
    check(std::holds_alternative<kladomer::Job>(again), "a job written reads back",
          kladomer::fuzz::quoted(input) + " wrote " +
              kladomer::fuzz::quoted(
                  std::string(written.constData(), static_cast<std::size_t>(written.size()))));
    check(std::get<kladomer::Job>(again) == job, "a job written reads back the same",
          kladomer::fuzz::quoted(input));
    return 0;
}
