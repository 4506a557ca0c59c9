#include "app/cli/cli.h"
#include "app/win/entry_resources.h"
#include "catalogue/entry_json.h"

namespace tavrelo::cli {

// The core writes the catalogue, in the shape the web page's answers share,
// with the Windows program's numbers of each entry.
std::string export_json(const Catalogue& catalogue, const Settings& settings) {
    return catalogue_json(catalogue, settings, {win::dialog_template, win::clipboard_block, win::about_template});
}

}  // namespace tavrelo::cli
