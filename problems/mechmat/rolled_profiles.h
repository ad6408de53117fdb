// Rolled-profile catalogue and buckling tables of the "Механика материалов"
// tab: I-beams, channels and equal-leg angles, length coefficients of a
// compressed rod, buckling coefficients and allowed stresses of five materials.
//
// Units are those of the printed steel tables: widths and thicknesses in mm,
// z0 in cm, areas in cm², moments of inertia in cm⁴. Every table is indexed
// from 1 (PhiTable's slenderness column from 0); an index outside its range
// is a RunError, never a read past the table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/bounded.h"

/// A read-only table indexed Lo..Hi, every access checked.
template <typename T, long Lo, long Hi>
struct ConstTable {
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> values;

  constexpr const T& operator[](long i) const {
    if (i < Lo || i > Hi) ThrowIndexError(i, Lo, Hi);
    return values[static_cast<std::size_t>(i - Lo)];
  }
  static constexpr long kLow = Lo;
  static constexpr long kHigh = Hi;
};

// Length coefficients μ by support scheme: 1 both ends clamped (top guided),
// 2 clamped foot and pinned head, 3 both pinned, 4 clamped foot and free head,
// 5 pinned foot and clamped (guided) head. Entry 5 equals entry 2.
inline constexpr ConstTable<double, 1, 5> MuTable{{0.5, 0.7, 1, 2, 0.7}};

/// The standards of the three families, each with its leading blank
/// (capacity 18 characters): I-beams, channels, equal-leg angles.
inline constexpr ConstTable<std::string_view, 1, 3> ProfileStandardTitles{
    {" ГОСТ 8239-89", " ГОСТ 8240-89", " ГОСТ 8509-86"}};

// I-beams, 13 rows. Ix about the axis across the web (strong), Iy about the
// web's own axis (weak); IBeamWidth is the flange width b.
inline constexpr ConstTable<std::uint8_t, 1, 13> IBeamNumber{
    {10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36, 40}};
inline constexpr ConstTable<std::int32_t, 1, 13> IBeamWidth{
    {55, 64, 73, 81, 90, 100, 110, 115, 125, 135, 140, 145, 155}};
inline constexpr ConstTable<double, 1, 13> IBeamArea{
    {12, 14.7, 17.4, 20.2, 23.4, 26.8, 30.6, 34.8, 40.2, 46.5, 53.8, 61.9, 72.6}};
inline constexpr ConstTable<double, 1, 13> IBeamIx{
    {198, 350, 572, 873, 1290, 1840, 2550, 3460, 5010, 7080, 9840, 13380, 19062}};
inline constexpr ConstTable<double, 1, 13> IBeamIy{
    {17.9, 27.9, 41.9, 58.6, 82.6, 115, 157, 198, 260, 337, 419, 516, 667}};

// Channels, 18 rows. Rows 7 and 8 both hold 16 and rows 9 and 10 both 18:
// the second of each pair is the profile the standard marks "a" (the table
// carries no letter). Ix about the axis across the web, Iy about the
// centroidal axis parallel to the web; z0 from the web's outer face to it.
inline constexpr ConstTable<double, 1, 18> ChannelNumber{
    {5, 6.5, 8, 10, 12, 14, 16, 16, 18, 18, 20, 22, 24, 27, 30, 33, 36, 40}};
inline constexpr ConstTable<std::int32_t, 1, 18> ChannelWidth{
    {32, 36, 40, 46, 52, 58, 64, 68, 70, 74, 76, 82, 90, 95, 100, 105, 110, 115}};
inline constexpr ConstTable<double, 1, 18> ChannelArea{{6.16, 7.51, 8.98, 10.9, 13.3, 15.6, 18.1,
                                                        19.5, 20.7, 22.2, 23.4, 26.7, 30.6, 35.2,
                                                        40.5, 46.5, 53.4, 61.5}};
inline constexpr ConstTable<double, 1, 18> ChannelIx{{22.8, 48.6, 89.4, 174, 304, 491, 747, 823,
                                                      1090, 1190, 1520, 2110, 2900, 4160, 5810,
                                                      7980, 10820, 15220}};
inline constexpr ConstTable<double, 1, 18> ChannelIy{
    {5.61, 8.7, 12.8, 20.4, 31.2, 45.4, 63.3, 78.8, 86, 105, 113, 151, 208, 262, 327, 410, 513, 642}};
inline constexpr ConstTable<double, 1, 18> ChannelZ0{{1.16, 1.24, 1.31, 1.44, 1.54, 1.67, 1.8, 2,
                                                      1.94, 2.13, 2.07, 2.21, 2.42, 2.47, 2.52,
                                                      2.59, 2.68, 2.75}};

// Equal-leg angles, 9 rows: leg width b and thickness t (mm); Ix about a
// centroidal axis parallel to a leg, Ix0 the largest principal moment, z0
// from a leg's outer face to the centroid. A figure names row 2 "6.3/4".
inline constexpr ConstTable<std::uint8_t, 1, 9> AngleWidth{
    {50, 63, 80, 90, 100, 125, 140, 160, 180}};
inline constexpr ConstTable<double, 1, 9> AngleThickness{{4, 4, 6, 7, 8, 10, 9, 12, 12}};
inline constexpr ConstTable<double, 1, 9> AngleArea{
    {3.89, 4.96, 9.38, 12.3, 15.6, 24.3, 24.7, 37.4, 42.2}};
inline constexpr ConstTable<double, 1, 9> AngleIx{
    {9.21, 18.9, 57, 94.3, 147, 360, 466, 913, 1317}};
inline constexpr ConstTable<double, 1, 9> AngleIx0{
    {14.6, 29.9, 90.4, 150, 233, 571, 739, 1450, 2093}};
inline constexpr ConstTable<double, 1, 9> AngleZ0{
    {1.38, 1.69, 2.19, 2.47, 2.75, 3.45, 3.78, 4.39, 4.89}};

/// PhiTable[m][j]: the buckling coefficient φ of material m at slenderness
/// λ = 10·j. Materials: 1 steel 3, 2 steel 5, 3 cast iron, 4 wood, 5 Д16Т.
inline constexpr ConstTable<ConstTable<double, 0, 20>, 1, 5> PhiTable{{{
    {{1, 0.99, 0.96, 0.94, 0.92, 0.89, 0.86, 0.81, 0.75, 0.69, 0.6,
      0.52, 0.45, 0.4, 0.36, 0.32, 0.29, 0.26, 0.23, 0.21, 0.19}},
    {{1, 0.98, 0.96, 0.93, 0.89, 0.85, 0.8, 0.74, 0.67, 0.59, 0.5,
      0.43, 0.37, 0.32, 0.28, 0.25, 0.23, 0.21, 0.19, 0.17, 0.15}},
    {{1, 0.97, 0.91, 0.81, 0.69, 0.57, 0.44, 0.34, 0.26, 0.2, 0.16,
      0.16, 0.16, 0.16, 0.16, 0.16, 0.16, 0.16, 0.16, 0.16, 0.16}},
    {{1, 0.99, 0.97, 0.93, 0.87, 0.8, 0.71, 0.6, 0.48, 0.38, 0.31,
      0.25, 0.22, 0.18, 0.16, 0.14, 0.12, 0.11, 0.1, 0.09, 0.08}},
    {{1, 1, 1, 0.84, 0.7, 0.57, 0.46, 0.35, 0.27, 0.21, 0.17,
      0.14, 0.12, 0.1, 0.09, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08}},
}}};

/// The allowed compressive stress [σ] of material 1..5, MPa.
inline constexpr ConstTable<double, 1, 5> AllowedStress{{160, 240, 130, 11, 100}};

/// The material line problem 32 prints (capacity 35 characters); the blanks
/// inside rows 3 and 4 are part of the text.
inline constexpr ConstTable<std::string_view, 1, 5> MaterialTitles{{
    "Сталь 3, $[\\sigma]=160$~МПа",
    "Сталь 5, $[\\sigma]=240$~МПа",
    "Чугун,   $[\\sigma]=130$~МПа",
    "Дерево,  $[\\sigma]=11$~МПа",
    "Д16Т, $[\\sigma]=100$~МПа",
}};
