// The device setting: for each device of the facts file (devices.json, read
// here as the headers' preprocessor runs left it), the tree and every list
// offer exactly what the device has; and how choosing a device goes with the
// edition setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "catalogue/device.h"
#include "catalogue/edition.h"
#include "catalogue/panel_state.h"
#include "catalogue/search.h"
#include "catalogue/session.h"
#include "catalogue/snippet.h"

namespace tavrelo {
namespace {

struct Facts {
    std::set<std::string> modules, entries_absent, tokens_absent;
};

const std::map<std::string, Facts>& facts() {
    static const std::map<std::string, Facts> the_facts = [] {
        std::map<std::string, Facts> f;
        std::ifstream in(TAVRELO_DEVICES_JSON);
        EXPECT_TRUE(in) << TAVRELO_DEVICES_JSON;
        const auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded()) return f;
        for (const auto& [name, device] : json.at("devices").items())
            f[name] = {device.at("modules").get<std::set<std::string>>(),
                       device.at("entries_absent").get<std::set<std::string>>(),
                       device.at("tokens_absent").get<std::set<std::string>>()};
        return f;
    }();
    return the_facts;
}

std::string reference(const Entry& entry) {
    return std::string(entry.module().name) + ":" + std::to_string(entry.position());
}

std::vector<std::string> list_tokens(const ChoiceList& list) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < list.size(); ++i) tokens.push_back(list.token(i));
    return tokens;
}

// Each choice box's tokens, by control id.
std::map<int, std::vector<std::string>> lists_of(const Entry& entry, const Settings& settings) {
    std::map<int, std::vector<std::string>> lists;
    for (const Group& group : panel_view(entry, settings).groups)
        for (const Control& control : group.controls)
            if (const auto* box = std::get_if<ChoiceBox>(&control)) lists[box->id] = list_tokens(*box->list);
    return lists;
}

TEST(Device, EveryDeviceOfTheFactsIsInTheTable) {
    ASSERT_EQ(facts().size(), 13u);
    ASSERT_EQ(devices().size(), facts().size());
    for (const auto& [name, device] : facts()) {
        const auto found = device_named(name);
        ASSERT_TRUE(found && *found) << name;
        EXPECT_EQ((*found)->name, name);
        EXPECT_EQ((*found)->edition, Edition::v23) << "the facts are V2.3's";
    }
}

// For each device: the modules, the entries and every list's tokens the
// settings offer are those of V2.3's tree that the facts allow, lists in
// V2.3's order.
TEST(Device, OffersExactlyWhatTheFactsAllow) {
    const Settings v23{.edition = Edition::v23};
    for (const auto& [name, device] : facts()) {
        SCOPED_TRACE(name);
        const Settings settings{.edition = Edition::v23, .device = *device_named(name)};

        std::set<std::string> offered_names;
        for (const Module* module : offered_modules(catalogue(), settings)) offered_names.insert(std::string(module->name));
        EXPECT_EQ(offered_names, device.modules);

        std::set<std::string> expected_entries, offered_entries, absent_seen;
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, v23)) {
                const std::string ref = reference(entry);
                const bool offered = device.modules.contains(std::string(module->name)) &&
                                     !device.entries_absent.contains(ref);
                if (offered) expected_entries.insert(ref);
                else absent_seen.insert(ref);
                EXPECT_EQ(find_entry(catalogue(), ref, settings).has_value(), offered) << ref;
                EXPECT_EQ(in_settings(entry, settings).has_value(), offered) << ref;
            }
        for (const std::string& ref : device.entries_absent) EXPECT_TRUE(absent_seen.contains(ref)) << "no entry " << ref;

        int count = 0;
        for (const Module* module : catalogue().modules)
            for (const Entry& entry : entries(*module, settings)) {
                ++count;
                offered_entries.insert(reference(entry));
                EXPECT_EQ(entry.edition(), Edition::v23);
                const auto full = lists_of(*find_entry(catalogue(), reference(entry), v23), v23);
                const auto offered = lists_of(entry, settings);
                ASSERT_EQ(offered.size(), full.size()) << reference(entry);
                for (const auto& [id, tokens] : full) {
                    std::vector<std::string> expected;
                    std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(expected),
                                 [&](const std::string& token) { return !device.tokens_absent.contains(token); });
                    EXPECT_EQ(offered.at(id), expected) << reference(entry) << " " << id;
                    EXPECT_FALSE(expected.empty()) << reference(entry) << " " << id << " offers nothing";
                }
            }
        EXPECT_EQ(offered_entries, expected_entries);
        EXPECT_EQ(entry_count(catalogue(), settings), count);
    }
}

TEST(Device, SpotChecks) {
    // Spot checks of the facts the generated test above reads, by hand.
    struct Case {
        const char* device;
        const char* entry;
        bool offered;
    };
    const Case cases[] = {
        {"STM8S003", "UART1_Init", true},  {"STM8S003", "UART3_Init", false}, {"STM8S003", "CAN_Init", false},
        {"STM8S003", "ADC1_Init", true},   {"STM8S003", "TIM3_DeInit", false}, {"STM8S105", "UART2_Init", true},
        {"STM8S105", "UART1_Init", false}, {"STM8S208", "CAN_Init", true},     {"STM8S207", "CAN_Init", false},
        {"STM8S903", "TIM5_DeInit", true}, {"STM8S903", "TIM2_DeInit", false}, {"STM8S001", "UART1_Init", false},
    };
    for (const Case& c : cases) {
        const Settings settings{.edition = Edition::v23, .device = *device_named(c.device)};
        EXPECT_EQ(find_entry(catalogue(), c.entry, settings).has_value(), c.offered) << c.device << " " << c.entry;
    }
}

// Items after one the device lacks move up in its lists, but an item's place
// in a setting ("1004=8", as links and scripts write it) counts in the
// edition's list: it names the same item whatever the chip, or none.
TEST(Device, ListsCloseUpOverWhatTheDeviceLacks) {
    const Entry classic = *catalogue().find("ITC_SetSoftwarePriority");
    const Settings v23{.edition = Edition::v23};
    const Settings s003{.edition = Edition::v23, .device = *device_named("STM8S003")};
    PanelState every(read_in(classic, v23), Edition::v23), device(read_in(classic, s003), Edition::v23);
    ASSERT_EQ(every.apply("1004=8"), PanelState::Result::ok);
    EXPECT_EQ(device.apply("1004=8"), PanelState::Result::not_on_chip);
    EXPECT_EQ(build_snippet(classic, every, v23), "ITC_SetSoftwarePriority(ITC_IRQ_CAN_RX, ITC_PRIORITYLEVEL_0);\r\n");
    ASSERT_EQ(every.apply("1004=10"), PanelState::Result::ok);
    ASSERT_EQ(device.apply("1004=10"), PanelState::Result::ok);
    EXPECT_EQ(build_snippet(classic, every, v23), build_snippet(classic, device, s003));
    EXPECT_EQ(build_snippet(classic, device, s003), "ITC_SetSoftwarePriority(ITC_IRQ_SPI, ITC_PRIORITYLEVEL_0);\r\n");
    // The device's list is shorter; the settings that bring the panel back
    // name its items so that a fresh panel of the device finds them again.
    ASSERT_EQ(device.apply("1004=ITC_IRQ_SPI"), PanelState::Result::ok);
    EXPECT_EQ(device.selected_index(1004), 8);
    EXPECT_EQ(device.apply("1004=ITC_IRQ_CAN_RX"), PanelState::Result::no_such_item);
    // A list the device has whole is the edition's own.
    const Entry init = *find_entry(catalogue(), "GPIO_Init", s003);
    const PanelView on_device = panel_view(init, s003), everywhere = panel_view(init, v23);
    const auto* box = std::get_if<ChoiceBox>(on_device.control(1005));
    const auto* full = std::get_if<ChoiceBox>(everywhere.control(1005));
    ASSERT_TRUE(box && full);
    EXPECT_EQ(box->list, full->list);
}

// 全部 is the catalogue as it always was, in either edition.
TEST(Device, AllDevicesIsTheWholeCatalogue) {
    for (Edition edition : editions()) {
        const Settings settings{.edition = edition};
        EXPECT_EQ(offered_modules(catalogue(), settings).size(), catalogue().modules.size());
        for (const Module* module : catalogue().modules) {
            const auto offered = entries(*module, settings), whole = entries(*module, edition);
            ASSERT_EQ(offered.size(), whole.size());
            for (std::size_t i = 0; i < offered.size(); ++i)
                EXPECT_EQ(offered[i].records().data(), whole[i].records().data());
        }
    }
}

TEST(Device, Names) {
    struct Case {
        const char* name;
        const char* device;  // null: every device; "?": no such name
    };
    const Case cases[] = {
        {"STM8S003", "STM8S003"}, {"stm8s003", "STM8S003"}, {"Stm8af52ax", "STM8AF52Ax"}, {"all", nullptr},
        {"ALL", nullptr},         {"全部", nullptr},        {"STM8S004", "?"},             {"", "?"},
        {"STM8S00", "?"},
    };
    for (const Case& c : cases) {
        const auto found = device_named(c.name);
        if (c.device && std::string_view(c.device) == "?") {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(device_name(*found), c.device ? c.device : "all") << c.name;
    }
    EXPECT_EQ(device_caption(nullptr), "全部");
    EXPECT_EQ(device_caption(*device_named("STM8S105")), "STM8S105");
}

// A setting lists the devices under their families: each family's devices
// side by side.
TEST(Device, FamiliesAreRunsOfTheTable) {
    std::set<std::string_view> ended;
    std::string_view current;
    for (const Device& device : devices()) {
        if (device.family == current) continue;
        EXPECT_FALSE(ended.contains(device.family)) << device.family << " is split";
        if (!current.empty()) ended.insert(current);
        current = device.family;
    }
    EXPECT_EQ((*device_named("STM8S003"))->family, "STM8S003/103 低成本/入门");
    EXPECT_EQ((*device_named("STM8S103"))->family, (*device_named("STM8S001"))->family);
}

TEST(Device, ChoosingADeviceBringsItsEdition) {
    const Device* s003 = *device_named("STM8S003");
    const SettingsChange from_classic = with_device({.casts = true}, s003);
    EXPECT_EQ(from_classic.settings, (Settings{.edition = Edition::v23, .casts = true, .device = s003}));
    EXPECT_EQ(from_classic.notice, "已改用 V2.3 写法：STM8S003 的资料来自 V2.3 库");

    const SettingsChange already = with_device({.edition = Edition::v23}, s003);
    EXPECT_EQ(already.settings, (Settings{.edition = Edition::v23, .device = s003}));
    EXPECT_EQ(already.notice, "");

    const SettingsChange back = with_device(from_classic.settings, nullptr);
    EXPECT_EQ(back.settings, (Settings{.edition = Edition::v23, .casts = true}));
    EXPECT_EQ(back.notice, "");

    // The classic edition has no device facts: the device goes.
    const SettingsChange classic = with_edition(from_classic.settings, Edition::classic);
    EXPECT_EQ(classic.settings, (Settings{.casts = true}));
    EXPECT_EQ(classic.notice, "芯片已改为全部：STM8S003 的资料来自 V2.3 库");
    EXPECT_EQ(with_edition(from_classic.settings, Edition::v23).notice, "");

    // Kept or typed settings that disagree: the device wins, and the tree is its edition's.
    const Settings mixed{.device = s003};
    EXPECT_EQ(settled(mixed), (Settings{.edition = Edition::v23, .device = s003}));
    EXPECT_EQ(edition_of(mixed), Edition::v23);
    EXPECT_EQ(find_entry(catalogue(), "I2C_ReceiveData", mixed)->prototype(), "uint8_t I2C_ReceiveData(void);");
}

// An entry read from the tree of some settings is handed on as it is for
// those settings and read anew for others of its edition: either way the
// records are those the module's own entry is read to in the settings asked
// (a device's entry keeps the device's lists in settings without one).
TEST(Device, AnEntryReadInItsSettingsIsReadOnce) {
    const Device* s003 = *device_named("STM8S003");
    const Settings all[] = {{}, {.edition = Edition::v23}, {.edition = Edition::v23, .device = s003}};
    for (const Module* module : catalogue().modules)
        for (const Entry& own : *module)
            for (const Settings& from : all)
                for (const Settings& to : all) {
                    const std::optional<Entry> read = find_entry(catalogue(), reference_of(own), from);
                    if (!read || edition_of(from) != edition_of(to) || (from.device && !to.device)) continue;
                    ASSERT_EQ(read_in(*read, to).records().data(), read_in(own, to).records().data())
                        << reference_of(own) << " read in " << device_name(to.device) << " from "
                        << device_name(from.device);
                }
}

// Search finds what the tree offers: no entry the device lacks.
TEST(Device, SearchFollowsTheDevice) {
    const Settings v23{.edition = Edition::v23};
    const Settings s003{.edition = Edition::v23, .device = *device_named("STM8S003")};
    auto functions = [](const std::vector<SearchHit>& hits) {
        std::set<std::string> found;
        for (const SearchHit& hit : hits) found.insert(std::string(hit.entry.function()));
        return found;
    };
    struct Case {
        const char* query;
        const char* function;
        bool on_s003;
    };
    const Case cases[] = {
        {"UART3_Init", "UART3_Init", false},
        {"UART1_Init", "UART1_Init", true},
        {"ITC_IRQ_SPI", "ITC_SetSoftwarePriority", true},
        {"I2C_EVENT_MASTER_START_SENT", "I2C_CheckEvent", true},  // the classic spelling
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(functions(search(catalogue(), c.query, v23)).contains(c.function)) << c.query;
        EXPECT_EQ(functions(search(catalogue(), c.query, s003)).contains(c.function), c.on_s003) << c.query;
    }
    for (const SearchHit& hit : search(catalogue(), "uart", s003)) EXPECT_NE(hit.entry.module().name, "UART3");
}

TEST(Device, ThePanelSaysWhichDevice) {
    EXPECT_EQ(written_for({}), "");
    EXPECT_EQ(written_for({.edition = Edition::v23, .device = *device_named("stm8s105")}), "芯片：STM8S105");
}

}  // namespace
}  // namespace tavrelo
