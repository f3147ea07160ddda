#pragma once

#include <iosfwd>

// The terminal as the command line sees it, so that commands can be run
// against string streams in tests.
struct TConsole {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    bool InIsTerminal = false;  // a person can answer questions on In
    bool ErrIsTerminal = false; // Err shows a progress bar that redraws in place
};
