#include "app/cli/cli.h"
#include "catalogue/entry_json.h"

namespace tavrelo::cli {

// The core writes the catalogue, in the shape the web page's answers share.
std::string export_json(const Catalogue& catalogue, const Settings& settings) {
    return catalogue_json(catalogue, settings);
}

}  // namespace tavrelo::cli
