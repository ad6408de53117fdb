// The textbooks the statements refer to, as the teacher names them in
// "lit.txt": in the start folder, else in the user's configuration folder.
#pragma once

#include <filesystem>
#include <string_view>

#include "shell/texout/answers.h"

/// The name of the textbook file.
inline constexpr std::string_view kTextbookFileName = "lit.txt";

/// The longest reference a line may hold, in characters.
inline constexpr std::size_t kMaxTextbookChars = 300;

/// The textbooks of a file's text (UTF-8, lines): line 1 the mechanics book
/// (a), line 2 the book on the dynamics of systems (b), line 3 the
/// mathematics book (c); each printed as typed (EscapeTeX), a blank line or a
/// missing one names no book. A line may end in "| page": what follows its
/// last "|" (trimmed, a final "." dropped) is the book's page, printed with
/// each reference; without it no page is printed. Refuses (RunError "<name>:<line>: ...") a line
/// longer than kMaxTextbookChars, one with a character that Windows-1251
/// lacks, and a fourth line that is not blank.
/// ParseTextbooks("Мещерский И.В. Сборник задач.\n\n100% {x}", "lit.txt")
/// gives a "Мещерский И.В. Сборник задач.", no b, c "100\% \{x\}", no pages;
/// "Тарг С.М. Курс. | 45" gives a "Тарг С.М. Курс." and pageA "45".
Textbooks ParseTextbooks(std::string_view text, const std::string& name);

/// The user's configuration folder of the program: $XDG_CONFIG_HOME/velmora,
/// else $HOME/.config/velmora; empty when neither is set.
std::filesystem::path UserConfigDir();

/// The textbooks of startDir's "lit.txt", else of configDir's (when
/// configDir is not empty); none when neither folder holds the file. A file
/// there that cannot be read or parsed is a RunError naming it.
Textbooks ReadTextbooks(const std::filesystem::path& startDir,
                        const std::filesystem::path& configDir);
