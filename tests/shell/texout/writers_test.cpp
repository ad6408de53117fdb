/*
 * Checks the functions that append TeX to the document and answer channels, and the conversion
 * between UTF-8 text in memory and Windows-1251 text with CR LF in files. The writer tests send
 * text through the global channels and compare what has piled up there, read back with Main(),
 * Ans() and Ans2(). The codec tests need no channel; one of them goes through a real file in the
 * temporary folder.
 */
#include "shell/texout/writers.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/error.h"
#include "shell/texout/codec.h"
#include "tests/test_support.h"

class WritersTest : public StateTest {};

TEST_F(WritersTest, LineEndsAreTheWritersContract) {
  TexWrite("a");
  TexWriteLn("b");
  TexNum(2.5);
  TexTextNum("x=", ";", 3);
  TexTextNumLn("", "", 5);
  TexTextNum2Ln("(", ",", ")", 1, 2.25);
  WritePointLn(1, -0.5);
  EXPECT_EQ(Main(), "ab\n2.5x=3;5\n(1,2.25)\n(1,-0.5)\n");
}

TEST_F(WritersTest, NotedSourcesKeepTheirLinesThroughRollbacks) {
  // Each note counts only what was written since the one before; a text cut
  // back (a failed variant's) is counted off again.
  TexWriteLn("1");
  TexFile.NoteSource("a", "x");
  TexWrite("2\n3\n");
  const std::size_t mark = TexFile.Mark();
  TexWrite("4\n5\n");
  TexFile.NoteSource("b", "y");  // line 6
  TexFile.Rollback(mark);
  TexFile.NoteSource("c", "z");  // line 4 again
  // Offset 2 is just past "1" and its line end: all later text gives way to six line ends, while
  // the notes already taken keep their lines.
  TexFile.ReplaceSince(2, "\n\n\n\n\n\n");
  TexFile.NoteSource("d", "w");  // line 8: "1" and seven line ends before it
  std::vector<std::pair<int, std::string>> lines;
  for (const TextSource& s : TexFile.Sources()) lines.emplace_back(s.line, s.what);
  EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{{2, "a"}, {6, "b"}, {4, "c"}, {8, "d"}}));
}

TEST_F(WritersTest, AnswerWritersUseTheirFormats) {
  TexTextNumAns("&", " ", 0.0054);
  // The same 0.0054 that the call above prints with a power of ten comes out here as a plain 0.
  TexTextNum2LnAns("a", "b", "c", 0.0054, 1);
  TexTextReal4Ans("&", "&", "&", "&", "", 1, -0.25, 3.14159, 10);
  // A coefficient of 1 is left out and the line stays open; the 2 below is printed and ends the
  // line.
  TexTextCoefAns("+", "x", 1);
  TexTextCoefAns("+", "x", 2);
  TexWriteAns2("q");
  TexNumAns2(7);
  EXPECT_EQ(Ans(), "&0.54\\cdot10^{-2} a0b1c\n&1.000&-0.250&3.142&10.000+x+2x\n");
  EXPECT_EQ(Ans2(), "q7");
}

TEST_F(WritersTest, PicturesAndSaveboxes) {
  BeginSbox("hing");
  EndSboxPic();
  BeginPicture(120, 60.5, -5, 0);
  EndPicture();
  BeginPictureAns(10, 0.005, 0, 0);
  EndPictureAns();
  EXPECT_TEXT_EQ(Main(),
                 "\\newsavebox{\\hing}\\sbox{\\hing}{%\n"
                 "\\noindent\\begin{picture}(2,2)(0,0)%\n"
                 "\\end{picture}}\n"
                 "\\noindent\\begin{picture}(120,60.5)(-5,0)%\n"
                 "\\end{picture}\n");
  EXPECT_EQ(Ans(), "\\noindent\\begin{picture}(10,0.5\\cdot10^{-2})(0,0)%\n\\end{picture}");
}

TEST_F(WritersTest, ClosedChannelIsAnError) {
  // After Discard the channel takes no more text, and a write must throw rather than lose it.
  TexFile.Discard();
  EXPECT_THROW(TexWrite("x"), RunError);
}

TEST(Codec, RoundTripsEveryByteAndRefusesTheUnmappable) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
  EXPECT_EQ(Utf8ToCp1251("с"), "\xF1");
  EXPECT_EQ(Utf8ToCp1251("Ёё№"), "\xA8\xB8\xB9");
  EXPECT_EQ(Utf8ToCp1251("€"), "\x88");
  EXPECT_THROW(Utf8ToCp1251("✓"), RunError);
}

TEST(Codec, FilesAreCp1251WithCrLfAndReadEitherWay) {
  const auto dir = std::filesystem::temp_directory_path() / "velmora_codec_test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "a.tex";
  WriteTextFile(path, "Задача\nx\n");
  // Binary mode keeps the runtime from folding CR LF, so the bytes compared are those on disk.
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "\xC7\xE0\xE4\xE0\xF7\xE0\r\nx\r\n");
  EXPECT_EQ(ToFileBytes("\n\nab\nв"), "\r\n\r\nab\r\n\xE2");  // empty lines, no last line end
  EXPECT_EQ(FromFileBytes("a\r\nb\nc"), "a\nb\nc");
  EXPECT_EQ(ReadTextFile(path).value(), "Задача\nx\n");
  EXPECT_FALSE(ReadTextFile(dir / "missing.txt").has_value());
  std::filesystem::remove_all(dir);
}
