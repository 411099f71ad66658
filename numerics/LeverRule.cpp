#include "numerics/LeverRule.h"

#include <algorithm>
#include <cmath>

namespace phase {

// n = beta Vx / (Vy + beta (Vx - Vy)) is (Vb - Vx) / (Vy - Vx), the share of
// phase Y by the mass balance. With a vapour that fills almost the whole
// bulk volume (beta near 1) and is far lighter than the liquid, the divisor
// is the small difference of terms near Vy; where beta rounds to 1 it is
// Vx or 0 whatever Vb is, and the pass would split with a share that has
// nothing to do with the bulk volume. There n is taken from the mass
// balance itself, and so it is where the rule's terms overflow.
double Lever::Share(double Vb, double Vx, double Vy) {
  double n = kEvenShare;
  if (Vb > 0.0 && Vx - Vy != 0.0) {
    const double numerator = Vy * (Vb - Vx), denominator = Vb * (Vy - Vx);
    beta = numerator / denominator;
    // A vapour near the largest Double (at a pressure near 0) overflows the
    // products: the same ratio from quotients.
    if (!std::isfinite(numerator) || !std::isfinite(denominator)) beta = (Vy / Vb) * ((Vb - Vx) / (Vy - Vx));
    enclosed = Vx < Vy ? Vx < Vb && Vb <= Vy : Vy <= Vb && Vb < Vx;
    const double betaTimesGap = beta * (Vx - Vy);
    const double divisor = Vy + betaTimesGap;
    n = (beta * Vx) / divisor;
    if (!std::isfinite(n) || std::fabs(divisor) < kCancelled * std::max(std::fabs(Vy), std::fabs(betaTimesGap)))
      n = (Vb - Vx) / (Vy - Vx);
  }
  if (n > kShareCeiling) n = kEvenShare;
  if (n < kShareFloor) n = kNoShare;
  return n;
}

void SplitGas(double z, double K, double s, double& x, double& y) {
  double d = (K - 1) * s + 1;
  if (s >= 0.5 && std::fabs(d) < kCancelled) d = (1 - s) + K * s;
  x = d > 0 ? z / d : z;
  y = K * x;
}

void SplitFluid(double z, double K, int mode, double& x, double& y) {
  if (mode == 1 && K > 0) {
    x = z / K;
    y = z;
    return;
  }
  x = z;
  y = K * z;
}

}  // namespace phase
