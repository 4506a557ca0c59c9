#include "catalogue/reader.h"

#include <algorithm>

#include "catalogue/edition.h"
#include "catalogue/session.h"

namespace tavrelo {

// ---- lines -------------------------------------------------------------------

LineIndex::LineIndex(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts_.push_back(i + 1);
}

namespace {

// UTF-16 code units of the UTF-8 bytes [from, to): a four-byte sequence is
// two units, every other lead byte one; a stray continuation byte counts as
// the one replacement character its sequence would be.
int utf16_units(std::string_view text, std::size_t from, std::size_t to) {
    int units = 0;
    for (std::size_t i = from; i < to; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

Place LineIndex::place(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const std::size_t line = static_cast<std::size_t>(next - starts_.begin()) - 1;
    const std::size_t start = starts_[line];
    return {static_cast<int>(line), static_cast<int>(offset - start), utf16_units(text_, start, offset)};
}

std::size_t LineIndex::offset(int line, int utf16_column) const {
    if (line < 0) return 0;
    if (static_cast<std::size_t>(line) >= starts_.size()) return text_.size();
    std::size_t at = starts_[line];
    std::size_t end = static_cast<std::size_t>(line) + 1 < starts_.size() ? starts_[line + 1] - 1 : text_.size();
    if (end > at && text_[end - 1] == '\r') --end;
    int units = 0;
    while (at < end && units < utf16_column) {
        const auto byte = static_cast<unsigned char>(text_[at]);
        units += byte >= 0xF0 ? 2 : 1;
        ++at;
        while (at < end && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// ---- findings' words -----------------------------------------------------------

const FindingText finding_texts[8] = {
    {FindingKind::not_in_list, "{value} 不是参数 {where} 的取值", "{value} is not a value of parameter {where}",
     "，应为 {fix}", "; did you mean {fix}?"},
    {FindingKind::not_combinable, "参数 {where} 只取一个值，不能用 | 组合：{value}",
     "parameter {where} takes one value, not several OR-ed: {value}", "", ""},
    {FindingKind::out_of_range, "{value} 超出 {where} 的范围", "{value} is out of range for {where}", "", ""},
    {FindingKind::not_on_chip, "{where} 没有 {value}", "{where} has no {value}", "，可用 {fix}",
     "; it has {fix}"},
    {FindingKind::not_in_edition, "{where} 库中没有 {value}", "library {where} has no {value}",
     "，应写作 {fix}", "; it spells it {fix}"},
    {FindingKind::argument_count, "{where} 需要 {expected} 个参数，这里有 {given} 个",
     "{where} takes {expected} arguments, given {given}", "", ""},
    {FindingKind::unknown_function, "库中没有函数 {value}", "the library has no function {value}",
     "，是否为 {fix}", "; did you mean {fix}?"},
    {FindingKind::not_read, "{value} 无法读入参数 {where}", "{value} cannot be read into parameter {where}", "",
     ""},
};

std::string message(const Finding& finding, Language language) {
    const FindingText* row = &finding_texts[0];
    for (const FindingText& text : finding_texts)
        if (text.kind == finding.kind) row = &text;
    const bool chinese = language == Language::chinese;
    std::string pattern(chinese ? row->chinese : row->english);
    if (!finding.fix.empty()) pattern += chinese ? row->chinese_fix : row->english_fix;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const auto close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            out += pattern[i];
            continue;
        }
        const std::string_view name = std::string_view(pattern).substr(i + 1, close - i - 1);
        if (name == "value") out += finding.value;
        else if (name == "where") out += finding.where;
        else if (name == "fix") out += finding.fix;
        else if (name == "expected") out += std::to_string(finding.expected);
        else if (name == "given") out += std::to_string(finding.given);
        i = close;
    }
    return out;
}

// ---- the index ---------------------------------------------------------------

Reader::Reader(const Catalogue& catalogue, const Settings& settings)
    : catalogue_(&catalogue), settings_(settled(settings)) {
    const Edition edition = edition_of(settings_);
    for (const Module* module : catalogue.modules) {
        prefixes_.push_back(module->name);
        for (const Entry& entry : entries(*module, edition))
            if (entry.writes_snippet()) functions_[entry.function()].entries.push_back(entry);
        for (Edition other : editions())
            if (other != edition)
                for (const Entry& entry : entries(*module, other))
                    if (entry.writes_snippet() && !functions_.contains(entry.function()))
                        functions_[entry.function()].other_edition = true;
    }
}

const Reader::Known* Reader::known(std::string_view function) const {
    const auto found = functions_.find(function);
    return found == functions_.end() ? nullptr : &found->second;
}

const std::vector<Entry>& Reader::entries_of(std::string_view function) const {
    static const std::vector<Entry> none;
    const Known* k = known(function);
    return k ? k->entries : none;
}

Reading Reader::read(std::string_view) const { return {}; }

CallContext Reader::call_at(std::string_view, std::size_t) const { return {}; }

bool read_in(Session&, std::string_view) { return false; }

Reading read_calls(const Catalogue& catalogue, std::string_view text, const Settings& settings) {
    return Reader(catalogue, settings).read(text);
}

CallContext call_at(const Catalogue& catalogue, std::string_view text, std::size_t offset,
                    const Settings& settings) {
    return Reader(catalogue, settings).call_at(text, offset);
}

}  // namespace tavrelo
