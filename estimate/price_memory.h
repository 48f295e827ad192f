// The prices a user has given, remembered between runs in the user's
// settings: one price per material and unit, offered to every new job.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace kladomer {

std::optional<std::int64_t> rememberedPrice(const QString& key);
// Nothing forgets the price.
void rememberPrice(const QString& key, std::optional<std::int64_t> kopecks);

}  // namespace kladomer
