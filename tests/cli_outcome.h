// One command line run as tavrelo-cli runs it, its status and both outputs
// kept, for the command-line tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

namespace tavrelo::cli {

struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome run_cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = run(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace tavrelo::cli
