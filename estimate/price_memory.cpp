/*
 * Each call opens the user's INI settings afresh for one key and holds no state between calls, so
 * a price remembered here is found by the next lookup.
 */
#include "estimate/price_memory.h"

#include <QSettings>

namespace kladomer {

namespace {

// ~/.config/kladomer/prices.ini; keys are the material and its unit.
class PriceSettings : public QSettings {
public:
    PriceSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kladomer"),
                    QStringLiteral("prices")) {}
};

}  // namespace

std::optional<std::int64_t> rememberedPrice(const QString& key) {
    const QVariant value = PriceSettings().value(key);
    bool ok = false;
    const qlonglong kopecks = value.toLongLong(&ok);
    // A missing key, text that is no whole number and a negative value read as no price; 0 stays a
    // price.
    if (!value.isValid() || !ok || kopecks < 0) return std::nullopt;
    return kopecks;
}

void rememberPrice(const QString& key, std::optional<std::int64_t> kopecks) {
    PriceSettings prices;
    if (kopecks) {
        prices.setValue(key, static_cast<qlonglong>(*kopecks));
    } else {
        prices.remove(key);
    }
}

}  // namespace kladomer
