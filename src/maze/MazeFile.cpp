#include "maze/MazeFile.h"
// Being written.
