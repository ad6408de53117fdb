// Classic probability problems without answers ("Логика и вероятность" tab,
// problem 8).
#pragma once

/// Sets the variant box width; no statement and no answer table.
void LogicProb08Head();
/// Text VariantParam1 (1..12) into the main document; texts 7, 10 and 12
/// take their numbers from VariantParam2..4. Writes no answer; any other
/// number writes nothing.
void LogicProb08Variant();
