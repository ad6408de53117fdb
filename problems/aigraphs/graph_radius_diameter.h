// Radius and diameter of a random graph ("Графы" tab, problem 3).
#pragma once

/// The statement and a nine-column answer table with its header row.
void Graphs03Head();
/// A random graph on 7 vertices (no vertex left isolated) drawn on a circle,
/// and the answer row: closed routes of length 3, radius, diameter, centre,
/// the number of spanning trees and whether an Euler chain exists; the four
/// cells from the radius on are "-" for a graph that is not connected.
void Graphs03Variant();
