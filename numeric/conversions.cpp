#include "numeric/conversions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>

#include "numeric/fault.h"
#include "numeric/locale_separator.h"

namespace rombalux {

namespace {

// ---------------------------------------------------------------------------
// Reading texts

// A reading position in a text of 8-bit characters. Every look at or past the
// end sees no character, so no text can lead a reader out of bounds.
class Cursor {
public:
    explicit Cursor(const std::string& text) : text_(text) {}

    bool AtEnd() const { return index_ >= text_.size(); }
    bool At(char c) const { return !AtEnd() && text_[index_] == c; }
    bool AtDigit() const { return !AtEnd() && text_[index_] >= '0' && text_[index_] <= '9'; }
    std::size_t Index() const { return index_; }

    bool Take(char c) {
        if (!At(c)) return false;
        ++index_;
        return true;
    }
    // Only blanks of code 32 are skipped; a tab is a character like any other.
    void SkipSpaces() {
        while (Take(' ')) {
        }
    }
    // An optional sign; true when it was a minus.
    bool TakeSign() {
        if (Take('-')) return true;
        Take('+');
        return false;
    }
    // The point is always a decimal separator; the locale's symbol is one too,
    // so that texts the program wrote back under that locale read again.
    bool TakeDecimalSeparator() { return Take('.') || Take(LocaleDecimalSeparator()); }
    bool TakeExponentLetter() { return Take('E') || Take('e'); }
    // The value of the digit here (AtDigit() must hold), which is then passed.
    int TakeDigit() { return text_[index_++] - '0'; }
    // The value of the hexadecimal digit here, which is then passed; -1 and
    // nothing passed when there is none.
    int TakeHexDigit() {
        if (AtEnd()) return -1;
        const char c = text_[index_];
        int value = -1;
        if (c >= '0' && c <= '9') value = c - '0';
        else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
        if (value >= 0) ++index_;
        return value;
    }

    // The 1-based position of the character here, or the length plus 1 at the end.
    int Pos() const { return index_ < static_cast<std::size_t>(INT_MAX) ? static_cast<int>(index_) + 1 : INT_MAX; }

private:
    const std::string& text_;
    std::size_t index_ = 0;
};

// acc := acc * 10 + digit for every digit here, at extended precision; gives
// the number of digits taken.
std::int64_t TakeDigits(Cursor& cursor, Extended& acc) {
    std::int64_t count = 0;
    while (cursor.AtDigit()) {
        acc = acc * 10.0L + cursor.TakeDigit();
        ++count;
    }
    return count;
}

// Any exponent beyond this scales every nonzero value out of the extended
// range, so longer runs of digits only need to stay there, not grow.
constexpr std::int64_t kExponentCeiling = 1'000'000'000'000'000;

std::int64_t TakeExponentDigits(Cursor& cursor) {
    std::int64_t exponent = 0;
    while (cursor.AtDigit()) exponent = std::min(exponent * 10 + cursor.TakeDigit(), kExponentCeiling);
    return exponent;
}

// ---------------------------------------------------------------------------
// Powers of ten

constexpr int kExactPowers = 27;  // 10^27 = 2^27 * 5^27 and 5^27 < 2^64

constexpr std::array<Extended, kExactPowers + 1> MakeExactPowers() {
    std::array<Extended, kExactPowers + 1> powers{};
    Extended power = 1.0L;
    for (Extended& p : powers) {
        p = power;
        power *= 10.0L;
    }
    return powers;
}

constexpr std::array<Extended, kExactPowers + 1> kPowersOfTen = MakeExactPowers();

// The largest power of ten within the extended range.
constexpr std::int64_t kLargestStep = 4932;

// x * 10^n at extended precision. Up to 10^27 the power is exact and a negative
// n divides by it, so a short decimal such as 0.1 becomes the extended value
// nearest to it. Beyond, the power comes from powl in steps that stay finite,
// so that a tiny x can still be scaled up and a huge one down; the loop ends
// as soon as the value has left the range, so even a saturated n takes few steps.
Extended ScaleByPowerOfTen(Extended x, std::int64_t n) {
    if (x == 0.0L) return x;
    if (n >= 0 && n <= kExactPowers) return x * kPowersOfTen[static_cast<std::size_t>(n)];
    if (n < 0 && n >= -kExactPowers) return x / kPowersOfTen[static_cast<std::size_t>(-n)];
    while (n != 0 && std::isfinite(x) && x != 0.0L) {
        const std::int64_t step = std::clamp(n, -kLargestStep, kLargestStep);
        const Extended power = std::pow(10.0L, static_cast<Extended>(step > 0 ? step : -step));
        x = step > 0 ? x * power : x / power;
        n -= step;
    }
    return x;
}

// ---------------------------------------------------------------------------
// Decimal digits of a real

// A magnitude as decimal digits: its value is 0.d1 d2 d3 ... * 10^exponent, so
// exponent counts the digits before the decimal point. No digits is 0.
struct DecimalDigits {
    std::string digits;
    std::int64_t exponent = 0;
};

// |x| to 18 significant digits: scaled by a power of ten to an integer of 18
// digits and rounded to nearest, both at extended precision.
DecimalDigits EighteenDigits(Extended x) {
    if (!std::isfinite(x)) RaiseFault(kInvalidFloatOperation);
    const Extended magnitude = std::fabs(x);
    if (magnitude == 0.0L) return {};
    auto wholeAt = [magnitude](std::int64_t power) {
        return std::nearbyint(ScaleByPowerOfTen(magnitude, 17 - power));
    };
    // The logarithm can miss by one next to a power of ten; the size of the
    // integer tells which way.
    std::int64_t power = static_cast<std::int64_t>(std::floor(std::log10(magnitude)));
    Extended whole = wholeAt(power);
    if (whole >= 1e18L) whole = wholeAt(++power);
    else if (whole < 1e17L) whole = wholeAt(--power);
    DecimalDigits d{std::to_string(static_cast<std::uint64_t>(whole)), 0};
    d.exponent = power - 17 + static_cast<std::int64_t>(d.digits.size());
    return d;
}

// Keeps the first `count` digits. When the first dropped digit is 5 or more the
// kept ones are rounded up, so halves go away from zero; a carry out of the
// first digit leaves the single digit 1 one place higher. A negative count
// keeps nothing: the value becomes 0.
void KeepDigits(DecimalDigits& d, std::int64_t count) {
    if (count < 0) {
        d = {};
        return;
    }
    if (count >= static_cast<std::int64_t>(d.digits.size())) return;
    const bool roundUp = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (!roundUp) return;
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
        d.digits.assign(1, '1');
        ++d.exponent;
    } else {
        ++d.digits.back();
    }
}

void DropTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The digit at significant place i (0 for the first); 0 outside the digits kept.
char DigitAt(const DecimalDigits& d, std::int64_t i) {
    return i >= 0 && i < static_cast<std::int64_t>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// ---------------------------------------------------------------------------
// Writing texts

std::string SignOf(Extended x) { return x < 0.0L ? "-" : ""; }

// The integer digits (a single 0 below 1) and, when decimals > 0, the separator
// and exactly that many fraction digits.
std::string FixedDigits(const DecimalDigits& d, std::int64_t decimals, char separator) {
    std::string text;
    if (d.digits.empty() || d.exponent <= 0) {
        text += '0';
    } else {
        for (std::int64_t i = 0; i < d.exponent; ++i) text += DigitAt(d, i);
    }
    if (decimals > 0) {
        text += separator;
        for (std::int64_t j = 0; j < decimals; ++j) text += DigitAt(d, d.exponent + j);
    }
    return text;
}

// The decimal exponent of the first digit, signed, with at least `width` digits.
std::string ExponentText(const DecimalDigits& d, bool alwaysSigned, std::size_t width) {
    const std::int64_t power = d.digits.empty() ? 0 : d.exponent - 1;
    std::string digits = std::to_string(power < 0 ? -power : power);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (power < 0) return "-" + digits;
    return alwaysSigned ? "+" + digits : digits;
}

// A space or a minus, the first digit, a point, the next significant digits,
// and the exponent as E, its sign and four digits.
std::string ScientificText(Extended x, int significant) {
    DecimalDigits d = EighteenDigits(x);
    KeepDigits(d, significant);
    std::string text = x < 0.0L ? "-" : " ";
    text += DigitAt(d, 0);
    text += '.';
    for (int i = 1; i < significant; ++i) text += DigitAt(d, i);
    return text + "E" + ExponentText(d, true, 4);
}

// The general form for values with more integer digits than the fixed form
// keeps: the significant digits with the separator after the first, and the
// exponent.
std::string GeneralText(Extended x, const DecimalDigits& d, char separator) {
    std::string text = SignOf(x) + DigitAt(d, 0);
    if (d.digits.size() > 1) text += separator + d.digits.substr(1);
    return text + "E" + ExponentText(d, false, 1);
}

[[noreturn]] void RaiseConversionError(const std::string& text, const char* what) {
    throw ConversionError("'" + text + "' is not a valid " + what + " value");
}

// A failed scan: the value as accumulated (its low 32 bits read as signed)
// and where it stopped.
IntegerScan IntegerFailure(std::int64_t value, const Cursor& cursor) {
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(value)), cursor.Pos()};
}

IntegerScan ScanDecimal(Cursor& cursor, bool negative) {
    std::int64_t value = 0;
    do {
        if (!cursor.AtDigit() || value > 214748364) return IntegerFailure(value, cursor);
        value = value * 10 + cursor.TakeDigit();
    } while (!cursor.AtEnd());
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return IntegerFailure(value, cursor);
    return {static_cast<std::int32_t>(value), 0};
}

// The 32-bit pattern of the digits, read as signed: eight F digits are -1.
IntegerScan ScanHexadecimal(Cursor& cursor) {
    std::int64_t value = 0;
    do {
        if (value > 268435455) return IntegerFailure(value, cursor);
        const int digit = cursor.TakeHexDigit();
        if (digit < 0) return IntegerFailure(value, cursor);
        value = value * 16 + digit;
    } while (!cursor.AtEnd());
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(value)), 0};
}

// A failed real scan: every digit read so far as one whole number, unsigned.
// The digits were accumulated with overflow faults enabled.
RealScan RealFailure(Extended acc, const Cursor& cursor) {
    if (std::isinf(acc)) RaiseFault(kFloatOverflow);
    return {acc, cursor.Pos()};
}

}  // namespace

IntegerScan ScanInteger(const std::string& text) {
    Cursor cursor(text);
    if (text.empty()) return IntegerFailure(0, cursor);
    cursor.SkipSpaces();
    bool negative = false;
    bool hexadecimal = false;
    if (cursor.At('-') || cursor.At('+')) negative = cursor.TakeSign();
    else hexadecimal = cursor.Take('$');
    if (cursor.AtEnd()) return IntegerFailure(0, cursor);
    return hexadecimal ? ScanHexadecimal(cursor) : ScanDecimal(cursor, negative);
}

RealScan ScanReal(const std::string& text) {
    Cursor cursor(text);
    if (text.empty()) return {0.0L, 1};
    cursor.SkipSpaces();
    const bool negative = cursor.TakeSign();
    if (cursor.AtEnd()) return RealFailure(0.0L, cursor);

    Extended acc = 0.0L;
    TakeDigits(cursor, acc);
    std::int64_t fractionDigits = 0;
    if (cursor.TakeDecimalSeparator()) {
        if (cursor.AtEnd()) return RealFailure(acc, cursor);
        fractionDigits = TakeDigits(cursor, acc);
    }
    std::int64_t exponent = 0;
    if (cursor.TakeExponentLetter()) {
        const bool negativeExponent = cursor.TakeSign();
        if (!cursor.AtDigit()) return RealFailure(acc, cursor);
        exponent = TakeExponentDigits(cursor);
        if (negativeExponent) exponent = -exponent;
    }
    if (!cursor.AtEnd()) return RealFailure(acc, cursor);

    const Extended value = ScaleByPowerOfTen(acc, exponent - fractionDigits);
    if (std::isinf(value)) RaiseFault(kFloatOverflow);
    return {negative ? -value : value, 0};
}

std::int32_t ParseInteger(const std::string& text) {
    const IntegerScan scan = ScanInteger(text);
    if (scan.pos != 0) RaiseConversionError(text, "integer");
    return scan.value;
}

Extended ParseReal(const std::string& text) {
    Cursor cursor(text);
    cursor.SkipSpaces();
    const bool negative = cursor.TakeSign();

    const std::size_t numberStart = cursor.Index();
    Extended acc = 0.0L;
    TakeDigits(cursor, acc);
    std::int64_t fractionDigits = 0;
    if (cursor.TakeDecimalSeparator()) fractionDigits = TakeDigits(cursor, acc);
    if (cursor.Index() == numberStart) RaiseConversionError(text, "floating point");

    std::int64_t exponent = 0;
    if (cursor.TakeExponentLetter()) {
        const bool negativeExponent = cursor.TakeSign();
        // Reading stops at 500: any digit left over then rejects the text below.
        while (exponent < 500 && cursor.AtDigit()) exponent = exponent * 10 + cursor.TakeDigit();
        if (negativeExponent) exponent = -exponent;
    }
    cursor.SkipSpaces();
    if (!cursor.AtEnd()) RaiseConversionError(text, "floating point");

    // Faults are not raised here: a value beyond the extended range rejects the text.
    const Extended value = ScaleByPowerOfTen(acc, exponent - fractionDigits);
    if (!std::isfinite(value)) RaiseConversionError(text, "floating point");
    return negative ? -value : value;
}

std::string FormatInteger(std::int32_t n) { return std::to_string(n); }

std::string FormatFixed(Extended x, int width, int decimals) {
    width = std::min(width, 255);
    DecimalDigits d = EighteenDigits(x);
    std::string text;
    if (d.exponent > 36) {
        text = ScientificText(x, std::clamp(width - 8, 2, 18));
    } else {
        KeepDigits(d, d.exponent + decimals);
        text = SignOf(x) + FixedDigits(d, decimals, '.');
    }
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string FormatScientific(Extended x) { return ScientificText(x, 15); }

std::string FormatLocaleFixed(Extended x, int decimals) {
    constexpr std::int64_t kPrecision = 6;
    DecimalDigits d = EighteenDigits(x);
    KeepDigits(d, std::min(d.exponent + decimals, kPrecision));
    DropTrailingZeros(d);
    if (d.exponent > kPrecision) return GeneralText(x, d, LocaleDecimalSeparator());
    return SignOf(x) + FixedDigits(d, decimals, LocaleDecimalSeparator());
}

}  // namespace rombalux
