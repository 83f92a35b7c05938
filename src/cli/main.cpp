// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

// quendrill-maze: checks, solves, draws and makes maze files from the command line, with the
// program's own reader, search and drawing. The commands live in the quendrill_cli library.

#include "cli/Commands.h"
#include "cli/Output.h"

int main(int argc, char** argv) {
    // First of all, before anything opens a file that could take the number of a closed stream.
    KeepStandardStreamsOpen();
    return RunQuendrillMaze(argc, argv);
}
