/*
 * Gives each catalogue entry two numbers the Windows program needs: its dialog template and the
 * byte size of the CF_TEXT block its snippet is copied in. One table per module, built once, is
 * found by the entry's module name and read by the entry's one-based position in the tree. A
 * template comes from an explicit list, else from a listed exception, else from the module's first
 * template counted on by position. A block size comes from a listed exception, else the module's
 * usual block, and block_size raises it when the snippet and its NUL need more room.
 */
#include "app/win/entry_resources.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrelo::win {
namespace {

// The block for an entry whose module has no table, and each module's usual block unless it names
// another.
constexpr int common_block = 100;  // most snippets' block

// A module's numbers: its templates follow tree order from the first (where
// the library numbers them so), its snippets take the usual block; the
// exceptions are listed by the entry's position in the tree.
struct ModuleNumbers {
    std::string_view module;
    int first_template = no_template;
    int usual_block = common_block;
    // When filled, this list alone decides the template and is read at position - 1, so position 1
    // is its first element; first_template and template_exceptions are not consulted.
    std::vector<int> templates = {};  // every entry's, in tree order, where no sequence holds
    std::vector<std::pair<int, int>> template_exceptions = {};  // position, template
    std::vector<std::pair<int, int>> blocks = {};                // position, block
};

// Made at first use: only the Windows program and the export ask.
const std::vector<ModuleNumbers>& numbers() {
    // A function-local static, so the table is built on the first call and the pointers that
    // numbers_of and given hand out stay valid for the rest of the run.
    static const std::vector<ModuleNumbers> modules = {
    {.module = "CLK", .blocks = {{1, 16}, {2, 23}, {3, 23}, {4, 23}, {5, 23}, {6, 31}, {7, 34}, {8, 40}, {9, 61},
     {10, 300}, {11, 49}, {12, 150}, {14, 150}, {17, 35}, {18, 30}, {21, 200}, {22, 200}, {23, 200}, {24, 200}}},
    {.module = "GPIO", .blocks = {{2, 200}, {9, 150}, {10, 150}}},
    {.module = "ADC1", .first_template = 139, .template_exceptions = {{7, 193}}, .blocks = {{2, 300}, {9, 300}, {10,
     300}, {17, 150}, {18, 150}, {19, 150}, {20, 150}, {21, 150}}},
    {.module = "ADC2", .first_template = 160, .blocks = {{2, 300}, {7, 300}, {8, 300}, {11, 150}, {12, 150}, {13,
     150}, {14, 150}}},
    {.module = "AWU", .blocks = {{7, 150}}},
    {.module = "BEEP"},
    {.module = "CAN", .first_template = 185, .usual_block = 500, .template_exceptions = {{9, 145}}, .blocks = {{1,
     100}, {4, 100}, {5, 100}, {7, 100}, {9, 100}, {10, 100}, {12, 100}, {13, 100}, {22, 100}, {23, 200}, {26, 200},
     {27, 300}, {28, 300}, {29, 300}, {30, 300}}},
    {.module = "EXTI", .usual_block = 500, .blocks = {{1, 100}}},
    {.module = "FLASH", .first_template = 220, .usual_block = 300, .blocks = {{1, 100}, {4, 100}, {14, 1000}, {15,
     1000}, {16, 1000}}},
    {.module = "I2C", .first_template = 240, .blocks = {{2, 300}, {9, 300}, {10, 300}, {12, 300}, {14, 300}, {15,
     300}, {16, 300}, {18, 300}, {19, 300}}},
    {.module = "ITC", .blocks = {{4, 200}, {5, 400}}},
    {.module = "IWDG", .blocks = {{1, 150}, {2, 150}}},
    {.module = "RST", .usual_block = 150},
    {.module = "SPI", .first_template = 272, .template_exceptions = {{3, 362}}, .blocks = {{2, 300}, {5, 300}, {10,
     300}, {13, 300}, {14, 300}, {15, 300}, {17, 300}}},
    {.module = "TIM1", .first_template = 289, .usual_block = 300, .template_exceptions = {{3, 274}, {74, 363}},
     .blocks = {{1, 100}, {10, 100}, {11, 100}, {12, 100}, {13, 100}, {19, 100}, {21, 100}, {25, 100}, {33, 100},
     {34, 100}, {35, 100}, {36, 100}, {37, 100}, {38, 100}, {39, 100}, {40, 100}, {41, 100}, {42, 100}, {43, 100},
     {52, 100}, {53, 100}, {54, 100}, {55, 100}, {56, 100}, {57, 100}, {58, 100}, {59, 100}, {60, 100}, {65, 100},
     {66, 100}, {67, 100}, {68, 100}, {69, 100}, {70, 100}}},
    {.module = "TIM2", .first_template = 364, .usual_block = 300, .blocks = {{1, 100}, {8, 100}, {9, 100}, {10, 100},
     {11, 100}, {18, 100}, {19, 100}, {20, 100}, {21, 100}, {22, 100}, {27, 100}, {28, 100}, {29, 100}, {30, 100},
     {31, 100}, {32, 100}, {33, 100}, {37, 100}, {38, 100}, {39, 100}, {40, 100}, {41, 100}}},
    {.module = "TIM3", .templates = {409, 410, 411, 412, 414, 415, 416, 417, 418, 419, 420, 421, 422, 423, 424, 426,
     427, 428, 429, 431, 432, 433, 435, 436, 437, 438, 439, 440, 442, 443, 445, 446, 448, 449, 450, 451, 452, 453},
     .blocks = {{2, 300}, {3, 300}, {4, 300}, {5, 300}, {6, 300}, {11, 300}, {12, 300}, {13, 300}, {14, 300}, {15,
     300}, {20, 300}, {21, 300}, {22, 300}, {29, 300}, {30, 300}, {35, 300}, {36, 300}, {37, 300}, {38, 300}}},
    {.module = "TIM4", .first_template = 454, .blocks = {{2, 300}, {6, 300}, {7, 300}, {8, 300}, {10, 300}, {15,
     300}, {16, 300}, {17, 300}, {18, 300}}},
    {.module = "TIM5", .usual_block = 300, .templates = {489, 490, 488, 492, 493, 496, 497, 498, 500, 501, 506, 507,
     508, 510, 511, 512, 514, 515, 517, 518, 519, 521, 523, 524, 525, 526, 532, 533, 535, 537, 540, 542, 543, 544,
     545, 546, 547, 549, 550, 551, 553, 554, 555, 557, 558, 559, 560, 561, 562}, .blocks = {{1, 100}, {8, 100}, {9,
     100}, {10, 100}, {12, 100}, {22, 100}, {23, 100}, {24, 100}, {25, 100}, {26, 100}, {31, 100}, {32, 100}, {33,
     100}, {34, 100}, {35, 100}, {36, 100}, {37, 100}, {41, 100}, {42, 100}, {43, 100}, {44, 100}, {45, 100}}},
    {.module = "TIM6", .first_template = 563, .usual_block = 300, .blocks = {{1, 100}, {3, 100}, {4, 100}, {5, 100},
     {9, 100}, {11, 100}, {12, 100}, {13, 100}, {14, 100}, {22, 100}, {23, 100}}},
    {.module = "UART1", .first_template = 594, .blocks = {{2, 300}, {16, 300}, {17, 300}, {19, 300}, {20, 300}, {21,
     300}, {22, 200}, {23, 200}}},
    {.module = "UART2", .first_template = 620, .blocks = {{2, 300}, {16, 300}, {17, 300}, {19, 300}, {20, 300}, {21,
     300}, {22, 200}, {23, 200}}},
    {.module = "UART3", .templates = {646, 647, 648, 649, 653, 654, 657, 658, 659, 660, 661, 662, 663, 664, 667, 668,
     669, 670, 671}, .blocks = {{2, 300}, {11, 300}, {12, 300}, {14, 300}, {15, 200}, {16, 200}}},
    {.module = "WWDG", .usual_block = 150, .blocks = {{3, 100}, {4, 100}}},
    };
    return modules;
}

// Linear search by name; the first row whose module equals the entry's module name wins, and null
// means the module has no row.
const ModuleNumbers* numbers_of(const Module& module) {
    const auto& all = numbers();
    const auto found = std::find_if(all.begin(), all.end(), [&](const ModuleNumbers& m) { return m.module == module.name; });
    return found != all.end() ? &*found : nullptr;
}

// The number paired with `position`, or null when none is listed; the first pair found wins if a
// position repeats.
const int* given(const std::vector<std::pair<int, int>>& exceptions, int position) {
    for (const auto& [at, number] : exceptions)
        if (at == position) return &number;
    return nullptr;
}

}  // namespace

// For example, ADC1 position 3 gives 139 + 3 - 1 = 141, ADC1 position 7 gives its exception 193,
// TIM3 position 1 gives 409 from its list, and any GPIO entry gives no_template.
int dialog_template(const Entry& entry) {
    const ModuleNumbers* module = numbers_of(entry.module());
    const int position = entry.position();
    // Positions past the module's size, and modules with no table row, get no template.
    if (module == nullptr || position > entry.module().size()) return no_template;  // only V2.3 has it
    if (!module->templates.empty()) return module->templates[static_cast<std::size_t>(position - 1)];
    if (const int* number = given(module->template_exceptions, position)) return *number;
    // A module with no first_template keeps no_template rather than counting on from zero.
    return module->first_template == no_template ? no_template : module->first_template + position - 1;
}

// For example, CAN position 1 gives its listed 100, CAN position 2 gives its usual 500, and an
// entry of a module with no row gives common_block.
int clipboard_block(const Entry& entry) {
    const ModuleNumbers* module = numbers_of(entry.module());
    if (module == nullptr) return common_block;
    const int* block = given(module->blocks, entry.position());
    return block != nullptr ? *block : module->usual_block;
}

// The larger of the entry's block and the snippet with its NUL: a block of 100 with a 150-byte
// snippet gives max(100, 151) = 151.
std::size_t block_size(const Entry& entry, std::size_t gbk_length) {
    return std::max<std::size_t>(static_cast<std::size_t>(clipboard_block(entry)), gbk_length + 1);
}

}  // namespace tavrelo::win
