/*
 * Supplies the parameters of the current problem: seven numbers for each of 34 variants, kept in a
 * text file that is drawn and written when it is missing. LoadSetFile drives the work: it sets the
 * bounds, names the file, reads it or calls CreateSetFile, and passes the text through
 * ParseSetFile either way, so a fresh set meets the same checks as one from disk. The result lands
 * in the shared VariantParamTable, from which SelectVariantParams takes one variant. The tab,
 * problem and set or group globals must be set before loading, since they choose both the path and
 * the bounds.
 */
#include "shell/setfile.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "shell/catalogue.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/run_stage.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/token_reader.h"

namespace {

// The engine is shared, so copies of the returned function continue one sequence instead of each
// repeating it.
RandomBelow FromEngine(std::shared_ptr<std::mt19937> engine) {
  return [engine](int bound) {
    // A bound of 0 would give the distribution the invalid range 0..-1. Nothing is drawn here, so
    // such a call does not advance the sequence.
    if (bound <= 1) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(*engine);
  };
}

// The views point into text, which must outlive them. A final newline yields one more empty line:
// "a\n" gives "a" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace

RandomBelow ClockSeededRandom() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return FromEngine(std::make_shared<std::mt19937>(static_cast<unsigned>(ticks)));
}

// The standard fixes the engine's output but not the distribution's, so a seed is sure to repeat a
// set only with the same standard library.
RandomBelow SeededRandom(unsigned seed) { return FromEngine(std::make_shared<std::mt19937>(seed)); }

// Rows lie end to end, seven bounds each: problem 3 takes entries 14 to 20. A problem outside the
// table gets bounds of 1, which force every drawn parameter to 1.
std::array<int, 7> CurrentBounds() {
  std::array<int, 7> bounds;
  bounds.fill(1);
  if (ProblemIndex < 1 || ProblemIndex > kBoundRows) return bounds;
  for (int k = 0; k < 7; ++k) bounds[k] = ProblemParamRanges[7 * (ProblemIndex - 1) + k];
  return bounds;
}

std::string SetFileText() {
  if (!NamedAssignmentsMode) return CutChars(std::to_string(SetNumber), 4);
  // Teacher text becomes a file name: nothing in it may lead out of the folder.
  std::string safe;
  for (char c : CutChars(GroupName.str(), 4)) {
    const auto u = static_cast<unsigned char>(c);
    // The test is by byte, and bytes from 0x80 up pass, so non-ASCII letters survive.
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) continue;
    // Only leading dots go: "../a" becomes "a", while "a.b" stays whole.
    if (c == '.' && safe.empty()) continue;
    safe += c;
  }
  return safe.empty() ? "_" : safe;
}

std::string FormatSetFile(const SetTable& set, const std::array<int, 7>& bounds,
                          std::string_view setText, int problemIndex, int level) {
  std::string text = "\n2\n";
  for (int k = 0; k < 7; ++k) {
    text += "i" + std::to_string(k + 1);
    for (int v = 0; v < kSetVariants; ++v) text += Str(set[v][k], 4);
    text += '\n';
  }
  text += "**";
  for (int v = 1; v <= kSetVariants; ++v) text += Str(v, 4);
  text += '\n';
  text += "File " + std::to_string(problemIndex) + ".txt (" + std::string(setText) +
          ") created by Velmora: random parameters of 34 variants, u=" + std::to_string(level) +
          '\n';
  for (int k = 0; k < 7; ++k) text += (k ? "*" : "") + std::to_string(bounds[k]);
  text += "\n\n";
  return text;
}

SetTable ParseSetFile(std::string_view text, const std::string& name,
                      const std::array<int, 7>& bounds) {
  const std::vector<std::string_view> lines = SplitLines(text);
  SetTable set{};
  for (int k = 1; k <= 7; ++k) {
    const int line_no = k + 2;
    auto fail = [&](const std::string& problem) -> RunError {
      return RunError(name + ":" + std::to_string(line_no) + ": " + problem);
    };
    if (static_cast<int>(lines.size()) < line_no || lines[line_no - 1].empty())
      throw fail("нет строки параметра " + std::to_string(k));
    std::string_view line = lines[line_no - 1];
    const std::string prefix = "i" + std::to_string(k);
    // A damaged file's bytes are named by their code, never quoted raw: a NUL
    // would cut the message, an ESC would act on the terminal.
    const auto damage = std::find_if(line.begin(), line.end(), IsDamageByte);
    if (damage != line.end()) throw fail(DamageByteText(*damage));
    if (line.substr(0, 2) != prefix) throw fail("строка должна начинаться с " + prefix);
    const std::vector<std::string_view> words = SplitWords(line.substr(2));
    if (words.size() != kSetVariants) {
      throw fail("ожидается 34 числа, найдено " + std::to_string(words.size()));
    }
    // Matches the draw, where a bound below 1 also yields 1.
    const int bound = std::max(bounds[k - 1], 1);
    for (int v = 0; v < kSetVariants; ++v) {
      int value = 0;
      const std::string_view w = words[v];
      auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
      // from_chars succeeds on a leading number and stops, so "12a" is caught only by the end
      // check; overflow is caught by ec.
      if (ec != std::errc() || end != w.data() + w.size()) {
        throw fail("не число " + QuotedText(w) + " (вариант " + std::to_string(v + 1) + ")");
      }
      if (value < 1 || value > bound) {
        throw fail("число " + std::to_string(value) + " вне 1.." + std::to_string(bound) +
                   " (вариант " + std::to_string(v + 1) + ")");
      }
      set[v][k - 1] = value;
    }
  }
  // Lines 10.. are for the teacher's eye, yet a NUL there is damage as much
  // as one in the numbers.
  for (std::size_t i = 9; i < lines.size(); ++i) {
    const auto damage = std::find_if(lines[i].begin(), lines[i].end(), IsDamageByte);
    if (damage != lines[i].end()) {
      throw RunError(name + ":" + std::to_string(i + 1) + ": " + DamageByteText(*damage));
    }
  }
  return set;
}

void LoadSetFile(const SetFileContext& context) {
  // For other tabs the ranges stay as they were. The copy must precede CurrentBounds, which reads
  // them.
  if (ActiveTab >= 1 && ActiveTab <= 11) {
    const BoundTable& table = context.bounds ? *context.bounds : ParamRangeTable(ActiveTab);
    for (int i = 0; i < static_cast<int>(table.size()); ++i) ProblemParamRanges[i] = table[i];
  }
  const std::filesystem::path folder = context.startDir /
                                       ("dat" + CutChars(std::to_string(ActiveTab), 2)) /
                                       CutChars(std::to_string(ProblemIndex), 4);
  const std::filesystem::path path = folder / (SetFileText() + ".txt");
  // Set before the file is read because CreateSetFile takes its destination from this global.
  SetFileName = PathText(path);

  const std::optional<std::string> bytes = ReadInputFile(path, kSmallFileLimit, SetFileName);
  if (!bytes && context.stage) context.stage->FoundMissing(context.stage->Relative(path));
  const std::string text = bytes ? FromFileBytes(*bytes) : CreateSetFile(context);
  // A parse error throws here, before VariantParamTable is touched, so its earlier values remain.
  const SetTable set = ParseSetFile(text, SetFileName, CurrentBounds());
  for (int v = 0; v < kSetVariants; ++v) {
    // The table counts variants and parameters from 1: set[0][0] goes to [1][1].
    for (int k = 0; k < 7; ++k) VariantParamTable[v + 1][k + 1] = static_cast<byte>(set[v][k]);
  }
}

std::string CreateSetFile(const SetFileContext& context) {
  const std::array<int, 7> bounds = CurrentBounds();
  const RandomBelow random = context.random ? context.random : ClockSeededRandom();
  SetTable set{};
  // Parameter by parameter, as the file's lines run.
  for (int k = 0; k < 7; ++k) {
    // The draw gives 0..bound-1, so adding 1 gives 1..bound. Swapping the loops would change the
    // set that a given seed produces.
    for (int v = 0; v < kSetVariants; ++v) set[v][k] = random(bounds[k]) + 1;
  }
  // Runs before formatting, so its changes reach the file, and draws from the same generator.
  if (context.refine) context.refine(set, bounds, random);
  const std::string text = FormatSetFile(set, bounds, SetFileText(), ProblemIndex, Level);
  const std::filesystem::path path = SetFileName;
  // A stage makes the folders itself when the file is put; a direct write needs them beforehand.
  if (!context.stage) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw RunError("Не удается создать папку " + PathText(path.parent_path()));
  }
  WriteRunFile(context.stage, path, ToFileBytes(text));
  // This is the text before ToFileBytes, which is why LoadSetFile applies FromFileBytes only to
  // bytes read from disk.
  return text;
}

// LoadSetFile must have run first; it fills rows 1 to 34, so v counts from 1.
void SelectVariantParams(byte v) {
  VariantParam1 = VariantParamTable[v][1];
  VariantParam2 = VariantParamTable[v][2];
  VariantParam3 = VariantParamTable[v][3];
  VariantParam4 = VariantParamTable[v][4];
  VariantParam5 = VariantParamTable[v][5];
  VariantParam6 = VariantParamTable[v][6];
  VariantParam7 = VariantParamTable[v][7];
}
