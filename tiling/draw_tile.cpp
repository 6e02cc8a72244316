#include "tiling/draw_tile.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "form/plot_state.h"
#include "tiling/tile_memo.h"

namespace rombalux {

namespace {

TileMemo& Memo() {
    static TileMemo memo;
    return memo;
}

// Most steps of a tile are first carried out in doubles, several times faster
// than in extended precision. Each such estimate lies within a known distance
// (kEstimateSlack) of the extended value it stands for, and when every value
// that close is stored, or rounded or cut to an integer, alike, the estimate
// decides. Only a value near such a boundary is computed again in extended
// precision, as the steps say; so the results are those of the steps to the
// last bit.

using Bits = std::uint64_t;

// A stored real is held in a double, which holds every one exactly.
double Exactly(Real6 value) { return static_cast<double>(static_cast<Extended>(value)); }

// Storing a double as a real: keep 40 bits of the significand and round up when
// the highest dropped bit is set. Rounding up is a carry into the kept bits,
// which may run on into the exponent as it should.
Bits StoredBits(double value) { return (std::bit_cast<Bits>(value) + (Bits{1} << 12)) & ~((Bits{1} << 13) - 1); }

// Far from the sizes at which storing flushes to zero or overflows.
bool SafelyStorable(double value) {
    const double magnitude = std::fabs(value);
    return magnitude > 0x1p-100 && magnitude < 0x1p100;
}

// The real that an extended value is stored as, from an estimate of it within
// `error`; `exact` computes it in extended precision when the estimate cannot
// tell. Storing keeps the order of values, so when both ends of the range are
// stored as the estimate is, so is everything between.
template <typename Exact>
double Stored(double estimate, double error, Exact exact) {
    const Bits stored = StoredBits(estimate);
    if (SafelyStorable(estimate) && StoredBits(estimate - error) == stored && StoredBits(estimate + error) == stored)
        return std::bit_cast<double>(stored);
    return Real6::Store(exact());
}

// The whole number just below a value, or the value itself when it is whole.
double WholeBelow(double value) {
    const double cut = static_cast<double>(static_cast<std::int64_t>(value));
    return cut > value ? cut - 1.0 : cut;
}

// The whole number nearest to a value well inside the 32-bit range: adding and
// taking away 1.5 · 2^52 leaves no bits below the point, rounded to nearest.
double NearestWhole(double value) {
    constexpr double kNoFraction = 0x1.8p52;
    return (value + kNoFraction) - kNoFraction;
}

// The crossing point, one coordinate: origin + ki·stepI + kj·stepJ, added in
// that order.
double CrossingCoordinate(Real6 origin, Real6 stepI, Real6 stepJ, int ki, int kj) {
    const double alongI = ki * Exactly(stepI);
    const double alongJ = kj * Exactly(stepJ);
    const double first = Exactly(origin) + alongI;
    const double sum = first + alongJ;
    const double error = (std::fabs(alongI) + std::fabs(alongJ) + std::fabs(first) + std::fabs(sum)) * kEstimateSlack;
    return Stored(sum, error, [&] {
        return static_cast<Extended>(origin) + static_cast<Extended>(ki) * stepI + static_cast<Extended>(kj) * stepJ;
    });
}

// X·X + Y·Y < TileRadius·TileRadius.
bool InsideDisc(double X, double Y, Real6 radius) {
    const double distance = X * X + Y * Y;
    const double limit = Exactly(radius) * Exactly(radius);
    const double error = (distance + limit) * kEstimateSlack;
    if (distance < limit - error) return true;
    if (distance > limit + error) return false;
    const Extended x = X;
    const Extended y = Y;
    return x * x + y * y < radius * radius;
}

// The strip of grid m that holds the point v - 1 line spacings across it, v as
// stored: the largest integer not above v, except that a whole negative v gives
// v - 1.
std::int32_t StripNumber(Real6 v) {
    const Extended position = v;
    return TruncInt(position >= 0.0L ? position : position - 1.0L);
}

// The strip number of the crossing in a third grid m: an estimate of v well
// inside a strip, farther from its ends than its own error and the move of the
// store together, decides.
std::int32_t StripOfCrossing(const TileVector& vector, int m, double X, double Y) {
    if (std::isfinite(vector.stripError)) {
        const double v = (X * vector.cosEstimate + Y * vector.sinEstimate) * vector.length - vector.phase + 1.0;
        const double strip = WholeBelow(v);
        if (v - strip > vector.stripError && strip + 1.0 - v > vector.stripError)
            return static_cast<std::int32_t>(strip);
    }
    const PlotState& ps = plotState;
    const Extended x = X;
    const Extended y = Y;
    return StripNumber((x * vector.cos + y * vector.sin) * ps.VecLength[m] - ps.VecPhase[m] + 1.0L);
}

void FindIndexVectors(const TileMemo& memo, int i, int j, int ki, int kj, double X, double Y) {
    PlotState& ps = plotState;
    for (int m = 1; m <= ps.Nvect; ++m) {
        if (m == i) {
            const std::int32_t above = AddInt(ki, 1);
            ps.CornerIndex[0][m] = ki;
            ps.CornerIndex[1][m] = ki;
            ps.CornerIndex[2][m] = above;
            ps.CornerIndex[3][m] = above;
        } else if (m == j) {
            const std::int32_t above = AddInt(kj, 1);
            ps.CornerIndex[0][m] = kj;
            ps.CornerIndex[1][m] = above;
            ps.CornerIndex[2][m] = above;
            ps.CornerIndex[3][m] = kj;
        } else {
            const std::int32_t K = StripOfCrossing(memo.Vector(m), m, X, Y);
            for (auto& corner : ps.CornerIndex) corner[m] = K;
        }
    }
}

// One step of a corner's sum: sum + index · L_m · (Cos or Sin of a_m), stored.
// A term that is zero (a zero index, a vector along an axis) adds nothing, and
// the stored sum stays as it is. (The estimate of a direction is zero only when
// the direction is: no cosine or sine of a stored angle comes near the
// smallest double.)
double AddedAndStored(double sum, std::int32_t index, const TileVector& vector, const Extended& direction,
                      double directionEstimate, const Real6& length) {
    if (index == 0 || directionEstimate == 0.0) return sum;
    const double term = index * vector.length * directionEstimate;
    const double next = sum + term;
    return Stored(next, (std::fabs(term) + std::fabs(next)) * kEstimateSlack, [&] {
        return static_cast<Extended>(sum) + static_cast<Extended>(index) * length * direction;
    });
}

// centre ± TileScale · S, rounded to the nearest integer, halves to even.
std::int32_t PixelCoordinate(std::int32_t center, double sign, double tileScale, double S, Real6 exactScale) {
    const double offset = tileScale * S;
    const double place = center + sign * offset;
    const double error = (std::fabs(offset) + std::fabs(place)) * kEstimateSlack;
    if (std::fabs(place) < kWellInInt32) {
        const double nearest = NearestWhole(place);
        if (0.5 - std::fabs(place - nearest) > error) return static_cast<std::int32_t>(nearest);
    }
    const Extended scaled = exactScale * static_cast<Extended>(S);
    return RoundInt(sign > 0.0 ? center + scaled : center - scaled);
}

// The sums SX and SY of a corner, one grid after the other.
struct CornerSum {
    double SX = 0.0;
    double SY = 0.0;

    void Add(const TileMemo& memo, int m, std::int32_t index) {
        const TileVector& vector = memo.Vector(m);
        const Real6& length = plotState.VecLength[m];
        SX = AddedAndStored(SX, index, vector, vector.cos, vector.cosEstimate, length);
        SY = AddedAndStored(SY, index, vector, vector.sin, vector.sinEstimate, length);
    }

    Pixel Point(const TilePlot& plot) const {
        const double tileScale = Exactly(plot.TileScale);
        return {PixelCoordinate(plotState.CenterX, 1.0, tileScale, SX, plot.TileScale),
                PixelCoordinate(plotState.CenterY, -1.0, tileScale, SY, plot.TileScale)};
    }
};

Pixel CornerPoint(const TileMemo& memo, const TilePlot& plot, int c) {
    CornerSum sum;
    for (int m = 1; m <= plotState.Nvect; ++m) sum.Add(memo, m, plotState.CornerIndex[c][m]);
    return sum.Point(plot);
}

// All four corners at once: their index vectors agree before grid i, and those
// of corners 0 and 1, and of 2 and 3, before grid j, and so do their sums.
void CornerPoints(const TileMemo& memo, const TilePlot& plot, int i, int j, Pixel* corners) {
    const auto& index = plotState.CornerIndex;
    CornerSum shared;
    for (int m = 1; m < i; ++m) shared.Add(memo, m, index[0][m]);
    CornerSum low = shared;
    CornerSum high = shared;
    for (int m = i; m < j; ++m) {
        low.Add(memo, m, index[0][m]);
        high.Add(memo, m, index[2][m]);
    }
    CornerSum sums[4] = {low, low, high, high};
    for (int m = j; m <= plotState.Nvect; ++m)
        for (int c = 0; c < 4; ++c) sums[c].Add(memo, m, index[c][m]);
    for (int c = 0; c < 4; ++c) corners[c] = sums[c].Point(plot);
}

// Up to this many grids the four corners of a tile are computed sooner than
// looked up: their sums are short, and the lookups, spread over a large table,
// mostly miss the cache.
constexpr int kFewGrids = 12;

Pixel RememberedCornerPoint(TileMemo& memo, const TilePlot& plot, int c) {
    if (const auto known = memo.Corner(c)) return *known;
    const Pixel pixel = CornerPoint(memo, plot, c);
    memo.KeepCorner(c, pixel);
    return pixel;
}

}  // namespace

void DrawTile(Canvas& pct, const TilePlot& plot, int i, int j, int ki, int kj) {
    const PlotState& ps = plotState;
    const RealPoint& origin = ps.PairOrigin[i][j];
    const RealPoint& stepI = ps.PairStepI[i][j];
    const RealPoint& stepJ = ps.PairStepJ[i][j];
    const double X = CrossingCoordinate(origin.x, stepI.x, stepJ.x, ki, kj);
    const double Y = CrossingCoordinate(origin.y, stepI.y, stepJ.y, ki, kj);
    if (!InsideDisc(X, Y, plot.TileRadius)) return;

    TileMemo& memo = Memo();
    memo.Follow(plot);
    FindIndexVectors(memo, i, j, ki, kj, X, Y);
    Pixel corners[5];
    if (ps.Nvect <= kFewGrids) {
        CornerPoints(memo, plot, i, j, corners);
    } else {
        memo.FindCorners(i, j);
        for (int c = 0; c < 4; ++c) corners[c] = RememberedCornerPoint(memo, plot, c);
    }
    corners[4] = corners[0];
    pct.Polygon(corners, 5);
}

}  // namespace rombalux
