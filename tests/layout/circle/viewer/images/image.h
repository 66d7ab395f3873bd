// The other half of the circle.
#pragma once
#include "viewer/commands/command.h"
