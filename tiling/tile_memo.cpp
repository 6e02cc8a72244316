#include "tiling/tile_memo.h"

#include <bit>
#include <cstring>

namespace rombalux {

namespace {

// A plot of the heaviest settings has some tens of thousands of corners; the
// table stays at most half full, and corners beyond that are simply computed.
constexpr int kSlotBits = 16;
constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;
constexpr std::size_t kMostFilled = kSlotCount / 2;

// Stored reals are equal exactly when their bytes are: a Real6 has one zero and no NaN.
bool SameReals(const PerVector<Real6>& a, const PerVector<Real6>& b, int count) {
    return std::memcmp(&a[1], &b[1], sizeof(Real6) * static_cast<std::size_t>(count)) == 0;
}

}  // namespace

bool TileMemo::SameKey(const Key& a, const Key& b) {
    std::uint32_t difference = 0;
    for (std::size_t w = 0; w < a.size(); ++w) difference |= a[w] ^ b[w];
    return difference == 0;
}

void TileMemo::Follow(const TilePlot& plot) {
    if (!SameAsBefore(plot)) Restart(plot);
}

bool TileMemo::SameAsBefore(const TilePlot& plot) const {
    const PlotState& ps = plotState;
    if (stamp_ == 0 || nvect_ != ps.Nvect || tileScale_ != plot.TileScale || centerX_ != ps.CenterX ||
        centerY_ != ps.CenterY)
        return false;
    return SameReals(length_, ps.VecLength, nvect_) && SameReals(angle_, ps.VecAngle, nvect_) &&
           SameReals(phase_, ps.VecPhase, nvect_);
}

void TileMemo::Restart(const TilePlot& plot) {
    const PlotState& ps = plotState;
    nvect_ = ps.Nvect;
    tileScale_ = plot.TileScale;
    centerX_ = ps.CenterX;
    centerY_ = ps.CenterY;
    length_ = ps.VecLength;
    angle_ = ps.VecAngle;
    phase_ = ps.VecPhase;
    for (int m = 1; m <= nvect_; ++m) {
        cos_[m] = rombalux::Cos(ps.VecAngle[m]);
        sin_[m] = rombalux::Sin(ps.VecAngle[m]);
    }

    if (slots_.empty()) slots_.resize(kSlotCount, Slot{{}, 0, {}});
    if (++stamp_ == 0) {  // after 2^32 restarts old stamps would come back
        for (Slot& slot : slots_) slot.stamp = 0;
        stamp_ = 1;
    }
    filled_ = 0;
}

void TileMemo::FindCorners() {
    // The four home slots are fetched together: most lie outside the cache.
    for (int c = 0; c < 4; ++c) found_[c] = Home(c);
    for (int c = 0; c < 4; ++c) {
        Slot* slot = found_[c];
        if (slot == nullptr) continue;
        while (slot->stamp == stamp_ && !SameKey(slot->key, keys_[c]))
            slot = slot == &slots_.back() ? slots_.data() : slot + 1;
        found_[c] = slot;
    }
}

TileMemo::Slot* TileMemo::Home(int c) {
    Key& key = keys_[c];
    key = {};
    for (int m = 1; m <= nvect_; ++m) {
        const std::int32_t index = plotState.CornerIndex[c][m];
        if (index < -128 || index > 127) return nullptr;
        key[(m - 1) / 4] |= std::uint32_t{static_cast<std::uint8_t>(index)} << ((m - 1) % 4 * 8);
    }
    std::uint64_t mixed = 0;
    for (std::uint32_t word : key) mixed = std::rotl(mixed, 13) ^ word;
    mixed *= 0x9E3779B97F4A7C15ull;
    Slot* slot = &slots_[static_cast<std::size_t>(mixed >> (64 - kSlotBits))];
    __builtin_prefetch(slot);
    return slot;
}

std::optional<Pixel> TileMemo::Corner(int c) const {
    const Slot* slot = found_[c];
    if (slot == nullptr || slot->stamp != stamp_ || !SameKey(slot->key, keys_[c])) return std::nullopt;
    return slot->pixel;
}

// Two corners of one tile may have found the same empty slot; the first keeps it.
void TileMemo::KeepCorner(int c, Pixel pixel) {
    Slot* slot = found_[c];
    if (slot == nullptr || slot->stamp == stamp_ || filled_ >= kMostFilled) return;
    *slot = {keys_[c], stamp_, pixel};
    ++filled_;
}

}  // namespace rombalux
