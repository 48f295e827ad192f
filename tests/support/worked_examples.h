// Each calculator's worked example entered through the real window, as a user
// enters it (the calculator's panel already open): the estimate's tests and
// the screens' pictures share them.
#pragma once

#include <utility>
#include <vector>

#include "tests/support/widget_driver.h"

namespace kladomer::test {

// Бетон М200 from 50 kg of Цемент М400: entered, then "Расчет".
void enterMortarConcrete(WindowTest& t);
void mortarConcrete(WindowTest& t);
// A wall of one brick, 1000 x 300 cm, with facing and two openings.
void brickworkWithOpenings(WindowTest& t);
// Sandy soil, two storeys, a 64 cm silicate-brick inner wall with a basement:
// entered, then "Расчет".
void enterFoundationExampleA(WindowTest& t);
void foundationExampleA(WindowTest& t);
// A block wall of 1000 x 300 cm, 600×250×300 on glue, with the openings
// given (width, height), then "Расчет".
void blocksWall(WindowTest& t,
                const std::vector<std::pair<const char*, const char*>>& openings = {});
// The lumber fields in their order (thickness, width, length, pieces, volume),
// as many as given, then "Расчет".
void lumber(WindowTest& t, const std::vector<const char*>& texts);

}  // namespace kladomer::test
