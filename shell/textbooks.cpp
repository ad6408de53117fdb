/*
 * Finds the teacher's textbook file and turns its lines into TeX-ready book names and pages.
 * ReadTextbooks tries the start folder, then the configuration folder, and hands the first file
 * found to ParseTextbooks. The two files are never merged: one in the start folder wins whole,
 * even if it names no book, and an error in it ends the search.
 */
#include "shell/textbooks.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/texout/codec.h"
#include "shell/lists.h"
#include "shell/texout/plain_text.h"

namespace {

std::string Trimmed(std::string s) {
  const std::size_t first = s.find_first_not_of(" \t");
  // Without this return, a text of blanks alone would pass npos to substr, which throws.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

Textbooks ParseTextbooks(std::string_view text, const std::string& name) {
  const std::vector<std::string> lines = SplitLines(text);
  Textbooks books;
  // Both arrays are indexed by line number, so a blank second line leaves b empty and the third
  // line still goes to c.
  std::string* const slots[] = {&books.a, &books.b, &books.c};
  std::string* const pages[] = {&books.pageA, &books.pageB, &books.pageC};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = name + ":" + std::to_string(i + 1);
    const bool blank = lines[i].find_first_not_of(" \t") == std::string::npos;
    // Comes before the line limit, so blank lines after the third are accepted.
    if (blank) continue;
    if (i >= std::size(slots)) {
      throw RunError(where + ": в файле учебников три строки: механика, динамика систем, "
                             "математика; лишняя строка");
    }
    // Measures the raw line, page and padding included, in characters, since a Cyrillic letter
    // takes two bytes in UTF-8.
    if (CharCount(lines[i]) > kMaxTextbookChars) {
      throw RunError(where + ": ссылка на учебник длиннее " +
                     std::to_string(kMaxTextbookChars) + " знаков");
    }
    RequireWin1251(lines[i], name, static_cast<int>(i + 1));
    // The page, when the teacher gives one, follows the last "|".
    std::string book = lines[i], page;
    // Searching from the end lets a title hold a bar itself: "A | B | 45." gives book "A | B" and
    // page "45".
    if (const std::size_t bar = book.rfind('|'); bar != std::string::npos) {
      page = Trimmed(book.substr(bar + 1));
      while (!page.empty() && page.back() == '.') page.pop_back();
      // Must follow the page's extraction, which still reads the uncut line.
      book = Trimmed(book.substr(0, bar));
    }
    // A line such as "| 45" names no book, so its page is dropped too.
    if (book.empty()) continue;
    *slots[i] = EscapeTeX(book);
    *pages[i] = EscapeTeX(page);
  }
  return books;
}

std::filesystem::path UserConfigDir() {
  // A variable set to an empty string counts as unset; otherwise the path would become relative to
  // the current folder.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "velmora";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".config" / "velmora";
  }
  return {};
}

Textbooks ReadTextbooks(const std::filesystem::path& startDir,
                        const std::filesystem::path& configDir) {
  std::vector<std::filesystem::path> places = {startDir / kTextbookFileName};
  // A configuration folder that cannot be searched (another user's HOME under
  // sudo -u, say) holds no file for this user: it is no reason to refuse a run.
  if (std::error_code ec; !configDir.empty() && std::filesystem::exists(configDir / kTextbookFileName, ec)) {
    places.push_back(configDir / kTextbookFileName);
  }
  for (const std::filesystem::path& path : places) {
    const std::string name = PathText(path);
    const std::optional<std::string> bytes = ReadInputFile(path, kListFileLimit, name);
    // Only a missing file moves on to the next place; errors in reading or parsing leave the
    // function.
    if (!bytes) continue;
    return ParseTextbooks(DecodeTextFile(*bytes), name);
  }
  return {};
}
