// Numerical integration for the answer checks of the integral problems.
#pragma once

#include <functional>
#include <vector>

/// The integral of f over [a, b] by five-point Gauss-Legendre on `panels`
/// equal panels: exact for polynomials of degree 9 on each panel.
double Integrate(const std::function<double(double)>& f, double a, double b, int panels = 64);

/// The integral of f over the triangle (x1,y1), (x2,y2), (x3,y3), any order,
/// in vertical strips; exact for polynomials of low degree.
double IntegrateOverTriangle(const std::function<double(double, double)>& f, double x1, double y1,
                             double x2, double y2, double x3, double y3, int panels = 1);

/// The pieces of the region between the graphs of f and g on [lo, hi], in
/// order: one area for each stretch between two neighbouring points where
/// the graphs meet (sign changes of f - g on a fine scan, then bisection; a
/// zero at lo counts). Ends where a root's slope is infinite are smoothed.
std::vector<double> AreasBetweenCurves(const std::function<double(double)>& f,
                                       const std::function<double(double)>& g, double lo,
                                       double hi);
