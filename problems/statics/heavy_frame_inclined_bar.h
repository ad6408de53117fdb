// Heavy frame on a hinge and an inclined bar ("Статика" tab, problem 4).
#pragma once

/// Head: picture sizes, the angle and inclined-bar saveboxes, the answer
/// table and the statement.
void Statics04Head();
/// One variant: the frame of the kit with its supports, letters and loads,
/// the data, and the answer row.
void Statics04Variant();
/// "uphingnakl" at point i; the bar then points along π − γ, which
/// FrameGammaRad takes for the solution.
void Statics04PutUpInclinedBar(int i);
/// From the points in metres: the moments about A, the arm of the bar force
/// and the reactions, written as the seven answer cells.
void Statics04Solve();
