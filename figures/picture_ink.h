// The ink of a picture as written: the picture commands of the figure
// library and the generators (\mt/\pp paths, \put and \multiput of circles,
// vectors, lines, ovals, hatching macros, saveboxes and texts) read back
// into a FreePlaceFinder, so that a text is placed clear of everything
// drawn before it, however it was drawn. Saveboxes are known from the
// macro file's own drawings and from the \sbox definitions of the
// document; commands it does not know add no ink.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "figures/free_place.h"

/// Whether the content of a \put is a text: letters, numbers and words in
/// whatever size, colour, font, box or math wrapper ("\small \Blue{$M$}").
/// Content that draws anything anywhere in it (\circle, \oval, \line,
/// \vector, \qbezier, \usebox, \mt/\pp, \special, a \rule that is no strut,
/// a framed or coloured box, a picture) is ink, never a text:
/// "\small \Blue{\circle*{3}}" and "${\oval(6,6)[t]}$" are not texts. The
/// settling pass moves texts only; the texts the free-place finder and the
/// figure check read are these.
bool IsPutText(std::string_view content);

/// The text font a picture starts in: its size (pt) and whether the bold
/// series is on ("\bf{1.} ... \begin{picture}" sets its texts bold).
struct TextFont {
  double sizePt = 12;
  bool bold = false;
};

/// The shape of the content of a \put, "{\scriptsize \Blue{$A_1$}}" (the
/// braces may be left out), as latex sets it in a picture whose
/// \unitlength is ptPerUnit pt and which starts in `font`: glyph boxes in
/// picture units around the \put point. "\makebox(0,0)[r]{...}" aligns as
/// latex does.
TextShape ShapeOfPutText(std::string_view content, double ptPerUnit = 1, TextFont font = {});

/// The closing brace of the group that opens at text[open] == '{', past
/// escaped characters and comments; npos when the group is not closed.
std::size_t GroupEnd(std::string_view text, std::size_t open);

/// The "\end{picture}" that closes the picture whose body starts at
/// text[from] (past its "\begin{picture}"); npos when it is not closed.
std::size_t PictureEnd(std::string_view text, std::size_t from);

/// Where the outermost picture still open at the end of `text` begins (the
/// backslash of its "\begin{picture}"), given how many pictures are open;
/// npos when none is.
std::size_t OpenPictureStart(std::string_view text, int open);

/// Forgets what was read of the documents written before: a run reads its
/// own pictures only, whatever ran before it in the process.
void ForgetReadDocuments();

/// The \unitlength (pt) in force at position `at` of a document: the last
/// "\unitlength=" before it, 1 when none.
double UnitLengthAt(std::string_view document, std::size_t at);

/// A text written by "\put(x,y){...}" straight in the picture read (not in
/// a saved box, not repeated by \multiput): where its "(x,y)" stands in
/// the document, its point as written and in the picture, its shape and
/// its place among the finder's texts.
struct WrittenText {
  std::size_t pairBegin = 0, pairEnd = 0;  // "(" .. past ")"
  double writtenX = 0, writtenY = 0;
  double x = 0, y = 0;
  TextShape shape;
  std::size_t textIndex = 0;
};

/// What a text of a picture may name or be tied to, seen while reading its
/// ink: the written texts, the points (joint rings, dots, stroke ends and
/// corners) and the single straight strokes (a leader is one).
struct PictureMarks {
  std::vector<WrittenText> texts;
  std::vector<double> points;  // x, y pairs
  std::vector<double> lines;   // x1, y1, x2, y2 each
};

/// Adds to `finder` the ink of document[begin, end): the body of a picture,
/// whose header (its "\begin{picture}(w,h)(x0,y0)" line) may be included.
/// Saveboxes defined earlier in the document are looked up in it. A text
/// that names no size or series is set in `font`.
/// When `marks` is given, what the picture's texts may name is noted there.
void ReadPictureInk(std::string_view document, std::size_t begin, std::size_t end,
                    FreePlaceFinder& finder, TextFont font = {}, PictureMarks* marks = nullptr);

/// The text font in force at position `at` of a 12pt document: the size
/// and series commands of the groups still open there. TextFontAt(
/// "{\small\bf 1. \begin{picture}", 28) is {10.95, true}.
TextFont TextFontAt(std::string_view document, std::size_t at);
/// TextFontAt's size.
double TextSizeAt(std::string_view document, std::size_t at);

/// The declared area of the picture whose "\begin{picture}" starts at
/// `begin`: (x0, y0, x0 + w, y0 + h).
PlaceBox PictureArea(std::string_view document, std::size_t begin);
