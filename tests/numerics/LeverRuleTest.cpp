// The lever rule against the mass balance of one mole of fluid: with n mol
// in phase Y, Vb = (1 - n) Vx + n Vy, so n = (Vb - Vx)/(Vy - Vx), and
// phase Y fills the volume fraction beta = n Vy / Vb. The split rule against
// its divisor formed in long double.

#include "numerics/LeverRule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Bulk molar volumes that give the mole fraction n of phase Y.
double BulkVolume(double Vx, double Vy, double n) { return Vx + n * (Vy - Vx); }

TEST(LeverRule, ShareAndVolumeFractionFollowTheMassBalance) {
  struct Row {
    const char* name;
    double Vx, Vy, n;  // the share by the mass balance
    double split;      // the share the pass splits with
  };
  const Row rows[] = {
      {"vapour a fifth of the moles", 50, 1000, 0.2, 0.2},
      {"liquid and vapour swapped", 1000, 50, 0.2, 0.2},
      // The bulk volume at the vapour's: the vapour fills all of it.
      {"all vapour", 50, 1000, 1, 1},
      {"all vapour, the vapour the smaller volume", 1000, 50, 1, 1},
      {"beyond the vapour, below the ceiling", 50, 1000, 1.5, 1.5},
      {"just below the ceiling", 50, 1000, 1.99, 1.99},
      {"above the ceiling: an even split", 50, 1000, 2.5, 0.5},
      {"beyond the liquid, above the floor", 600, 1000, -0.5, -0.5},
      {"just above the floor", 600, 1000, -0.99, -0.99},
      {"below the floor: no share", 900, 1000, -3, 0.0},
      // A vapour some 1e77 times lighter than the liquid (H2O/CO2 at 10 K):
      // its volume fraction rounds to 1 however few of the moles it holds.
      {"a far lighter vapour filling nearly all the volume", 18, 4e78, 1.25e-61, 1.25e-61},
      {"a far lighter vapour holding nearly all the moles", 18, 4e78, 1 - 1e-10, 1 - 1e-10},
      {"a vapour 1e5 times lighter, a hundredth of the moles", 20, 2e6, 0.01, 0.01},
      // A vapour near the largest Double (a pressure near 0): the rule's
      // products overflow.
      {"a vapour of 1e307 cm3/mol filling nine tenths of the volume", 18, 1e307, 1.8e-305, 1.8e-305},
      // The bulk volume beyond the vapour's by less than the last digit of
      // beta, which rounds to 1: no fraction from 0 to 1 fills it.
      {"a far lighter vapour just short of the bulk volume", 43.27, 4942779.99999465, 1 + 1.1e-12, 1 + 1.1e-12},
  };
  for (const Row& row : rows) {
    const double Vb = BulkVolume(row.Vx, row.Vy, row.n);
    ASSERT_GT(Vb, 0.0) << row.name;
    phase::Lever lever{.beta = 0.7};
    const double n = lever.Share(Vb, row.Vx, row.Vy);
    EXPECT_NEAR(n, row.split, 1e-13 * std::fabs(row.split)) << row.name;
    const double beta = row.n * row.Vy / Vb;
    EXPECT_NEAR(lever.beta, beta, 1e-14 * std::fabs(beta)) << row.name;
    EXPECT_EQ(lever.FractionsInRange(), row.n > 0 && row.n <= 1) << row.name;
  }
}

// Without a bulk volume above 0, or with equal phase volumes, the rule does
// not apply: an even split, and beta keeps its value.
TEST(LeverRule, DoesNotApplyWithoutABulkVolumeOrWithEqualPhases) {
  struct Row {
    const char* name;
    double Vb, Vx, Vy;
  };
  const Row rows[] = {
      {"bulk volume 0", 0, 50, 1000},
      {"bulk volume below 0", -100, 50, 1000},
      {"bulk volume no number", std::nan(""), 50, 1000},
      {"equal phases", 200, 300, 300},
      {"both phases at 0", 200, 0, 0},
  };
  for (const Row& row : rows) {
    phase::Lever lever{.beta = 0.7};
    EXPECT_EQ(lever.Share(row.Vb, row.Vx, row.Vy), 0.5) << row.name;
    EXPECT_EQ(lever.beta, 0.7) << row.name;
    EXPECT_TRUE(lever.FractionsInRange()) << row.name;  // the typed fraction is judged
  }
}

// The split of one gas, x = z / ((K - 1) s + 1) and y = K x, against the
// divisor formed as (1 - s) + K s in long double: where the vapour holds
// nearly all of the fluid (s near 1) and K is small, the divisor is far
// below the rounding of its terms near 1, and its Doubles would lose it
// (at s = 1 and K = 1e-20 they give 0, which keeps the gas in phase X).
// At s = 0 and 1 the bubble-dew point window's split, with the fluid as
// phase X or Y, gives the same; the fluid's phase keeps z itself.
TEST(SplitGas, AVapourHoldingNearlyAllTheFluidKeepsItsShareOfEveryGas) {
  struct Row {
    const char* name;
    double z, K, s;
  };
  const Row rows[] = {
      {"an even split", 0.25, 3.0, 0.5},
      {"a liquid holding it all", 0.25, 1e-20, 0.0},
      {"a liquid holding it all, K of 1e30", 0.25, 1e30, 0.0},
      {"all vapour, K below the rounding of 1", 0.25, 1e-20, 1.0},
      {"all vapour, K of 1e-300", 0.75, 1e-300, 1.0},
      {"all vapour, K of 1e30", 0.5, 1e30, 1.0},
      // Wilson's K-value underflows to 0: the gas stays in phase X.
      {"all vapour, K of 0", 0.5, 0.0, 1.0},
      {"all but 2^-40 vapour, K of 1e-13", 0.5, 1e-13, 1 - 0x1p-40},
      {"all but 2^-30 vapour, K of 3e-9", 0.5, 3e-9, 1 - 0x1p-30},
      {"all but 2^-20 vapour, K of 0", 0.5, 0.0, 1 - 0x1p-20},
      // A negative share: its divisor, 2^-52, lies far below the rounding of
      // the terms near 1, which the rule forms exactly here.
      {"a share of -1/30, K of 31", 0.55733655855266262, 31.0, -0.033333333333333326},
      {"a share just beyond the vapour", 0.5, 1e-13, 1 + 0x1p-40},
  };
  for (const Row& row : rows) {
    const long double d = (1.0L - row.s) + static_cast<long double>(row.K) * row.s;
    const double expectedX = d > 0 ? static_cast<double>(row.z / d) : row.z;
    double x = -1, y = -1;
    phase::SplitGas(row.z, row.K, row.s, x, y);
    EXPECT_NEAR(x, expectedX, 1e-12 * expectedX) << row.name;
    EXPECT_NEAR(y, row.K * expectedX, 1e-12 * row.K * expectedX) << row.name;
    if (row.s != 0.0 && row.s != 1.0) continue;
    x = y = -1;
    phase::SplitFluid(row.z, row.K, static_cast<int>(row.s), x, y);
    EXPECT_NEAR(x, expectedX, 1e-12 * expectedX) << row.name << ", the fluid's split";
    EXPECT_NEAR(y, row.K * expectedX, 1e-12 * row.K * expectedX) << row.name << ", the fluid's split";
    const double inFluidPhase = row.s == 1.0 && row.K > 0 ? y : x;  // a K of 0 keeps the gas in phase X
    EXPECT_EQ(inFluidPhase, row.z) << row.name << ": the fluid's phase";
  }
}

}  // namespace
