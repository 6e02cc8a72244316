#pragma once
// Conversions between numbers and the texts of the controls. The scans never
// reject a text but say where it stopped being a number; the parses raise a
// ConversionError; the formatters give the texts the controls show.
//
// Common to the readers: only the blank (code 32) counts as a space, a tab is
// a character like any other; a decimal separator is the point or the
// locale's decimal symbol (LocaleDecimalSeparator()), so that a text written
// back under the locale reads again; digits are accumulated at extended
// precision and scaled by an exact power of ten up to 10^27, so a short decimal
// such as "0.1" reads as the extended value nearest to it (0.1L). No reader
// stores its result as a Real6: "1e39" reads, storing it would overflow.
//
// Common to the formatters: the value is first taken to 18 significant decimal
// digits; rounding to fewer digits then goes half away from zero on those
// digits (22.5 to " 23", -2.5 to " -3"), and digits past the 18th are zeros.
// A value that is not finite raises the fault "Invalid floating point
// operation". The sign is written when the value is below zero, even when the
// digits round to zero (-0.4 with no decimals gives "-0").

#include <cstdint>
#include <string>

#include "numeric/real6.h"

namespace rombalux {

struct IntegerScan {
    std::int32_t value = 0;
    int pos = 0;  // 0 when the whole text is a number, else 1-based where it stopped
};

struct RealScan {
    Extended value = 0.0L;
    int pos = 0;  // 0 when the whole text is a number, else 1-based where it stopped
};

// Reads a whole text as a 32-bit integer: leading spaces, then either a sign
// and decimal digits or $ and hexadecimal digits (either case), nothing after.
// A hexadecimal number is the 32-bit pattern of its digits, read as signed. On success pos is 0. Otherwise pos is the 1-based position of the
// character where reading stopped, or the length plus 1 when it stopped at the
// end (an empty text gives pos 1), and value is what was read by then:
//   - a character that is no digit stops the reading, and so does any further
//     digit once the number exceeds 214748364 (hexadecimal: 0FFFFFFF, so at
//     most eight digits after leading zeros): value holds the digits before
//     it, without the sign;
//   - all digits read but out of the 32-bit range: the low 32 bits of the
//     signed number.
//   ScanInteger("  -7")        == {-7, 0}
//   ScanInteger("$FFFFFFFF")   == {-1, 0}
//   ScanInteger("-12x")        == {12, 4}
//   ScanInteger("7 ")          == {7, 2}     no trailing spaces
//   ScanInteger("")            == {0, 1}
//   ScanInteger("-$1")         == {0, 2}     a sign and $ do not go together
//   ScanInteger("99999999999") == {999999999, 10}
//   ScanInteger("2147483648")  == {-2147483648, 11}
IntegerScan ScanInteger(const std::string& text);

// Reads a whole text as a real: leading spaces, an optional sign, digits with
// an optional decimal separator, an optional exponent (E or e, an optional sign,
// at least one digit), nothing after. The digits of the number may all be
// missing ("e5" reads as 0), but a separator must not end the text ("1." fails).
// On success pos is 0 and value is the number, an exponent however long
// included: too small a value becomes 0, too large for the extended range
// raises the fault "Floating point overflow". Otherwise pos is the 1-based
// position where reading stopped (the length plus 1 when it stopped at the
// end, 1 for an empty text), and value is every digit of the number read by
// then as one whole number: no sign, no separator, no exponent; when those
// digits alone exceed the extended range, the scan raises "Floating point
// overflow" instead.
//   ScanReal(" 2.5")    == {2.5, 0}
//   ScanReal("+2.5E-1") == {0.25, 0}
//   ScanReal("e5")      == {0, 0}
//   ScanReal("-2.5x")   == {25, 5}
//   ScanReal("12.5e3x") == {125, 7}
//   ScanReal("1.")      == {1, 3}
//   ScanReal("2 ")      == {2, 2}     no trailing spaces
//   ScanReal("1e5000")  raises "Floating point overflow"
RealScan ScanReal(const std::string& text);

// ScanInteger's number, or a ConversionError "'TEXT' is not a valid integer
// value" (TEXT as given) wherever the scan would fail.
//   ParseInteger(" 7")  == 7
//   ParseInteger("$10") == 16
//   ParseInteger("7 ")  raises "'7 ' is not a valid integer value"
std::int32_t ParseInteger(const std::string& text);

// Reads a whole text as a real, more leniently than ScanReal at the end and
// more strictly at the start: leading and trailing spaces, an optional sign,
// digits with an optional decimal separator (at least one digit or the
// separator: "." reads as 0, "e5" fails), then an optional exponent whose
// digits may be missing ("1e" and "1e+" read as 1). The exponent is read until
// it reaches 500; a digit left over then rejects the text. A text that does not
// have this form, or whose value is too large for the extended range, raises
// the ConversionError "'TEXT' is not a valid floating point value"; no
// arithmetic fault is raised. Too small a value becomes 0.
//   ParseReal(" 2.5 ")   == 2.5
//   ParseReal("-.5e+2")  == -50
//   ParseReal("1e")      == 1
//   ParseReal("1e500")   == 1e500L
//   ParseReal("1e-4999") == 0
//   ParseReal("1e4999")  raises "'1e4999' is not a valid floating point value"
//   ParseReal("1e-5000") raises "'1e-5000' is not a valid floating point value"
Extended ParseReal(const std::string& text);

// Decimal digits, a minus sign when negative, no padding.
//   FormatInteger(-15) == "-15"
std::string FormatInteger(std::int32_t n);

// The fixed form, for decimals of 0 or more: the integer digits (a single 0
// below 1) and, when decimals is above 0, a point and exactly that many
// decimals, rounded as above; then
// spaces before it up to width characters. Width is capped at 255, and a text
// longer than width is not cut. A value of 10^36 or more (after rounding to
// 18 digits) is written in FormatScientific's form instead, with width - 8
// significant digits kept within 2 to 18. The point is always a point, whatever
// the locale.
//   FormatFixed(72.0L, 3, 0)      == " 72"
//   FormatFixed(22.5L, 3, 0)      == " 23"
//   FormatFixed(2.0L, 6, 2)       == "  2.00"
//   FormatFixed(1234.0L, 3, 0)    == "1234"
//   FormatFixed(1.0L / 3, 0, 20)  == "0.33333333333333333300"
//   FormatFixed(1e40L, 3, 0)      == " 1.0E+0040"
//   FormatFixed(1e40L, 20, 0)     == " 1.00000000000E+0040"
std::string FormatFixed(Extended x, int width, int decimals);

// Always 23 characters: a space or a minus, the first significant digit, a
// point, 14 more digits (15 significant, rounded as above; a carry raises the
// exponent), E, the exponent's sign and four digits. Zero is all zeros with
// the exponent +0000. The point is always a point.
//   FormatScientific(1.0L)               == " 1.00000000000000E+0000"
//   FormatScientific(-1234.5L)           == "-1.23450000000000E+0003"
//   FormatScientific(9.999999999999995L) == " 1.00000000000000E+0001"
//   FormatScientific(Real6(0.1L))        == " 1.00000000000023E-0001"
std::string FormatScientific(Extended x);

// The texts written back into the fields: the fixed form with the locale's
// decimal symbol, keeping at most six significant digits. The value is rounded
// to `decimals` decimals, or to six significant digits when that is fewer, and
// the decimals are filled up with zeros; no padding. When the rounded value has
// more than six integer digits, the general form is written instead: a minus
// when negative, the significant digits without trailing zeros, the symbol
// after the first one, E and the exponent without sign or padding.
// With the point as the decimal symbol:
//   FormatLocaleFixed(0.125L, 2)      == "0.13"
//   FormatLocaleFixed(0.1L, 3)        == "0.100"    (under a German locale "0,100")
//   FormatLocaleFixed(123.456789L, 5) == "123.45700"
//   FormatLocaleFixed(999999.4L, 1)   == "999999.0"
//   FormatLocaleFixed(999999.6L, 0)   == "1E6"
//   FormatLocaleFixed(12345678.0L, 2) == "1.23457E7"
std::string FormatLocaleFixed(Extended x, int decimals);

}  // namespace rombalux
