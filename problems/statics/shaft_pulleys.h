// Shaft with pulleys on two bearings ("Статика" tab, problem 17).
#pragma once

/// Head: the pulley, drum and bearing saveboxes, the answer table, the statement.
void Statics17Head();
/// One variant: the shaft with its five elements, the data and the answer row.
void Statics17Variant();
