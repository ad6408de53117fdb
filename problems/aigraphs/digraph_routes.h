// Routes of length 3 in a small digraph ("Графы" tab, problem 4).
#pragma once

/// The statement, and a four-column answer table with no header row.
void Graphs04Head();
/// Eight arcs on five fixed vertices, one for each of eight of the nine
/// vertex pairs of the arc table, drawn as arrows; the answer is the number
/// of routes of three arcs (the sum of the entries of the cube of the
/// adjacency matrix).
void Graphs04Variant();
