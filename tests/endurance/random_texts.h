#pragma once
// What a user may put into a field: nothing, numbers in every form, words,
// signs and separators, numbers beyond any range, long pasted texts, bytes of
// every value and characters beyond Latin-1.

#include <QString>
#include <random>

namespace rombalux {

using Rng = std::mt19937_64;

struct RandomText {
    QString text;
    // Too long to type, or not typable as Latin-1 keys: it is pasted.
    bool pasteOnly = false;
};

RandomText AnyText(Rng& rng);

// A line of the vector list as a user edits it: mostly four fields near and
// beyond their ranges, sometimes with separators missing, doubled or wrong.
QString VectorLine(Rng& rng, int nvect);

// A number in [low, high] written with up to maxDecimals decimals.
QString Decimal(Rng& rng, double low, double high, int maxDecimals);

// A text as a report shows it: quoted, its first characters with those that
// do not print escaped, and the length of the rest.
QString Shown(const QString& text);

// Uniform in [low, high].
int Between(Rng& rng, int low, int high);
// True with the given chance.
bool Chance(Rng& rng, double probability);

}  // namespace rombalux
