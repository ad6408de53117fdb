// Bounded strings and index-checked arrays of the shared state.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "shell/error.h"

/// The first n characters (not bytes) of a UTF-8 text.
/// CutChars("Задача", 3) returns "Зад".
std::string CutChars(std::string_view utf8, std::size_t n);

/// Number of characters (not bytes) of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

/// A string that holds at most N characters and silently cuts longer values.
template <std::size_t N>
class BoundedString {
 public:
  BoundedString() = default;
  BoundedString(std::string_view s) : value_(CutChars(s, N)) {}  // NOLINT: assignment cuts
  BoundedString(const char* s) : value_(CutChars(s, N)) {}       // NOLINT
  BoundedString(const std::string& s) : value_(CutChars(s, N)) {} // NOLINT
  BoundedString& operator=(std::string_view s) {
    value_ = CutChars(s, N);
    return *this;
  }
  BoundedString& operator=(const char* s) { return *this = std::string_view(s); }
  BoundedString& operator=(const std::string& s) { return *this = std::string_view(s); }
  operator const std::string&() const { return value_; }  // NOLINT: reads as a string
  const std::string& str() const { return value_; }
  const char* c_str() const { return value_.c_str(); }
  bool empty() const { return value_.empty(); }
  void clear() { value_.clear(); }
  friend std::string operator+(const BoundedString& a, std::string_view b) {
    return a.value_ + std::string(b);
  }
  friend std::string operator+(std::string_view a, const BoundedString& b) {
    return std::string(a) + b.value_;
  }
  friend bool operator==(const BoundedString& a, std::string_view b) { return a.value_ == b; }

 private:
  std::string value_;
};

[[noreturn]] void ThrowIndexError(long index, long lo, long hi);

/// An array indexed Lo..Hi whose every access is checked: an index out of
/// range is a RunError, never memory corruption.
template <typename T, long Lo, long Hi>
class CheckedArray {
 public:
  static constexpr long kLow = Lo;
  static constexpr long kHigh = Hi;
  T& operator[](long i) {
    if (i < Lo || i > Hi) ThrowIndexError(i, Lo, Hi);
    return data_[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator[](long i) const {
    if (i < Lo || i > Hi) ThrowIndexError(i, Lo, Hi);
    return data_[static_cast<std::size_t>(i - Lo)];
  }
  void fill(const T& v) { data_.fill(v); }
  static constexpr std::size_t size() { return static_cast<std::size_t>(Hi - Lo + 1); }
  T* begin() { return data_.data(); }
  T* end() { return data_.data() + size(); }
  const T* begin() const { return data_.data(); }
  const T* end() const { return data_.data() + size(); }

 private:
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> data_{};
};

/// A checked array Lo..Hi filled from exactly Hi - Lo + 1 values (the count
/// is checked while compiling): CheckedTable<int, 1, 3>({2, 4, 6})[1] is 2.
template <typename T, long Lo, long Hi, std::size_t N>
CheckedArray<T, Lo, Hi> CheckedTable(const T (&values)[N]) {
  static_assert(N == static_cast<std::size_t>(Hi - Lo + 1), "table size");
  CheckedArray<T, Lo, Hi> table;
  for (std::size_t k = 0; k < N; ++k) table[Lo + static_cast<long>(k)] = values[k];
  return table;
}

/// A two-dimensional checked array, indexed [i][j].
template <typename T, long Lo1, long Hi1, long Lo2, long Hi2>
using CheckedArray2 = CheckedArray<CheckedArray<T, Lo2, Hi2>, Lo1, Hi1>;
