// The command-line front end: list, search, show, snippet and export.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/settings.h"

namespace tavrelo::cli {

// Runs one command line (without the program name). Bad input gets one line
// on `err` and status 2, with nothing written to `out`. Output that cannot be
// written (a full disk) gets "write error: ..." on `err` and status 3.
constexpr int write_error_status = 3;
int run(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// The same, with the input the lsp command serves.
int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

// The whole catalogue as JSON (UTF-8), in the settings' edition.
std::string export_json(const Catalogue& catalogue, const Settings& settings = {});

// The whole catalogue as a VS Code snippet file (JSON, UTF-8).
std::string export_vscode(const Catalogue& catalogue, const Settings& settings = {});

}  // namespace tavrelo::cli
