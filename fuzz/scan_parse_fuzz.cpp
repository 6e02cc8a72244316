// Any bytes into the four text readers: each must end in a value, a position
// within the text plus one, or exactly its own conversion error.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numeric/conversions.h"
#include "numeric/fault.h"

using namespace rombalux;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckScanInteger(const std::string& text) {
    const IntegerScan scan = ScanInteger(text);
    Require(scan.pos >= 0 && scan.pos <= static_cast<int>(text.size()) + 1);
    Require(!text.empty() || scan.pos != 0);
    try {
        const std::int32_t value = ParseInteger(text);
        Require(scan.pos == 0 && value == scan.value);
    } catch (const ConversionError& e) {
        Require(scan.pos != 0);
        Require(e.Message() == "'" + text + "' is not a valid integer value");
    }
}

void CheckScanReal(const std::string& text) {
    try {
        const RealScan scan = ScanReal(text);
        Require(scan.pos >= 0 && scan.pos <= static_cast<int>(text.size()) + 1);
        Require(!std::isnan(scan.value));
        Require(scan.pos == 0 || scan.value >= 0.0L);  // a failed scan gives its digits, unsigned
    } catch (const ConversionError&) {
        std::abort();  // scans never reject a text
    } catch (const Fault& f) {
        Require(std::string(f.what()) == kFloatOverflow);
    }
}

void CheckParseReal(const std::string& text) {
    try {
        const Extended value = ParseReal(text);
        Require(std::isfinite(value));
    } catch (const ConversionError& e) {
        Require(e.Message() == "'" + text + "' is not a valid floating point value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckScanInteger(text);
    CheckScanReal(text);
    CheckParseReal(text);
    return 0;
}
