// A handler that reaches up to the session: the floors check must refuse it.
#pragma once
#include "viewer/script/session.h"
