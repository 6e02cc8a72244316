#include "tests/endurance/random_texts.h"

#include <QStringList>
#include <array>
#include <iterator>

namespace rombalux {

namespace {

// Texts that sit on an edge of some conversion or range.
constexpr std::array kEdgeTexts = {
    "1e99", "1e39", "2e38", "1e4999", "1e5000", "9e-99", "e5", "E", "1.5e", "-0",
    "$1A", "$FFFFFFFF", "$", "-$1", "2147483647", "2147483648", "99999999999", " 8", "7x", "1 ",
    ".", "-", "+", ",", "0.000", "1.", ".5", "2,5", "0,5", "0.125",
    "0.3", "0.295", "5.995", "6.005", "0.0011", "0.9995", "3", "20", "21", "2",
    " x", "x", "  -7", "0", "1", "5", "0.1", "0.999", "0.001",
};

constexpr char kSigns[] = "+-.,eE$; ";

QChar AnyOf(Rng& rng, const char* chars, int count) { return QLatin1Char(chars[Between(rng, 0, count - 1)]); }

QString Repeat(int length, const auto& next) {
    QString text;
    for (int i = 0; i < length; ++i) text += next();
    return text;
}

QString Digits(Rng& rng, int length) {
    return Repeat(length, [&] { return QChar(u'0' + Between(rng, 0, 9)); });
}

QString Letters(Rng& rng, int length) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return Repeat(length, [&] { return AnyOf(rng, kLetters, 52); });
}

// Sign, digits, a point or comma, digits, an exponent: each part may be missing.
QString Number(Rng& rng) {
    QString text;
    if (Chance(rng, 0.2)) text += Between(rng, 0, 1) ? u'-' : u'+';
    text += Digits(rng, Between(rng, 0, 4));
    if (Chance(rng, 0.6)) text += Chance(rng, 0.85) ? u'.' : u',';
    text += Digits(rng, Between(rng, 0, 4));
    if (Chance(rng, 0.15)) text += u'e' + Digits(rng, Between(rng, 0, 4));
    return text;
}

QString Bytes(Rng& rng, int length) {
    return Repeat(length, [&] { return QChar::fromLatin1(static_cast<char>(Between(rng, 0, 255))); });
}

QString Printable(Rng& rng, int length) {
    return Repeat(length, [&] { return QChar(static_cast<char16_t>(Between(rng, 32, 126))); });
}

QString BeyondLatin1(Rng& rng) {
    // Euro sign, minus sign, Arabic-Indic three, full-width one, Arabic decimal separator, thin space.
    static constexpr std::array<char16_t, 6> kChars = {u'\u20ac', u'\u2212', u'\u0663',
                                                       u'\uff11', u'\u066b', u'\u2009'};
    QString text = Number(rng);
    text.insert(Between(rng, 0, static_cast<int>(text.size())), QChar(kChars[Between(rng, 0, 5)]));
    if (Chance(rng, 0.3)) text += QString::fromUtf16(u"\U0001F4A5");  // a surrogate pair
    return text;
}

}  // namespace

int Between(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

bool Chance(Rng& rng, double probability) { return std::bernoulli_distribution(probability)(rng); }

QString Shown(const QString& text) {
    constexpr qsizetype kShown = 40;
    QString shown;
    for (const QChar c : text.left(kShown))
        shown += c.unicode() >= 32 && c.unicode() < 127
                     ? QString(c)
                     : QStringLiteral("\\x%1").arg(static_cast<int>(c.unicode()), 2, 16, QLatin1Char('0'));
    if (text.size() > kShown) shown += QStringLiteral("...(%1 chars)").arg(text.size());
    return u'"' + shown + u'"';
}

QString Decimal(Rng& rng, double low, double high, int maxDecimals) {
    return QString::number(std::uniform_real_distribution<double>(low, high)(rng), 'f', Between(rng, 0, maxDecimals));
}

RandomText AnyText(Rng& rng) {
    switch (Between(rng, 0, 9)) {
        case 0: return {};
        case 1: return {Digits(rng, Between(rng, 1, 12))};
        case 2:
        case 3: return {Number(rng)};
        case 4: return {QString::fromLatin1(kEdgeTexts[Between(rng, 0, static_cast<int>(std::size(kEdgeTexts)) - 1)])};
        case 5: return {Letters(rng, Between(rng, 1, 10))};
        case 6: return {Repeat(Between(rng, 1, 6), [&] { return AnyOf(rng, kSigns, 9); })};
        case 7: return {Printable(rng, Between(rng, 100, 3000)), true};
        case 8: return {Bytes(rng, Between(rng, 1, 40))};
        default: return {BeyondLatin1(rng), true};
    }
}

QString VectorLine(Rng& rng, int nvect) {
    const QString separator = Chance(rng, 0.9) ? QStringLiteral("; ") : QStringLiteral(";");
    // Mostly within the ranges, so that random stars get plotted; else a little beyond.
    const bool inRange = Chance(rng, 0.8);
    const QString number = Chance(rng, 0.05) ? QStringLiteral("$2")
                           : inRange         ? QString::number(Between(rng, 1, nvect))
                                             : QString::number(Between(rng, 0, nvect + 1));
    QStringList fields = inRange ? QStringList{number, Decimal(rng, 0.5, 5.0, 2), Decimal(rng, 0.0, 359.0, 1),
                                               Decimal(rng, 0.0, 1.0, 3)}
                                 : QStringList{number, Decimal(rng, 0.0, 5.5, 2), Decimal(rng, -5.0, 365.0, 1),
                                               Decimal(rng, -0.2, 1.2, 3)};
    if (Chance(rng, 0.1)) fields.removeAt(Between(rng, 0, 3));
    if (Chance(rng, 0.05)) fields.insert(Between(rng, 0, static_cast<int>(fields.size())), Number(rng));
    if (Chance(rng, 0.05)) fields[Between(rng, 0, static_cast<int>(fields.size()) - 1)] = Letters(rng, 2);
    return fields.join(separator);
}

}  // namespace rombalux
