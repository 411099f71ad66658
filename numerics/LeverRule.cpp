#include "numerics/LeverRule.h"

#include <algorithm>
#include <cmath>

namespace phase {

namespace {

// Below this share of its larger term, the divisor of n has lost its digits
// to cancellation (its rounding, relative to it, would pass 3e-11).
constexpr double kCancelled = 0x1p-16;

}  // namespace

// n = beta Vx / (Vy + beta (Vx - Vy)) is (Vb - Vx) / (Vy - Vx), the share of
// phase Y by the mass balance. With a vapour that fills almost the whole
// bulk volume (beta near 1) and is far lighter than the liquid, the divisor
// is the small difference of terms near Vy; where beta rounds to 1 it is
// Vx or 0 whatever Vb is, and the pass would split with a share that has
// nothing to do with the bulk volume. There n is taken from the mass
// balance itself.
double Lever::Share(double Vb, double Vx, double Vy) {
  double n = kEvenShare;
  if (Vb > 0.0 && Vx - Vy != 0.0) {
    beta = (Vy * (Vb - Vx)) / (Vb * (Vy - Vx));
    enclosed = Vx < Vy ? Vx < Vb && Vb <= Vy : Vy <= Vb && Vb < Vx;
    const double lighter = beta * (Vx - Vy);
    const double divisor = Vy + lighter;
    n = (beta * Vx) / divisor;
    if (std::fabs(divisor) < kCancelled * std::max(std::fabs(Vy), std::fabs(lighter))) n = (Vb - Vx) / (Vy - Vx);
  }
  if (n > kShareCeiling) n = kEvenShare;
  if (n < kShareFloor) n = kNoShare;
  return n;
}

}  // namespace phase
