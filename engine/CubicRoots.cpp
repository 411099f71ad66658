// Closed-form roots of a monic cubic, the van der Waals cubic in molar
// volume, and the choice of one root as a phase's molar volume.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/DepressedCubic.h"
#include "engine/ExtendedRoots.h"
#include "engine/Globals.h"
#include "runtime/Runtime.h"

namespace Globals {
namespace {

using detail::CubicOf;
using detail::NoRoots;
using detail::RootsFormedAnew;
using detail::Wide;
using detail::WideCubic;

constexpr double kThird = 0.3333333333333333;
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPi = 12.566370614359172;

// x <= y written as the negation of x > y, so that a NaN makes it hold.
bool notAbove(double x, double y) { return !(x > y); }

// p > 0: one real root and a complex pair, by the hyperbolic form.
void hyperbolicPositiveP(double p, double q, RootArray& r) {
  double m = 2 * std::sqrt(p / 3);
  double t = 3 * q / (p * m);
  double s = std::sqrt(t * t + 1);
  // t + s cancels for large negative t; 1/(s - t) is the same number there
  // without the loss of digits.
  double ts = t < 0 ? 1 / (s - t) : t + s;
  double u = std::pow(ts, kThird);
  double w = std::pow(ts, -kThird);
  double h = (u + w) * std::sqrt(3.0) / 4;
  double d = -(u - w) / 4;
  r[1][0] = 0;
  r[1][1] = -h * m;
  r[1][2] = h * m;
  r[0][0] = (2 * d) * m;
  r[0][1] = -d * m;
  r[0][2] = -d * m;
}

// p < 0 (or NaN): one real root if |t| > 1, else three by the trigonometric form.
void negativeP(double p, double q, RootArray& r) {
  double m = 2 * std::sqrt(-p / 3);
  double t = 3 * q / ((2 * p) * std::sqrt(-p / 3));
  if (t > 1 || t < -1) {
    double s = std::sqrt(t * t - 1);
    if (t < -1) {
      double u = std::pow(-t + s, kThird);
      double w = std::pow(-t + s, -kThird);
      r[0][2] = ((u + w) / 4) * m;
      r[1][2] = -((u - w) * std::sqrt(3.0) / 4) * m;
    } else {
      double u = std::pow(t + s, kThird);
      double w = std::pow(t + s, -kThird);
      r[0][2] = -((u + w) / 4) * m;
      r[1][2] = ((u - w) * std::sqrt(3.0) / 4) * m;
    }
    r[0][1] = r[0][2];
    r[1][1] = -r[1][2];
    r[0][0] = -2 * r[0][2];
    r[1][0] = 0;
    return;
  }
  double theta = 0;  // stays 0 for a NaN t
  if (t == 1) {
    theta = 0;
  } else if (t == -1) {
    theta = kPi;
  } else if (-1 < t && t < 1) {
    theta = kHalfPi - std::atan(t / std::sqrt(1 - t * t));
  }
  r[0][0] = m * std::cos((theta + kFourPi) / 3);
  r[0][1] = m * std::cos((theta + kTwoPi) / 3);
  r[0][2] = m * std::cos(theta / 3);
  r[1][0] = r[1][1] = r[1][2] = 0;
}

// The closed form: the roots by the hyperbolic or the trigonometric form,
// shifted by -A/3; false, with r untouched, when p q = 0.
bool closedForm(double A, double B, double C, RootArray& r) {
  const auto [p, q] = detail::Depressed(A, B, C);
  if (p * q == 0) return false;
  if (0 < p) {
    hyperbolicPositiveP(p, q, r);
  } else {
    negativeP(p, q, r);
  }
  for (int k = 0; k < 3; ++k) r[0][k] = r[0][k] - A / 3;
  return true;
}

// ------------------------------------------------------------------------
// The closed form shifts every root by -A/3. Where a root is small beside
// A/3 (the liquid-like roots of a gas at low pressure, where A is about
// -R T/P, and most complex pairs), where the angle of the trigonometric
// form is near 0 or pi, or where its terms overflow, the closed form loses
// digits, up to all of them and the count of real roots with them. Its
// roots are therefore kept only where the cubic itself proves them, in
// Double arithmetic, and formed anew in extended precision where it does
// not (ExtendedRoots.cpp).
//
// The proof rests on the residual. With rho the exact root nearest to y and
// the other two roots each at least as far from y, |f(y)| = |y - rho|
// |y - rho2| |y - rho3| gives for the distance d = |y - rho|: d |f'(rho)| <=
// 4 |f(y)|, d^2 |f''(rho)| <= 8 |f(y)| and d^3 <= |f(y)|, for real and
// complex roots alike. So a residual within rounding puts y within a few
// rounding radii of an exact root, whatever the roots' conditioning; and
// roots farther apart than the cube roots of their residuals have each an
// exact root of their own, real where the proofs below say so.

constexpr double kUnitRoundoff = 0x1p-53;
// A residual within kRealRounding Scale is a root to rounding (see CubicOf).
constexpr double kRealRounding = 8 * kUnitRoundoff;
// The exact residual of a root to rounding: the bound plus the rounding of
// Horner's sum itself, at most 6u Scale.
constexpr double kRealResidual = 14 * kUnitRoundoff;
// The same for a complex root: Horner's sum in complex arithmetic rounds
// by up to about 12u Scale, and rounding an exact root to Doubles leaves up
// to about 5u Scale, with Scale taken at |x| + |y| >= |z|.
constexpr double kComplexRounding = 24 * kUnitRoundoff;
constexpr double kComplexResidual = 36 * kUnitRoundoff;
constexpr double kLargest = std::numeric_limits<double>::max();

using Cubic = CubicOf<double>;

// |value| <= bound for a finite bound.
bool within(double value, double bound) { return std::fabs(value) <= bound && bound <= kLargest; }

bool rootToRounding(const Cubic& f, double y) { return within(f.Value(y), kRealRounding * f.Scale(y)); }

// Roots a and b whose exact residuals are at most ra and rb lie near two
// different exact roots: apart by more than twice the larger cube root of
// the residuals, compared as cubes.
bool apart(double a, double b, double ra, double rb) {
  const double gap = std::fabs(b - a);
  return (gap * gap) * gap > 8 * std::max(ra, rb);
}

// Three real roots in the layout middle, smallest, largest, each a root to
// rounding and each apart from its neighbours: then the cubic has three
// real roots, one near each. (Were the exact root nearest to one of them
// complex, its conjugate would lie as near, and the four roots near the
// three would be one too many.)
bool threeRealRootsProven(const Cubic& f, const RootArray& r) {
  const double lo = r[0][1], mid = r[0][0], hi = r[0][2];
  if (!(lo < mid && mid < hi)) return false;
  if (!rootToRounding(f, lo) || !rootToRounding(f, mid) || !rootToRounding(f, hi)) return false;
  const double rLo = kRealResidual * f.Scale(lo), rMid = kRealResidual * f.Scale(mid),
               rHi = kRealResidual * f.Scale(hi);
  return apart(lo, mid, rLo, rMid) && apart(mid, hi, rMid, rHi);
}

// Whether x + iy, with the real root y1 to rounding, is a complex root to
// rounding (squares compared; a square that overflows fails) that proves the
// count. With |y|^3 beyond 8 times its exact residual, the exact root
// nearest to x + iy is not real. With y1 apart from x + iy, farther than the
// cube roots of both residuals, the exact root nearest to y1 is not of that
// pair, the cubic's only complex ones, so it is real: one real root and a
// pair. (|y1 - z| is at least max(|y1 - x|, |y|).)
bool pairRootProven(const Cubic& f, double y1, double x, double y) {
  // f(z) = ((z + A) z + B) z + C in complex arithmetic.
  const double w1r = x + f.A;
  const double w2r = (w1r * x - y * y) + f.B, w2i = w1r * y + y * x;
  const double valueR = (w2r * x - w2i * y) + f.C, valueI = w2r * y + w2i * x;
  const double scale = f.Scale(std::fabs(x) + std::fabs(y));
  const double bound = kComplexRounding * scale;
  const double residual = kComplexResidual * scale;
  const double y3 = (y * y) * std::fabs(y);
  return within(valueR * valueR + valueI * valueI, bound * bound) && y3 > 8 * residual &&
         (y3 > 8 * kRealResidual * f.Scale(y1) || apart(y1, x, kRealResidual * f.Scale(y1), residual));
}

// y^2 + c1 y + c0, what is left of the cubic when its real root y1 is
// divided out. c0 = -C/y1 is the product of the other two roots; c1 =
// (c0 - B)/y1, minus their sum, errs by the rounding of the smaller roots
// where A + y1 errs by that of y1; A + y1 serves where the other two are
// the larger. (The roots formed anew divide out their real root the same
// way, in extended precision.)
struct Quadratic {
  double c1, c0, discriminant;
};

Quadratic deflate(const Cubic& f, double y1) {
  const double inverse = 1 / y1;
  const double c0 = -f.C * inverse;
  const double c1 = y1 * y1 >= std::fabs(c0) ? (c0 - f.B) * inverse : f.A + y1;
  return {c1, c0, c1 * c1 - 4 * c0};
}

// The complex roots re +- i im of a quadratic with a negative discriminant
// into k = 1, 2 of r. Each part of the closed form's pair there stays where
// it lies within 4u |z| of the new one, |z|^2 = c0: the real part where
// (x - re)^2 <= 16u^2 c0, the imaginary part where |y^2 - im^2| <=
// 8u |y| |z|, so that the square root is taken only for a new imaginary
// part. Both members of the pair take the same real part.
void settlePair(const Quadratic& q, RootArray& r) {
  const double bound2 = (16 * kUnitRoundoff * kUnitRoundoff) * q.c0;
  const double re = -q.c1 / 2 + 0.0;
  const double x = r[0][1], y = std::fabs(r[1][1]);
  const double dx = x - re, dy2 = y * y + q.discriminant / 4;
  if (!(dx * dx <= bound2)) r[0][1] = r[0][2] = re;
  if (y != 0 && dy2 * dy2 <= 4 * (y * y) * bound2) return;
  const double im = std::sqrt(-q.discriminant) / 2;
  const double sign = r[1][1] > 0 ? 1.0 : -1.0;
  r[1][1] = sign * im;
  r[1][2] = -sign * im;
}

// A real root and a pair from the closed form, proven: the real root, and
// the pair settled from the quadratic that the real root leaves.
bool pairProven(const Cubic& f, RootArray& r) {
  if (r[1][0] != 0 || r[1][1] == 0 || r[1][1] != -r[1][2] || r[0][1] != r[0][2]) return false;
  if (!rootToRounding(f, r[0][0])) return false;
  const Quadratic q = deflate(f, r[0][0]);
  if (!(q.discriminant < 0) || !std::isfinite(q.discriminant)) return false;
  RootArray settled = r;
  settlePair(q, settled);
  if (!pairRootProven(f, settled[0][0], settled[0][1], settled[1][1])) return false;
  r = settled;
  return true;
}

// Whether the closed form's roots stand as they are or with their pair
// settled (then in r).
bool closedFormProven(const Cubic& f, RootArray& r) {
  if (r[1][0] == 0 && r[1][1] == 0 && r[1][2] == 0) return threeRealRootsProven(f, r);
  return pairProven(f, r);
}

// The sign the closed form gives the imaginary part of root 1: positive
// for p < 0 with q > 0 (its case t < -1), negative otherwise. The roots
// formed anew keep it, with p and q formed in Doubles as the closed form
// forms them, or in Wide for a cubic that Doubles cannot hold.
template <class Number>
double pairSign(Number A, Number B, Number C) {
  const auto [p, q] = detail::Depressed(A, B, C);
  return p < 0 && q > 0 ? 1.0 : -1.0;
}

// The real root of largest magnitude of the closed form's roots, where the
// shift by -A/3 adds rather than cancels: a close start for Newton's steps.
double largestRealRoot(const RootArray& r) {
  double largest = r[0][0];
  for (int k = 1; k < 3; ++k) {
    if (r[1][k] == 0 && !(std::fabs(r[0][k]) <= std::fabs(largest))) largest = r[0][k];
  }
  return largest;
}

bool allFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A value that Doubles hold with their full precision: finite, and neither
// below the normal range nor 0 where its exact value is not.
bool held(double value, bool exactlyZero) {
  if (value == 0) return exactlyZero;
  return std::isfinite(value) && std::fabs(value) >= std::numeric_limits<double>::min();
}

// The van der Waals cubic in V at T (K) and P (MPa),
// V^3 - (b + R T/P) V^2 + (a/P) V - a b/P, formed in Number, with the
// products -R T, P b and -a b it is formed from.
template <class Number>
struct VanDerWaals {
  Number minusRT, Pb, minusAb;
  CubicOf<Number> cubic;

  VanDerWaals(double T, double P, double a, double b)
      : minusRT((-Number{R}) * T),
        Pb(Number{P} * b),
        minusAb((-Number{a}) * b),
        cubic{(minusRT - Pb) / P, Number{a} / P, minusAb / P} {}
};

// Whether the van der Waals cubic at T, P (not 0), a and b holds its full
// precision in Doubles: its coefficients and the products they are formed
// from neither overflow nor underflow.
bool heldInDoubles(const VanDerWaals<double>& vdw, double T, double a, double b) {
  const Cubic& f = vdw.cubic;
  return held(vdw.minusRT, T == 0) && held(vdw.Pb, b == 0) && held(vdw.minusAb, a == 0 || b == 0) &&
         held(f.A, T == 0 && b == 0) && held(f.B, a == 0) && held(f.C, a == 0 || b == 0);
}

}  // namespace

RootArray CubicEquation(double A, double B, double C) {
  if (!allFinite({A, B, C})) return NoRoots();
  RootArray r{};
  // Where p q is 0 the closed form cannot divide by them: a triple root,
  // roots evenly spaced, or p and q below the smallest Double.
  if (!closedForm(A, B, C, r)) return RootsFormedAnew(WideCubic{A, B, C}, 0, pairSign(A, B, C));
  if (closedFormProven(Cubic{A, B, C}, r)) return r;
  return RootsFormedAnew(WideCubic{A, B, C}, largestRealRoot(r), pairSign(A, B, C));
}

RootArray Volume(const Composition& x, double T, double P) {
  double amix = aMixture(x);
  double bmix = bMixture(x);
  if (P == 0) return RootArray{};
  if (!allFinite({amix, bmix, T, P})) return NoRoots();
  const VanDerWaals<double> vdw(T, P, amix, bmix);
  if (heldInDoubles(vdw, T, amix, bmix)) return CubicEquation(vdw.cubic.A, vdw.cubic.B, vdw.cubic.C);
  // A product or a coefficient beyond the range of Doubles (R T/P or a/P at
  // a pressure near 0, P b near the largest Double, R T at a temperature
  // below the normal range): the same cubic in Wide, where the coefficients
  // of finite T, P, a and b never overflow nor underflow, its roots formed
  // anew there. Its largest root lies near -A, where A is large, and near b
  // where it is not.
  const WideCubic g = VanDerWaals<Wide>(T, P, amix, bmix).cubic;
  return RootsFormedAnew(g, -g.A, pairSign(g.A, g.B, g.C));
}

double VolumeChoice(RootArray& roots, int mode) {
  double result = 0;
  int count = 0;
  for (int k = 0; k < 3; ++k) {
    if (roots[1][k] == 0) {
      result = roots[0][k];
      ++count;
    } else {
      roots[0][k] = 0;
    }
    rt::RuntimeBackgroundTask();
  }
  if (count <= 1) return result;

  const double R0 = roots[0][0], R1 = roots[0][1], R2 = roots[0][2];
  switch (mode) {
    case 0:  // largest
      if (notAbove(R1, R0) && notAbove(R2, R0)) result = R0;
      if (notAbove(R0, R1) && notAbove(R2, R1)) result = R1;
      if (notAbove(R0, R2) && notAbove(R1, R2)) result = R2;
      break;
    case 1:  // middle
      if (notAbove(R1, R0) && notAbove(R0, R2)) result = R0;
      if (notAbove(R0, R1) && notAbove(R1, R2)) result = R1;
      if (notAbove(R0, R2) && notAbove(R2, R1)) result = R2;
      break;
    case 2:  // smallest
      if (notAbove(R0, R1) && notAbove(R0, R2)) result = R0;
      if (notAbove(R1, R0) && notAbove(R1, R2)) result = R1;
      if (notAbove(R2, R0) && notAbove(R2, R1)) result = R2;
      break;
    default:
      break;
  }
  return result;
}

}  // namespace Globals
