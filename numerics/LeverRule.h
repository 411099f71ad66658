#pragma once
// The lever rule of the liquid-vapour equilibrium: how much of a fluid of a
// given bulk molar volume lies in phase Y (vapour-like) when it splits into
// phases of two given molar volumes; and the split rule of both two-phase
// windows, which divides each gas of a fluid between phase X (liquid-like)
// and phase Y by its K-value. Qt-free.

namespace phase {

// Below this share of its larger term, a difference has lost its digits to
// cancellation: its rounding, relative to it, would pass 3e-11 (1.1e-16 of
// terms near 1 against 2^-16, about 1.5e-5). The split rule's divisor and
// the lever rule's are formed anew from terms of their own size there.
inline constexpr double kCancelled = 0x1p-16;

// The share of phase Y when the lever rule gives none: an even split. While
// the phases do not enclose the bulk volume between them, the rule's share
// lies outside 0 to 1, and it grows without bound as their volumes draw
// together. A share from kShareFloor to kShareCeiling is split with as it
// is; one beyond would throw the split far off: above the ceiling the pass
// splits evenly, below the floor it leaves phase Y no share.
inline constexpr double kEvenShare = 0.5;
inline constexpr double kShareCeiling = 2.0;
inline constexpr double kShareFloor = -1.0;
inline constexpr double kNoShare = 0.0;

// The lever rule: the volume fraction beta of phase Y that fills the bulk
// molar volume Vb with phases of molar volumes Vx and Vy, and the mole
// fraction n of phase Y that gives it. Without a bulk volume above 0 or with
// equal phase volumes it does not apply: n is the even share and beta stays.
struct Lever {
  double beta = 0.0;
  // Whether Vb lay between the phase volumes where the rule last applied:
  // above Vx and up to Vy (or the other way round where Vy < Vx), which is
  // what a beta above 0 and up to 1 means. Told by comparing the volumes
  // themselves: beta rounds to 1 where Vb passes Vy by less than its last
  // digit, as with a vapour far lighter than the liquid.
  bool enclosed = true;

  // The mole fraction of phase Y to split the fluid with (cm3/mol each);
  // updates beta and `enclosed` where the rule applies.
  double Share(double Vb, double Vx, double Vy);

  // Whether the volume fraction of phase Y lies above 0 and up to 1.
  bool FractionsInRange() const { return beta > 0.0 && beta <= 1.0 && enclosed; }
};

// The split rule for one gas of bulk fraction z, with s the share of phase
// Y: x = z / d with d = (K - 1) s + 1 where d is above 0 (else x = z), and
// y = K x. Its terms near 1 carry a rounding of about 1e-16, which is all
// of d where d is as small: a share s near 1 and a K near 0, as in a vapour
// that holds almost all of the fluid (at s = 1 and K below 1.1e-16 the
// rounding gives d = 0, and the gas would stay in phase X). A d that small
// is formed as (1 - s) + K s instead: 1 - s is exact for s from 1/2 to 2,
// and K s carries only its own rounding. A negative share (K above 1) cancels
// as much in that form as in the rule's own, which is kept there.
void SplitGas(double z, double K, double s, double& x, double& y);

// The bubble-dew point window's split of one gas in its split mode: the
// fluid as phase X (mode 0: x = z, y = K z) or as phase Y (mode 1: y = z,
// x = z / K). That is the split rule with s = mode as it reads in exact
// arithmetic. Taken literally in Doubles, (K - 1) + 1 is 0 for K below
// about 1.1e-16: the rule would then keep the gas in phase X and leave
// phase Y, the fluid, without it. A K that is not above 0 (Wilson's
// correlation underflows) takes the rule's other branch in mode 1 as well:
// x = z, y = K z.
void SplitFluid(double z, double K, int mode, double& x, double& y);

}  // namespace phase
