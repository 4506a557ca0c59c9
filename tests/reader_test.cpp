// The call reader: what Tavrelo writes reads back to the same panel for the
// whole catalogue; real-looking calls read as a developer means them; what
// is wrong is found and said; the call around a cursor; any text at all is
// read without a fault.
#include <gtest/gtest.h>

#include <random>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/reader.h"
#include "catalogue/session.h"

namespace tavrelo {
namespace {

// Joins words with single spaces and no space at either end, so {"1004=GPIOB", "1005=0x7C"}
// becomes "1004=GPIOB 1005=0x7C" and an empty list gives "". The cases below write their settings
// and OR-ed tokens in this form.
std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// Reads `snippet` and checks it gives back `state`'s call, and its state
// where the list names each item once.
void expect_reads_back(const Reader& reader, const PanelState& state, const std::string& what) {
    // The snippet is built with the reader's own settings, so edition, casts and chip agree
    // between writing and reading.
    const Settings& settings = reader.settings();
    const std::string snippet = build_snippet(state.entry(), state, settings);
    const Reading reading = reader.read(snippet);
    // An ASSERT here leaves only this helper; the caller checks HasFatalFailure to stop its sweep.
    ASSERT_EQ(reading.calls.size(), 1u) << what << "\n" << snippet;
    const ReadCall& call = reading.calls.front();
    ASSERT_EQ(reference_of(call.entry), reference_of(state.entry())) << what;
    // Each finding counts as a failure with its English message. A finding leaves its control as
    // it opens, so the rebuilt text would differ anyway, and the round trip is not compared.
    for (const Finding& f : reading.findings) ADD_FAILURE() << what << "\n" << snippet << message(f, Language::english);
    if (!reading.findings.empty()) return;
    // The read state is judged by the text it rebuilds rather than field by field, so any state
    // that writes the same snippet passes.
    ASSERT_EQ(build_snippet(call.entry, call.state, settings), snippet) << what;
}

// Every entry, every item of every box, each radio button, a text field's
// own value; both editions, with and without casts, and with a chip's lists.
TEST(ReadBack, WhatTavreloWritesReadsBackToTheSamePanel) {
    // Each edition with and without casts, then one STM8S003 setting with casts on: two settings
    // per edition plus one.
    std::vector<Settings> all;
    for (Edition edition : editions())
        for (bool casts : {false, true}) all.push_back({.edition = edition, .casts = casts});
    all.push_back(settled({.casts = true, .device = *device_named("STM8S003")}));
    int read = 0;
    for (const Settings& settings : all) {
        const Reader reader(catalogue(), settings);
        // Modules and entries are listed per settings, so the entries visited change with edition
        // and chip.
        for (const Module* module : offered_modules(catalogue(), settings))
            for (const Entry& entry : entries(*module, settings)) {
                if (!entry.writes_snippet()) continue;
                const std::string at = std::string(edition_name(settings.edition)) + (settings.casts ? " casts " : " ") +
                                       std::string(device_name(settings.device)) + " " + reference_of(entry);
                // Each control's variants start from a copy of this opening state, so at most one
                // control differs from it in any read.
                const PanelState fresh(entry, entry.edition());
                expect_reads_back(reader, fresh, at);
                for (const Group& group : panel_view(entry).groups)
                    for (const Control& control : group.controls) {
                        PanelState state = fresh;
                        if (const auto* box = std::get_if<ChoiceBox>(&control)) {
                            // Covers every item index of the box; only these single-item reads add
                            // to the count checked at the end.
                            for (int i = 0; i < static_cast<int>(box->list->size()); ++i) {
                                state.select(box->id, i);
                                expect_reads_back(reader, state, at + " item " + std::to_string(i));
                                ++read;
                            }
                            // Needs at least three items so that index 2 exists; the indexes are
                            // given out of order, 2 then 0 then the last.
                            if (box->combinable && box->list->size() > 2) {
                                state.pick(box->id, {2, 0, static_cast<int>(box->list->size()) - 1});
                                expect_reads_back(reader, state, at + " picks");
                            }
                        } else if (const auto* pair = std::get_if<RadioPair>(&control)) {
                            for (int id : pair->ids) {
                                state.check(id);
                                expect_reads_back(reader, state, at + " button " + std::to_string(id));
                            }
                        } else if (const auto* field = std::get_if<TextField>(&control)) {
                            // A hex number, an expression with spaces, and a cast with an index,
                            // each of which must be written back exactly as set.
                            for (std::string_view text : {"0x1F", "count + 1", "(u8)buffer[i]"}) {
                                state.set_text(field->id, text);
                                expect_reads_back(reader, state, at + " field " + std::string(text));
                            }
                        }
                    }
                // Stops the whole sweep once a helper has hit an ASSERT, instead of repeating the
                // failure for every later entry.
                if (testing::Test::HasFatalFailure()) return;
            }
    }
    // Guards against a sweep that silently visits almost nothing, such as one whose module lists
    // came back empty.
    EXPECT_GT(read, 10000);
}

// ---- real-looking calls ------------------------------------------------------------

struct CallCase {
    std::string_view text;
    std::string_view entry;     // MODULE:N of the one call read
    std::string_view settings;  // its state's settings, space-separated
};

// Each case is read with default settings and must give one call and no findings. In the settings
// strings, "1004=X" picks list item X, "1004:=X" stores X as a typed value that is no list token,
// and a bare number checks a button. The four GPIO_Write forms all give 0x7C: decimal 124, hex
// 0x7c with a U suffix, octal 0174 (64+56+4) and binary 0b1111100 (64+32+16+8+4). OR-ed pins are
// listed in list order, not as written.
TEST(ReadBack, RealLookingCallsReadAsMeant) {
    const CallCase cases[] = {
        {"GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);", "GPIO:2",
         "1004=GPIOB 1005=GPIO_PIN_5 1006=GPIO_MODE_OUT_PP_LOW_FAST"},
        // comments inside, line breaks, odd spacing
        {"GPIO_Init( GPIOD /* LED port */,\n          GPIO_PIN_0, // first\n  GPIO_MODE_IN_PU_IT );", "GPIO:2",
         "1004=GPIOD 1006=GPIO_MODE_IN_PU_IT"},
        // ORs in any order, in parentheses, with a cast, over lines
        {"GPIO_Init(GPIOC, (GPIO_Pin_TypeDef)(GPIO_PIN_7 |\n GPIO_PIN_3|GPIO_PIN_4), GPIO_MODE_OUT_PP_HIGH_SLOW);",
         "GPIO:2", "1004=GPIOC 1005=GPIO_PIN_3|GPIO_PIN_4|GPIO_PIN_7 1006=GPIO_MODE_OUT_PP_HIGH_SLOW"},
        {"GPIO_WriteHigh(GPIOA, ((GPIO_PIN_2) | (GPIO_PIN_1)));", "GPIO:4", "1005=GPIO_PIN_1|GPIO_PIN_2"},
        // read shapes: an assignment, a comparison, a return
        {"status = I2C_CheckEvent(I2C_EVENT_MASTER_BYTE_RECEIVED);", "I2C:12", "1004=I2C_EVENT_MASTER_BYTE_RECEIVED"},
        {"if (GPIO_ReadInputPin(GPIOE, GPIO_PIN_6) == SET) { }", "GPIO:9", "1004=GPIOE 1005=GPIO_PIN_6"},
        {"return GPIO_ReadInputPin(GPIOE, GPIO_PIN_6);", "GPIO:9", "1004=GPIOE 1005=GPIO_PIN_6"},
        // numbers in any base for a list of numbers; a cast on a number
        {"GPIO_Write(GPIOB, 124);", "GPIO:3", "1004=GPIOB 1005=0x7C"},
        {"GPIO_Write(GPIOB, 0x7cU);", "GPIO:3", "1004=GPIOB 1005=0x7C"},
        {"GPIO_Write(GPIOB, (u8)0174);", "GPIO:3", "1004=GPIOB 1005=0x7C"},
        {"GPIO_Write(GPIOB, 0b1111100);", "GPIO:3", "1004=GPIOB 1005=0x7C"},
        // a text field takes its argument's text as written
        {"TIM4_TimeBaseInit(TIM4_PRESCALER_128, 124);", "TIM4:2", "1004=TIM4_PRESCALER_128 1005=124"},
        {"TIM4_SetCounter(0x10);", "TIM4:11", "1005=0x10"},
        // variables and macros of the firmware's own are typed values
        {"GPIO_WriteLow(LED_PORT, led_pin);", "GPIO:5", "1004:=LED_PORT 1005:=led_pin"},
        {"GPIO_WriteLow(GPIOB, (GPIO_Pin_TypeDef)(1 << pin));", "GPIO:5", "1004=GPIOB 1005:=(GPIO_Pin_TypeDef)(1 << pin)"},
        {"GPIO_Write(GPIOB, PORT_VALUE - 1);", "GPIO:3", "1004=GPIOB 1005:=PORT_VALUE - 1"},
        // radio words, the second edition's spelling when reading classic
        {"CLK_PeripheralClockConfig(CLK_PERIPHERAL_TIMER4, DISABLE);", "CLK:9", "1004=CLK_PERIPHERAL_TIMER4 1003"},
    };
    const Reader reader(catalogue(), {});
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Reading reading = reader.read(c.text);
        // ASSERT ends the test at the first case not read as exactly one call, before calls[0] is
        // indexed.
        ASSERT_EQ(reading.calls.size(), 1u);
        EXPECT_EQ(reference_of(reading.calls[0].entry), c.entry);
        EXPECT_EQ(joined(reading.calls[0].state.settings()), c.settings);
        for (const Finding& f : reading.findings) ADD_FAILURE() << message(f, Language::english);
    }
}

TEST(ReadBack, NotFooledByCommentsStringsOrPreprocessorLines) {
    // Only the last line is a call. The #include, the #define continued by a backslash, both
    // comments, the string and character literals, and the prototype are all skipped. The comment
    // inside the call's argument list holds a ")" and a "," that must neither close the call nor
    // split its arguments.
    const std::string_view text =
        "#include \"stm8s.h\"\n"
        "#define LED_ON() GPIO_WriteHigh(GPIOB, \\\n GPIO_PIN_5)\n"
        "/* GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT); */\n"
        "// GPIO_DeInit(GPIOA);\n"
        "const char* s = \"GPIO_DeInit(GPIOB)\"; char c = '(';\n"
        "void GPIO_Init(GPIO_TypeDef* GPIOx, GPIO_Pin_TypeDef GPIO_Pin, GPIO_Mode_TypeDef GPIO_Mode);\n"
        "  GPIO_DeInit(GPIOC /* ) , */);  \n";
    const Reading reading = read_calls(catalogue(), text);
    ASSERT_EQ(reading.calls.size(), 1u);
    EXPECT_EQ(reading.calls[0].entry.function(), "GPIO_DeInit");
    EXPECT_EQ(joined(reading.calls[0].state.settings()), "1004=GPIOC");
    EXPECT_EQ(reading.calls[0].place, (Place{7, 2, 2}));
    EXPECT_TRUE(reading.findings.empty());
}

TEST(ReadBack, EveryCallInAFileInOrderWithItsPlace) {
    const std::string_view text =
        "void main(void) {\n"
        "    CLK_HSIPrescalerConfig(CLK_PRESCALER_HSIDIV1);  /* 16 MHz */\n"
        "    GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST);\n"
        "    while (1) { GPIO_WriteReverse(GPIOB, GPIO_PIN_5); delay(500); }\n"
        "}\n";
    // main and delay give no call and no finding, leaving three calls in text order.
    const Reading reading = read_calls(catalogue(), text);
    ASSERT_EQ(reading.calls.size(), 3u);
    EXPECT_EQ(reading.calls[0].entry.function(), "CLK_HSIPrescalerConfig");
    EXPECT_EQ(reading.calls[1].place, (Place{2, 4, 4}));
    EXPECT_EQ(reading.calls[2].place, (Place{3, 16, 16}));
    // A call's range runs from the function name to its closing parenthesis, without the
    // semicolon; an argument's range covers its token without the surrounding spaces.
    EXPECT_EQ(text.substr(reading.calls[2].range.offset, reading.calls[2].range.length),
              "GPIO_WriteReverse(GPIOB, GPIO_PIN_5)");
    EXPECT_EQ(text.substr(reading.calls[1].arguments[2].range.offset, reading.calls[1].arguments[2].range.length),
              "GPIO_MODE_OUT_PP_LOW_FAST");
    EXPECT_TRUE(reading.findings.empty());
}

// ---- findings ----------------------------------------------------------------

struct FindingCase {
    std::string_view text;
    Settings settings;
    FindingKind kind;
    std::string_view at;   // the text the finding points at
    std::string_view fix;  // the replacement it offers
    // An empty string skips the English message check for that row.
    std::string_view english;
};

TEST(Findings, WhatIsWrongIsFoundAndSaidWithItsFix) {
    // Two reading contexts besides the default: library 2.3, and the STM8S105 chip.
    const Settings v23{.edition = Edition::v23};
    const Settings s105 = settled({.device = *device_named("STM8S105")});
    // Each row must yield exactly one finding. Where a near spelling exists it is offered as the
    // fix, such as LOW_FST to LOW_FAST, ENABLED to ENABLE, and gpio_init to GPIO_Init despite the
    // case. An empty fix means none is offered, as for GPIO_PIN_9. The two editions map one event
    // name to the other in both directions. 0x1FF is 511, out of range for u8, whose top is 255.
    const FindingCase cases[] = {
        {"TIM4_TimeBaseInit(128, 124);", {}, FindingKind::not_in_list, "128", "TIM4_PRESCALER_128",
         "128 is not a value of parameter TIM4_Prescaler; did you mean TIM4_PRESCALER_128?"},
        {"GPIO_WriteHigh(GPIOB, GPIO_PIN_9);", {}, FindingKind::not_in_list, "GPIO_PIN_9", "",
         "GPIO_PIN_9 is not a value of parameter PortPins"},
        {"GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FST);", {}, FindingKind::not_in_list,
         "GPIO_MODE_OUT_PP_LOW_FST", "GPIO_MODE_OUT_PP_LOW_FAST", ""},
        {"CLK_HSIPrescalerConfig(CLK_PRESCALER_HSIDIV1 | CLK_PRESCALER_HSIDIV2);", {}, FindingKind::not_combinable,
         "CLK_PRESCALER_HSIDIV1 | CLK_PRESCALER_HSIDIV2", "", ""},
        {"TIM4_SetCounter(0x1FF);", {}, FindingKind::out_of_range, "0x1FF", "", "0x1FF is out of range for u8"},
        {"I2C_CheckEvent(I2C_EVENT_MASTER_START_SENT);", v23, FindingKind::not_in_edition,
         "I2C_EVENT_MASTER_START_SENT", "I2C_EVENT_MASTER_MODE_SELECT",
         "library 2.3 has no I2C_EVENT_MASTER_START_SENT; it spells it I2C_EVENT_MASTER_MODE_SELECT"},
        {"I2C_CheckEvent(I2C_EVENT_MASTER_MODE_SELECT);", {}, FindingKind::not_in_edition,
         "I2C_EVENT_MASTER_MODE_SELECT", "I2C_EVENT_MASTER_START_SENT", ""},
        {"CLK_PeripheralClockConfig(CLK_PERIPHERAL_UART1, ENABLE);", s105, FindingKind::not_on_chip,
         "CLK_PERIPHERAL_UART1", "CLK_PERIPHERAL_UART2",
         "STM8S105 has no CLK_PERIPHERAL_UART1; it has CLK_PERIPHERAL_UART2"},
        {"UART1_DeInit();", s105, FindingKind::not_on_chip, "UART1_DeInit", "", "STM8S105 has no UART1_DeInit"},
        {"GPIO_Init(GPIOB, GPIO_PIN_5);", {}, FindingKind::argument_count, "(GPIOB, GPIO_PIN_5)", "",
         "GPIO_Init takes 3 arguments, given 2"},
        {"GPIO_Initt(GPIOB, GPIO_PIN_5);", {}, FindingKind::unknown_function, "GPIO_Initt", "GPIO_Init",
         "the library has no function GPIO_Initt; did you mean GPIO_Init?"},
        {"gpio_init(GPIOB, GPIO_PIN_5, GPIO_MODE_IN_FL_NO_IT);", {}, FindingKind::unknown_function, "gpio_init",
         "GPIO_Init", ""},
        {"UART1_SendString(text); GPIO_Initt(GPIOB);", {}, FindingKind::unknown_function, "GPIO_Initt", "GPIO_Init",
         ""},  // a firmware's own function is no fault
        {"CLK_HSICmd(ENABLED);", {}, FindingKind::not_in_list, "ENABLED", "ENABLE", ""},
        {"CLK_HSICmd(on);", {}, FindingKind::not_read, "on", "", "on cannot be read into parameter NewState"},
    };
    for (const FindingCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Reading reading = read_calls(catalogue(), c.text, c.settings);
        ASSERT_EQ(reading.findings.size(), 1u);
        const Finding& f = reading.findings[0];
        EXPECT_EQ(f.kind, c.kind) << message(f, Language::english);
        // Finding ranges are byte offsets into the text read, so the substring must be exactly the
        // quoted text.
        EXPECT_EQ(c.text.substr(f.range.offset, f.range.length), c.at);
        EXPECT_EQ(f.fix, c.fix);
        if (!c.english.empty()) {
            EXPECT_EQ(message(f, Language::english), c.english);
        }
        EXPECT_FALSE(message(f, Language::chinese).empty());
    }
}

// What is wrong leaves its control as it opens; the rest of the call is read.
TEST(Findings, TheRestOfTheCallIsStillRead) {
    // GPIO_PIN_9 is no list item, so 1005 is missing from the settings and argument 1 is marked
    // unread, while 1004 and 1006 are still set.
    const Reading reading = read_calls(catalogue(), "GPIO_Init(GPIOC, GPIO_PIN_9, GPIO_MODE_OUT_OD_HIZ_FAST);");
    ASSERT_EQ(reading.calls.size(), 1u);
    EXPECT_EQ(joined(reading.calls[0].state.settings()), "1004=GPIOC 1006=GPIO_MODE_OUT_OD_HIZ_FAST");
    EXPECT_EQ(reading.calls[0].arguments[1].as, ReadArgument::As::unread);
    // A token of the other edition sets its item all the same, and says so.
    const Reading v23 = read_calls(catalogue(), "I2C_CheckEvent(I2C_EVENT_MASTER_START_SENT);", {.edition = Edition::v23});
    ASSERT_EQ(v23.calls.size(), 1u);
    EXPECT_EQ(joined(v23.calls[0].state.settings()), "1004=I2C_EVENT_MASTER_MODE_SELECT");
    EXPECT_EQ(v23.calls[0].arguments[0].tokens.at(0).spelled_in, Edition::classic);
    ASSERT_EQ(v23.findings.size(), 1u);
    EXPECT_EQ(message(v23.findings[0], Language::chinese),
              "V2.3 库中没有 I2C_EVENT_MASTER_START_SENT，应写作 I2C_EVENT_MASTER_MODE_SELECT");
}

TEST(Findings, EveryKindHasItsWordsInBothLanguages) {
    // Every entry of finding_texts has both messages. Its fix text is either present in both
    // languages or absent in both.
    for (const FindingText& text : finding_texts) {
        EXPECT_FALSE(text.chinese.empty());
        EXPECT_FALSE(text.english.empty());
        EXPECT_EQ(text.chinese_fix.empty(), text.english_fix.empty());
    }
}

// ---- the call around a cursor ----------------------------------------------------

TEST(CallAt, TheCallArgumentAndWordAroundTheCursor) {
    const Reader reader(catalogue(), {});
    struct Case {
        std::string_view before, after;  // the text is before + after, the cursor between
        CallContext::On on;
        std::string_view function;  // "" for none
        // Argument index counts from 0; it is -1 when the cursor is on the function name or
        // outside any call.
        int argument;
        std::string_view partial;
        std::string_view ored;  // space-separated
    };
    // The function is found from the whole word around the cursor, so the second case names
    // GPIO_Init though only "GPIO_In" is typed before it. Inside a nested call to foo, the cursor
    // still belongs to GPIO_ReadInputPin's argument 1. After a finished call it is on nothing, and
    // inside an unclosed comment it counts as a separator. Tokens OR-ed on both sides of the
    // cursor are collected.
    const Case cases[] = {
        {"GPIO_Ini", "", CallContext::On::function_name, "", -1, "GPIO_Ini", ""},
        {"GPIO_In", "it(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);", CallContext::On::function_name, "GPIO_Init",
         -1, "GPIO_In", ""},
        {"GPIO_Init(", "", CallContext::On::separator, "GPIO_Init", 0, "", ""},
        {"GPIO_Init(GPIOA, GPIO_PIN_0 | GPIO_", "", CallContext::On::typed, "GPIO_Init", 1, "GPIO_", "GPIO_PIN_0"},
        {"GPIO_Init(GPIOA, GPIO_PIN_0 | ", " GPIO_PIN_3, x);", CallContext::On::separator, "GPIO_Init", 1, "",
         "GPIO_PIN_0 GPIO_PIN_3"},
        {"GPIO_Init(GPIOA,\n  (GPIO_Pin_TypeDef)(GPIO_PIN_0 | GPIO_PI", "N_3), x);", CallContext::On::token,
         "GPIO_Init", 1, "GPIO_PI", "GPIO_PIN_0"},
        {"if (GPIO_ReadInputPin(GPIOA, foo(1, ", "", CallContext::On::separator, "GPIO_ReadInputPin", 1, "", ""},
        {"x = 1; GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);", " y", CallContext::On::nothing, "", -1, "", ""},
        {"GPIO_WriteHigh(GPIOA, /* (", "", CallContext::On::separator, "GPIO_WriteHigh", 1, "", ""},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(c.before) + std::string(c.after);
        SCOPED_TRACE(text);
        const CallContext context = reader.call_at(text, c.before.size());
        EXPECT_EQ(context.on, c.on);
        EXPECT_EQ(context.entry ? context.entry->function() : "", c.function);
        EXPECT_EQ(context.argument, c.argument);
        EXPECT_EQ(context.partial_text, c.partial);
        EXPECT_EQ(joined(context.ored), c.ored);
    }
    // Offset 20 falls on the fourth character of GPIO_PIN_3, which starts at 17, so the context
    // holds that token as item 3 of control 1005.
    const CallContext on_token = reader.call_at("GPIO_Init(GPIOA, GPIO_PIN_3, x)", 20);
    ASSERT_TRUE(on_token.token);
    EXPECT_EQ(on_token.token->item, 3);
    EXPECT_EQ(on_token.control, 1005);
}

TEST(LineIndex, PlacesInBytesAndUtf16Units) {
    // One CR LF line, then a line with two Chinese characters and an emoji before the call, then a
    // last line without an end.
    const std::string_view text = "a\r\n/* 中文 😀 */ GPIO_DeInit(GPIOA);\nb";
    const LineIndex lines(text);
    const std::size_t call = text.find("GPIO");
    EXPECT_EQ(lines.place(call), (Place{1, 18, 12}));
    EXPECT_EQ(lines.offset(1, 12), call);
    EXPECT_EQ(lines.place(0), (Place{0, 0, 0}));
    EXPECT_EQ(lines.place(text.size()), (Place{2, 1, 1}));
    EXPECT_EQ(lines.offset(0, 99), 1u);  // held to the line's end, before its "\r\n"
    // A line past the last gives the end of the text.
    EXPECT_EQ(lines.offset(7, 0), text.size());
    EXPECT_EQ(lines.line_count(), 3);
}

// ---- any text ------------------------------------------------------------------

// Deterministic mutations of real calls, and texts made to be hard, read
// without a fault; everything the reader answers lies inside the text.
TEST(ReadBack, AnyTextReadsWithoutAFault) {
    // Real calls to mutate, including a macro with a continued line, a string holding an escaped
    // quote, and a character literal holding a quote.
    std::vector<std::string> seeds = {
        "GPIO_Init(GPIOC, (GPIO_Pin_TypeDef)(GPIO_PIN_7 | GPIO_PIN_3), GPIO_MODE_OUT_PP_HIGH_SLOW);\n",
        "#define A(x) \\\n x\nstatus = I2C_CheckEvent(I2C_EVENT_MASTER_BYTE_RECEIVED); /* c */ // d\n",
        "if (GPIO_ReadInputPin(GPIOE, GPIO_PIN_6) == SET) { TIM4_TimeBaseInit(128, 0x7c); }\n",
        "char *s = \"GPIO_Init(\\\"\"; CLK_PeripheralClockConfig(CLK_PERIPHERAL_UART1, '\\'');\n",
        "UART1_Init((u32)9600, UART1_WORDLENGTH_8D, UART1_STOPBITS_1, UART1_PARITY_NO, "
        "UART1_SYNCMODE_CLOCK_DISABLE, UART1_MODE_TXRX_ENABLE);\n",
    };
    // Fragments that open or close parentheses, comments, literals and lines, plus raw multi-byte
    // pieces, inserted at random places.
    const std::string_view pieces[] = {"(", ")", ",", "|", "||", "/*", "*/", "//", "\"", "'", "#", "\\\n", "\n",
                                       ";", "{", "}", "GPIO_Init(", "0x", "(u8)", "\xE4\xB8", "\xF0\x9F\x98\x80"};
    // A fixed seed. std::mt19937's output sequence is fixed by the standard, so every run makes
    // the same texts and a failure repeats.
    std::mt19937 random(40);
    // Each text is read under three settings: default, library 2.3 with casts, and the STM8S003
    // chip.
    const Reader readers[] = {Reader(catalogue(), {}), Reader(catalogue(), {.edition = Edition::v23, .casts = true}),
                              Reader(catalogue(), settled({.device = *device_named("STM8S003")}))};
    // Checks only bounds and that nothing faults. Every range must end within the text, and each
    // finding's call index must be below the number of calls. Each finding's Chinese message is
    // built and dropped. A cursor at a random offset, possibly the text's end, must give ranges
    // within the text.
    auto check = [&](const std::string& text) {
        for (const Reader& reader : readers) {
            const Reading reading = reader.read(text);
            for (const ReadCall& call : reading.calls) {
                ASSERT_LE(call.range.end(), text.size());
                for (const ReadArgument& arg : call.arguments) ASSERT_LE(arg.range.end(), text.size());
            }
            for (const Finding& f : reading.findings) {
                ASSERT_LE(f.range.end(), text.size());
                ASSERT_LT(f.call, static_cast<int>(reading.calls.size()));
                message(f, Language::chinese);
            }
            const std::size_t offset = random() % (text.size() + 1);
            const CallContext context = reader.call_at(text, offset);
            ASSERT_LE(context.partial.end(), text.size());
            ASSERT_LE(context.arguments.end(), text.size());
        }
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[random() % seeds.size()];
        // Makes one to six edits per round: insert a fragment, erase up to 7 bytes, copy a slice
        // of up to 39 bytes from elsewhere in the text, or overwrite one byte.
        for (int edits = 1 + random() % 6; edits > 0; --edits) {
            // at may equal size, which is an insertion at the end; erase and substr accept that
            // and clamp their counts, while overwriting skips it.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 4) {
            case 0: text.insert(at, pieces[random() % std::size(pieces)]); break;
            case 1: text.erase(at, random() % 8); break;
            case 2: text.insert(at, text.substr(random() % (text.size() + 1), random() % 40)); break;
            default: if (at < text.size()) text[at] = static_cast<char>(random()); break;
            }
        }
        check(text);
        // ASSERTs inside check leave only the lambda, so the loop stops here after the first.
        if (testing::Test::HasFatalFailure()) return;
    }
    // Hard texts: deep nesting, long arguments, unclosed everything.
    std::string nested, opened, commas = "GPIO_Init(";
    for (int i = 0; i < 20000; ++i) nested += "GPIO_Init(GPIOA, ";
    for (int i = 0; i < 20000; ++i) opened += "((/*";
    for (int i = 0; i < 20000; ++i) commas += "GPIO_PIN_0 | ,";
    // The hard texts are 20000 unfinished nested GPIO_Init calls, 20000 unclosed parentheses and
    // comment openers, an OR with an empty operand before each comma, 50000 quotes, and a
    // four-byte text with two NULs. The explicit length keeps the NULs that would otherwise end
    // the literal.
    for (const std::string& text : {nested, opened, commas, std::string(50000, '"'), std::string("\0(\0)", 4)}) check(text);
}

// ---- a paste into the windows ------------------------------------------------------

TEST(ReadIn, APastedCallOpensItsPanelWithItsValues) {
    Session session;
    // read_in returns true when a pasted call opens its panel; the pins come back in list order,
    // GPIO_PIN_4 before GPIO_PIN_5.
    EXPECT_TRUE(read_in(session, "  GPIO_Init(GPIOB, GPIO_PIN_5 | GPIO_PIN_4, GPIO_MODE_OUT_PP_LOW_FAST);\n"));
    EXPECT_EQ(session.reference(), "GPIO:2");
    EXPECT_EQ(joined(session.panel()->settings()), "1004=GPIOB 1005=GPIO_PIN_4|GPIO_PIN_5 1006=GPIO_MODE_OUT_PP_LOW_FAST");
    EXPECT_EQ(session.notice(), "已读入 GPIO_Init 的参数");

    // Several calls: the first opens; what could not be read is said, the rest is set.
    EXPECT_TRUE(read_in(session, "TIM4_TimeBaseInit(128, 124);\nTIM4_Cmd(ENABLE);\nTIM4_ITConfig(TIM4_IT_UPDATE, ENABLE);"));
    EXPECT_EQ(session.reference(), "TIM4:2");
    EXPECT_EQ(joined(session.panel()->settings()), "1005=124");
    EXPECT_EQ(session.notice(),
              "读入 3 个调用，已打开第一个：TIM4_TimeBaseInit；未能读入：128 不是参数 TIM4_Prescaler 的取值，应为 "
              "TIM4_PRESCALER_128");

    // What is wrong further on is counted; a function the chip lacks opens nothing.
    Session on_chip({.device = *device_named("STM8S105")});
    // The first call opens; the second call's chip finding is only counted in the notice.
    EXPECT_TRUE(read_in(on_chip, "CLK_HSICmd(ENABLE);\nCLK_PeripheralClockConfig(CLK_PERIPHERAL_UART1, ENABLE);"));
    EXPECT_EQ(on_chip.notice(), "读入 2 个调用，已打开第一个：CLK_HSICmd；其余代码另有 1 处问题");
    // A function the chip lacks opens nothing and returns false. The session keeps CLK:3, the
    // CLK_HSICmd panel opened just before, and only its notice changes.
    EXPECT_FALSE(read_in(on_chip, "UART1_DeInit();"));
    EXPECT_EQ(on_chip.reference(), "CLK:3");
    EXPECT_EQ(on_chip.notice(), "STM8S105 没有 UART1_DeInit");

    // No call: nothing changes but the notice.
    EXPECT_FALSE(read_in(session, "x = 1; /* GPIO_Init(GPIOB, GPIO_PIN_5, GPIO_MODE_OUT_PP_LOW_FAST); */"));
    EXPECT_EQ(session.reference(), "TIM4:2");
    EXPECT_EQ(session.notice(), "没有读到库函数的调用");
}

}  // namespace
}  // namespace tavrelo
