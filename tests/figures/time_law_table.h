// The twenty time laws of the dynamics generators, written out for tests
// apart from the program's own table: each law's text and its value.
#pragma once

#include <string>

/// A time law: its text in the letter t and its value at s.
struct WrittenTimeLaw {
  const char* text;
  double (*f)(double s);
};

/// Law k = 1..20.
const WrittenTimeLaw& TimeLawWritten(int k);

/// The text of law k in the letter, as the statements write it.
std::string TimeLawText(int k, char letter);
