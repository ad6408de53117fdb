// Impact on a plane body at rest: fifteen body shapes, the plain form
// ("Динамика" tab, problem 20, level 2) and the probability form with a random
// impulse ("Логика и вероятность" tab, problem 15), chosen by ActiveTab.
#pragma once

/// The statement (plain or probability form by ActiveTab) and the answer
/// table with its header and two units rows.
void LogicProb15Head();
/// One body shape chosen by the first parameter: figure, data line, the
/// impulse (or its series) and the answer row.
void LogicProb15Variant();
