#pragma once
// Conversions between numbers and the texts of the controls. The scans never
// reject a text but say where it stopped being a number; the parses raise a
// ConversionError; the formatters give the texts the controls show.

#include <cstdint>
#include <string>

#include "numeric/real6.h"

namespace rombalux {

struct IntegerScan {
    std::int32_t value = 0;
    int pos = 0;  // 0 when the whole text is a number
};

struct RealScan {
    Extended value = 0.0L;
    int pos = 0;  // 0 when the whole text is a number, else 1-based where it stopped
};

IntegerScan ScanInteger(const std::string& text);
RealScan ScanReal(const std::string& text);
std::int32_t ParseInteger(const std::string& text);
Extended ParseReal(const std::string& text);

std::string FormatInteger(std::int32_t n);
std::string FormatFixed(Extended x, int width, int decimals);
std::string FormatScientific(Extended x);
std::string FormatLocaleFixed(Extended x, int decimals);

}  // namespace rombalux
