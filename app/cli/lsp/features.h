// What the server answers, from the reader's view of one text: each a
// protocol object, or null where there is nothing to say.
#pragma once

#include <string_view>

#include "app/cli/lsp/protocol.h"
#include "app/cli/lsp/server.h"
#include "catalogue/reader.h"

namespace tavrelo::cli::lsp {

Json range_of(const LineIndex& lines, CodeRange range);

Json hover_at(const Reader& reader, std::string_view text, const LineIndex& lines, std::size_t offset);
// `functions`: the completion items of every function (function_items).
Json completion_at(const Reader& reader, std::string_view text, const LineIndex& lines, std::size_t offset,
                   const Json& functions);
Json signature_at(const Reader& reader, std::string_view text, std::size_t offset);

// Each function the settings offer, inserting its panel's default call with
// each control a choice placeholder.
Json function_items(const Settings& settings);

Json diagnostic(const Finding& finding, const LineIndex& lines, Language language);
// The quick fix of a finding that knows one; null otherwise.
Json code_action(const Finding& finding, const LineIndex& lines, Language language, const std::string& uri);

}  // namespace tavrelo::cli::lsp
