// The one JSON writer of entries: the export's layout and the page's panel.
#include <gtest/gtest.h>

#include "catalogue/edition.h"
#include "catalogue/entry_json.h"
#include "catalogue/panel_state.h"

namespace tavrelo {
namespace {

void write_sample(JsonWriter& json) {
    json.begin_object().key("a").value(1).key("empty").begin_array().end_array();
    json.key("none").begin_object().end_object();
    json.key("list").begin_array().value("x").null().begin_array().value(true).end_array().end_array();
    json.key("text").value("\"\\\b\f\n\r\t\x01 中文").end_object();
}

// The export's layout, indented by one: a member or element a line, empty
// containers on one line; compact for the page. Only what JSON requires is
// escaped; UTF-8 goes out unchanged.
TEST(JsonWriter, IndentedAndCompactLayouts) {
    JsonWriter indented(1), compact;
    write_sample(indented);
    write_sample(compact);
    EXPECT_EQ(indented.str(),
              "{\n \"a\": 1,\n \"empty\": [],\n \"none\": {},\n \"list\": [\n  \"x\",\n  null,\n  [\n   true\n  ]\n ],\n"
              " \"text\": \"\\\"\\\\\\b\\f\\n\\r\\t\\u0001 中文\"\n}");
    EXPECT_EQ(compact.str(),
              "{\"a\":1,\"empty\":[],\"none\":{},\"list\":[\"x\",null,[true]],"
              "\"text\":\"\\\"\\\\\\b\\f\\n\\r\\t\\u0001 中文\"}");
}

// The page's panel: the pieces below the description in display order, by
// role; no field for the Windows program; the snippet the controls write.
TEST(EntryJson, PanelForThePage) {
    const Entry entry = *catalogue().find("ADC1:18");
    PanelState state(entry);
    ASSERT_EQ(state.apply("1004=1"), PanelState::Result::ok);
    JsonWriter json;
    write_panel(json, entry, state, {});
    const std::string& text = json.str();
    EXPECT_NE(text.find("\"items\":[{\"kind\":\"group\",\"group\":0},{\"kind\":\"returns\",\"text\":\"返回值：状态\"},"
                        "{\"kind\":\"note\",\"text\":"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("\"template\""), std::string::npos);
    EXPECT_EQ(text.find("\"reserved\""), std::string::npos);
    EXPECT_NE(text.find("\"state\":{\"1004\":{\"picks\":[1],\"typed\":\"\"}}"), std::string::npos) << text;
    EXPECT_NE(text.find("ADC1_GetFlagStatus(ADC1_FLAG_AWD)"), std::string::npos) << text;

    // A classic entry is read in the settings' edition.
    JsonWriter v23;
    write_panel(v23, *catalogue().find("I2C:13"), PanelState(*catalogue().find("I2C:13"), Edition::v23),
                {.edition = Edition::v23});
    EXPECT_NE(v23.str().find("\"prototype\":\"uint8_t I2C_ReceiveData(void);\""), std::string::npos) << v23.str();
}

}  // namespace
}  // namespace tavrelo
