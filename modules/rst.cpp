// RST: the reset flags, read and cleared.
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice flags[] = {
    {"EMC复位标志", "RST_FLAG_EMCF"},
    {"SWIM复位标志", "RST_FLAG_SWIMF"},
    {"非法操作码复位标志", "RST_FLAG_ILLOPF"},
    {"独立看门狗复位标志", "RST_FLAG_IWDGF"},
    {"窗口看门狗复位标志", "RST_FLAG_WWDGF"},
};
// The status query and the clear panel share this list, so the same five flags, in the same order,
// can be read and cleared.
constexpr ChoiceList flag_list{flags};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    status_query(entry("检查指定的复位标志置位的置位状态"),
        "FlagStatus RST_GetFlagStatus(RST_Flag_TypeDef RST_Flag);", "参数1: 复位标志", flag_list,
        "返回值：FlagStatus枚举类型数值", "fs", "//fs= RESET or SET"),

    choice_call(entry("清除指定的复位标志位"),
        "void RST_ClearFlag(RST_Flag_TypeDef RST_Flag);", "参数1: 复位标志位", flag_list)
);

}  // namespace

// Unlike itc and spi, rst passes no edition changes, only the label, the name and the completed
// records.
const Module rst{"复位(RST)", "RST", completed<records>};

}  // namespace tavrelo::modules
