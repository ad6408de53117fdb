// Recursion: the first six values of a sequence ("Искусственный интеллект" tab, problem 4).
#pragma once

/// Head: the statement and an empty header row.
void AI04Head();
/// One variant: the values f(1)..f(6) of the sequence P1 (1..30); the answer
/// row holds f(7) and the recurrence, as prepared.
void AI04Variant();
