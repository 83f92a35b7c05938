// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

// An old name lesson.cpp still includes; remove once it includes cli/Commands.h.
#include "cli/CliSupport.h"
