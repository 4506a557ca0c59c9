/*
 * Turns one command line into one command's complete output, and writes that output only once it
 * is whole. parse splits the arguments into options and words and rejects unknown options, missing
 * or unwanted values, and a --device whose edition differs from an explicit --library. output_of
 * looks the first word up in the command table, checks that each command-specific option belongs
 * to that command, checks the argument count, and then calls the command's builder. run writes the
 * result to out, writes a warning or error line to err, and maps Failure to status 2 and NoMatch
 * to status 1; for lsp it hands the streams to the editor server instead.
 */
#include "app/cli/cli.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/text.h"
#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/gbk.h"
#include "catalogue/search.h"
#include "catalogue/search_results.h"
#include "catalogue/snippet.h"

#ifndef TAVRELO_VERSION
// Used only when the build does not define TAVRELO_VERSION; output_of pastes the macro next to
// string literals, so any definition must expand to a string literal.
#define TAVRELO_VERSION "1.0"
#endif

namespace tavrelo::cli {
namespace {

// "classic or 2.3", from the editions table.
std::string edition_names() {
    // Gives the editions in table order, joined by " or ", for the --library error message.
    std::vector<std::string> names;
    for (Edition edition : editions()) names.emplace_back(edition.name());
    return joined(names, " or ");
}

std::string common_options() {
    // Builds the Options block that every help text ends with: the first edition in the table is
    // marked "(the default)", and every later one follows after " or ".
    std::string names;
    for (Edition edition : editions())
        names += names.empty() ? std::string(edition.name()) + " (the default)" : " or " + std::string(edition.name());
    // The devices, wrapped under the option's text.
    std::string device_lines, line = "                        ";
    // Each device name is added after a space to a line that starts with 24 spaces; when the
    // line's length plus the next name exceeds 78, the line is flushed and a new line starts at
    // the same indent.
    for (const Device& device : devices()) {
        if (line.size() + device.name.size() > 78) device_lines += line + "\n", line = "                        ";
        line += " " + std::string(device.name);
    }
    // The last, partial line is always flushed and ends with ", or all", so the list ends with
    // that choice even when no device is listed.
    device_lines += line + ", or all\n";
    return "      --library=EDITION  the library edition to write for: " + names + "\n"
           "      --device=DEVICE    the chip to write for, in any case: only what it has is\n"
           "                         offered, in its library's spellings; all (the default)\n"
           "                         offers everything. The devices:\n" +
           device_lines +
           "      --casts            cast enum arguments to their parameter's type\n"
           "  -h, --help             show this help and exit\n"
           "      --version          show the version and exit\n"
           "      --                 end of options: what follows is an argument\n";
}

// The program help's head; help_text appends common_options and main_help_end to it, which is why
// it ends on the "Options:" heading.
constexpr std::string_view main_help =
    "Usage: tavrelo-cli [OPTION]... COMMAND [ARGUMENT]...\n"
    "The STM8S standard peripheral library's functions: their panels and C snippets.\n"
    "\n"
    "Commands:\n"
    "  list                        the tree: modules, and entries as MODULE:N\n"
    "  search [--why] TEXT...      the entries TEXT finds, best first, as list writes them\n"
    "  show ENTRY                  one panel: prototype, description, parameters, snippet\n"
    "  snippet ENTRY [SETTING]...  the snippet after the settings (UTF-8, CR LF)\n"
    "  export                      the whole catalogue as JSON, or as VS Code snippets\n"
    "  lsp                         a language server for editors, on standard input and output\n"
    "  read CALL                   a call of the library as ENTRY and SETTINGs for snippet\n"
    "  explain [FILE]...           what each library call in C code does, and what is wrong\n"
    "  help [COMMAND]              this help, or a command's\n"
    "\n"
    "ENTRY is MODULE:N (GPIO:2) or a function name (GPIO_Init), in any case.\n"
    "\n"
    "Options:\n";

constexpr std::string_view main_help_end =
    "\n"
    "'tavrelo-cli COMMAND --help' tells more of a command. Bad input gets one line\n"
    "on standard error and exit status 2, with nothing on standard output.\n";

// One row of the command table: help_text puts usage after "Usage: tavrelo-cli " and text before
// the shared options, and output_of checks the argument count against least and most and quotes
// needs in both count errors.
struct Command {
    std::string_view name;
    std::string_view usage;     // after "Usage: tavrelo-cli "
    std::string_view text;      // what it does, then its own options
    // Inclusive bounds on the arguments after the command name; static_cast<std::size_t>(-1) is
    // the largest size_t, so the count has no upper limit.
    std::size_t least, most;    // arguments
    std::string_view needs;     // what the arguments are, for a usage error
};

// Every text ends with "Options:\n" because help_text appends common_options directly after it;
// the table's order is also the order of the names did_you_mean gets for an unknown command.
constexpr Command commands[] = {
    {"list", "list",
     "Writes the tree: the About entry, then each module and its entries as\n"
     "MODULE:N, label and function name.\n"
     "\n"
     "Options:\n",
     0, 0, "no arguments"},
    {"search", "search [--why] TEXT...",
     "Writes the entries TEXT finds, best first, as list writes them (MODULE:N,\n"
     "label and function name). Each word of TEXT, in any order, must be found\n"
     "in the entry: in its function name (a part of it, or its initials and\n"
     "letters in order: tim4tbi finds TIM4_TimeBaseInit), its label, description,\n"
     "parameter captions, list texts (推挽) or the tokens it can write, also as\n"
     "the other library edition spells them. A word of five letters or more may\n"
     "hold one typo. Letters match in any case; several arguments are the words\n"
     "of one text. Exit status 1, with nothing on standard output, when no entry\n"
     "matches.\n"
     "\n"
     "Options:\n"
     "      --why              under each entry, what matched: the matched characters\n"
     "                         in brackets, one part per place\n",
     1, static_cast<std::size_t>(-1), "a text to search for, for example timebase"},
    {"show", "show [--layout] ENTRY",
     "Writes one panel as text: the prototype, what the function does, each\n"
     "parameter with its choices (token and display text, the default marked\n"
     "with *), the return line and the default snippet.\n"
     "\n"
     "Options:\n"
     "      --layout           also the control ids, item numbers, template, clipboard\n"
     "                         block and the panel's layout in dialog units\n",
     1, 1, "one entry, for example GPIO:2 or GPIO_Init"},
    {"snippet", "snippet [--gbk] [--lf] [--strict] ENTRY [SETTING]...",
     "Writes the snippet the entry's panel gives after the settings, in UTF-8,\n"
     "every line ending with CR LF.\n"
     "\n"
     "A SETTING sets one control of the panel:\n"
     "  NAME=VALUE   the control of parameter NAME of the prototype\n"
     "               (GPIO_Mode=GPIO_MODE_OUT_PP_LOW_FAST)\n"
     "  N=VALUE      the control of parameter N, or the control with id N\n"
     "  TOKEN        the control whose list holds TOKEN (GPIO_PIN_5); tokens of\n"
     "               one combinable list add up (GPIO_PIN_4 GPIO_PIN_5)\n"
     "  ID           check radio button ID\n"
     "  KEY:=TEXT    TEXT typed into a choice box, written as typed (a blank\n"
     "               keeps the box's pick, an item's token or text picks it)\n"
     "VALUE is a token of the control's list, a display text, or a number: after\n"
     "a name the number the item's text holds (TIM4_Prescaler=4: \"4分频\"), after\n"
     "an id or a position the item's place (from 0) in the library's whole list,\n"
     "whatever the --device; several tokens joined by | where the parameter takes a\n"
     "combination ('GPIO_PIN_4 | GPIO_PIN_5'); for radio buttons ENABLE, DISABLE\n"
     "(or the pair's words) or a button's caption; for a text field its text.\n"
     "Two settings for one control are refused. An empty text field, or a\n"
     "number its parameter's type cannot hold, is written as the panel writes\n"
     "it, with a warning on standard error.\n"
     "\n"
     "Options:\n"
     "      --gbk              write GBK (code page 936), as the Windows clipboard holds it\n"
     "      --lf               end lines with LF instead of CR LF\n"
     "      --strict           refuse what would be a warning (exit status 2)\n",
     1, static_cast<std::size_t>(-1), "an entry, for example GPIO:2 or GPIO_Init"},
    {"export", "export [--format=FORMAT]",
     "Writes the whole catalogue.\n"
     "\n"
     "Options:\n"
     "      --format=json      every module, entry, panel and default snippet (the default)\n"
     "      --format=vscode    a VS Code snippet file: one snippet per entry, prefix the\n"
     "                         function name, each control a placeholder\n",
     0, 0, "no arguments"},
    {"lsp", "lsp",
     "Serves editors as a language server (the Language Server Protocol, JSON-RPC\n"
     "on standard input and output) until the editor says exit or closes the\n"
     "input: hover, completion of functions and argument values, signature help,\n"
     "diagnostics and their fixes. --library, --device and --casts give the\n"
     "settings until the editor's own (initializationOptions, then\n"
     "workspace/didChangeConfiguration) or a .tavrelo.json file at the workspace's\n"
     "root say otherwise; that file holds {\"library\": \"2.3\", \"device\":\n"
     "\"STM8S003\", \"casts\": false, \"language\": \"zh\"} or some of them.\n"
     "\n"
     "Options:\n",
     0, 0, "no arguments"},
    {"read", "read [--json] CALL",
     "Reads a call of the library, as C code writes it, and writes its entry and\n"
     "the settings that make its panel write it, in the words snippet takes: so\n"
     "  tavrelo-cli snippet $(tavrelo-cli read 'GPIO_Init(GPIOB, GPIO_PIN_5,\n"
     "  GPIO_MODE_OUT_PP_LOW_FAST);') GPIO_Mode=GPIO_MODE_IN_PU_NO_IT\n"
     "writes the same call with one argument changed. Tokens in either edition's\n"
     "spelling, OR-ed values in any order, casts, numbers in any base, comments\n"
     "and line breaks are read; a value that is no token is a typed value. What\n"
     "cannot be read is a warning on standard error. Several words are one text.\n"
     "\n"
     "Options:\n"
     "      --json             the entry, function, label, settings and findings as JSON\n",
     1, static_cast<std::size_t>(-1), "a call, for example 'GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT)'"},
    {"explain", "explain [--json] [--strict] [FILE]...",
     "Reads C code (the files, or standard input when none) and writes each call\n"
     "of the library as FILE:LINE:COLUMN: with its function, entry and Chinese\n"
     "label, then each argument with the meaning of its value (the item's Chinese\n"
     "text). What is wrong is a warning line at its place: a value the parameter\n"
     "does not take, a function or value the chosen edition or device lacks (with\n"
     "its spelling there, where one exists), a wrong number of arguments, a\n"
     "misspelt library function. Comments, strings and preprocessor\n"
     "lines are skipped.\n"
     "\n"
     "Options:\n"
     "      --json             the files' calls and findings as JSON\n"
     "      --strict           exit status 1 when anything was found\n",
     0, static_cast<std::size_t>(-1), "files, or none for standard input"},
    {"help", "help [COMMAND]", "Writes the help of tavrelo-cli, or of COMMAND.\n\nOptions:\n", 0, 1,
     "at most a command"},
};

// Exact, case-sensitive match on the command name, so "List" is unknown; the first row that
// matches wins, and nullptr means no row matched.
const Command* command_named(std::string_view name) {
    for (const Command& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

// With nullptr this gives the program help; otherwise it gives the command's usage line, its text
// and the shared options.
std::string help_text(const Command* command) {
    if (command == nullptr) return std::string(main_help) + common_options() + std::string(main_help_end);
    return "Usage: tavrelo-cli " + std::string(command->usage) + "\n" + std::string(command->text) +
           common_options();
}

// Everything parse collects: each flag is true once given, and settings carries the edition,
// device and casts.
struct Options {
    bool help = false, version = false;
    bool gbk = false, lf = false, layout = false, strict = false, why = false, json = false;
    // Separates an explicit --library from the default edition, so that a device of another
    // edition is refused only when the user asked for both.
    bool library_given = false;
    // Empty unless --format was given; export then uses json.
    std::optional<std::string> format;
    Settings settings;
    // Views into the argument strings, valid only as long as the args span that parse read.
    std::vector<std::string_view> given;  // the command-specific ones, as written
};

struct Parsed {
    Options options;
    // Also views into the arguments; options may come before, between or after these words.
    std::vector<std::string_view> words;  // the command, then its arguments
};

// A single pass in which options and words may be mixed in any order. A lone "-" is a word because
// it is shorter than 2 characters, and every argument after "--" is a word.
Parsed parse(std::span<const std::string> args) {
    Parsed parsed;
    Options& o = parsed.options;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            parsed.words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // The option's name is everything before the first '=', so "--format=a=b" has the name
        // --format and the value "a=b".
        const auto equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // The help to point to: the command's, once a known command is given.
        const std::string command(parsed.words.empty() || command_named(parsed.words.front()) == nullptr
                                      ? std::string_view()
                                      : parsed.words.front());
        // Takes the text after '=', which may be empty, or else consumes the next argument by
        // advancing i, so that argument is never read as a word; "--library --casts" therefore
        // reads "--casts" as the edition. Having no next argument is a Failure.
        const auto value = [&]() -> std::string_view {
            if (equals != std::string_view::npos) return arg.substr(equals + 1);
            if (i + 1 < args.size()) return args[++i];
            throw Failure{std::string(name) + " needs a value" + try_help(command)};
        };
        // Refuses every "=" form, even "--lf=", with a Failure; giving a flag twice is accepted.
        const auto flag = [&](bool& set) {
            if (equals != std::string_view::npos)
                throw Failure{std::string(name) + " takes no value: " + quoted(arg) + try_help(command)};
            set = true;
        };
        // -h, --help, --version, --casts, --library and --device are not recorded in given, so
        // output_of lets any command take them; every other option is recorded for that ownership
        // check.
        if (name == "--help" || name == "-h") flag(o.help);
        else if (name == "--version") flag(o.version);
        else if (name == "--casts") flag(o.settings.casts);
        else if (name == "--gbk") flag(o.gbk), o.given.push_back(name);
        else if (name == "--lf") flag(o.lf), o.given.push_back(name);
        else if (name == "--strict") flag(o.strict), o.given.push_back(name);
        else if (name == "--layout") flag(o.layout), o.given.push_back(name);
        else if (name == "--why") flag(o.why), o.given.push_back(name);
        else if (name == "--json") flag(o.json), o.given.push_back(name);
        else if (name == "--format") o.format = value(), o.given.push_back(name);
        else if (name == "--library") {
            // The name is matched by edition_named; an unknown name gets a Failure that lists
            // every edition.
            const std::string_view edition = value();
            const auto found = edition_named(edition);
            if (!found)
                throw Failure{"unknown library edition " + quoted(edition) + " (" + edition_names() + ")" +
                              try_help(command)};
            o.settings.edition = *found;
            o.library_given = true;
        } else if (name == "--device") {
            // An unknown device gets the nearest device names as a hint, or a generic hint when
            // none is near.
            const std::string_view device = value();
            const auto found = device_named(device);
            if (!found) {
                std::vector<std::string_view> names;
                for (const Device& d : devices()) names.push_back(d.name);
                std::string hint = did_you_mean(device, names);
                if (hint.empty()) hint = " (a library device macro such as STM8S003, or all)";
                throw Failure{"unknown device " + quoted(device) + hint + try_help(command)};
            }
            // settings.device is a pointer; the edition check after the loop runs only when it is
            // not null.
            o.settings.device = *found;
        } else {
            throw Failure{"unknown option " + quoted(arg) + try_help(command)};
        }
    }
    // A device's facts are of one edition, which it brings with it.
    if (const Device* device = o.settings.device) {
        // The check runs after the loop, so the order of --library and --device does not matter;
        // for example, --library naming another edition than the device's gives a Failure.
        if (o.library_given && o.settings.edition != device->edition)
            throw Failure{"--device=" + std::string(device->name) + " writes for library " +
                          std::string(device->edition.name()) + ", not " + std::string(o.settings.edition.name())};
        // The settings are passed through settled only when a device was chosen.
        o.settings = settled(o.settings);
    }
    return parsed;
}

// Which commands take each command-specific option ("A or B").
std::string_view owner_of(std::string_view option) {
    // Gives the owning commands as "A or B". output_of prints this text, and it also accepts a
    // command that equals it exactly, opens it with "name or " or closes it with " or name". Every
    // recorded option that is not named here, which is only --format, falls to export.
    if (option == "--gbk" || option == "--lf") return "snippet";
    if (option == "--strict") return "snippet or explain";
    if (option == "--json") return "read or explain";
    if (option == "--layout") return "show";
    if (option == "--why") return "search";
    return "export";
}

// The snippet, and in `warning` what it writes that a compiler would refuse
// or change (an error with --strict).
std::string snippet(const std::vector<std::string_view>& arguments, const Options& options, std::string& warning) {
    // The arguments are the entry followed by its settings. find_entry throws Failure for an
    // unknown entry or one the device hides, and read_in adapts the entry to the settings.
    const Settings& settings = options.settings;
    const Entry entry = read_in(find_entry(arguments.front(), settings), settings);
    // When the panel writes no snippet, the other editions are searched for one whose version of
    // the function does write one; the first such edition becomes a --library hint in the Failure.
    if (!entry.writes_snippet()) {
        // The panel's own note, and an edition that has the function.
        std::string where;
        for (Edition edition : editions())
            if (const auto there = in_edition(entry, edition);
                edition != entry.edition() && there && there->writes_snippet()) {
                where = " (use --library=" + std::string(edition.name()) + ")";
                break;
            }
        throw Failure{reference_of(entry) + " " + std::string(entry.function()) + ": " +
                      std::string(entry.edition().absent_note()) + where};
    }
    // The settings are applied to a fresh panel state in the order they were given, and the doubts
    // are read from the finished state.
    const PanelView view = panel_view(entry, settings);
    PanelState state(entry, edition_of(settings));
    apply_settings(state, entry, view, settings, std::span(arguments).subspan(1));
    warning = doubtful_values(state, view);
    // With --strict the warning becomes a Failure before any snippet is built, so nothing reaches
    // the output.
    if (options.strict && !warning.empty()) throw Failure{warning + " (refused by --strict)"};
    std::string text = build_snippet(entry, state, options.settings);
    // Removing every CR turns CR LF endings into LF; this is done before the GBK conversion, so
    // the conversion sees the final text.
    if (options.lf) std::erase(text, '\r');
    return options.gbk ? to_gbk(text) : text;
}

// One entry as list writes it.
void write_entry(std::ostream& out, const Entry& e) {
    // Fields are separated by two spaces; list and search both use this, so search lines match
    // list lines.
    out << reference_of(e) << "  " << e.label() << "  " << e.function() << '\n';
}

// Nothing found is no usage error: status 1, a note on stderr, stdout empty.
struct NoMatch {
    // run catches this apart from Failure and prints it after "tavrelo-cli: " with status 1.
    std::string message;
};

// The arguments are the words of one text; with `why`, each entry's line is
// followed by what matched, indented.
std::string search_output(std::span<const std::string_view> words, const Settings& settings, bool why) {
    // Several arguments are joined with single spaces into one query. A query that trims to
    // nothing, such as "  ", is a usage Failure with status 2, not a no-match.
    std::string text(words.front());
    for (std::string_view word : words.subspan(1)) text += " " + std::string(word);
    if (trimmed_query(text).empty())
        throw Failure{"search needs a text, not " + quoted(text) + try_help("search")};
    std::ostringstream out;
    const std::vector<SearchHit> hits = search(catalogue(), text, settings);
    // The device is dereferenced only when lacking is not empty, so lacking_on_device must return
    // nothing when no device is chosen.
    if (hits.empty()) {
        // With a chip chosen, say what it lacks that other chips have.
        const std::vector<std::string> lacking = lacking_on_device(catalogue(), text, settings);
        throw NoMatch{"no entry matches " + quoted(text) +
                      (lacking.empty() ? "" : ": " + lacking_text(*settings.device, lacking, Language::english))};
    }
    // Hits come in the order search returns them; with --why, each hit's match explanation follows
    // on its own line, indented four spaces.
    for (const SearchHit& hit : hits) {
        write_entry(out, hit.entry);
        if (why) out << "    " << why_text(hit) << '\n';
    }
    return out.str();
}

// The tree the settings offer: a device's modules and entries only.
void list(std::ostream& out, const Settings& settings) {
    // The About line always comes first, then only the modules and entries that the settings
    // offer.
    const Catalogue& c = catalogue();
    out << "About  " << c.about.label << '\n';
    for (const Module* module : offered_modules(c, settings)) {
        out << module->name << "  " << module->label << '\n';
        for (const Entry& e : entries(*module, settings)) write_entry(out, e);
    }
}

// The command's output, or a Failure; nothing is written before it is whole.
// `warning` is a doubt about good input, for standard error.
// `status` is the exit status of good input; `serve` is set for the lsp
// command, whose output is a conversation.
std::string output_of(const Parsed& parsed, std::string& warning, int& status, bool& serve) {
    // The order of the checks decides which answer wins, and every check that fails throws before
    // any output exists.
    const Options& o = parsed.options;
    // --version wins over everything, even an unknown command or --help.
    if (o.version) return "tavrelo-cli " TAVRELO_VERSION "\n";
    if (parsed.words.empty()) {
        if (o.help) return help_text(nullptr);
        throw Failure{"no command given" + try_help()};
    }
    const std::string_view name = parsed.words.front();
    const Command* command = command_named(name);
    if (command == nullptr) {
        std::vector<std::string_view> names;
        for (const Command& c : commands) names.push_back(c.name);
        throw Failure{"unknown command " + quoted(name) + did_you_mean(name, names) + try_help()};
    }
    // --help on a known command returns its help before the ownership and argument checks, so
    // "snippet --help" needs no entry.
    if (o.help) return help_text(command);
    const std::vector<std::string_view> arguments(parsed.words.begin() + 1, parsed.words.end());
    // For example, "list --json": the owner text "read or explain" is not "list", does not start
    // with "list or " and does not end with " or list", so this is a Failure.
    for (std::string_view option : o.given)
        if (owner_of(option) != name && !owner_of(option).starts_with(std::string(name) + " or ") &&
            !owner_of(option).ends_with(" or " + std::string(name)))
            throw Failure{std::string(option) + " is an option of " + std::string(owner_of(option)) + ", not of " +
                          std::string(name) + try_help(name)};
    if (arguments.size() < command->least)
        throw Failure{std::string(name) + " needs " + std::string(command->needs) + try_help(name)};
    // For example, "show A B": most is 1, so arguments[1], "B", is quoted as the unexpected
    // argument.
    if (arguments.size() > command->most)
        throw Failure{"unexpected argument " + quoted(arguments[command->most]) + " (" + std::string(name) +
                      " takes " + std::string(command->needs) + ")" + try_help(name)};

    // Returns empty output; run sees serve and starts the server before writing anything.
    if (name == "lsp") {
        serve = true;
        return {};
    }
    std::ostringstream out;
    if (name == "list") {
        list(out, o.settings);
    } else if (name == "search") {
        // search, read, explain and help return their text directly; the other commands write into
        // out, which is returned at the end.
        return search_output(arguments, o.settings, o.why);
    } else if (name == "show") {
        show(out, find_entry(arguments[0], o.settings), o.settings, o.layout);
    } else if (name == "snippet") {
        out << snippet(arguments, o, warning);
    } else if (name == "export") {
        // The format is checked only here; a --format given to another command was already refused
        // by the ownership check.
        const std::string format = o.format.value_or("json");
        if (format == "json") out << export_json(catalogue(), o.settings);
        else if (format == "vscode") out << export_vscode(catalogue(), o.settings);
        else throw Failure{"unknown export format " + quoted(format) + " (json or vscode)" + try_help(name)};
    } else if (name == "read") {
        return read_call(arguments, o.settings, o.json, warning);
    } else if (name == "explain") {
        ExplainOutput explained = explain(arguments, o.settings, o.json);
        // Findings change the status only with --strict, and the text is written either way.
        if (o.strict && explained.findings > 0) status = 1;
        return explained.text;
    } else if (name == "help") {
        // With no argument this is the program help; "help --help" never reaches this line,
        // because o.help returns first.
        if (arguments.empty()) return help_text(nullptr);
        const Command* asked = command_named(arguments[0]);
        if (asked == nullptr) throw Failure{"no command " + quoted(arguments[0]) + try_help()};
        return help_text(asked);
    }
    return out.str();
}

}  // namespace

// Gives lsp an empty input stream, which it finds at its end at once.
int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::istringstream nothing;
    return run(args, nothing, out, err);
}

int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        std::string warning;
        int status = 0;
        bool serve = false;
        // Parsing and the whole output are done before anything is written, so a Failure leaves
        // out untouched.
        const Parsed parsed = parse(args);
        const std::string output = output_of(parsed, warning, status, serve);
        // The server's own exit status is returned.
        if (serve) return serve_editor(in, out, parsed.options.settings);
        // A full disk or a closed pipe must not pass as success: what the
        // command wrote is not there.
        errno = 0;
        // errno was cleared above so that a stale value is not reported; after the flush, a failed
        // stream reports errno's message only when a write set it.
        out << output;
        out.flush();
        if (!out) {
            const int error = errno;
            err << "tavrelo-cli: write error" << (error != 0 ? ": " + std::string(std::strerror(error)) : "") << '\n';
            return write_error_status;
        }
        // The warning is written only after a successful write, so a failed write reports no
        // warning.
        if (!warning.empty()) err << "tavrelo-cli: warning: " << warning << '\n';
        return status;
    } catch (const Failure& failure) {
        err << "tavrelo-cli: " << failure.message << '\n';
        return 2;
    } catch (const NoMatch& none) {
        err << "tavrelo-cli: " << none.message << '\n';
        return 1;
    }
}

}  // namespace tavrelo::cli
