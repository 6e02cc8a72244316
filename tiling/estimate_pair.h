#pragma once
// The estimates of numeric/estimate.h for the two coordinates of a point at
// once, in the two lanes of an SSE2 register: each lane computes, decides and
// falls back exactly as the helper there does for one coordinate, so the
// results are those of the extended steps to the last bit. A tile spends most
// of its time in such steps, and nearly always for x and y alike.

#include <emmintrin.h>

#include <cstdint>

#include "numeric/estimate.h"

namespace rombalux {

// (x, y) in doubles: lane 0 is x.
using DoublePair = __m128d;

[[gnu::always_inline]] inline DoublePair PairOf(double x, double y) { return _mm_setr_pd(x, y); }
[[gnu::always_inline]] inline double XOf(DoublePair pair) { return _mm_cvtsd_f64(pair); }
[[gnu::always_inline]] inline double YOf(DoublePair pair) { return _mm_cvtsd_f64(_mm_unpackhi_pd(pair, pair)); }
[[gnu::always_inline]] inline DoublePair Magnitude(DoublePair pair) { return _mm_andnot_pd(_mm_set1_pd(-0.0), pair); }

// Real6::RoundedBits in both lanes.
[[gnu::always_inline]] inline DoublePair RoundedPair(DoublePair pair) {
    return _mm_castsi128_pd(_mm_and_si128(_mm_add_epi64(_mm_castpd_si128(pair), _mm_set1_epi64x(std::int64_t{1} << 12)),
                                          _mm_set1_epi64x(~((std::int64_t{1} << 13) - 1))));
}

// StoredFromEstimate in both lanes, except that a lane where `keep` is set is
// taken as decided: the caller knows that its step leaves a stored value as it
// is, and that value lies within `error` of the estimate. exactX() and
// exactY() are the extended steps, run only where needed.
//
// Storing keeps the order of values, so where both ends of the range store
// alike, so does everything between, the estimate too. The stored ends are
// compared as doubles: they differ in bits and not in value only as zeros of
// two signs, which the range of magnitudes leaves out.
template <typename ExactX, typename ExactY>
[[gnu::always_inline]] inline DoublePair StoredPairFromEstimate(DoublePair estimate, DoublePair error, __m128d keep,
                                                                ExactX exactX, ExactY exactY) {
    const DoublePair low = RoundedPair(_mm_sub_pd(estimate, error));
    const DoublePair high = RoundedPair(_mm_add_pd(estimate, error));
    const DoublePair magnitude = Magnitude(estimate);
    const __m128d decided = _mm_and_pd(
        _mm_cmpeq_pd(low, high),
        _mm_and_pd(_mm_cmpgt_pd(magnitude, _mm_set1_pd(0x1p-100)), _mm_cmplt_pd(magnitude, _mm_set1_pd(0x1p100))));
    const int done = _mm_movemask_pd(_mm_or_pd(decided, keep));
    if (done == 3) [[likely]]
        return low;
    const double x = done & 1 ? XOf(low) : Real6::Store(exactX());  // x first, as a fault would come
    return PairOf(x, done & 2 ? YOf(low) : Real6::Store(exactY()));
}

// RoundedFromEstimate in both lanes: the nearest whole numbers, halves to even.
template <typename ExactX, typename ExactY>
[[gnu::always_inline]] inline void RoundedPairFromEstimate(DoublePair estimate, DoublePair error, std::int32_t& x,
                                                           std::int32_t& y, ExactX exactX, ExactY exactY) {
    // Adding and taking away 1.5 · 2^52 leaves no bits below the point, rounded to nearest.
    const DoublePair noFraction = _mm_set1_pd(0x1.8p52);
    const DoublePair nearest = _mm_sub_pd(_mm_add_pd(estimate, noFraction), noFraction);
    const DoublePair margin = _mm_sub_pd(_mm_set1_pd(0.5), Magnitude(_mm_sub_pd(estimate, nearest)));
    const int decided = _mm_movemask_pd(
        _mm_and_pd(_mm_cmplt_pd(Magnitude(estimate), _mm_set1_pd(kWellInInt32)), _mm_cmpgt_pd(margin, error)));
    const __m128i whole = _mm_cvtpd_epi32(nearest);
    x = decided & 1 ? _mm_cvtsi128_si32(whole) : RoundInt(exactX());
    y = decided & 2 ? _mm_cvtsi128_si32(_mm_shuffle_epi32(whole, _MM_SHUFFLE(1, 1, 1, 1))) : RoundInt(exactY());
}

}  // namespace rombalux
