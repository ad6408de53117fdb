#include "shell/colloquium.h"

#include <algorithm>

#include "shell/state.h"

namespace {

constexpr int kMaxSections = 20;
constexpr int kMaxQuestions = 20;

}  // namespace

void ParseColloquiumList(const std::vector<std::string>& lines, Messages& messages) {
  ColloquiumQuestions.fill({});
  ColloquiumSectionSize.fill(0);
  const std::size_t n = lines.size();
  int s = 1, q = 1;
  bool section_cut = false;
  auto close_section = [&] {
    ColloquiumSectionSize[s] = static_cast<byte>(std::min(q - 1, kMaxQuestions));
    if (q - 1 > kMaxQuestions) {
      messages.push_back("Коллоквиум: в разделе " + std::to_string(s) + " вопросов " +
                         std::to_string(q - 1) + ", взяты первые " +
                         std::to_string(kMaxQuestions));
    }
  };
  for (std::size_t i = 0; i < n && lines[i] != "***";) {
    if (lines[i] == "###") {
      close_section();
      if (s == kMaxSections) {
        section_cut = true;
        break;
      }
      ++s, q = 1, ++i;
      if (i == n) break;
    }
    if (q <= kMaxQuestions) ColloquiumQuestions[s][q] = lines[i];
    ++i, ++q;
  }
  if (section_cut) {
    messages.push_back("Коллоквиум: разделов больше " + std::to_string(kMaxSections) +
                       ", взяты первые " + std::to_string(kMaxSections));
  } else {
    close_section();
  }
  ColloquiumSectionCount = s;
}
