#include "shell/distinct_draw.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "shell/state.h"
#include "shell/state_owners.h"
#include "shell/texout/channel.h"
#include "shell/variant_guard.h"

namespace {

constexpr int kMaxRounds = 100;
constexpr int kIdleRounds = 20;

// Puts the generation state, the owners' states and the channels back
// however the trial ends.
class TrialScope {
 public:
  TrialScope() : shell_(gShell), main_(TexFile), ans_(AnswersFile), ans2_(AnswersFile2) {
    for (OutputChannel* channel : {&TexFile, &AnswersFile, &AnswersFile2}) {
      if (!channel->IsOpen()) channel->OpenMemory();
    }
  }
  ~TrialScope() {
    gShell = shell_;
    owners_.Restore();
    TexFile = main_;
    AnswersFile = ans_;
    AnswersFile2 = ans2_;
  }
  TrialScope(const TrialScope&) = delete;
  TrialScope& operator=(const TrialScope&) = delete;

 private:
  const ShellState shell_;
  const SavedOwnerStates owners_;
  const OutputChannel main_, ans_, ans2_;
};

// What a trial gave, as compared: the shown statement of each variant, or
// nothing for a rejected one.
using Shown = std::vector<std::optional<std::string>>;

Shown ShownOf(const std::vector<TriedVariant>& tried) {
  Shown shown;
  for (const TriedVariant& t : tried) {
    shown.push_back(t.rejected ? std::nullopt : std::optional(ShownStatement(t.statement)));
  }
  return shown;
}

// The variants to draw again: the rejected ones and every later copy of a statement.
std::vector<std::size_t> Offending(const Shown& got) {
  std::vector<std::size_t> redo;
  std::set<std::string> seen;
  for (std::size_t v = 0; v < got.size(); ++v) {
    if (!got[v] || !seen.insert(*got[v]).second) redo.push_back(v);
  }
  return redo;
}

// Variants per statement (rejected ones count for none).
std::map<std::string, int> Uses(const Shown& got) {
  std::map<std::string, int> uses;
  for (const auto& s : got) {
    if (s) ++uses[*s];
  }
  return uses;
}

// Pairs of variants with one statement; a rejected variant weighs more than
// any number of pairs.
long Badness(const Shown& got) {
  long pairs = 0;
  for (const auto& [statement, n] : Uses(got)) pairs += n * (n - 1L) / 2;
  const long rejected = std::count(got.begin(), got.end(), std::nullopt);
  return rejected * kSetVariants * kSetVariants + pairs;
}

}  // namespace

std::string ShownStatement(const std::string& statement) {
  std::string shown;
  for (std::size_t i = 0; i < statement.size(); ++i) {
    if (statement[i] == '%') {
      std::size_t slashes = 0;
      while (slashes < shown.size() && shown[shown.size() - 1 - slashes] == '\\') ++slashes;
      if (slashes % 2 == 0) {
        i = statement.find('\n', i);
        if (i == std::string::npos) break;
        continue;
      }
    }
    shown += statement[i];
  }
  return shown;
}

void SpreadRepeatedVariants(SetTable& set, const std::array<int, 7>& bounds,
                            const RandomBelow& random, const VariantTrial& trial) {
  Shown got = ShownOf(trial(set));
  for (int round = 0, idle = 0; round < kMaxRounds && idle < kIdleRounds; ++round) {
    const std::vector<std::size_t> redo = Offending(got);
    if (redo.empty()) return;
    std::map<std::string, int> uses = Uses(got);
    // A whole fresh set offers 34 candidates for one trial. A statement
    // hardly ever depends on the variant's place; the trial of the changed
    // set sees each where it stands, and only a better set is kept.
    SetTable fresh;
    for (auto& variant : fresh) {
      for (int k = 0; k < 7; ++k) variant[k] = random(bounds[k]) + 1;
    }
    const Shown offers = ShownOf(trial(fresh));
    std::vector<bool> taken(offers.size(), false);
    SetTable next = set;
    for (std::size_t v : redo) {
      // The offer that repeats the fewest variants, if fewer than v repeats now.
      const int now = got[v] ? uses[*got[v]] - 1 : kSetVariants;
      std::size_t best = offers.size();
      int bestUses = now;
      for (std::size_t u = 0; u < offers.size(); ++u) {
        if (taken[u] || !offers[u] || uses[*offers[u]] >= bestUses) continue;
        best = u;
        bestUses = uses[*offers[u]];
      }
      if (best == offers.size()) continue;
      taken[best] = true;
      if (got[v]) --uses[*got[v]];
      ++uses[*offers[best]];
      next[v] = fresh[best];
    }
    Shown nextGot;
    if (next != set) nextGot = ShownOf(trial(next));
    if (next == set || Badness(nextGot) >= Badness(got)) {
      ++idle;
      continue;
    }
    set = next;
    got = std::move(nextGot);
    idle = 0;
  }
}

std::vector<TriedVariant> TryVariants(const SetTable& set,
                                      const std::function<void()>& beforeVariant) {
  const TrialScope scope;
  for (int v = 1; v <= kSetVariants; ++v) {
    for (int k = 1; k <= 7; ++k) {
      VariantParamTable[v][k] = static_cast<byte>(set[v - 1][k - 1]);
    }
  }
  std::vector<TriedVariant> got;
  for (int v = 1; v <= kSetVariants; ++v) {
    VariantIndex = v;
    SelectVariantParams(static_cast<byte>(v));
    if (beforeVariant) beforeVariant();
    DrawRejected = false;
    const std::size_t mark = TexFile.Mark();
    const bool failed = CallVariantGuarded(ProblemIndex).has_value();
    got.push_back({TexFile.Text().substr(mark), failed || DrawRejected});
  }
  return got;
}

SetRefiner DistinctVariants(std::function<void()> beforeVariant) {
  return [beforeVariant = std::move(beforeVariant)](SetTable& set, const std::array<int, 7>& bounds,
                                                    const RandomBelow& random) {
    SpreadRepeatedVariants(set, bounds, random, [&](const SetTable& candidate) {
      return TryVariants(candidate, beforeVariant);
    });
  };
}
