// The session against the behaviour cases every front end shares
// (session_cases.h), and what only the core can check: the kept-state text,
// settings that bring a panel back, references, the key table.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/keys.h"
#include "catalogue/session.h"
#include "session_cases.h"

namespace tavrelo {
namespace {

using session_cases::Do;

std::string with_lf(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// Stands in for a front end: the clipboard is a string that always takes
// the text unless told otherwise.
struct Driver {
    Session session;
    std::string clipboard;
    std::optional<KeyOutcome::Then> then;  // what the last key left to the widget

    void copy_all(bool takes) {
        if (auto text = session.begin_copy_all()) {
            if (takes) clipboard = with_lf(*text);
            session.finish_copy_all(takes);
        }
    }
    void copy_entry(bool takes = true) {
        if (auto text = session.copy_entry()) {
            if (takes) clipboard = with_lf(*text);
            session.finish_copy_entry(takes);
        }
    }
    void press(const session_cases::Step& step) {
        const KeyOutcome outcome =
            session.press(step.key, step.focus, {.box = step.id, .turn = step.index, .typed = step.text});
        then = outcome.then;
        switch (outcome.then) {
        case KeyOutcome::Then::press_button: copy_entry(); break;  // the focused button is the panel's Copy
        case KeyOutcome::Then::copy_all: copy_all(true); break;
        default: break;  // focus moves: nothing the session holds
        }
    }
    int row_of(std::string_view reference) const {
        const auto& rows = session.rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].reference == reference && rows[i].kind != TreeRow::Kind::nothing_found) return static_cast<int>(i);
        return -1;
    }
    void run(const session_cases::Step& step) {
        using R = Session::Result;
        switch (step.what) {
        case Do::open: ASSERT_TRUE(session.open(step.text)); break;
        case Do::select: ASSERT_EQ(session.select(step.id, step.index), R::ok); break;
        case Do::toggle_pick: ASSERT_EQ(session.toggle_pick(step.id, step.index), R::ok); break;
        case Do::step: session.step(step.id, step.index); break;
        case Do::type: ASSERT_EQ(session.type(step.id, step.text), R::ok); break;
        case Do::set_text: ASSERT_EQ(session.set_text(step.id, step.text), R::ok); break;
        case Do::check: ASSERT_EQ(session.check(step.id), R::ok); break;
        case Do::reset: session.reset_panel(); break;
        case Do::copy_entry: copy_entry(); break;
        case Do::copy_entry_refused: copy_entry(false); break;
        case Do::copy_all: copy_all(true); break;
        case Do::copy_all_refused: copy_all(false); break;
        case Do::clear: session.clear_pane(); break;
        case Do::edit_pane: session.edit_pane(step.text); break;
        case Do::undo: session.undo(); break;
        case Do::redo: session.redo(); break;
        case Do::key: press(step); break;
        case Do::query: session.set_query(step.text); break;
        case Do::paste:
            then = session.paste_into_search(step.text).then;
            if (then == KeyOutcome::Then::widget) session.set_query(session.query() + std::string(step.text));
            break;
        case Do::row: ASSERT_TRUE(session.open_row(row_of(step.text))); break;
        case Do::edition: session.choose_edition(*edition_named(step.text)); break;
        case Do::chip: session.choose_device(*device_named(step.text)); break;
        case Do::casts: session.choose_casts(step.index != 0); break;
        case Do::restart: {
            const std::string kept = kept_text(session.kept());
            session = Session();
            session.restore(kept);
            break;
        }
        }
    }
};

TEST(Session, BehaviourCases) {
    for (const auto& c : session_cases::cases()) {
        SCOPED_TRACE(c.name);
        Driver driver;
        for (const auto& step : c.steps) driver.run(step);
        const Session& s = driver.session;
        const auto& e = c.expect;
        if (e.pane) {
            EXPECT_EQ(s.pane(), *e.pane);
        }
        if (e.clipboard) {
            EXPECT_EQ(driver.clipboard, *e.clipboard);
        }
        if (e.notice) {
            EXPECT_EQ(s.notice(), *e.notice);
        }
        if (e.snippet) {
            EXPECT_EQ(s.snippet(), *e.snippet);
        }
        if (e.entry) {
            EXPECT_EQ(s.reference(), *e.entry);
        }
        if (e.shown) {
            ASSERT_NE(s.panel(), nullptr);
            EXPECT_EQ(s.panel()->shown_text(e.box), *e.shown);
        }
        if (e.tip) {
            EXPECT_EQ(s.panel()->tokens_tip(e.box), *e.tip);
        }
        if (e.top_row) {
            ASSERT_FALSE(s.rows().empty());
            EXPECT_EQ(s.rows().front().text, *e.top_row);
        }
        if (e.first_hit) {
            ASSERT_TRUE(s.searching());
            const auto hit = std::find_if(s.rows().begin(), s.rows().end(),
                                          [](const TreeRow& row) { return row.kind == TreeRow::Kind::entry; });
            ASSERT_NE(hit, s.rows().end());
            EXPECT_EQ(hit->reference, *e.first_hit);
        }
        if (e.selected) {
            EXPECT_EQ(s.selected_row() < 0 ? session_cases::no_row : s.rows()[s.selected_row()].reference, *e.selected);
        }
        if (e.then) {
            EXPECT_EQ(driver.then, e.then);
        }
        if (e.query) {
            EXPECT_EQ(s.query(), *e.query);
        }
    }
}

TEST(Session, DamagedKeptStatesAreReadFieldByField) {
    for (const auto& c : session_cases::damaged_cases()) {
        SCOPED_TRACE(c.name);
        Session session;
        session.restore(c.kept);
        EXPECT_EQ(session.pane(), c.pane);
        EXPECT_EQ(session.reference(), c.entry);
        EXPECT_EQ(session.notice(), c.notice);
        EXPECT_EQ(session.pane_withheld(), c.pane_withheld);
        bool pane_kept = false;
        for (const auto& [key, value] : session.kept()) pane_kept = pane_kept || key == "pane";
        EXPECT_EQ(pane_kept, !c.pane_withheld);
    }
}

TEST(Session, APaneFileIsShownToldAndKeptOneWay) {
    using File = session_cases::PaneFileCase::File;
    for (const auto& c : session_cases::pane_file_cases()) {
        SCOPED_TRACE(c.name);
        Session session;
        session.restore("entry=GPIO:2\n");
        PaneFile file{.found = PaneFile::Found::bytes, .bytes = std::string(c.bytes)};
        if (c.file == File::too_large) file.bytes.assign(kept_pane_limit + 1, 'a');
        session.load_pane(file);
        EXPECT_EQ(session.pane(), c.pane);
        EXPECT_EQ(session.notice(), c.notice);
        EXPECT_EQ(session.pane_to_save(), c.saved);
        session.edit_pane(session.pane() + "// more\n");
        EXPECT_EQ(session.pane_to_save(), c.saved_once_changed);
    }
    // One that cannot be read at all stays as it is for the whole run, and
    // the notice joins the kept state's.
    Session session;
    session.restore("entry=GPIO:99\n");
    session.load_pane({.found = PaneFile::Found::unreadable, .why = "权限不够"});
    EXPECT_EQ(session.notice(), "保存的状态中有 1 项无法读取，已忽略：entry；"
                                "无法读取上次的代码窗格文件（权限不够）；为免覆盖它，本次运行不保存代码窗格");
    session.edit_pane("x");
    EXPECT_FALSE(session.pane_to_save());
}

// A pane that cannot be written is told at the first failure, and again
// only after a write succeeded in between.
TEST(Session, AFailedPaneWriteIsToldOnceUntilAWriteSucceeds) {
    Session session;
    const bool told[] = {session.pane_saved(false, "磁盘已满"), session.pane_saved(false, "磁盘已满"),
                         session.pane_saved(true), session.pane_saved(false, "磁盘已满")};
    EXPECT_EQ(std::vector<bool>(std::begin(told), std::end(told)), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(session.notice(), "无法保存代码窗格（磁盘已满）：关闭程序前请另存代码");
}

TEST(Session, KeptValuesAreReadSettingBySettingAndALaterVersionsKeysAreCarriedOver) {
    Session session;
    session.restore("version=2\nlayout=dark\nwindow.main=1\nentry=TIM4:2\n"
                    "values.TIM4:2=classic\t1004=99\t1005=124\n");
    EXPECT_EQ(session.notice(), "保存的状态中有 1 项无法读取，已忽略：values.TIM4:2");
    EXPECT_EQ(session.snippet(), "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 124);\r\n");
    const KeptPairs kept = session.kept();
    EXPECT_NE(std::find(kept.begin(), kept.end(), std::pair<std::string, std::string>("layout", "dark")), kept.end());
    // Carried again by a session that read them back.
    Session next;
    next.restore(kept);
    EXPECT_EQ(next.notice(), "");
    EXPECT_EQ(next.kept(), kept);
}

// Back and Forward bring each panel back as it was left; the tree still
// opens an entry fresh, and a new page drops what lay ahead.
TEST(Session, BackAndForwardBringPanelsBackAsTheyWereLeft) {
    Session session;
    EXPECT_FALSE(session.back());
    EXPECT_EQ(session.notice(), "没有可后退的页面");
    session.open("TIM4:2");
    session.select(1004, 7);
    session.open("GPIO:2");
    session.select(1006, 5);
    session.open("about");
    ASSERT_TRUE(session.back());
    EXPECT_EQ(session.snippet(), "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_OUT_PP_LOW_FAST);\r\n");
    ASSERT_TRUE(session.back());
    EXPECT_EQ(session.snippet(), "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 0x00);\r\n");
    ASSERT_TRUE(session.back());
    EXPECT_EQ(session.reference(), "");  // About, where the session began
    EXPECT_FALSE(session.back());
    ASSERT_TRUE(session.forward());
    ASSERT_TRUE(session.forward());
    EXPECT_EQ(session.reference(), "GPIO:2");
    EXPECT_EQ(session.snippet(), "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_OUT_PP_LOW_FAST);\r\n");
    session.open("TIM4:2");  // from the tree: fresh, and nothing lies ahead any more
    EXPECT_EQ(session.snippet(), "TIM4_TimeBaseInit(TIM4_PRESCALER_1, 0x00);\r\n");
    EXPECT_FALSE(session.forward());
    EXPECT_EQ(session.notice(), "没有可前进的页面");
    // An entry the chosen chip lacks is passed over.
    session.open("CAN:2");
    session.open("GPIO:2");
    session.choose_device(*device_named("STM8S003"));
    ASSERT_TRUE(session.back());
    EXPECT_EQ(session.reference(), "TIM4:2");
}

TEST(Session, AStoredPaneThatFailedToLoadIsNotWrittenOverUntilTheUserChangesThePane) {
    // Not loaded, or never given: what the user does elsewhere, an empty
    // Copy-all and a refused panel copy leave it out; a change of the pane
    // brings it in.
    const std::vector<std::pair<std::string_view, std::function<void(Session&)>>> changes = {
        {"edit", [](Session& s) { s.edit_pane("// new\n"); }},
        {"panel copy", [](Session& s) { s.copy_entry(); }},
    };
    for (bool told : {true, false})
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(std::string(name) + (told ? ", not loaded" : ", never given"));
            Session session;
            session.restore("edition=2.3\ncasts=1\n");
            if (told) session.pane_not_loaded();
            auto has_pane = [&] {
                for (const auto& [key, value] : session.kept())
                    if (key == "pane") return true;
                return false;
            };
            EXPECT_FALSE(has_pane());
            session.open("TIM4:2");
            session.select(1004, 3);
            session.choose_edition(Edition::classic);
            session.begin_copy_all();
            session.undo();
            EXPECT_FALSE(has_pane());
            change(session);
            EXPECT_TRUE(has_pane());
        }
}

TEST(Session, CopyAllKeepsASnippetAddedWhileTheClipboardWasBusy) {
    Session session;
    session.open("GPIO:2");
    session.copy_entry();
    const auto text = session.begin_copy_all();
    ASSERT_TRUE(text);
    session.copy_entry();  // before the asynchronous clipboard answers
    session.finish_copy_all(true);
    EXPECT_EQ(session.pane(), "GPIO_Init(GPIOA, GPIO_PIN_0, GPIO_MODE_IN_FL_NO_IT);\n");
    EXPECT_EQ(session.notice(), "已复制全部 1 行");
    EXPECT_EQ(session.undo_what(), "复制全部");
    EXPECT_EQ(session.redo_what(), "");
    // A pane edited meanwhile stays whole.
    const auto again = session.begin_copy_all();
    session.edit_pane("// mine\n" + session.pane());
    session.finish_copy_all(true);
    EXPECT_EQ(session.pane(), "// mine\n" + *again);
}

// Typing is kept as the span it changed, the spans of one stretch of typing
// joined: undo brings back the pane exactly as it was before the typing,
// wherever the user typed, and redo the text as typed.
TEST(Session, TypingAnywhereIsOneStepThatUndoesExactly) {
    const std::vector<std::vector<std::string_view>> typings = {
        {"ab-X-cd\n", "ab-XY-cd\n"},                    // on, at the same place
        {"ab-X-cd\n", "Zab-X-cd\n"},                    // then before it
        {"ab-X-cd\n", "ab-X-cdW\n"},                    // then after it
        {"a\n", "\n"},                                  // a deletion through the earlier typing
        {"ab-Xcd\n", "ab-cd\n"},                        // typed back: no step left
        {"ab\r\ncd\r\n", "ab\r\nc\r\nd\r\n"},         // as a Windows edit control gives it
    };
    for (const auto& typing : typings) {
        SCOPED_TRACE(std::string(typing.back()));
        Session session;
        session.restore("pane=ab-cd\\n\n");
        const std::string before = session.pane();
        for (std::string_view text : typing) session.edit_pane(text);
        const std::string after = session.pane();
        EXPECT_EQ(after, with_lf(std::string(typing.back())));
        if (after == before) {
            EXPECT_FALSE(session.undo());
            continue;
        }
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(session.pane(), before);
        EXPECT_FALSE(session.undo());
        ASSERT_TRUE(session.redo());
        EXPECT_EQ(session.pane(), after);
    }
}

// Undo keeps the recent steps, however large the pane: the newest is always
// undoable, the oldest go first.
TEST(Session, UndoHoldsRecentStepsWithinBounds) {
    Session session;
    for (int i = 0; i < 250; ++i) session.edit_pane(i % 2 ? "a" : ""), session.clear_pane();
    int undone = 0;
    while (session.undo()) ++undone;
    EXPECT_EQ(undone, 200);
    const std::string big(40u << 20, 'x');
    session.edit_pane(big);
    session.clear_pane();  // a step of 40 MiB, after one of 40 MiB
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.pane().size(), big.size());
    EXPECT_FALSE(session.undo()) << "the typing step went past the limit";
}

TEST(Session, ValuesOfEveryVisitedEntrySurviveARestartInEitherEdition) {
    Session session;
    session.open("TIM4:2");
    session.select(1004, 7);
    session.open("I2C:11");
    session.toggle_pick(1004, 2);
    session.check(1003);
    session.open("GPIO:2");  // left as it opened: nothing kept for it

    Session restarted;
    restarted.restore(kept_text(session.kept()));
    EXPECT_EQ(restarted.notice(), "");
    ASSERT_TRUE(restarted.resume("TIM4_TimeBaseInit"));
    EXPECT_EQ(restarted.snippet(), "TIM4_TimeBaseInit(TIM4_PRESCALER_128, 0x00);\r\n");
    restarted.set_settings({.edition = Edition::v23});
    ASSERT_TRUE(restarted.resume("i2c_itconfig"));
    EXPECT_EQ(restarted.snippet(), "I2C_ITConfig(I2C_IT_ERR | I2C_IT_BUF, DISABLE);\r\n");
    ASSERT_TRUE(restarted.open("I2C:11"));  // the tree: fresh
    EXPECT_EQ(restarted.snippet(), "I2C_ITConfig(I2C_IT_ERR, ENABLE);\r\n");
}

// A device offers fewer items: a pick it lacks falls back, and the values
// come back with the device after a restart.
TEST(Session, ADeviceKeepsWhatItHasAndSaysWhatItLacks) {
    const auto device = device_named("STM8S003");
    ASSERT_TRUE(device && *device);
    Session session({.edition = Edition::v23});
    ASSERT_TRUE(session.open("ITC:4"));
    const auto find = [&](std::string_view token) {
        const PanelView view = panel_view(*session.entry(), session.settings());
        const auto* box = std::get_if<ChoiceBox>(view.control(1004));
        return box != nullptr ? find_item(*box->list, token) : -1;
    };
    ASSERT_EQ(session.select(1004, find("ITC_IRQ_PORTF")), Session::Result::ok);
    session.choose_device(*device);
    EXPECT_EQ(session.notice(), "STM8S003 中没有 IrqNum 原来的值，已恢复默认值");
    ASSERT_EQ(session.select(1004, find("ITC_IRQ_PORTD")), Session::Result::ok);
    const std::string snippet = session.snippet();

    Session restarted;
    restarted.restore(kept_text(session.kept()));
    EXPECT_EQ(restarted.settings().device, *device);
    EXPECT_EQ(restarted.notice(), "");
    EXPECT_EQ(restarted.snippet(), snippet);
    // An entry the device lacks gives way to About; its values stay those
    // of the settings they were set in.
    session.choose_device(nullptr);
    ASSERT_TRUE(session.open("ADC2_Init"));
    ASSERT_EQ(session.select(1004, 1), Session::Result::ok);
    const std::string left = session.snippet();
    session.choose_device(*device);
    EXPECT_EQ(session.reference(), "");
    EXPECT_EQ(session.notice(), "STM8S003 中没有 ADC2_Init，已打开关于页面");
    session.choose_device(nullptr);
    ASSERT_TRUE(session.resume("ADC2_Init"));
    EXPECT_EQ(session.snippet(), left);
}

TEST(Session, AnEntryTheOtherEditionLacksGivesWayToAbout) {
    std::optional<Entry> only_v23;
    for (const Module* module : catalogue().modules)
        for (const Entry& entry : entries(*module, Edition::v23))
            if (!only_v23 && !in_edition(entry, Edition::classic)) only_v23 = entry;
    ASSERT_TRUE(only_v23);
    Session session({.edition = Edition::v23});
    ASSERT_TRUE(session.open(reference_of(*only_v23)));
    session.set_settings({});
    EXPECT_EQ(session.reference(), "");
    EXPECT_EQ(session.notice(), "经典 库中没有 " + std::string(only_v23->function()) + "，已打开关于页面");
}

TEST(Session, ReferencesNameEntriesInAnyCase) {
    struct Case {
        std::string_view given;
        Edition edition;
        std::string_view reference;  // empty: none
    };
    const Case cases[] = {
        {"GPIO:2", Edition::classic, "GPIO:2"},
        {"gpio:2", Edition::classic, "GPIO:2"},
        {"GPIO_Init", Edition::classic, "GPIO:2"},
        {"gpio_init", Edition::v23, "GPIO:2"},
        {"GPIO:0", Edition::classic, ""},
        {"GPIO:2x", Edition::classic, ""},
        {"NOPE:1", Edition::classic, ""},
        {"", Edition::classic, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const auto entry = entry_named(c.given, {.edition = c.edition});
        EXPECT_EQ(entry ? reference_of(*entry) : "", c.reference);
    }
    // Every entry is found again by its reference, in both editions.
    for (Edition edition : {Edition::classic, Edition::v23})
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, edition)) {
                const auto again = entry_named(reference_of(entry), {.edition = edition});
                ASSERT_TRUE(again);
                EXPECT_EQ(again->function(), entry.function());
            }
    Session session;
    EXPECT_FALSE(session.open("NOPE:1"));
    EXPECT_TRUE(session.open("about"));
    EXPECT_EQ(session.panel(), nullptr);
}

// What settings() writes must bring every item of every box back, in both
// editions: the kept state and the links rely on it.
TEST(Session, SettingsBringEveryItemBack) {
    for (Edition edition : {Edition::classic, Edition::v23})
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, edition))
                for (const Group& group : panel_view(entry).groups)
                    for (const Control& control : group.controls) {
                        const auto* box = std::get_if<ChoiceBox>(&control);
                        if (box == nullptr) continue;
                        for (int i = 0; i < static_cast<int>(box->list->size()); ++i) {
                            PanelState state(entry, edition);
                            state.select(box->id, i);
                            PanelState again(entry, edition);
                            for (const std::string& setting : state.settings())
                                ASSERT_EQ(again.apply(setting), PanelState::Result::ok)
                                    << reference_of(entry) << " " << setting;
                            ASSERT_EQ(again.picks(box->id), std::vector<int>{i})
                                << reference_of(entry) << " box " << box->id;
                        }
                        if (box->combinable && box->list->size() > 2) {
                            PanelState state(entry, edition);
                            state.pick(box->id, {2, 0});
                            PanelState again(entry, edition);
                            for (const std::string& setting : state.settings()) again.apply(setting);
                            EXPECT_EQ(again.picks(box->id), (std::vector<int>{0, 2})) << reference_of(entry);
                        }
                    }
}

TEST(KeptText, AnyValueComesBackAsItWent) {
    std::string every_byte;
    for (int c = 0; c < 256; ++c) every_byte += static_cast<char>(c);
    const KeptPairs pairs = {{"pane", every_byte}, {"empty", ""}, {"window.main", "a=b\\n"}, {"entry", "GPIO:2"}};
    const KeptText back = read_kept_text(kept_text(pairs));
    EXPECT_EQ(back.pairs, pairs);
    EXPECT_TRUE(back.unreadable.empty());
    // A file edited on Windows reads the same.
    EXPECT_EQ(read_kept_text("entry=GPIO:2\r\npane=a\\r\\n\r\n").pairs,
              (KeptPairs{{"entry", "GPIO:2"}, {"pane", "a\r\n"}}));
    // Damaged escapes.
    for (std::string_view bad : {"pane=\\", "pane=\\x4", "pane=\\xZZ", "pane=\\q"}) {
        SCOPED_TRACE(bad);
        const KeptText read = read_kept_text(bad);
        EXPECT_TRUE(read.pairs.empty());
        EXPECT_EQ(read.unreadable, std::vector<std::string>{"pane"});
    }
}

// The kept pane's file, read one way for every front end.
TEST(KeptText, APaneFileIsShownAsItWasSavedOrSaysHowNot) {
    using Read = KeptPaneText::Read;
    struct Case {
        std::string_view bytes;
        Read read;
        std::string_view text;
        std::string_view said;  // a part of the notice
    };
    const std::string too_large(kept_pane_limit + 1, 'a');
    const Case cases[] = {
        {"", Read::whole, "", ""},
        {"// 点亮LED\r\nGPIO_Init();\n", Read::whole, "// 点亮LED\r\nGPIO_Init();\n", ""},
        {"// \xB5\xE3\xC1\xC1LED\n", Read::shown_as, "// 点亮LED\n", "已按 GBK 编码显示"},
        {"\xFF\xFE\x80" "ab\xC3", Read::shown_as, "\uFFFD\uFFFD\uFFFD" "ab\uFFFD", "无法识别的字节显示为 \uFFFD"},
        {std::string_view("a\0b", 3), Read::shown_as, "a\u2400b", "含有空字符（NUL），显示为 \u2400"},
        {std::string_view("\xB5\xE3\0", 3), Read::shown_as, "点\u2400", "GBK 编码显示；保存的代码窗格文件含有空字符"},
        {too_large, Read::too_large, "", "超过 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const KeptPaneText pane = read_kept_pane(c.bytes);
        EXPECT_EQ(pane.read, c.read);
        EXPECT_EQ(pane.text, c.text);
        if (c.said.empty()) {
            EXPECT_EQ(pane.notice, "");
        } else {
            EXPECT_NE(pane.notice.find(c.said), std::string::npos) << pane.notice;
        }
        if (c.read == Read::shown_as) EXPECT_NE(pane.notice.find("这个文件保持原样"), std::string::npos);
    }
}

TEST(Keys, TheRulesTheProgramsShare) {
    struct Case {
        Key key;
        Focus focus;
        Action action;
    };
    const Case cases[] = {
        {Key::enter, Focus::push_button, Action::press_button},
        {Key::enter, Focus::elsewhere, Action::copy_all},
        {Key::enter, Focus::tree, Action::copy_all},
        {Key::enter, Focus::code_pane, Action::copy_all},
        {Key::enter, Focus::search_field, Action::open_hit},
        {Key::enter, Focus::search_results, Action::open_hit},
        {Key::down, Focus::search_field, Action::into_hits},
        {Key::down, Focus::search_results, Action::none},
        {Key::up, Focus::first_search_result, Action::back_to_search},
        {Key::up, Focus::search_results, Action::none},
        {Key::escape, Focus::search_field, Action::clear_search},
        {Key::escape, Focus::search_results, Action::clear_search},
        {Key::escape, Focus::code_pane, Action::none},
        {Key::printable, Focus::tree, Action::type_into_search},
        {Key::printable, Focus::field, Action::none},
        {Key::printable, Focus::code_pane, Action::none},
        {Key::ctrl_z, Focus::code_pane, Action::undo},
        {Key::ctrl_z, Focus::field, Action::undo_copy_all},
        {Key::ctrl_y, Focus::field, Action::none},
        {Key::ctrl_y, Focus::elsewhere, Action::redo},
        {Key::other, Focus::elsewhere, Action::none},
        // The wheel over a box the user has not focused scrolls the panel.
        {Key::wheel, Focus::field, Action::step_box},
        {Key::wheel, Focus::unfocused_box, Action::scroll_panel},
        {Key::wheel, Focus::elsewhere, Action::scroll_panel},
        {Key::wheel, Focus::open_list, Action::none},
        {Key::wheel, Focus::code_pane, Action::none},
        {Key::alt_left, Focus::field, Action::back},
        // The rows' moves; Up and Down stay the widget's own for a front end asking here.
        {Key::left, Focus::tree, Action::move_in_rows},
        {Key::end, Focus::search_results, Action::move_in_rows},
        {Key::down, Focus::tree, Action::none},
        {Key::page_down, Focus::tree, Action::none},
        // A choice box: the keys that would choose one item.
        {Key::up, Focus::choice_box, Action::step_box},
        {Key::page_up, Focus::choice_box, Action::jump_in_box},
        {Key::wheel, Focus::choice_box, Action::step_box},
        {Key::home, Focus::field, Action::none},
        {Key::alt_right, Focus::tree, Action::forward},
    };
    for (const Case& c : cases)
        EXPECT_EQ(action_for(c.key, c.focus), c.action)
            << static_cast<int>(c.key) << " at " << static_cast<int>(c.focus);
    // F3, Ctrl+F, F6, Ctrl+S, F1 and Ctrl+Shift+V mean the same wherever the focus is.
    for (int focus = 0; focus <= static_cast<int>(Focus::elsewhere); ++focus) {
        const auto at = static_cast<Focus>(focus);
        EXPECT_EQ(action_for(Key::f3, at), Action::focus_search);
        EXPECT_EQ(action_for(Key::ctrl_f, at), Action::focus_search);
        EXPECT_EQ(action_for(Key::f6, at), Action::focus_tree);
        EXPECT_EQ(action_for(Key::ctrl_s, at), Action::save_code);
        EXPECT_EQ(action_for(Key::f1, at), Action::show_help);
        EXPECT_EQ(action_for(Key::ctrl_shift_v, at), Action::read_code);
    }
    // One rule for each pair: a second would never be reached.
    std::set<std::pair<int, int>> seen;
    for (const KeyRule& rule : key_rules())
        EXPECT_TRUE(seen.insert({static_cast<int>(rule.key), static_cast<int>(rule.focus)}).second)
            << static_cast<int>(rule.key) << " at " << static_cast<int>(rule.focus);
}

}  // namespace
}  // namespace tavrelo
