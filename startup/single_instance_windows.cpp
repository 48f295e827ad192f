// The Windows libraries are built without Qt Network (scripts/windows-toolchain.sh):
// there every start opens a window of its own, and the lock on the kept job
// (estimate/job_autosave.h) keeps all but the first from writing it.
#include "startup/single_instance.h"

namespace kladomer {

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString&) { return {}; }

bool SingleInstance::handOverOrListen(const std::optional<QString>&,
                                      std::function<void(const QString&)>) {
    return false;
}

}  // namespace kladomer
