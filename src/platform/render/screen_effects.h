#pragma once

#include "platform/base/math.h"

// Effects on the picture alone: they run on real time, move no object and change no conversion of points.
namespace platform {

class Camera;

// Shakes every camera that draws to the screen, by up to `strength` canvas units, dying away.
void ShakeCameras(float strength = 12, float seconds = 0.5f);

// Both distort what one camera draws around `centre`, given as fractions of the screen's width and height. The size is
// in screen heights. A pinch pulls the picture in and lets it go; a shockwave is a ring that spreads out to its size.
void StartPinch(const Camera* camera, Vec2 centre, float seconds, float size);
void StartShockwave(const Camera* camera, Vec2 centre, float seconds, float size);

}  // namespace platform
