#pragma once
#include "Math/Vector2D.h"
