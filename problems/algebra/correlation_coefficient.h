// Correlation coefficient of a joint distribution ("Логика и вероятность"
// tab, problem 12).
#pragma once

/// Sets the variant box width and the table's column gap, opens the answer
/// table of 12 columns and writes the statement and the header row.
void LogicProb12Head();
/// The joint frequency table of x (four values, rows) and y (three values,
/// columns) from the base-2 digits of VariantParam1..5; the answer row holds
/// the means, variances and standard deviations, the mean products of
/// deviations and of values, the correlation coefficient and the count.
void LogicProb12Variant();
