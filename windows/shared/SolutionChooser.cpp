/*
 * Builds the layout rows for the pressure and temperature entries, the three-row root chooser and
 * its footnote, and runs the chooser at run time. ListRoots reads the entries, solves the cubic,
 * writes Globals::TempKelvin, Globals::PresMPa and Globals::MolarVolumes, fills each row's text
 * and marks rows without a usable root in `rootless_`. Choice_Action and Return_Action read
 * `rootless_` to decide between emptying the results and calling `evaluate_`. ClearRoots resets
 * `rootless_`, so afterwards every radio evaluates whatever the shared state holds.
 */
#include "windows/shared/SolutionChooser.h"

#include <array>
#include <optional>

#include "engine/Globals.h"
#include "windows/shared/FiniteNumber.h"

namespace shared {

namespace {

// Parallel tables indexed by root k: the k-th radio belongs to the k-th text.
constexpr std::array<const char*, 3> kChoices = {"Choice0", "Choice1", "Choice2"};
constexpr std::array<const char*, 3> kTexts = {"TextChoice0", "TextChoice1", "TextChoice2"};

constexpr const char* kFootnote =
    "* cubic equatons have three solutions, of which two may be complex numbers";

}  // namespace

std::array<fw::ControlSpec, 6> SolutionChooser::EntryRows(int pressureTop, int temperatureTop,
                                                          int unitLeft, const char* parent) {
  const auto label = [&](const char* name, const char* text, int left, int top, int width) {
    return fw::ControlSpec{.kind = fw::Kind::StaticText, .name = name, .text = text, .left = left,
                           .top = top, .width = width, .height = 25, .textSize = 16, .parent = parent};
  };
  const auto entry = [&](const char* name, int top) {
    return fw::ControlSpec{.kind = fw::Kind::EditField, .name = name, .left = 155, .top = top,
                           .width = 120, .height = 25, .textSize = 16, .parent = parent};
  };
  // Six specs in order: the pressure label, field and unit, then the temperature label, field and
  // unit.
  return {label("Pressure", "Pressure", 20, pressureTop, 130), entry("dataEntry", pressureTop),
          label("StaticText4", "MPa", unitLeft, pressureTop, 80),
          label("Temperature", "Temperature", 20, temperatureTop, 130), entry("dataEntry1", temperatureTop),
          label("StaticText3", "Kelvin", unitLeft, temperatureTop, 80)};
}

std::array<fw::ControlSpec, 7> SolutionChooser::Rows(int left, int top, const char* parent,
                                                     const ChooserLook& look) {
  std::array<fw::ControlSpec, 7> rows;
  // Slot 0 is the frame; root k takes slot 1 + 2k for its radio and 2 + 2k for its text, so k = 2
  // fills slots 5 and 6.
  rows[0] = {.kind = fw::Kind::GroupBox, .name = "GroupBox2", .text = look.caption, .left = left,
             .top = top, .width = 260, .height = 110, .textSize = 16, .flags = fw::Italic, .parent = parent};
  for (int k = 0; k < 3; ++k) {
    // For top = 100 the rows lie at 130, 155 and 180.
    const int row = top + 30 + 25 * k;
    rows[1 + 2 * k] = {.kind = fw::Kind::RadioButton, .name = kChoices[k], .left = left + 15, .top = row,
                       .width = 20, .height = 20, .textSize = look.radioSize, .parent = parent,
                       .font = look.radioFont, .group = kRootGroup};
    rows[2 + 2 * k] = {.kind = fw::Kind::StaticText, .name = kTexts[k], .left = left + 40, .top = row,
                       .width = 200, .height = 20, .textSize = 14, .flags = fw::Italic, .parent = parent,
                       .font = look.textFont};
  }
  return rows;
}

fw::ControlSpec SolutionChooser::Footnote(const char* name, int left, int top, const char* parent) {
  return {.kind = fw::Kind::StaticText, .name = name, .text = kFootnote, .left = left, .top = top,
          .width = 195, .height = 30, .textSize = 10, .flags = fw::MultiLine | fw::Italic, .parent = parent};
}

std::string RootText(double real, double imaginary) {
  const std::string re = FiniteText(real);
  const std::string im = FiniteText(imaginary);
  // An empty text marks a root that is not finite; ListRoots treats it as rootless.
  if (re.empty() || im.empty()) return "";
  // Exact test: any imaginary part but 0 is a complex root.
  if (imaginary != 0.0) return re + " and " + im + "\u00B7i";
  return re;
}

SolutionChooser::SolutionChooser(fw::Window& window, const TemperatureSwitch& unit,
                                 Evaluate evaluate, Step emptyResults)
    : window_(window), unit_(unit), evaluate_(std::move(evaluate)), emptyResults_(std::move(emptyResults)) {
  // Each lambda captures its own k, so every radio reports its row.
  for (int k = 0; k < 3; ++k) window_.onAction(kChoices[k], [this, k] { Choice_Action(k); });
  window_.ReturnRuns([this] { Return_Action(); }, {kChoices[0], kChoices[1], kChoices[2], "Kelvin", "Celsius"});
}

double SolutionChooser::Root(int k) { return Globals::MolarVolumes[k]; }

void SolutionChooser::Choice_Action(int k) {
  // Does nothing unless this radio is on.
  if (!window_.radioButton(kChoices[k]).Value()) return;
  // Empties the results instead of evaluating the 0 that ListRoots stored for this row.
  if (rootless_[k]) {
    emptyResults_();
    return;
  }
  evaluate_(k);
}

void SolutionChooser::Return_Action() {
  for (int k = 0; k < 3; ++k) {
    // The first radio found on is evaluated again; with none on, the default button is pressed.
    if (window_.radioButton(kChoices[k]).Value()) {
      Choice_Action(k);
      return;
    }
  }
  window_.PressDefaultButton();
}

void SolutionChooser::ListRoots(const Step& beforeRadiosOff, const Step& afterRadiosOff) {
  // T starts as the stored temperature and is handed to the unit switch, whose result says whether
  // the entry was read.
  double T = Globals::TempKelvin;
  const bool temperature = unit_.Read(T);
  const std::optional<double> P = FiniteEntry(window_.editField("dataEntry").Text());
  const bool entered = temperature && P;
  Globals::RootArray roots{};
  // The shared state is written only when both entries are finite.
  if (entered) {
    Globals::TempKelvin = T;
    Globals::PresMPa = *P;
    roots = Globals::Volume(Globals::fraction, Globals::TempKelvin, Globals::PresMPa);
  }
  if (beforeRadiosOff) beforeRadiosOff();
  // All radios are turned off between the two steps, so no root stays chosen across a new listing.
  for (const char* choice : kChoices) window_.radioButton(choice).SetValue(false);
  if (afterRadiosOff) afterRadiosOff();
  for (int k = 0; k < 3; ++k) {
    // A refused listing blanks every text and marks every row rootless; Globals::MolarVolumes
    // stays untouched.
    if (!entered) {
      window_.staticText(kTexts[k]).SetText("");
      rootless_[k] = true;
      continue;
    }
    const std::string text = RootText(roots[0][k], roots[1][k]);
    window_.staticText(kTexts[k]).SetText(text);
    // A real root of 40 with imaginary part 0 is stored as 40; a complex or textless root is
    // stored as 0.
    Globals::MolarVolumes[k] = !text.empty() && roots[1][k] == 0.0 ? roots[0][k] : 0.0;
    rootless_[k] = text.empty();
  }
  if (entered) ShowPairAlike(roots);
}

// The two rows of a complex pair show one number. The row whose imaginary
// part carries a minus sign has less room for digits; both show as many as
// it does.
void SolutionChooser::ShowPairAlike(const Globals::RootArray& roots) {
  // Rows 1 and 2 form a pair only when their imaginary parts are nonzero and opposite and their
  // real parts are equal.
  const bool pair = roots[1][1] != 0.0 && roots[0][1] == roots[0][2] && roots[1][1] == -roots[1][2];
  if (!pair || rootless_[1] || rootless_[2]) return;
  fw::RoundAlike(window_.staticText(kTexts[1]), window_.staticText(kTexts[2]));
}

void SolutionChooser::ClearRoots() {
  for (const char* text : kTexts) window_.staticText(text).SetText("");
  for (const char* choice : kChoices) window_.radioButton(choice).SetValue(false);
  // Cleared to false, so the radios again evaluate the shared volumes instead of emptying the
  // results.
  rootless_.fill(false);
}

}  // namespace shared
