// Centre of gravity of a body made of three plates ("Статика" tab, problem 19).
#pragma once

/// The answer table and the statement.
void Statics19Head();
/// One of five plate arrangements with a row of its dimensions, drawn in oblique projection.
void Statics19Variant();
