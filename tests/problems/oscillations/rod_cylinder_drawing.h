// Problem 9 of the "Колебания" tab read off a written page (a problem set's
// variant or a ticket): the mechanism it draws and whether its key cells
// answer that drawing.
#pragma once

#include <string>
#include <vector>

/// The mechanism (1..10) a page draws, told by the data line printed under
/// its picture and, for the two that print none, by its fixed axles.
int RodCylinderMechanismOnPage(const std::string& main);

/// What is wrong with the key cells (mu, k) of a page drawing mechanism p1,
/// as a message with the page; empty when they answer the drawing. The
/// wheels (centres and rims), the thick rod and the spring's end are read
/// from the written picture, the radii of gyration and the masses and c
/// from the printed text; the bodies move as the drawing joins them
/// (rolling, rim contacts, belts, threads, rods fixed to wheels), the reduced
/// mass is the kinetic energy's coefficient for the coordinate the statement
/// names, and k^2 = c lambda^2 / mu with lambda the velocity of the spring's
/// end along its axis.
std::string RodCylinderKeyFault(int p1, const std::string& main, const std::vector<double>& key);
