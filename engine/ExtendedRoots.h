#pragma once
// Engine-internal: the roots of a monic cubic formed anew in extended
// precision, where the closed form's roots in Doubles do not prove
// themselves (CubicRoots.cpp), and the evaluation of a cubic that both use.

#include <cmath>
#include <limits>

#include "engine/Globals.h"

namespace Globals::detail {

// y^3 + A y^2 + B y + C by Horner's rule, in Doubles or in extended
// precision. Scale(y), the same sum over the magnitudes of the
// terms at |y|, bounds the rounding: the computed value is within 6u Scale
// of the exact one (u the unit roundoff), and an exact root rounded to the
// nearest number leaves a residual of at most 1.5u Scale.
template <class T>
struct CubicOf {
  T A, B, C;

  T Value(T y) const { return ((y + A) * y + B) * y + C; }
  // f(y) and f'(y) in one pass.
  void Evaluate(T y, T& value, T& slope) const {
    const T b1 = y + A;
    const T c2 = b1 * y + B;
    slope = (y + b1) * y + c2;
    value = c2 * y + C;
  }
  T Scale(T y) const {
    const T m = std::fabs(y);
    return ((m + std::fabs(A)) * m + std::fabs(B)) * m + std::fabs(C);
  }
};

using Wide = long double;
static_assert(std::numeric_limits<Wide>::digits >= 64 && std::numeric_limits<Wide>::max_exponent >= 16384 &&
                  std::numeric_limits<Wide>::min_exponent <= -16381,
              "the roots are formed anew in a type with the range and digits of x87 extended precision");

using WideCubic = CubicOf<Wide>;

// All six parts NaN: no roots.
RootArray NoRoots();

// The roots of g formed anew, one real root found by Newton's steps from
// `start` where they come to rest there, else by a safeguarded search; `sign`
// is that of the imaginary part of root 1 of a pair. Each root is rounded
// to the nearest Double, a root beyond the largest Double to an infinity of
// its sign. No roots (all NaN) where the search proves none, which no
// finite cubic has been seen to do.
RootArray RootsFormedAnew(const WideCubic& g, Wide start, double sign);

}  // namespace Globals::detail
