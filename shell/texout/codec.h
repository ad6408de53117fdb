// Windows-1251 and CR LF at the file boundary; UTF-8 and "\n" inside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Encodes UTF-8 text as Windows-1251. Every byte round-trips (0x98, which
/// the code page leaves unassigned, is U+0098). A character with no
/// Windows-1251 byte, or malformed UTF-8, is a RunError, never a silent "?".
std::string Utf8ToCp1251(std::string_view utf8);

/// Whether c shows as nothing, or acts on a terminal, when a message prints
/// it: the controls (C0, DEL, C1 U+0080..U+009F), the zero-width and
/// direction marks U+200B..U+200F, U+202A..U+202E and U+2060..U+2064, the
/// line and paragraph separators U+2028/U+2029 and U+FEFF.
bool IsInvisibleChar(char32_t c);

/// A text as a message quotes it: «...», each invisible character said as
/// "<знак с кодом N>", a byte that is no UTF-8 as "?", and a text longer
/// than maxChars characters cut there with "…".
std::string QuotedText(std::string_view text, std::size_t maxChars = 40);

/// Decodes Windows-1251 bytes to UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);

/// The bytes of a file as the program writes it: Windows-1251, "\n" as CR LF.
std::string ToFileBytes(std::string_view utf8);

/// The text of a file's bytes: decoded, CR LF and lone LF both read as "\n".
std::string FromFileBytes(std::string_view bytes);

/// Writes utf8 as a Windows-1251 CR LF file, replacing the file only when the
/// whole text is on disk (ReplaceFile): a file replaced keeps its
/// permissions, a link at path is replaced, never written through. A failure
/// is a RunError naming the file and its cause.
void WriteTextFile(const std::filesystem::path& path, std::string_view utf8);

/// The first half of WriteTextFile (WriteAside): the whole text written into
/// a new file beside path, whose name it returns, not yet flushed to the
/// disk (a run's documents are staged, and flushed when it moves them in).
/// A failure (no room, no folder) is a RunError naming path, and nothing is
/// left behind.
std::filesystem::path WriteTextAside(const std::filesystem::path& path, std::string_view utf8);

/// The second half (RenameIn): the file written aside takes path's place. A
/// failure is a RunError naming path; the file aside is removed.
void MoveTextIn(const std::filesystem::path& aside, const std::filesystem::path& path);

/// Reads a Windows-1251 text file; nullopt when it cannot be opened or read,
/// or is no plain file (a folder, a FIFO: never a blocking read).
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// RunError "<name>: это папка, а не файл" when path is a folder.
void RequireNotFolder(const std::filesystem::path& path, const std::string& name);

/// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);
