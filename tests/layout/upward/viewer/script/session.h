// The floor above the handlers.
#pragma once
#include "viewer/commands/handler.h"
