#include "tests/layout_checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <limits>

#include "shell/texout/codec.h"

namespace {

// The answer files are input at the very end of the main document, one after
// the other, so what latex reports after opening one belongs to it.
std::string FileOf(std::string_view line, std::string current) {
  if (line.find("otv/otv") != std::string_view::npos) return "otv";
  if (line.find("otv/OT2") != std::string_view::npos) return "OT2";
  return current;
}

// "in paragraph at lines 21--359" -> "строки 21--359"; "detected at line 7"
// -> "строка 7"; the output routine has no line.
std::string WhereIn(std::string_view rest) {
  if (const auto at = rest.find("at lines "); at != std::string_view::npos) {
    return "строки " + std::string(rest.substr(at + 9));
  }
  if (const auto at = rest.find("at line "); at != std::string_view::npos) {
    return "строка " + std::string(rest.substr(at + 8));
  }
  return "при выводе страницы";
}

std::string Pt(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1fpt", v);
  return buf;
}

}  // namespace

std::vector<std::string> CheckLatexLog(std::string_view log, double toleratePt, bool probed) {
  std::vector<std::string> order;
  std::map<std::string, int> count;
  auto add = [&](const std::string& finding) {
    if (count[finding]++ == 0) order.push_back(finding);
  };
  std::string file = "main";
  bool ready = false, missing = false;
  std::size_t pos = 0;
  while (pos < log.size()) {
    std::size_t end = log.find('\n', pos);
    if (end == std::string_view::npos) end = log.size();
    std::string_view line = log.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view next =
        end < log.size() ? log.substr(end + 1, log.find('\n', end + 1) - end - 1) : "";
    pos = end + 1;

    file = FileOf(line, file);
    if (line.starts_with("Missing character: There is no ")) {
      // "Missing character: There is no <c> in font cmr12!"
      add(file + ": нет знака в шрифте: " + Cp1251ToUtf8(line.substr(31)));
    } else if (line.starts_with("Overfull \\")) {
      // "Overfull \hbox (12.3pt too wide) in paragraph at lines 21--359"
      const bool wide = line.substr(10, 4) == "hbox";
      const std::size_t open = line.find('(');
      const double amount = open == std::string_view::npos
                                ? 0
                                : std::strtod(std::string(line.substr(open + 1)).c_str(), nullptr);
      if (amount <= toleratePt) continue;
      const std::size_t close = line.find(')');
      const std::string_view rest =
          close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
      std::string shown = Cp1251ToUtf8(next.substr(0, 60));
      add(file + ", " + WhereIn(rest) + ": " + (wide ? "шире на " : "выше на ") + Pt(amount) +
          (shown.empty() ? "" : " [" + shown + "]"));
    } else if (line.starts_with(kTallBoxMark)) {
      // "Velmora probe: tall box: content 145.3pt in 90.9pt, input line 63"
      const std::string text(line);
      const std::size_t c = text.find("content "), in = text.find(" in ", c);
      if (c == std::string::npos || in == std::string::npos) continue;
      const double content = std::strtod(text.c_str() + c + 8, nullptr);
      const double height = std::strtod(text.c_str() + in + 4, nullptr);
      if (content - height <= toleratePt) continue;
      const std::size_t at = text.find("input line ");
      add(file + (at == std::string::npos ? "" : ", строка " + text.substr(at + 11)) +
          ": содержимое рамки высотой " + Pt(height) + " занимает " + Pt(content));
    } else if (line.starts_with(kProbeMissingMark)) {
      missing = true;
    } else if (line.starts_with(kProbeReadyMark)) {
      ready = true;
    }
  }
  std::vector<std::string> findings;
  if (probed && (missing || !ready)) {
    findings.push_back("проба высоты рамок не подключилась: проверка неполна");
  }
  for (const std::string& f : order) {
    const int n = count[f];
    findings.push_back(n > 1 ? f + " (×" + std::to_string(n) + ")" : f);
  }
  return findings;
}

namespace {

// What a page prints, read from a DVI: each character and each visible rule
// with its vertical place (DVI units, growing down the page; a character at
// its baseline, a rule at its foot), and each page's end.
enum class DviMark { kChar, kRule, kPageEnd };

template <typename Sink>
void WalkDvi(std::string_view dvi, Sink sink) {
  auto u = [&](std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int k = 0; k < n && at + k < dvi.size(); ++k)
      v = v << 8 | static_cast<unsigned char>(dvi[at + k]);
    return v;
  };
  auto s = [&](std::size_t at, int n) {
    const std::uint64_t v = u(at, n);
    const int bits = 8 * n;
    return bits < 64 && (v >> (bits - 1)) ? static_cast<std::int64_t>(v) - (std::int64_t{1} << bits)
                                          : static_cast<std::int64_t>(v);
  };
  struct Place {
    std::int64_t v = 0, y = 0, z = 0;
  };
  Place at;
  std::vector<Place> stack;
  int page = 0;
  for (std::size_t i = 0; i < dvi.size();) {
    const int op = static_cast<unsigned char>(dvi[i++]);
    if (op <= 127) {
      sink(page, DviMark::kChar, at.v);
    } else if (op >= 128 && op <= 136 && op != 132) {
      sink(page, DviMark::kChar, at.v);  // set1-4, put1-4
      i += op <= 131 ? op - 127 : op - 132;
    } else if (op == 132 || op == 137) {
      // TeX writes rules of positive height and width only; struts never show.
      if (s(i, 4) > 0 && s(i + 4, 4) > 0) sink(page, DviMark::kRule, at.v);
      i += 8;
    } else if (op == 139) {
      ++page;
      at = {};
      stack.clear();
      i += 44;
    } else if (op == 140) {
      sink(page, DviMark::kPageEnd, at.v);
    } else if (op == 141) {
      stack.push_back(at);
    } else if (op == 142) {
      if (!stack.empty()) {
        at = stack.back();
        stack.pop_back();
      }
    } else if (op >= 143 && op <= 156) {
      // right, w, x: across the page only
      int base = 142;
      for (int b : {147, 152}) base = op >= b ? b : base;
      i += op - base;  // w0 and x0 carry no bytes
    } else if (op >= 157 && op <= 160) {
      at.v += s(i, op - 156);
      i += op - 156;
    } else if (op == 161) {
      at.v += at.y;
    } else if (op >= 162 && op <= 165) {
      at.y = s(i, op - 161);
      at.v += at.y;
      i += op - 161;
    } else if (op == 166) {
      at.v += at.z;
    } else if (op >= 167 && op <= 170) {
      at.z = s(i, op - 166);
      at.v += at.z;
      i += op - 166;
    } else if (op >= 171 && op <= 234) {
      // a font
    } else if (op >= 235 && op <= 238) {
      i += op - 234;  // fnt1-4
    } else if (op >= 239 && op <= 242) {
      const int n = op - 238;
      i += n + u(i, n);
    } else if (op >= 243 && op <= 246) {
      const int n = op - 242;
      i += n + 12;
      i += 2 + u(i, 1) + u(i + 1, 1);
    } else if (op == 247) {
      i += 13;
      i += 1 + u(i, 1);
    } else if (op != 138) {
      break;  // the postamble
    }
  }
}

}  // namespace

std::vector<int> PagesWithoutRules(std::string_view dvi) {
  std::vector<int> pages;
  bool ruled = false;
  WalkDvi(dvi, [&](int page, DviMark mark, std::int64_t) {
    if (mark == DviMark::kRule) ruled = true;
    if (mark != DviMark::kPageEnd) return;
    if (!ruled) pages.push_back(page);
    ruled = false;
  });
  return pages;
}

std::vector<int> PagesEndingInTextBelowTheirRules(std::string_view dvi) {
  std::vector<int> pages;
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
  std::int64_t lowestRule = kNone, lowestChar = kNone;
  WalkDvi(dvi, [&](int page, DviMark mark, std::int64_t v) {
    if (mark != DviMark::kPageEnd) {
      std::int64_t& lowest = mark == DviMark::kRule ? lowestRule : lowestChar;
      lowest = std::max(lowest, v);
      return;
    }
    if (lowestRule != kNone && lowestChar > lowestRule) pages.push_back(page);
    lowestRule = lowestChar = kNone;
  });
  // The last page ends the document: its footer stands below the last table.
  if (!pages.empty()) {
    int last = 0;
    WalkDvi(dvi, [&](int page, DviMark, std::int64_t) { last = page; });
    if (pages.back() == last) pages.pop_back();
  }
  return pages;
}
