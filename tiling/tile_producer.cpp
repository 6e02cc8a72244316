#include "tiling/tile_producer.h"

#include <cmath>
#include <cstdint>

#include "numeric/estimate.h"
#include "tiling/angle_classes.h"
#include "tiling/tile_memo.h"

namespace rombalux {

namespace {

// Most steps of a tile are first carried out in doubles, each with a bound on
// its distance from the extended value it stands for; the helpers of
// numeric/estimate.h decide from them where they can and compute the step in
// extended precision where they cannot. So the results are those of the steps
// to the last bit.

TileMemo& Memo() {
    static TileMemo memo;
    return memo;
}

// The crossing point, one coordinate: origin + ki·stepI + kj·stepJ, added in
// that order.
double CrossingCoordinate(Real6 origin, Real6 stepI, Real6 stepJ, std::int32_t ki, std::int32_t kj) {
    const double alongI = ki * stepI.AsDouble();
    const double alongJ = kj * stepJ.AsDouble();
    const double first = origin.AsDouble() + alongI;
    const double sum = first + alongJ;
    const double error = (std::fabs(alongI) + std::fabs(alongJ) + std::fabs(first) + std::fabs(sum)) * kEstimateSlack;
    return StoredFromEstimate(sum, error, [&] {
        return static_cast<Extended>(origin) + static_cast<Extended>(ki) * stepI + static_cast<Extended>(kj) * stepJ;
    });
}

// X·X + Y·Y < TileRadius·TileRadius.
bool InsideDisc(double X, double Y, Real6 radius) {
    const double distance = X * X + Y * Y;
    const double limit = radius.AsDouble() * radius.AsDouble();
    return LessFromEstimate(distance, limit, (distance + limit) * kEstimateSlack, [&] {
        const Extended x = X;
        const Extended y = Y;
        return x * x + y * y < radius * radius;
    });
}

// The strip of grid m that holds the point v - 1 line spacings across it, v as
// stored: the largest integer not above v, except that a whole negative v gives
// v - 1.
std::int32_t StripNumber(Real6 v) {
    const Extended position = v;
    return TruncInt(position >= 0.0L ? position : position - 1.0L);
}

// The strip number of the crossing in a third grid m.
std::int32_t StripOfCrossing(const TileVector& vector, int m, double X, double Y) {
    const double v = (X * vector.cosEstimate + Y * vector.sinEstimate) * vector.length - vector.phase + 1.0;
    return WholeBelowFromEstimate(v, vector.stripError, [&] {
        const PlotState& ps = plotState;
        const Extended x = X;
        const Extended y = Y;
        return StripNumber((x * vector.cos + y * vector.sin) * ps.VecLength[m] - ps.VecPhase[m] + 1.0L);
    });
}

void FindIndexVectors(const TileMemo& memo, int i, int j, std::int32_t ki, std::int32_t kj, double X, double Y) {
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
[[gnu::always_inline]] inline double AddedAndStored(double sum, std::int32_t index, const TileVector& vector, const Extended& direction,
                      double directionEstimate, const Real6& length) {
    if (index == 0 || directionEstimate == 0.0) return sum;
    const double term = index * vector.length * directionEstimate;
    const double next = sum + term;
    return StoredFromEstimate(next, (std::fabs(term) + std::fabs(next)) * kEstimateSlack, [&] {
        return static_cast<Extended>(sum) + static_cast<Extended>(index) * length * direction;
    });
}

// Inlined, as AddedAndStored: a call per grid and coordinate costs the plot
// about a sixth of its time.
[[gnu::always_inline]] inline void AddGrid(CornerSums& sums, const TileMemo& memo, int m, std::int32_t index) {
    const TileVector& vector = memo.Vector(m);
    const Real6& length = plotState.VecLength[m];
    sums.SX = AddedAndStored(sums.SX, index, vector, vector.cos, vector.cosEstimate, length);
    sums.SY = AddedAndStored(sums.SY, index, vector, vector.sin, vector.sinEstimate, length);
}

CornerSums SumsOfCorner(const TileMemo& memo, int c) {
    CornerSums sums;
    for (int m = 1; m <= plotState.Nvect; ++m) AddGrid(sums, memo, m, plotState.CornerIndex[c][m]);
    return sums;
}

// All four corners at once: their index vectors agree before grid i, and those
// of corners 0 and 1, and of 2 and 3, before grid j, and so do their sums.
void SumsOfAllCorners(const TileMemo& memo, int i, int j, std::array<CornerSums, 4>& sums) {
    const auto& index = plotState.CornerIndex;
    CornerSums shared;
    for (int m = 1; m < i; ++m) AddGrid(shared, memo, m, index[0][m]);
    CornerSums low = shared;
    CornerSums high = shared;
    for (int m = i; m < j; ++m) {
        AddGrid(low, memo, m, index[0][m]);
        AddGrid(high, memo, m, index[2][m]);
    }
    sums = {low, low, high, high};
    for (int m = j; m <= plotState.Nvect; ++m)
        for (int c = 0; c < 4; ++c) AddGrid(sums[c], memo, m, index[c][m]);
}

// centre ± TileScale · S, rounded to the nearest integer, halves to even.
[[gnu::always_inline]] inline std::int32_t PixelCoordinate(std::int32_t center, double sign, Real6 tileScale, double S) {
    const double offset = tileScale.AsDouble() * S;
    const double place = center + sign * offset;
    return RoundedFromEstimate(place, (std::fabs(offset) + std::fabs(place)) * kEstimateSlack, [&] {
        const Extended scaled = tileScale * static_cast<Extended>(S);
        return sign > 0.0 ? center + scaled : center - scaled;
    });
}

[[gnu::always_inline]] inline Pixel CornerPixel(const TilePlot& plot, const CornerSums& sums) {
    return {PixelCoordinate(plotState.CenterX, 1.0, plot.TileScale, sums.SX),
            PixelCoordinate(plotState.CenterY, -1.0, plot.TileScale, sums.SY)};
}

// Up to this many grids the four corners of a tile are computed sooner than
// looked up: their sums are short, and the lookups, spread over a large table,
// mostly miss the cache.
constexpr int kFewGrids = 12;

void RememberCorner(TileMemo& memo, const TilePlot& plot, int c, TileRecord& tile) {
    if (const KnownCorner* known = memo.Corner(c)) {
        tile.sums[c] = known->sums;
        tile.corners[c] = known->pixel;
        return;
    }
    tile.sums[c] = SumsOfCorner(memo, c);
    tile.corners[c] = CornerPixel(plot, tile.sums[c]);
    memo.KeepCorner(c, {tile.sums[c], tile.corners[c]});
}

}  // namespace

bool ComputeTile(const TilePlot& plot, int i, int j, std::int32_t ki, std::int32_t kj, TileRecord& tile) {
    const PlotState& ps = plotState;
    const RealPoint& origin = ps.PairOrigin[i][j];
    const RealPoint& stepI = ps.PairStepI[i][j];
    const RealPoint& stepJ = ps.PairStepJ[i][j];
    const double X = CrossingCoordinate(origin.x, stepI.x, stepJ.x, ki, kj);
    const double Y = CrossingCoordinate(origin.y, stepI.y, stepJ.y, ki, kj);
    if (!InsideDisc(X, Y, plot.TileRadius)) return false;

    TileMemo& memo = Memo();
    memo.Follow(plot);
    FindIndexVectors(memo, i, j, ki, kj, X, Y);
    if (ps.Nvect <= kFewGrids) {
        SumsOfAllCorners(memo, i, j, tile.sums);
        for (int c = 0; c < 4; ++c) tile.corners[c] = CornerPixel(plot, tile.sums[c]);
    } else {
        memo.FindCorners(i, j);
        for (int c = 0; c < 4; ++c) RememberCorner(memo, plot, c, tile);
    }
    tile.i = i;
    tile.j = j;
    tile.ki = ki;
    tile.kj = kj;
    tile.index = ps.CornerIndex[0];
    return true;
}

void ProduceTiles(const TilePlot& plot, TileConsumer& consumer) {
    const PlotState& ps = plotState;
    const std::int32_t K = RoundInt(plot.TileRadius);
    const std::int32_t first = NegInt(K);
    const PerPair<int> classes = PairClasses();
    TileRecord tile;
    for (int i = 1; i <= ps.Nvect - 1; ++i) {
        for (int j = i + 1; j <= ps.Nvect; ++j) {
            consumer.BeginPair(i, j);
            if (!ps.PairCrosses[i][j]) continue;
            tile.angleClass = classes[i][j];
            for (std::int32_t ki = first; ki <= K; ++ki)
                for (std::int32_t kj = first; kj <= K; ++kj)
                    if (ComputeTile(plot, i, j, ki, kj, tile)) consumer.Tile(tile);
        }
    }
}

}  // namespace rombalux
