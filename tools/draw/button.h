#pragma once

#include "draw/canvas.h"

namespace draw {

// The book's round control: a soft shadow, a coloured face with a dark rim
// and a gloss on its upper half. Symbols are drawn on top by the caller.
void roundButton(Canvas& canvas, Vec2 centre, float radius, Rgba face);

// A rounded tile with the same rim and gloss.
void tile(Canvas& canvas, Box box, float cornerRadius, Rgba face, float rimWidth);

}  // namespace draw
