// Speed and acceleration of points of a rotating body ("Кинематика" tab, problem 5).
#pragma once

/// Sets the box width and opens the answer table; no header, no statement.
void Kinematics05Head();
/// One of thirty word problems on a disc, wheel or flywheel turning about a
/// fixed axis: situation P1 (1..10), question P2 (1..3), numbers from P3
/// and P4; the answer row holds the one sought quantity with its unit.
void Kinematics05Variant();

/// The answer of a speed in cm/s: below 100 as " v   =55.5$~см/с. ", else
/// in m/s: 100 gives " v   =1$~м/с. " (first answer file, no line end).
void WriteSpeedAnswer(double v);
/// The same for an acceleration in cm/s^2: " a   =2.5$~см/с$^2$. " or
/// " a   =1.2$~м/с$^2$. ".
void WriteAccelAnswer(double a);
