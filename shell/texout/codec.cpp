/*
 * Converts text between the in-memory form and the file form, and hands the resulting bytes to the
 * shared file helpers. Writing encodes the characters first and expands the line ends second,
 * while reading undoes the two steps in the opposite order. Both directions use the same table for
 * the bytes 0x80..0xBF, so encoding is the exact inverse of decoding. Encoding throws on text it
 * cannot represent, whereas the quoting used in messages replaces bad bytes and carries on.
 */
#include "shell/texout/codec.h"

#include <array>
#include <system_error>

#include "shell/error.h"
#include "shell/file_io.h"

namespace {

// Far above any document or list the program reads whole.
constexpr std::uintmax_t kAnyTextLimit = 256u << 20;

// Code points of the bytes 0x80..0xBF; 0x98 is unassigned and kept as U+0098.
constexpr std::array<char32_t, 64> kHighTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// The bytes 0xC0..0xFF map to the unbroken run U+0410..U+044F, so only the 64 bytes between ASCII
// and that run need the table: 0xE0 gives 0x0410 + 0x20 = U+0430.
char32_t ByteToCodePoint(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return 0x0410 + (b - 0xC0);
  return kHighTable[b - 0x80];
}

// Returns -1 when no byte stands for c. The table search is reached only outside ASCII and
// U+0410..U+044F: U+2116 sits at index 57, which gives 0x80 + 57 = 0xB9.
int CodePointToByte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
  for (std::size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] == c) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Three bytes are enough because the largest code point ByteToCodePoint returns is U+2122. U+0410
// becomes 0xD0 0x90.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  // Each character takes at least one byte in UTF-8 and exactly one in the result, so this size is
  // never exceeded.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t c;
    std::size_t len;
    if (b < 0x80) {
      // A document is mostly ASCII, which stays as it is: a run at a time.
      std::size_t end = i + 1;
      while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) ++end;
      out.append(utf8.substr(i, end - i));
      i = end;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      // The mask strips the length marker and keeps the payload bits: 0xD0 leaves 0x10, and a
      // following 0x90 makes it (0x10 << 6) | 0x10 = U+0410.
      c = b & 0x1F, len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F, len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07, len = 4;
    } else {
      // A continuation byte with no lead before it, or a byte from 0xF8 up, ends here. The
      // position reported is a byte offset from 0, not a character count.
      throw RunError("Неверный текст UTF-8 в позиции " + std::to_string(i));
    }
    // Must come before the loop below, which reads len - 1 further bytes without checking the end.
    if (i + len > utf8.size()) throw RunError("Неверный текст UTF-8 в позиции " + std::to_string(i));
    for (std::size_t k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(utf8[i + k]);
      if ((cb & 0xC0) != 0x80) throw RunError("Неверный текст UTF-8 в позиции " + std::to_string(i));
      c = (c << 6) | (cb & 0x3F);
    }
    const int byte = CodePointToByte(c);
    if (byte < 0) {
      // Quoted, an invisible one would show as «» or act on the terminal.
      throw RunError((IsInvisibleChar(c) ? "Невидимый знак с кодом " + std::to_string(c)
                                         : "Символ «" + std::string(utf8.substr(i, len)) + "»") +
                     " нельзя записать в кодировке Windows-1251");
    }
    out += static_cast<char>(byte);
    i += len;
  }
  return out;
}

// Tab and line feed count too, so QuotedText spells a line break as its code 10 and the message
// stays on one line.
bool IsInvisibleChar(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || c == 0x2028 ||
         c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         c == 0xFEFF;
}

std::string QuotedText(std::string_view text, std::size_t maxChars) {
  std::string out = "«";
  std::size_t chars = 0, i = 0;
  while (i < text.size()) {
    // Tested only while text remains, so a text of exactly maxChars characters gets no ellipsis.
    if (chars == maxChars) {
      out += "…";
      break;
    }
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3
                                       : (b & 0xF8) == 0xF0   ? 4
                                                              : 0;
    // With len 0 this value means nothing, but valid is then false and c is not used.
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool valid = len > 0 && i + len <= text.size();
    for (std::size_t k = 1; valid && k < len; ++k) {
      const auto cb = static_cast<unsigned char>(text[i + k]);
      valid = (cb & 0xC0) == 0x80;
      c = (c << 6) | (cb & 0x3F);
    }
    if (!valid) {
      out += '?';
      // Only one byte is skipped, so a good character right after a broken lead byte is still
      // shown: 0xD0 followed by "A" gives "?A".
      ++i;
    } else {
      out += IsInvisibleChar(c) ? "<знак с кодом " + std::to_string(c) + ">"
                                : std::string(text.substr(i, len));
      i += len;
    }
    ++chars;
  }
  return out + "»";
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  // Two bytes per input byte is an estimate; characters from U+0800 up take three, and the string
  // then grows.
  out.reserve(bytes.size() * 2);
  for (char ch : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(ch)));
  return out;
}

std::string ToFileBytes(std::string_view utf8) {
  const std::string encoded = Utf8ToCp1251(utf8);
  std::string out;
  out.reserve(encoded.size() + encoded.size() / 16);
  std::string_view rest = encoded;
  // The text after the last "\n" is appended as it stands, so no line end is added to a text that
  // lacks one.
  for (std::size_t line = rest.find('\n'); line != std::string_view::npos; line = rest.find('\n')) {
    out.append(rest.substr(0, line)).append("\r\n");
    rest.remove_prefix(line + 1);
  }
  out.append(rest);
  return out;
}

std::string FromFileBytes(std::string_view bytes) {
  std::string unix_text;
  unix_text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays. Comparing raw bytes works
    // because in Windows-1251 these two values never form part of another character.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    unix_text += bytes[i];
  }
  return Cp1251ToUtf8(unix_text);
}

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::filesystem::path WriteTextAside(const std::filesystem::path& path, std::string_view utf8) {
  // The encoding runs before WriteAside is entered, so a character with no Windows-1251 byte
  // throws before any file is touched.
  return WriteAside(path, ToFileBytes(utf8), /*sync=*/false);
}

void MoveTextIn(const std::filesystem::path& aside, const std::filesystem::path& path) {
  RenameIn(aside, path);
}

void WriteTextFile(const std::filesystem::path& path, std::string_view utf8) {
  ReplaceFile(path, ToFileBytes(utf8));
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> bytes = ReadInputFile(path, kAnyTextLimit, PathText(path));
    if (!bytes) return std::nullopt;
    return FromFileBytes(*bytes);
  } catch (const RunError&) {
    return std::nullopt;
  }
}

void RequireNotFolder(const std::filesystem::path& path, const std::string& name) {
  std::error_code ec;
  // With the error_code overload a path that does not exist or cannot be examined counts as no
  // folder and passes; no filesystem exception is thrown.
  if (std::filesystem::is_directory(path, ec)) throw RunError(name + ": это папка, а не файл");
}
