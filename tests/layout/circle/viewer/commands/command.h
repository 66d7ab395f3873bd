// Two folders of one floor that include each other: the floors check must refuse the circle.
#pragma once
#include "viewer/images/image.h"
