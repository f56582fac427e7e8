#pragma once

// Everything that a model's recipe needs.

#include "content/art/Faces.h"
#include "content/art/Model.h"
#include "content/art/Palette.h"
#include "content/art/Trimmings.h"
#include "engine/animation/Animator.h"
#include "engine/render/shapes/Shapes.h"
