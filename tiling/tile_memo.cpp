#include "tiling/tile_memo.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace rombalux {

namespace {

// A plot of the heaviest settings has some tens of thousands of corners; the
// table stays at most half full, and corners beyond that are simply computed.
// A smaller plot uses a part of the table that fits its corners, which stays
// in the cache beside the picture.
constexpr int kMostSlotBits = 16;
constexpr int kFewestSlotBits = 10;

// Slots for four times as many corners as the plot has line pairs, half of
// which may be filled: a tile's corners are mostly shared with its neighbours,
// so a plot has hardly more corners than tiles, and no more tiles than line
// pairs.
int SlotBitsFor(int nvect, Extended tileRadius) {
    const double lines = 2.0 * std::fabs(static_cast<double>(tileRadius)) + 2.0;
    const double pairs = 0.5 * nvect * (nvect - 1.0) * lines * lines;
    int bits = kFewestSlotBits;
    while (bits < kMostSlotBits && std::ldexp(1.0, bits) < 4.0 * pairs) ++bits;
    return bits;
}

// Storing a value moves it by less than this part of its size.
constexpr double kStoreMoves = 0x1p-39;

// A crossing inside the disc lies at most 1.5 radii from the centre in x and y
// together, and v, its position across grid m plus one, is no larger than the
// bound here; its estimate goes through sizes no larger than those summed here.
double StripError(double radius, double length, double phase) {
    const double across = 1.5 * radius * length;
    const double v = across + phase + 1.0;
    if (!(v < kWellInInt32)) return std::numeric_limits<double>::infinity();
    return (across + phase + v + 1.0) * kEstimateSlack + v * kStoreMoves;
}

// Whether a strip number lies outside -128..127, the numbers a key's byte holds.
std::uint32_t OutsideByte(std::int32_t index) { return (static_cast<std::uint32_t>(index) + 128u) >> 8; }

// Compared as three words: a call of memcmp costs more than the comparison.
bool SameKey(const std::array<std::uint8_t, kMaxVectors>& a, const std::array<std::uint8_t, kMaxVectors>& b) {
    static_assert(kMaxVectors == 20);
    std::uint64_t a0, a1, b0, b1;
    std::uint32_t a2, b2;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&a1, a.data() + 8, 8);
    std::memcpy(&a2, a.data() + 16, 4);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&b1, b.data() + 8, 8);
    std::memcpy(&b2, b.data() + 16, 4);
    return ((a0 ^ b0) | (a1 ^ b1) | (a2 ^ b2)) == 0;
}

// Stored reals are equal exactly when their bytes are: a Real6 has one zero and no NaN.
bool SameReals(const PerVector<Real6>& a, const PerVector<Real6>& b, int count) {
    return std::memcmp(&a[1], &b[1], sizeof(Real6) * static_cast<std::size_t>(count)) == 0;
}

}  // namespace

void TileMemo::Follow(const TilePlot& plot) {
    if (!SameAsBefore(plot)) Restart(plot);
}

bool TileMemo::SameAsBefore(const TilePlot& plot) const {
    const PlotState& ps = plotState;
    if (stamp_ == 0 || nvect_ != ps.Nvect || tileRadius_ != plot.TileRadius || tileScale_ != plot.TileScale ||
        centerX_ != ps.CenterX || centerY_ != ps.CenterY)
        return false;
    return SameReals(length_, ps.VecLength, nvect_) && SameReals(angle_, ps.VecAngle, nvect_) &&
           SameReals(phase_, ps.VecPhase, nvect_);
}

void TileMemo::Restart(const TilePlot& plot) {
    const PlotState& ps = plotState;
    nvect_ = ps.Nvect;
    tileRadius_ = plot.TileRadius;
    tileScale_ = plot.TileScale;
    centerX_ = ps.CenterX;
    centerY_ = ps.CenterY;
    length_ = ps.VecLength;
    angle_ = ps.VecAngle;
    phase_ = ps.VecPhase;
    for (int m = 1; m <= nvect_; ++m) {
        TileVector& vector = vectors_[m];
        vector.cos = Cos(ps.VecAngle[m]);
        vector.sin = Sin(ps.VecAngle[m]);
        vector.cosEstimate = static_cast<double>(vector.cos);
        vector.sinEstimate = static_cast<double>(vector.sin);
        vector.length = ps.VecLength[m].AsDouble();
        vector.phase = ps.VecPhase[m].AsDouble();
        vector.stripError =
            StripError(std::fabs(static_cast<double>(tileRadius_)), std::fabs(vector.length), std::fabs(vector.phase));
    }

    if (slots_.empty()) slots_.resize(std::size_t{1} << kMostSlotBits, Slot{{}, 0, {}});
    slotBits_ = SlotBitsFor(nvect_, tileRadius_);
    if (++stamp_ == 0) {  // after 2^32 restarts old stamps would come back
        for (Slot& slot : slots_) slot.stamp = 0;
        stamp_ = 1;
    }
    filled_ = 0;
}

void TileMemo::FindCorners(const CornerRows& index, int i, int j) {
    if (!MakeKeys(index, i, j)) {
        found_ = {};
        return;
    }
    // The four home slots are fetched together: most lie outside the cache.
    for (int c = 0; c < 4; ++c) found_[c] = Home(c);
    for (int c = 0; c < 4; ++c) {
        Slot* slot = found_[c];
        while (slot->stamp == stamp_ && !SameKey(slot->key, keys_[c]))
            slot = slot == LastSlot() ? slots_.data() : slot + 1;
        found_[c] = slot;
    }
}

bool TileMemo::MakeKeys(const CornerRows& index, int i, int j) {
    std::uint32_t outside = 0;
    Key& first = keys_[0];
    first = {};
    for (int m = 1; m <= nvect_; ++m) {
        outside |= OutsideByte(index[0][m]);
        first[static_cast<std::size_t>(m - 1)] = static_cast<std::uint8_t>(index[0][m]);
    }
    for (int c = 1; c < 4; ++c) {
        outside |= OutsideByte(index[c][i]) | OutsideByte(index[c][j]);
        keys_[c] = first;
        keys_[c][static_cast<std::size_t>(i - 1)] = static_cast<std::uint8_t>(index[c][i]);
        keys_[c][static_cast<std::size_t>(j - 1)] = static_cast<std::uint8_t>(index[c][j]);
    }
    return outside == 0;
}

TileMemo::Slot* TileMemo::Home(int c) {
    std::uint64_t words[3] = {};
    std::memcpy(words, keys_[c].data(), keys_[c].size());
    const std::uint64_t mixed = (std::rotl(words[0], 26) ^ std::rotl(words[1], 13) ^ words[2]) * 0x9E3779B97F4A7C15ull;
    Slot* slot = &slots_[static_cast<std::size_t>(mixed >> (64 - slotBits_))];
    __builtin_prefetch(slot);
    return slot;
}

const KnownCorner* TileMemo::Corner(int c) const {
    const Slot* slot = found_[c];
    if (slot == nullptr || slot->stamp != stamp_ || !SameKey(slot->key, keys_[c])) return nullptr;
    return &slot->corner;
}

// Two corners of one tile may have found the same empty slot; the first keeps it.
void TileMemo::KeepCorner(int c, const KnownCorner& corner) {
    Slot* slot = found_[c];
    if (slot == nullptr || slot->stamp == stamp_ || filled_ >= (std::size_t{1} << slotBits_) / 2) return;
    *slot = {keys_[c], stamp_, corner};
    ++filled_;
}

}  // namespace rombalux
