// The core in one include, for game code: nodes, routines, time, templates, tweens, random draws and the log.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
