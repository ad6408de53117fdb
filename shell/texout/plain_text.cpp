/*
 * Turns typed UTF-8 text into LaTeX source that prints the same characters. EscapeTeX walks the
 * bytes once: multibyte characters go through the Windows-1251 table and single bytes through the
 * table of TeX specials; control characters become blanks and the rest is copied. StudentNameTeX
 * applies this to the name that the shared variant index selects.
 */
#include "shell/texout/plain_text.h"

#include "shell/state.h"

namespace {

// Pairs that the text fonts join into one sign: -- << >> ,, `` '' !` ?`.
bool Joined(char c, char next) {
  if (c == '!' || c == '?') return next == '`';
  return c == next && std::string_view("-<>,`'").find(c) != std::string_view::npos;
}

// TeX's special characters, and the quote that Russian babel makes a shorthand.
const char* AsciiEscape(char c) {
  // kSpecials and kEscaped run in parallel: a character's position in one picks its escape in the
  // other, so both must change together. The percent sign is at index 7, which gives \%.
  static constexpr std::string_view kSpecials = "\\{}$&#_%^~\"";
  static constexpr const char* kEscaped[] = {"\\textbackslash{}",
                                             "\\{",
                                             "\\}",
                                             "\\$",
                                             "\\&",
                                             "\\#",
                                             "\\_",
                                             "\\%",
                                             "\\textasciicircum{}",
                                             "\\textasciitilde{}",
                                             "\\textquotedbl{}"};
  const std::size_t at = kSpecials.find(c);
  return at == std::string_view::npos ? nullptr : kEscaped[at];
}

// Windows-1251 characters that the document's text fonts lack (inputenc
// maps them to math symbols, or to nothing for the unassigned 0x98).
const char* Win1251Escape(std::string_view utf8) {
  if (utf8 == "\u00AC") return "\\ensuremath{\\neg}";
  if (utf8 == "\u00B1") return "\\ensuremath{\\pm}";
  if (utf8 == "\u00B5") return "\\ensuremath{\\mu}";
  if (utf8 == "\u0098") return " ";
  return nullptr;
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string EscapeTeX(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 4);
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) {
      // substr stops at the end of the text, so a character cut short yields a shorter piece; i
      // then advances by that piece's size.
      const std::string_view ch = utf8.substr(i, Utf8Length(b));
      const char* escaped = Win1251Escape(ch);
      out += escaped ? std::string_view(escaped) : ch;
      i += ch.size();
      continue;
    }
    if (const char* escaped = AsciiEscape(c)) {
      out += escaped;
    } else if (b < 0x20 || b == 0x7F) {
      out += ' ';
    } else {
      out += c;
      // The second sign of the pair is handled on the next pass, so --- becomes -{}-{}-.
      if (i + 1 < utf8.size() && Joined(c, utf8[i + 1])) out += "{}";
    }
    ++i;
  }
  return out;
}

std::string StudentNameTeX() { return EscapeTeX(StudentNames[VariantIndex + 1].str()); }
