// Within-group, between-group and total variance ("Логика и вероятность"
// tab, problem 11).
#pragma once

/// Sets the variant box width, opens the answer table of 10 columns and
/// writes the statement and the header row.
void LogicProb11Head();
/// Two frequency tables (three x values, two y values) from the base-2
/// digits of VariantParam1..4; the answer row holds the group sizes, the
/// group means and variances, the within-group variance, the overall mean,
/// the between-group and the total variance.
void LogicProb11Variant();
