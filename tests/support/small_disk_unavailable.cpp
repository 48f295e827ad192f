// Where no small disk can be mounted (Windows): the cases that need one are skipped.
#include "tests/support/small_disk.h"

namespace kladomer::test {

SmallDisk::SmallDisk(const QString& folder) : folder_(folder) {}

SmallDisk::~SmallDisk() = default;

void SmallDisk::fill() const {}

}  // namespace kladomer::test
