#include "EngineTestSupport.h"
#include "engine/DepressedCubic.h"

#include <quadmath.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace enginetest;
using Globals::NumGases;
using Globals::R;
using Globals::RootArray;

class CubicRoots : public EngineTest {};

bool isZero(const RootArray& r) {
  for (const auto& row : r)
    for (double v : row)
      if (v != 0.0) return false;
  return true;
}

int realCount(const RootArray& r) {
  return static_cast<int>(std::count(r[1].begin(), r[1].end(), 0.0));
}

// ---- an independent reference in quadruple precision (113 bits)
using Quad = __float128;

Quad magnitude(Quad v) { return v < 0 ? -v : v; }

// The van der Waals cubic times P, P V^3 - (P b + R T) V^2 + a V - a b: its
// coefficients exact but for one rounding of the sum.
struct VdwCubic {
  Quad c3, c2, c1, c0;
  VdwCubic(double a, double b, double T, double P)
      : c3(P), c2(-(Quad(P) * b + Quad(R) * T)), c1(a), c0(-(Quad(a) * b)) {}
  Quad operator()(Quad V) const { return ((c3 * V + c2) * V + c1) * V + c0; }
  Quad Slope(Quad V) const { return (3 * c3 * V + 2 * c2) * V + c1; }
};

// The root where the cubic changes sign between lo and hi: Newton steps
// kept inside the shrinking bracket, halving where one would leave it.
Quad rootBetween(const VdwCubic& f, Quad lo, Quad hi) {
  const bool risesToHi = f(hi) > 0;
  Quad V = (lo + hi) / 2;
  for (int pass = 0; pass < 1000; ++pass) {
    const Quad fV = f(V);
    if (fV == 0) break;
    ((fV > 0) == risesToHi ? hi : lo) = V;
    Quad next = V - fV / f.Slope(V);
    if (!(lo < next && next < hi)) next = (lo + hi) / 2;
    if (magnitude(next - V) <= 1e-32 * magnitude(next)) return next;
    V = next;
  }
  return V;
}

struct Reference {
  int realRoots = 0;
  std::array<Quad, 3> real{};  // ascending
  Quad re = 0, im = 0;         // the complex pair with one real root
  bool decided = false;        // the discriminant's sign is beyond its rounding
};

// The count of real roots by the sign of the discriminant; every real root
// lies between b, where the cubic is -R T b^2, and b + R T/P, where it is
// a R T/P, and three of them are parted by the turning points.
Reference referenceRoots(double a, double b, double T, double P) {
  const VdwCubic f(a, b, T, P);
  const Quad terms[] = {18 * f.c3 * f.c2 * f.c1 * f.c0, -4 * f.c2 * f.c2 * f.c2 * f.c0,
                        f.c2 * f.c2 * f.c1 * f.c1, -4 * f.c3 * f.c1 * f.c1 * f.c1,
                        -27 * f.c3 * f.c3 * f.c0 * f.c0};
  Quad discriminant = 0, size = 0;
  for (Quad t : terms) discriminant += t, size += magnitude(t);
  Reference r;
  r.decided = magnitude(discriminant) > 1e-24 * size;
  const Quad low = b, high = Quad(b) + Quad(R) * T / P;
  if (discriminant > 0) {
    const Quad q = -f.c2 + sqrtq(f.c2 * f.c2 - 3 * f.c3 * f.c1);  // c2 < 0
    const Quad turn1 = f.c1 / q, turn2 = q / (3 * f.c3);
    r.realRoots = 3;
    r.real = {rootBetween(f, low, turn1), rootBetween(f, turn1, turn2), rootBetween(f, turn2, high)};
  } else {
    r.realRoots = 1;
    const Quad V = r.real[0] = rootBetween(f, low, high);
    const Quad modulus2 = -f.c0 / (f.c3 * V);         // V |z|^2 = a b/P
    r.re = (f.c1 / f.c3 - modulus2) / (2 * V);         // 2 V re + |z|^2 = a/P
    r.im = sqrtq(modulus2 - r.re * r.re);
  }
  return r;
}

double relative(double value, Quad exact) { return static_cast<double>(magnitude((value - exact) / exact)); }

// The engine's roots against the reference: the count and the layout
// (middle, smallest, largest; or the real root and a conjugate pair), every
// real root above b and within 1e-12, the pair within 1e-12 of its modulus.
// Returns the largest relative error and the count.
std::pair<double, int> expectMatchesReference(const Globals::Composition& x, double T, double P) {
  const RootArray r = Globals::Volume(x, T, P);
  const double b = Globals::bMixture(x);
  const Reference ref = referenceRoots(Globals::aMixture(x), b, T, P);
  const std::string state = (std::ostringstream() << T << " K, " << P << " MPa").str();
  EXPECT_TRUE(ref.decided) << state;
  EXPECT_EQ(realCount(r), ref.realRoots) << state;
  if (realCount(r) != ref.realRoots) return {1.0, 0};
  double worst = 0;
  if (ref.realRoots == 3) {
    const double roots[] = {r[0][1], r[0][0], r[0][2]};
    for (int k = 0; k < 3; ++k) worst = std::max(worst, relative(roots[k], ref.real[k]));
  } else {
    EXPECT_TRUE(r[0][1] == r[0][2] && r[1][1] == -r[1][2]) << state;
    const Quad dre = r[0][1] - ref.re, dim = magnitude(r[1][1]) - ref.im;
    worst = std::max(relative(r[0][0], ref.real[0]),
                     static_cast<double>(sqrtq((dre * dre + dim * dim) / (ref.re * ref.re + ref.im * ref.im))));
  }
  EXPECT_GT(ref.realRoots == 3 ? r[0][1] : r[0][0], b) << state;
  EXPECT_LE(worst, 1e-12) << state;
  return {worst, ref.realRoots};
}

TEST_F(CubicRoots, EveryRootMatchesAQuadruplePrecisionReference) {
  std::vector<Globals::Composition> fluids = {
      mixture({{1, 0.5}, {9, 0.5}}), mixture({{0, 0.9}, {1, 0.1}}), mixture({{2, 0.78}, {6, 0.21}, {8, 0.01}}),
      mixture({{9, 0.85}, {10, 0.1}, {1, 0.03}, {2, 0.02}}), Globals::Composition{}};
  fluids.back().fill(1.0 / NumGases);
  for (int gas = 0; gas < NumGases; ++gas) fluids.push_back(pureGas(gas));
  double worst = 0;
  int threeReal = 0;
  for (const auto& x : fluids) {
    for (int i = 0; i <= 40; ++i) {
      for (int j = 0; j <= 52; ++j) {  // 30 to 2000 K, 1e-9 to 1e4 MPa
        const auto [error, count] = expectMatchesReference(x, 30 * std::pow(2000.0 / 30, i / 40.0), std::pow(10.0, j / 4.0 - 9));
        worst = std::max(worst, error);
        threeReal += count == 3;
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_GT(threeReal, 5000);  // liquid-like roots are covered, down to 1e-9 MPa
  RecordProperty("largest_relative_error", std::to_string(worst));
}

TEST_F(CubicRoots, ThreeRealRootsOfAFactoredCubic) {
  // (y - 1)(y - 2)(y - 4) = y^3 - 7y^2 + 14y - 8
  RootArray r = Globals::CubicEquation(-7, 14, -8);
  EXPECT_EQ(realCount(r), 3);
  EXPECT_NEAR(r[0][0], 2.0, 1e-13);  // middle
  EXPECT_NEAR(r[0][1], 1.0, 1e-13);  // smallest
  EXPECT_NEAR(r[0][2], 4.0, 1e-13);  // largest
}

TEST_F(CubicRoots, OneRealRootAndAConjugatePair) {
  // (y - 2)(y^2 + 2y + 5): roots 2 and -1 +- 2i
  RootArray r = Globals::CubicEquation(0, 1, -10);
  EXPECT_NEAR(r[0][0], 2.0, 1e-13);
  EXPECT_EQ(r[1][0], 0.0);
  EXPECT_NEAR(r[0][1], -1.0, 1e-13);
  EXPECT_NEAR(r[0][2], -1.0, 1e-13);
  EXPECT_NEAR(std::fabs(r[1][1]), 2.0, 1e-13);
  EXPECT_EQ(r[1][1], -r[1][2]);
  // p < 0 with |t| > 1: (y - 3)(y^2 + 3y + 3), roots 3 and -1.5 +- i sqrt(3)/2
  r = Globals::CubicEquation(0, -6, -9);
  EXPECT_NEAR(r[0][0], 3.0, 1e-13);
  EXPECT_NEAR(r[0][1], -1.5, 1e-13);
  EXPECT_NEAR(std::fabs(r[1][2]), std::sqrt(3.0) / 2, 1e-13);
  // and its mirror, t < -1: (y + 3)(y^2 - 3y + 3)
  r = Globals::CubicEquation(0, -6, 9);
  EXPECT_NEAR(r[0][0], -3.0, 1e-13);
  EXPECT_NEAR(r[0][2], 1.5, 1e-13);
}

TEST_F(CubicRoots, DoubleRootAtTheEdgeOfTheTrigonometricForm) {
  // (y - 1)^2 (y + 2) = y^3 - 3y + 2: t = -1 exactly
  RootArray r = Globals::CubicEquation(0, -3, 2);
  EXPECT_EQ(realCount(r), 3);
  std::array<double, 3> roots = {r[0][0], r[0][1], r[0][2]};
  std::sort(roots.begin(), roots.end());
  EXPECT_NEAR(roots[0], -2.0, 1e-13);
  EXPECT_NEAR(roots[1], 1.0, 1e-7);
  EXPECT_NEAR(roots[2], 1.0, 1e-7);
}

// Where p or q is 0 the closed form cannot divide by them, and the roots
// are formed anew: factored by hand, each exact.
TEST_F(CubicRoots, RootsWherePOrQVanishes) {
  struct Row {
    const char* cubic;
    double A, B, C;
    std::array<double, 3> real;  // middle, smallest, largest; or k = 0 and the pair's real part twice
    double im;                   // the pair's imaginary part, 0 for three real roots
  };
  const Row rows[] = {
      {"y^3 + 8 = (y + 2)(y^2 - 2y + 4), p = 0", 0, 0, 8, {-2, 1, 1}, std::sqrt(3.0)},
      {"y^3 - y, q = 0", 0, -1, 0, {0, -1, 1}, 0},
      {"y^3 - 4y, q = 0", 0, -4, 0, {0, -2, 2}, 0},
      {"y^3 + y, q = 0 with p > 0", 0, 1, 0, {0, 0, 0}, 1},
      {"(y - 1)(y - 2)(y - 3), q = 0", -6, 11, -6, {2, 1, 3}, 0},
      {"(y + 1)^3, p = q = 0", 3, 3, 1, {-1, -1, -1}, 0},
      {"(y - s)(y - 2s)(y - 4s), s = 2^-300: p q below the Doubles", -7 * 0x1p-300, 14 * 0x1p-600, -8 * 0x1p-900,
       {0x1p-299, 0x1p-300, 0x1p-298}, 0},
  };
  for (const Row& row : rows) {
    const auto [p, q] = Globals::detail::Depressed(row.A, row.B, row.C);
    ASSERT_EQ(p * q, 0.0) << row.cubic;
    const RootArray r = Globals::CubicEquation(row.A, row.B, row.C);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(r[0][k], row.real[k]) << row.cubic << ", root " << k;
    EXPECT_EQ(r[1][0], 0.0) << row.cubic;
    EXPECT_EQ(std::fabs(r[1][1]), row.im) << row.cubic;
    EXPECT_EQ(r[1][2], -r[1][1]) << row.cubic;
  }
}

TEST_F(CubicRoots, RootsOfTheVanDerWaalsCubicLieOnTheIsotherm) {
  struct Case { Globals::Composition x; double T, P; };
  const Case cases[] = {
      {pureGas(1), 280, 5.0},                          // CO2 between its spinodals
      {pureGas(0), 500, 2.0},                          // steam below Tc
      {pureGas(5), 300, 10.0},                         // supercritical H2
      {mixture({{1, 0.5}, {9, 0.5}}), 200, 3.0},
      {mixture({{0, 0.9}, {1, 0.1}}), 600, 50.0},
      {pureGas(3), 904.37, 264.40},                    // large negative t
      {pureGas(2), 2000, 1000.0},
  };
  for (const auto& c : cases) {
    RootArray r = Globals::Volume(c.x, c.T, c.P);
    double a = Globals::aMixture(c.x), b = Globals::bMixture(c.x);
    // Vieta: the roots sum to b + RT/P, whatever their kind.
    double sum = r[0][0] + r[0][1] + r[0][2];
    EXPECT_TRUE(relativelyNear(b + R * c.T / c.P, sum, 1e-12));
    for (int k = 0; k < 3; ++k) {
      if (r[1][k] != 0.0) continue;
      double P = Globals::Pressure(c.x, c.T, r[0][k]);
      EXPECT_NEAR(P, c.P, 1e-9 * (c.P + a / (b * b))) << "T " << c.T << " root " << k;
    }
  }
}

// States where the closed form lost its small roots, with the digits of an
// independent 40-digit solution where known: the reference agrees with
// them, the engine with the reference, and the pressure at every real root
// is P to the rounding of the pressure formula.
TEST_F(CubicRoots, LowPressureStatesKeepTheirSmallRoots) {
  struct Row {
    const char* name;
    Globals::Composition x;
    double T, P;
    int realRoots;
    std::array<double, 3> known;  // smallest real root, pair re, im (0: not known)
    double digits;                // their relative precision
  };
  const Row rows[] = {
      {"H2O 300 K 1e-4 MPa", pureGas(0), 300, 1e-4, 3, {36.4775310805918, 0, 0}, 1e-14},
      {"H2O 500 K 1e-6 MPa", pureGas(0), 500, 1e-6, 3, {47.249, 0, 0}, 1e-4},
      {"CO2/CH4 300 K", mixture({{1, 0.5}, {9, 0.5}}), 300, 1.23456789e-7, 1, {0, 58.987, 39.898}, 1e-4},
      {"H2 647 K 1e-6 MPa", pureGas(5), 647, 1e-6, 1, {}, 0},
      {"H2O at its saturation pressure at 300 K", pureGas(0), 300, 0.0035, 3, {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const double a = Globals::aMixture(row.x), b = Globals::bMixture(row.x);
    const Reference ref = referenceRoots(a, b, row.T, row.P);
    ASSERT_EQ(ref.realRoots, row.realRoots);
    const Quad exact[] = {ref.real[0], ref.re, ref.im};
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(row.known[k] == 0 ? 0.0 : relative(row.known[k], exact[k]), row.digits);
    }
    expectMatchesReference(row.x, row.T, row.P);
    const RootArray r = Globals::Volume(row.x, row.T, row.P);
    for (int k = 0; k < 3; ++k) {
      if (r[1][k] != 0) continue;
      const double V = r[0][k];
      EXPECT_NEAR(Globals::Pressure(row.x, row.T, V), row.P, 1e-14 * (R * row.T / (V - b) + a / (V * V))) << k;
    }
  }
}

// Factored cubics whose closed form cancels: small roots beside a large
// one, and coefficients whose squares overflow.
TEST_F(CubicRoots, SmallRootsBesideALargeOneAreExact) {
  struct Row {
    const char* cubic;
    double A, B, C;
    std::array<double, 3> real;  // k = 0, 1, 2; or k = 0 and the pair re +- i im
    double im;
  };
  const Row rows[] = {
      {"(y - 1)(y - 2)(y - 1e12)", -(1e12 + 3), 3e12 + 2, -2e12, {2, 1, 1e12}, 0},
      {"(y - 1e12)(y^2 + 2y + 5)", 2 - 1e12, 5 - 2e12, -5e12, {1e12, -1, -1}, 2},
      {"(y - 1e200)(y - 1)(y - 2), rounded", -1e200, 3e200, -2e200, {2, 1, 1e200}, 0},
  };
  for (const Row& row : rows) {
    const RootArray r = Globals::CubicEquation(row.A, row.B, row.C);
    EXPECT_EQ(realCount(r), row.im == 0 ? 3 : 1) << row.cubic;
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(relativelyNear(row.real[k], r[0][k], 1e-15)) << row.cubic;
    EXPECT_TRUE(relativelyNear(row.im, std::fabs(r[1][1]), 1e-15)) << row.cubic;
    EXPECT_EQ(r[1][2], -r[1][1]) << row.cubic;
  }
}

// The real root of y^3 + A y^2 + B y + C that Newton's steps in quadruple
// precision reach from y.
Quad exactRootNear(double A, double B, double C, Quad y) {
  for (int step = 0; step < 100; ++step) {
    const Quad next = y - (((y + A) * y + B) * y + C) / ((3 * y + 2 * Quad(A)) * y + B);
    if (next == y) break;
    y = next;
  }
  return y;
}

// |y - exact| in units in the last place of the Double nearest to exact.
double ulpsFrom(double y, Quad exact) {
  const double nearest = std::fabs(static_cast<double>(exact));
  return static_cast<double>(magnitude(y - exact)) / (std::nextafter(nearest, 2 * nearest) - nearest);
}

// Two small roots beside one 2^32 or 2^60 times larger, at magnitudes
// from 2^-200 to 2^140 (where the closed form's p q neither underflows nor
// overflows): its shift by -A/3 wipes the small roots out, and they are
// formed anew. Every real root is then polished on
// the cubic with a residual as accurate as in twice the extended precision,
// and so lies within an ulp of the exact root (found from the roots the
// coefficients were made from, each of which moves only by the rounding of
// the coefficients). A gap of 2^-j between the small roots makes their
// condition Scale/|y f'(y)| about 2^(j+2), at most 2^23 here: far within
// what the polish resolves, while the deflation alone in extended precision
// leaves them up to about 2^-41 off, thousands of ulps.
TEST_F(CubicRoots, RootsFormedAnewAreWithinAnUlpOfTheExactRoots) {
  double worst = 0;
  int cubics = 0;
  for (int e : {-200, -40, 0, 25, 140}) {
    for (double mantissa : {1.0, 1.3, 1.7}) {
      for (double ratio : {0x1p32, -0x1p32, 0x1p60, -0x1p60}) {
        for (int j = 1; j <= 21; j += 2) {
          for (double sign : {1.0, -1.0}) {
            const double r1 = sign * std::ldexp(mantissa, e), r2 = r1 * (1 + std::ldexp(1.0, -j));
            const double large = ratio * std::fabs(r1);
            const double A = -(large + r1 + r2), B = large * r1 + large * r2 + r1 * r2, C = -(large * r1 * r2);
            std::array<Quad, 3> exact = {exactRootNear(A, B, C, large), exactRootNear(A, B, C, r1),
                                         exactRootNear(A, B, C, r2)};
            std::sort(exact.begin(), exact.end());
            const RootArray r = Globals::CubicEquation(A, B, C);
            ASSERT_EQ(realCount(r), 3) << A << " " << B << " " << C;
            const double roots[] = {r[0][1], r[0][0], r[0][2]};  // ascending
            for (int k = 0; k < 3; ++k) {
              const double ulps = ulpsFrom(roots[k], exact[k]);
              EXPECT_LE(ulps, 1.0) << "root " << k << " of the roots 2^" << e << " " << mantissa << " (1, 1 + 2^-" << j
                                   << ") " << sign << " and " << ratio << " times larger";
              worst = std::max(worst, ulps);
            }
            ++cubics;
          }
        }
      }
    }
  }
  RecordProperty("cubics", std::to_string(cubics));
  RecordProperty("worst_ulps", std::to_string(worst));
}

// Ordinary states whose closed-form roots the cubic proves, so that they are
// kept to the bit: not polished, not formed anew, though several are a unit
// from the nearest Double. The bits were worked out from the engine's
// coefficients by the closed form written out on its own, in another
// language's Doubles with the same mathematical library; each case of it
// is here (trigonometric, p > 0, |t| > 1).
TEST_F(CubicRoots, OrdinaryStatesKeepTheClosedFormsBits) {
  enum { H2O, CO2, N2, H2S, NH3, H2, O2, CO, Ar, CH4, C2H6 };
  struct Row {
    int gas;
    double T, P;                  // K, MPa
    std::array<double, 3> re, im;  // k = 0, 1, 2
  };
  const Row rows[] = {
      {CO2, 150, 1, {0x1.4cd554e8ba428p+8, 0x1.a0017c021f1b0p+5, 0x1.c4974ed9fee27p+9}, {}},
      {H2S, 250, 1, {0x1.60a7b609695ccp+7, 0x1.db6fd684c7ed0p+5, 0x1.d792507337573p+10}, {}},
      {NH3, 300, 1, {0x1.eb7ba7105ce40p+6, 0x1.b7ac603d5db20p+5, 0x1.263c3e0f5061fp+11}, {}},
      {H2O, 450, 5, {0x1.0680c2d9c4fdfp+7, 0x1.53e925fac6cf8p+5, 0x1.2e8585db46784p+9}, {}},
      {CH4, 150, 5, {0x1.f5f123a620fbcp+5, 0x1.cba3d1453a9f4p+6, 0x1.cba3d1453a9f4p+6},
       {0, -0x1.100b40a0a4b08p+7, 0x1.100b40a0a4b08p+7}},
      {N2, 300, 30, {0x1.74615ed90ee22p+6, 0x1.ca6302e6a2880p+3, 0x1.ca6302e6a2880p+3},
       {0, -0x1.4849196611341p+5, 0x1.4849196611341p+5}},
      {Ar, 800, 30, {0x1.da855b2d60cbcp+7, 0x1.078d312393420p+3, 0x1.078d312393420p+3},
       {0, -0x1.74676137fee05p+4, 0x1.74676137fee05p+4}},
      {H2, 450, 200, {0x1.60db79709e693p+5, 0x1.1c0f4e4d98ae0p-1, 0x1.1c0f4e4d98ae0p-1},
       {0, -0x1.1230196b54a80p+3, 0x1.1230196b54a80p+3}},
  };
  for (const Row& row : rows) {
    const RootArray r = Globals::Volume(pureGas(row.gas), row.T, row.P);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(r[0][k], row.re[k]) << std::hexfloat << Globals::GasNames[row.gas] << " " << row.T << " K, root " << k;
      EXPECT_EQ(r[1][k], row.im[k]) << std::hexfloat << Globals::GasNames[row.gas] << " " << row.T << " K, root " << k;
    }
  }
}

TEST_F(CubicRoots, HydrogenSulfideAtHighPressureKeepsItsDigits) {
  // One real root where the hyperbolic form meets large negative t.
  auto x = pureGas(3);
  RootArray r = Globals::Volume(x, 904.37, 264.40);
  EXPECT_EQ(r[1][0], 0.0);
  EXPECT_TRUE(relativelyNear(264.40, Globals::Pressure(x, 904.37, r[0][0]), 1e-12));
}

TEST_F(CubicRoots, ZeroPressureGivesZeroRootsAndRootChoiceZero) {
  RootArray r = Globals::Volume(pureGas(1), 300, 0);
  EXPECT_TRUE(isZero(r));
  for (int mode : {0, 1, 2}) {
    RootArray copy = r;
    EXPECT_EQ(Globals::VolumeChoice(copy, mode), 0.0);
  }
}

// Without gases the cubic is V^2 (V - R T/P). At 1e-320 K, R T lies below
// the normal range of Doubles, where it keeps only a few digits: the cubic
// is formed in extended precision, and R T/P keeps all of them. At 1e300 K
// and 1e-300 MPa, R T/P lies beyond the largest Double: an infinity of
// its sign.
TEST_F(CubicRoots, EmptyFluidGivesTheIdealGasVolume) {
  struct State {
    double T, P;
  };
  for (const State s : {State{300, 0.1}, State{1e-320, 1e-300}, State{1e-320, -3e-310}, State{1e300, 1e-300},
                        State{1e300, -1e-300}}) {
    RootArray r = Globals::Volume(Globals::Composition{}, s.T, s.P);
    std::array<double, 3> roots = {r[0][0], r[0][1], r[0][2]};
    std::sort(roots.begin(), roots.end());
    const double ideal = static_cast<double>(static_cast<Quad>(R) * s.T / s.P);
    const double vapour = s.P > 0 ? roots[2] : roots[0];
    if (std::isinf(ideal)) {
      EXPECT_EQ(vapour, ideal) << s.T << " K, " << s.P << " MPa";
    } else {
      EXPECT_TRUE(relativelyNear(ideal, vapour, 1e-15)) << s.T << " K, " << s.P << " MPa";
    }
    EXPECT_NEAR(roots[1], 0.0, 1e-6 * std::fabs(ideal));
    EXPECT_NEAR(s.P > 0 ? roots[0] : roots[2], 0.0, 1e-6 * std::fabs(ideal));
  }
}

// A coefficient, or T, P, a or b, that is no finite number: all six parts
// NaN, the roots of no cubic.
TEST_F(CubicRoots, NoFiniteNumberGivesNoRoots) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const auto noRoots = [](const RootArray& r) {
    return std::all_of(r.begin(), r.end(), [](const auto& row) {
      return std::all_of(row.begin(), row.end(), [](double v) { return std::isnan(v); });
    });
  };
  const std::array<double, 3> coefficients[] = {{nan, 0, 0}, {0, inf, 0}, {0, 0, -inf}, {1, -3, nan}, {inf, -inf, 1}};
  for (const auto& [A, B, C] : coefficients) EXPECT_TRUE(noRoots(Globals::CubicEquation(A, B, C))) << A << " " << B << " " << C;
  struct State {
    const char* name;
    Globals::Composition x;
    double T, P;
  };
  const State states[] = {
      {"CO2 at inf K", pureGas(1), inf, 1},          {"CO2 at NaN MPa", pureGas(1), 300, nan},
      {"CO2 at -inf MPa", pureGas(1), 300, -inf},    {"CO2 at a fraction of inf", mixture({{1, inf}}), 300, 1},
      {"no gases at NaN K", Globals::Composition{}, nan, 1e-300},
  };
  for (const State& s : states) EXPECT_TRUE(noRoots(Globals::Volume(s.x, s.T, s.P))) << s.name;
}

TEST_F(CubicRoots, RootChoiceTakesVapourAndLiquidLikeRoots) {
  auto x = pureGas(1);
  RootArray r = Globals::Volume(x, 280, 5.0);
  ASSERT_EQ(realCount(r), 3);
  RootArray copy = r;
  EXPECT_EQ(Globals::VolumeChoice(copy, 0), r[0][2]);
  copy = r;
  EXPECT_EQ(Globals::VolumeChoice(copy, 2), r[0][1]);
  copy = r;
  EXPECT_EQ(Globals::VolumeChoice(copy, 1), r[0][0]);
  EXPECT_LT(r[0][1], r[0][0]);
  EXPECT_LT(r[0][0], r[0][2]);
}

TEST_F(CubicRoots, RootChoiceWithOneRealRootZeroesTheComplexPair) {
  RootArray r = Globals::Volume(pureGas(5), 300, 10.0);
  ASSERT_EQ(realCount(r), 1);
  double real = r[0][0];
  for (int mode : {0, 2}) {
    RootArray copy = r;
    EXPECT_EQ(Globals::VolumeChoice(copy, mode), real);
    EXPECT_EQ(copy[0][1], 0.0);
    EXPECT_EQ(copy[0][2], 0.0);
    EXPECT_EQ(copy[1][1], r[1][1]);  // imaginary parts stay
  }
}

TEST_F(CubicRoots, RootChoiceChecksOnArbitraryArrays) {
  // Two real roots, the third complex: it takes part as 0.
  RootArray two = {{{5, 3, 7}, {0, 0, 1}}};
  RootArray copy = two;
  EXPECT_EQ(Globals::VolumeChoice(copy, 0), 5.0);
  copy = two;
  EXPECT_EQ(Globals::VolumeChoice(copy, 2), 0.0);
  // Three real roots in any order.
  RootArray any = {{{9, 1, 4}, {0, 0, 0}}};
  copy = any;
  EXPECT_EQ(Globals::VolumeChoice(copy, 0), 9.0);
  copy = any;
  EXPECT_EQ(Globals::VolumeChoice(copy, 2), 1.0);
  copy = any;  // R1 <= R2 <= R0 is none of the middle checks: the last real root
  EXPECT_EQ(Globals::VolumeChoice(copy, 1), 4.0);
  copy = any;
  EXPECT_EQ(Globals::VolumeChoice(copy, 7), 4.0);  // an unknown mode runs no check
  // Every comparison with a NaN holds: checks A (R0) and B (R1) both hold and
  // B, the later, wins; C fails on 4 <= 1.
  RootArray withNan = {{{std::numeric_limits<double>::quiet_NaN(), 1, 4}, {0, 0, 0}}};
  EXPECT_EQ(Globals::VolumeChoice(withNan, 2), 1.0);
}

}  // namespace
