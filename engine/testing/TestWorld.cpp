#include "engine/testing/TestWorld.h"
