// The formatters over any finite extended value, width and number of decimals:
// the text they give reads back as the same value within the digits it shows.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeric/conversions.h"
#include "numeric/fault.h"

using namespace rombalux;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

Extended ReadBack(const std::string& text) {
    try {
        return ParseReal(text);
    } catch (const ConversionError&) {
        std::abort();
    }
}

// The value a text shows, within half a unit of its last digit and the 18
// significant digits the formatters work from.
void RequireClose(Extended shown, Extended x, Extended lastDigit) {
    const Extended slack = lastDigit / 2 + std::fabs(x) * 1e-17L + 1e-4900L;
    Require(std::fabs(shown - x) <= slack * (1 + 1e-15L));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(Extended) + 2) return 0;
    Extended x;
    std::memcpy(&x, data, sizeof x);
    if (!std::isfinite(x)) return 0;
    const int width = data[sizeof x];
    const int decimals = data[sizeof x + 1] % 19;

    const std::string scientific = FormatScientific(x);
    Require(scientific.size() == 23);
    if (x != 0 && std::fabs(x) < 1e4000L && std::fabs(x) > 1e-4000L)
        RequireClose(ReadBack(scientific), x, std::fabs(x) * 1e-14L);

    if (std::fabs(x) < 1e30L) {
        const std::string fixed = FormatFixed(x, width, decimals);
        Require(static_cast<int>(fixed.size()) >= std::min(width, 255));
        RequireClose(ReadBack(fixed), x, std::pow(10.0L, -decimals));
    }
    if (std::fabs(x) < 999999.0L) {
        const std::string locale = FormatLocaleFixed(x, decimals);
        const Extended sixDigits = std::pow(10.0L, std::floor(std::log10(std::fabs(x) + 1e-30L)) - 5);
        RequireClose(ReadBack(locale), x, std::max(std::pow(10.0L, -decimals), sixDigits));
    }
    return 0;
}
