#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "module_cases.h"

namespace tavrelo::testing {
namespace {

const SnippetCase exti_cases[] = {
    // Every entry as its panel opens.
    {"EXTI:1", {}, "EXTI_DeInit();\r\n"},
    {"EXTI:2", {}, "EXTI_SetExtIntSensitivity(EXTI_PORT_GPIOA, EXTI_SENSITIVITY_FALL_LOW);\r\n"},
    {"EXTI:3", {}, "EXTI_SetTLISensitivity(EXTI_TLISENSITIVITY_FALL_ONLY);\r\n"},
    {"EXTI:4", {},
     "EXTI_Sensitivity_TypeDef sensitivity;\r\n"
     "sensitivity = EXTI_GetExtIntSensitivity(EXTI_PORT_GPIOA);\r\n"
     "//返回值：\r\n"
     "//EXTI_SENSITIVITY_FALL_LOW 下降沿和低电平触发\r\n"
     "//EXTI_SENSITIVITY_RISE_ONLY 仅上升沿触发\r\n"
     "//EXTI_SENSITIVITY_FALL_ONLY 仅下降沿触发\r\n"
     "//EXTI_SENSITIVITY_RISE_FALL 上升沿和下降沿触发\r\n"},
    // Two blanks before the first meaning, one before the second.
    {"EXTI:5", {},
     "EXTI_TLISensitivity_TypeDef tli_sensitivity;\r\n"
     "tli_sensitivity = EXTI_GetTLISensitivity();\r\n"
     "//返回值：\r\n"
     "//EXTI_TLISENSITIVITY_FALL_ONLY  下降沿触发\r\n"
     "//EXTI_TLISENSITIVITY_RISE_ONLY 上升沿触发\r\n"},

    // Ends of the lists; the TLI panel writes TLI tokens.
    {"EXTI:2", {"1004=4", "1005=3"}, "EXTI_SetExtIntSensitivity(EXTI_PORT_GPIOE, EXTI_SENSITIVITY_RISE_FALL);\r\n"},
    {"EXTI:2", {"1005=1"}, "EXTI_SetExtIntSensitivity(EXTI_PORT_GPIOA, EXTI_SENSITIVITY_RISE_ONLY);\r\n"},
    {"EXTI:3", {"1004=1"}, "EXTI_SetTLISensitivity(EXTI_TLISENSITIVITY_RISE_ONLY);\r\n"},
    {"EXTI:4", {"1004=4"},
     "EXTI_Sensitivity_TypeDef sensitivity;\r\n"
     "sensitivity = EXTI_GetExtIntSensitivity(EXTI_PORT_GPIOE);\r\n"
     "//返回值：\r\n"
     "//EXTI_SENSITIVITY_FALL_LOW 下降沿和低电平触发\r\n"
     "//EXTI_SENSITIVITY_RISE_ONLY 仅上升沿触发\r\n"
     "//EXTI_SENSITIVITY_FALL_ONLY 仅下降沿触发\r\n"
     "//EXTI_SENSITIVITY_RISE_FALL 上升沿和下降沿触发\r\n"},
};

TEST(ExtiModule, Snippets) { expect_snippets(exti_cases); }
TEST(ExtiModule, EveryEntryHasItsDefaultCase) { expect_every_default_covered("EXTI", exti_cases); }

// Only ports A to E have an external interrupt: the list must not borrow GPIO's nine ports.
TEST(ExtiModule, PortListStopsAtPortE) {
    for (const char* ref : {"EXTI:2", "EXTI:4"}) {
        const auto entry = catalogue().find(ref);
        ASSERT_TRUE(entry) << ref;
        const ChoiceList& ports = *entry->control(1004)->list;
        ASSERT_EQ(ports.size(), 5u) << ref;
        EXPECT_EQ(ports.display(4), "端口 E") << ref;
    }
}

}  // namespace
}  // namespace tavrelo::testing
