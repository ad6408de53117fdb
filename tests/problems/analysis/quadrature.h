// Numerical integration for the answer checks of the integral problems.
#pragma once

#include <functional>

/// The integral of f over [a, b] by five-point Gauss-Legendre on `panels`
/// equal panels: exact for polynomials of degree 9 on each panel.
double Integrate(const std::function<double(double)>& f, double a, double b, int panels = 64);

/// The integral of f over the triangle (x1,y1), (x2,y2), (x3,y3), any order,
/// in vertical strips; exact for polynomials of low degree.
double IntegrateOverTriangle(const std::function<double(double, double)>& f, double x1, double y1,
                             double x2, double y2, double x3, double y3, int panels = 1);
