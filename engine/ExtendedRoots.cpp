// The roots of a monic cubic formed anew in extended precision: 64 bits (or
// more) against the Double's 53, and an exponent range in which no product of up
// to four Doubles overflows or underflows, so that no scaling is needed. The
// same holds for the van der Waals cubic that Volume forms in Wide where its
// Double coefficients overflow: its coefficients lie within about 2^+-3200
// and its roots within 2^+-3200, whose cubes are far inside Wide's
// 2^+-16382. One real root is found by Newton's steps from a close start
// (the closed form's root, or -A for Volume's cubic in Wide) or, failing
// that, kept inside an interval where the cubic changes sign; it is taken
// only where the cubic proves it a root: by a residual within the rounding
// of extended precision, or by a change of sign between neighbouring
// numbers. The quadratic it leaves, from Vieta's relations in the form that
// does not cancel, gives the other two: real or a complex pair by the sign
// of its discriminant, a double root where that is within rounding of 0 or
// the pair lies closer to the real axis than the smallest Double. Every
// real root is then polished on the cubic itself: the two of the quadratic,
// which the deflation leaves a few units of Wide times their condition
// Scale(y)/|y f'(y)| away, by Newton's steps; the first, found by Newton's
// steps already, where its condition calls for it. Where the condition
// exceeds 2^7 the steps take a residual formed as in twice the precision,
// so that a real root is the Double nearest to the exact root or its
// neighbour up to conditions of about 2^29, where the tie of the
// discriminant makes two close roots one. A complex pair stays as the
// quadratic gives it: neither its real nor its imaginary part is polished.

#include "engine/ExtendedRoots.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Globals::detail {
namespace {

// 2^n in Wide, exactly.
constexpr Wide twoTo(int n) {
  Wide power = 1;
  for (; n > 0; --n) power *= 2;
  for (; n < 0; ++n) power /= 2;
  return power;
}

constexpr int kWideDigits = std::numeric_limits<Wide>::digits;
// The unit roundoff, 2^-p for p digits.
constexpr Wide kWideUnitRoundoff = twoTo(-kWideDigits);
// Veltkamp's split of a significand of p digits: 2^ceil(p/2) + 1, so that
// both halves hold at most half the digits and their products are exact
// (2^32 + 1 for x87's 64 digits).
constexpr Wide kSplitter = twoTo((kWideDigits + 1) / 2) + 1;
// With x87's 64 digits, the constants its roots have always been formed with.
static_assert(kWideDigits != 64 || (kWideUnitRoundoff == 0x1p-64L && kSplitter == 0x1.00000001p+32L));
// A discriminant of the quadratic within this share of its terms is 0: the
// rounding of the deflation alone is about 6 units.
constexpr Wide kDoubleRootTie = 16 * kWideUnitRoundoff;
// Halving takes at most about 2,200 steps from the widest interval to the
// spacing of the Wide numbers at any root of Double coefficients, and about
// 5,500 for the van der Waals cubics that Volume forms in Wide; Newton's
// steps need far fewer. The bound only guards against the unforeseen: a
// search that reaches it has proven nothing, and no root is claimed.
constexpr int kMaxWideSteps = 20000;
// The bound of the roots is widened at most this many times by doubling.
constexpr int kMaxWidenings = 64;
constexpr int kMaxPolishSteps = 16;
// Newton's steps from the closed form's root: a start within 1e-3 of the
// root converges quadratically in a handful.
constexpr int kCloseStartSteps = 8;
// How far, relative to itself, polishing may move a root of the quadratic:
// far beyond the error of the deflation, even next to a double root.
constexpr Wide kPolishReach = 0x1p-16L;

// Whether Newton's step f(y)/f'(y), from y to next, is below the rounding
// of y at a slope f'(y) that is not 0. That proves y a root by its
// residual: |f'(y)| <= 3 Scale(y)/|y|, so |f(y)| is within 6 units of
// Scale, the rounding of Horner's sum, and y within a few rounding radii
// of extended precision of an exact root (the proof in CubicRoots.cpp),
// far below a Double's rounding. At a slope of 0 the step is 0 and proves
// nothing: f' vanishes between the roots as well as at a double root.
bool restsAtRoot(Wide y, Wide slope, Wide next) {
  return slope != 0 && std::fabs(next - y) <= 2 * kWideUnitRoundoff * std::fabs(y);
}

// A real root: Newton's steps inside an interval where the cubic changes
// sign, halving it instead where a step would leave it or is not at least
// half the step before the last one (the safeguard of Numerical Recipes'
// rtsafe). The interval runs from the inflection point X towards the side
// where f takes the other sign than f(X): a root lies there within
// 2 max(|f(X)|^(1/3), |f'(X)|^(1/2)) of X (Fujiwara's bound for the cubic
// in y - X, which has no square term), widened where rounding hides the
// sign change. The steps start at its far end, outside the roots.
// Every point returned is proven a root: by a residual of 0, by Newton's
// step (restsAtRoot), or as the better end of an interval that has shrunk
// to two neighbouring numbers, where either the change of sign is real or
// the end's residual is within the rounding of f. Where f' is small beside
// Scale the rounding of f keeps the steps from resting: they stall, and the
// halving goes on to neighbours. None where the step limit ends the search
// first. The coefficients are finite, and so is every value on the way:
// the widest interval's end cubed stays far within Wide's range.
std::optional<Wide> realRoot(const WideCubic& g) {
  if (g.C == 0) return Wide{0};
  const Wide X = -g.A / 3;
  Wide value, slope;
  g.Evaluate(X, value, slope);
  if (value == 0) return X;
  const Wide side = value < 0 ? 1 : -1;
  Wide reach = 2 * std::max(std::cbrt(std::fabs(value)), std::sqrt(std::fabs(slope)));
  for (int widen = 0; widen < kMaxWidenings && (g.Value(X + side * reach) < 0) == (value < 0); ++widen) reach *= 2;
  Wide negative = X, positive = X;  // f < 0 at one, f > 0 at the other
  Wide y = X + side * reach, step = reach, stepBefore = 2 * reach;
  for (int pass = 0; pass < kMaxWideSteps; ++pass) {
    g.Evaluate(y, value, slope);
    if (value == 0) return y;
    (value < 0 ? negative : positive) = y;
    Wide next = slope == 0 ? y : y - value / slope;
    if (restsAtRoot(y, slope, next)) return y;
    const bool inside = (negative < next && next < positive) || (positive < next && next < negative);
    const bool fast = 2 * std::fabs(value) < std::fabs(stepBefore * slope);
    stepBefore = step;
    if (inside && fast) {
      step = std::fabs(next - y);
    } else {
      next = negative + (positive - negative) / 2;
      step = std::fabs(positive - negative) / 2;
    }
    if (next == negative || next == positive) {  // neighbours: a halving that cannot halve
      return std::fabs(g.Value(negative)) < std::fabs(g.Value(positive)) ? negative : positive;
    }
    y = next;
  }
  return std::nullopt;
}

// Newton's steps from a close start: true, with the root in y, where they
// come to rest within a few steps at a point proven a root (the root of a
// simple start from the closed form); false for a start that is not finite
// or not close, and where the rounding of f keeps them from resting.
bool newtonConverges(const WideCubic& g, Wide start, Wide& y) {
  if (!std::isfinite(start)) return false;
  y = start;
  for (int step = 0; step < kCloseStartSteps; ++step) {
    Wide value, slope;
    g.Evaluate(y, value, slope);
    if (value == 0) return true;
    if (slope == 0) return false;
    const Wide next = y - value / slope;
    if (restsAtRoot(y, slope, next)) return true;
    y = next;
  }
  return false;
}

// a + b = s + e and a b = p + e exactly: Knuth's sum, and Dekker's
// product with Veltkamp's split (kSplitter). No
// product of numbers in the range of a root of Double coefficients, or of
// Volume's cubic in Wide, overflows or underflows in Wide, so both are
// exact here.
void twoSum(Wide a, Wide b, Wide& s, Wide& e) {
  s = a + b;
  const Wide bPart = s - a;
  e = (a - (s - bPart)) + (b - bPart);
}
void split(Wide a, Wide& high, Wide& low) {
  const Wide c = kSplitter * a;
  high = c - (c - a);
  low = a - high;
}
void twoProduct(Wide a, Wide b, Wide& p, Wide& e) {
  p = a * b;
  Wide aHigh, aLow, bHigh, bLow;
  split(a, aHigh, aLow);
  split(b, bHigh, bLow);
  e = aLow * bLow - (((p - aHigh * bHigh) - aLow * bHigh) - aHigh * bLow);
}

// f(y) by compensated Horner (Graillat, Langlois and Louvet): Horner's rule
// with the rounding error of every step carried along, as accurate as in
// twice the precision and then rounded, within u |f(y)| + 36 u^2 Scale(y)
// of the exact value.
Wide compensatedValue(const WideCubic& g, Wide y) {
  Wide s, error, product, productError, sumError;
  twoSum(y, g.A, s, error);
  twoProduct(s, y, product, productError);
  twoSum(product, g.B, s, sumError);
  error = error * y + (productError + sumError);
  twoProduct(s, y, product, productError);
  twoSum(product, g.C, s, sumError);
  error = error * y + (productError + sumError);
  return s + error;
}

// Newton steps on the cubic from y while they lower the residual, as
// residual(y) forms it, and stay near start: next to a double root a step
// can leap to another root, whose residual is lower too.
template <class Residual>
Wide newtonWhileLower(const WideCubic& g, Wide y, Wide start, Residual residual) {
  const Wide reach = kPolishReach * std::fabs(start);
  Wide value = residual(y), ignored, slope;
  g.Evaluate(y, ignored, slope);
  for (int step = 0; step < kMaxPolishSteps && value != 0 && slope != 0; ++step) {
    const Wide next = y - value / slope;
    if (!(std::fabs(next - start) <= reach)) break;
    const Wide nextValue = residual(next);
    if (!(std::fabs(nextValue) < std::fabs(value))) break;
    y = next;
    value = nextValue;
    g.Evaluate(y, ignored, slope);
  }
  return y;
}

// Where a root's condition Scale(y)/|y f'(y)| is at most 2^7, Horner's sum
// in Wide places it within a few units of Wide times the condition, below
// a tenth of a Double's ulp. Beyond, the steps go on with the compensated
// residual, which brings them within a unit of Wide of the root: the
// Double it is rounded to is then the nearest or its neighbour. (Horner's
// sum in Wide alone would leave it, as the deflation does, a few units of
// Wide times the condition away.)
constexpr Wide kPlainCondition = 0x1p7L;

// Newton's steps on the compensated residual from y, for a root whose
// condition exceeds kPlainCondition; y itself for any other.
Wide polishCompensated(const WideCubic& g, Wide y, Wide start) {
  Wide value, slope;
  g.Evaluate(y, value, slope);
  if (!(std::fabs(y) * std::fabs(slope) * kPlainCondition < g.Scale(y))) return y;
  return newtonWhileLower(g, y, start, [&g](Wide x) { return compensatedValue(g, x); });
}

// Newton's steps on Horner's residual in Wide from y, then on the
// compensated residual where the condition calls for it: for a root of the
// quadratic, which the deflation leaves a few units of Wide times its
// condition away.
Wide polish(const WideCubic& g, Wide y) {
  return polishCompensated(g, newtonWhileLower(g, y, y, [&g](Wide x) { return g.Value(x); }), y);
}

}  // namespace

RootArray NoRoots() {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  return RootArray{{{nan, nan, nan}, {nan, nan, nan}}};
}

RootArray RootsFormedAnew(const WideCubic& g, Wide start, double sign) {
  Wide y1 = 0;
  if (!newtonConverges(g, start, y1)) {
    const std::optional<Wide> root = realRoot(g);
    if (!root) return NoRoots();
    y1 = *root;
  }
  // y^2 + c1 y + c0, left by y1 (exactly y^2 + A y + B for y1 = 0).
  Wide c1 = g.A, c0 = g.B;
  if (y1 != 0) {
    c0 = -g.C / y1;
    c1 = y1 * y1 >= std::fabs(c0) ? (c0 - g.B) / y1 : g.A + y1;
  }
  const Wide half = -c1 / 2;
  Wide quarterDiscriminant = half * half - c0;
  if (std::fabs(quarterDiscriminant) <= kDoubleRootTie * (half * half + std::fabs(c0))) quarterDiscriminant = 0;

  RootArray r{};
  // Polished after the deflation, which takes y1 as Newton's steps left
  // it: at rest there on Horner's sum in Wide.
  const double first = static_cast<double>(polishCompensated(g, y1, y1)) + 0.0;
  const double im = quarterDiscriminant < 0 ? static_cast<double>(std::sqrt(-quarterDiscriminant)) : 0.0;
  if (im != 0) {
    r[0] = {first, static_cast<double>(half) + 0.0, static_cast<double>(half) + 0.0};
    r[1] = {0.0, sign * im, -sign * im};
    return r;
  }
  std::array<double, 3> roots;
  if (quarterDiscriminant < 0) {
    // A pair closer to the real axis than the smallest Double: two equal
    // real roots, its real part. (Its product |z|^2 divided by that real
    // part, as for a double root, is no root at all.)
    roots = {first, static_cast<double>(half), static_cast<double>(half)};
  } else {
    // The larger of the other two without cancellation, the smaller from
    // their product.
    const Wide big = half + std::copysign(std::sqrt(quarterDiscriminant), half);
    const Wide small = big != 0 ? c0 / big : 0;
    roots = {first, static_cast<double>(polish(g, big)), static_cast<double>(polish(g, small))};
  }
  std::sort(roots.begin(), roots.end());
  r[0] = {roots[1] + 0.0, roots[0] + 0.0, roots[2] + 0.0};
  return r;
}

}  // namespace Globals::detail
