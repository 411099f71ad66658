// Both two-phase windows driven over random fluids of 1 to 11 gases, over
// temperatures from a third of the fluid's pseudo-critical temperature to
// above it, given pressures, typed starts and bulk molar volumes, and every
// sixth run over decades around those (temperatures from a thousandth to a
// hundred times the pseudo-critical one, pressures from 1e-8 to 1e4 MPa,
// starts a million times off, bulk volumes up to 1e8 times b): whatever a
// run shows as a solution is one by the reference, and after every press no
// infinity or NaN is shown.

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "tests/windows/FiniteChecks.h"
#include "tests/windows/phase_behaviour/PhaseTestSupport.h"
#include "windows/phase_behaviour/BubbleDewPoint.h"
#include "windows/phase_behaviour/LiquidVapourEq.h"

namespace {

using namespace phasetest;

class EquilibriumDriverTest : public WindowTest {
 protected:
  std::mt19937 random{20240516};
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

  // 1 to 11 gases in random parts spanning four decades; returns the
  // fraction-weighted critical temperature.
  double RandomFluid() {
    std::array<int, Globals::NumGases> gases;
    for (int i = 0; i < Globals::NumGases; ++i) gases[i] = i;
    std::shuffle(gases.begin(), gases.end(), random);
    const int count = 1 + static_cast<int>(random() % Globals::NumGases);
    Globals::Composition z{};
    double sum = 0;
    for (int k = 0; k < count; ++k) sum += z[gases[k]] = std::pow(10.0, Uniform(-4, 0));
    for (double& part : z) part /= sum;
    Globals::fraction = z;
    Globals::CriticalValues();
    double Tpc = 0;
    for (int i = 0; i < Globals::NumGases; ++i) Tpc += z[i] * Globals::Tcrit[i];
    return Tpc;
  }

  struct Counts {
    int solutions = 0, trivial = 0, none = 0, other = 0;
    int presses = 0, nonFinite = 0;
  };

  // A press, then what the window shows checked for infinities and NaNs.
  static void PressAndCheck(fw::Window& window, const char* button, const std::string& where, Counts& counts) {
    Press(window, button);
    ++counts.presses;
    counts.nonFinite += ExpectNoNonFiniteShown(window, where + " " + button);
  }

  void Report(const Counts& counts) {
    RecordProperty("solutions", counts.solutions);
    RecordProperty("trivial", counts.trivial);
    RecordProperty("no_solution", counts.none);
    RecordProperty("presses_checked_finite", counts.presses);
    RecordProperty("non_finite_shown", counts.nonFinite);
    EXPECT_EQ(counts.nonFinite, 0);
  }

  static void Count(const std::string& status, Counts& counts) {
    if (StartsWith(status, "Solution after")) ++counts.solutions;
    else if (status == kTrivial) ++counts.trivial;
    else if (status == kNoSolution) ++counts.none;
    else ++counts.other;
  }
};

TEST_F(EquilibriumDriverTest, BubbleDewPointShowsOnlyTrueEquilibria) {
  BubbleDewPoint& window = Open<BubbleDewPoint>();
  Counts counts;
  for (int run = 0; run < 240; ++run) {
    const double Tpc = RandomFluid();
    const bool pressureGiven = run % 4 == 3;
    const bool wide = run % 6 == 5;
    const char* mode = random() % 2 ? "Liquid1" : "Vapour1";
    double T = 0, P = 0;
    if (pressureGiven) {
      P = wide ? std::pow(10.0, Uniform(-8, 4)) : std::pow(10.0, Uniform(-1.5, 1.3));
      Choose(window, "RadioButtonPh");
      Enter(window, "dataEntryPh", rt::Str(P));
    } else {
      T = Tpc * (wide ? std::pow(10.0, Uniform(-3, 2)) : Uniform(0.3, 1.1));
      Choose(window, "RadioButtonTh");
      Enter(window, "dataEntryTh", rt::Str(T));
    }
    Choose(window, mode);
    const std::string where = "run " + std::to_string(run) + " " + mode + (pressureGiven ? " P " + rt::Str(P) : " T " + rt::Str(T));
    PressAndCheck(window, "FirstApproach", where, counts);
    const double start = rt::Val(window.editField("dataEntry2").Text());
    if (wide) Enter(window, "dataEntry2", rt::Str((pressureGiven ? Tpc : start) * std::pow(10.0, Uniform(-6, 6))));
    else if (pressureGiven) Enter(window, "dataEntry2", rt::Str(Tpc * Uniform(0.4, 1.0)));
    else if (run % 3 == 0) Enter(window, "dataEntry2", rt::Str(start * Uniform(0.5, 2)));
    PressAndCheck(window, "calculate", where, counts);
    const std::string status = TextOf(window, "ResultText");
    Count(status, counts);
    if (!StartsWith(status, "Solution after")) continue;
    (pressureGiven ? T : P) = NumberOf(window, "Answer");
    ExpectEquilibrium(window, T, P, where);
  }
  EXPECT_EQ(counts.other, 0);
  EXPECT_GT(counts.solutions, 60);
  Report(counts);
}

TEST_F(EquilibriumDriverTest, LiquidVapourEqShowsOnlyTrueEquilibria) {
  LiquidVapourEq& window = Open<LiquidVapourEq>();
  Counts counts;
  for (int run = 0; run < 160; ++run) {
    const double Tpc = RandomFluid();
    const bool wide = run % 6 == 5;
    const double T = Tpc * (wide ? std::pow(10.0, Uniform(-3, 2)) : Uniform(0.3, 1.0));
    const double Vb = Globals::bMixture(Globals::fraction) * std::pow(10.0, wide ? Uniform(-0.5, 8) : Uniform(0.1, 2.5));
    Enter(window, "dataEntry", rt::Str(Vb));
    Enter(window, "dataEntry1", rt::Str(T));
    const std::string where = "run " + std::to_string(run) + " T " + rt::Str(T) + " Vb " + rt::Str(Vb);
    PressAndCheck(window, "CalFirstApproach", where, counts);
    if (wide) Enter(window, "dataEntry2", rt::Str(rt::Val(window.editField("dataEntry2").Text()) * std::pow(10.0, Uniform(-6, 6))));
    PressAndCheck(window, "calculate", where, counts);
    const std::string status = TextOf(window, "ResultText");
    Count(status, counts);
    if (!StartsWith(status, "Solution after")) continue;
    ExpectEquilibrium(window, T, NumberOf(window, "Answer"), where);
  }
  EXPECT_GT(counts.solutions, 30);
  Report(counts);
  RecordProperty("fractions_failure", counts.other);
}

// At low temperatures a liquid's ln phi passes 227, beyond which the windows
// take phi as 1. What they show as a solution is one by the true
// fugacities: the runs of the first rows balanced only through such
// coefficients and end without a solution (the exact vapour pressure of CO2
// at 0.9 K, 9.8789e-494 MPa, lies below the Doubles); the true solutions of
// the others stay, at the pressures of a 60-digit reference: the saturation
// pressure where the liquid and vapour roots of the pure gas have equal
// fugacities, and the bubble point of CO2/CH4 by successive substitution.
TEST_F(EquilibriumDriverTest, AtLowTemperaturesOnlyTrueEquilibriaAreSolutions) {
  struct Row {
    const char* name;
    std::initializer_list<std::pair<Gas, double>> fluid;
    const char* T;
    const char* Vb;     // the bulk molar volume in the liquid-vapour window, "" for the bubble-dew one
    const char* start;  // typed over the first approach's, or ""
    double P;           // the reference, MPa; 0 for no solution
    const char* mode = "Liquid1";
  };
  const Row rows[] = {
      {"CO2 at 0.9 K", {{CO2, 1.0}}, "0.9", "", "1e-10", 0},
      {"NH3/O2 at 3.14 K", {{NH3, 0.770400516051}, {O2, 0.229599483949}}, "3.14159265358979", "", "1e-5", 0},
      {"O2 filling 64.7464 at 3.14 K", {{O2, 1.0}}, "3.14159265358979", "64.7464", "", 0},
      {"CO2 at 5 K", {{CO2, 1.0}}, "5", "", "", 1.38798423999158e-87},
      {"CO2 at 10 K", {{CO2, 1.0}}, "10", "", "", 5.21930685477729e-43},
      {"CO2 at 50 K", {{CO2, 1.0}}, "50", "", "1e-10", 2.29883020520063e-7},
      {"CO2/CH4 at 3 K", {{CO2, 0.5}, {CH4, 0.5}}, "3", "", "", 2.21235503104609e-90},
      {"O2 filling 64.7464 at 5 K", {{O2, 1.0}}, "5", "64.7464", "", 6.52558040947235e-44},
      {"O2 filling 64.7464 at 3.14 K from 1e-10", {{O2, 1.0}}, "3.14159265358979", "64.7464", "1e-10",
       1.02327363586967e-70},
      // Dew points whose incipient liquid has a K-value far below the
      // rounding of 1 (H2O's about 1e-25 at 20 K): equal ln f of both
      // gases at 300 bits, with the vapour the fluid itself.
      {"H2O/CO2 dew at 20 K from 1e-10", {{H2O, 0.5}, {CO2, 0.5}}, "20", "", "1e-10", 4.4485031120575e-45, "Vapour1"},
      {"O2/H2 dew at 5 K from 1e-10", {{O2, 0.5}, {H2, 0.5}}, "5", "", "1e-10", 1.3051160818945e-43, "Vapour1"},
  };
  for (const Row& row : rows) {
    SetFluid(row.fluid);
    const bool bubble = !*row.Vb;
    fw::Window& window = bubble ? static_cast<fw::Window&>(Open<BubbleDewPoint>()) : Open<LiquidVapourEq>();
    if (bubble) {
      Perform(window, {"RadioButtonTh", "Kelvin", std::string("dataEntryTh=") + row.T, row.mode, "FirstApproach"});
    } else {
      Perform(window, {"Kelvin", std::string("dataEntry=") + row.Vb, std::string("dataEntry1=") + row.T,
                       "CalFirstApproach"});
    }
    if (*row.start) Enter(window, "dataEntry2", row.start);
    Press(window, "calculate");
    const std::string status = TextOf(window, "ResultText");
    if (row.P == 0) {
      EXPECT_EQ(status, kNoSolution) << row.name;
      continue;
    }
    ASSERT_TRUE(StartsWith(status, "Solution after")) << row.name << ": " << status;
    const double P = NumberOf(window, "Answer");
    EXPECT_NEAR(P, row.P, 1e-9 * row.P) << row.name;
    ExpectEquilibrium(window, rt::Val(row.T), P, row.name);
  }
}

}  // namespace
