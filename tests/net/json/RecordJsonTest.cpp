/*
 * Checks how records are written to JSON and read back, then how record types are found by their
 * identities. The writing tests compare whole texts, tabs and line breaks included, so a change of
 * layout fails them as surely as a wrong value. The reading tests divide input into what is
 * tolerated, what is converted and what is refused with an exception whose message is pinned too.
 * The last two tests create a record of each registered type and look the type up again through
 * the registry.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "net/json/ClassRegistry.h"
#include "net/json/RecordUtil.h"
#include "support/platform/DecimalComma.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// Drops the result, so that each instantiation has the same signature and fits the plain function
// pointer in the table of NamesTheExpectedAndTheFoundKind.
template <typename Value>
void read(std::string_view text) {
    RecordUtil::fromJSON<Value>(text);
}

TEST(RecordJson, WritesAGameResultByteForByte) {
    // The constructor counts its arguments as set, which is why the empty list at the end is still
    // written as "props": [].
    const model::GameResult result(12, 34567, 98.5F, 6, 7, true, true, false, {9, 8, 7, 0, 0, -1}, {});
    EXPECT_EQ(RecordUtil::toJSON(result),
              "{\n\t\"schemeId\": 12,\n\t\"multipleScore\": 34567,\n\t\"professionScore\": 98.5,\n"
              "\t\"evaluation\": 6,\n\t\"honour\": 7,\n\t\"bAllCombo\": true,\n\t\"bHaveLife\": true,\n"
              "\t\"breakRecord\": false,\n\t\"detail\": [\n\t\t9,\n\t\t8,\n\t\t7,\n\t\t0,\n\t\t0,\n\t\t-1\n\t],\n"
              "\t\"props\": []\n}");
}

TEST(RecordJson, WritesOnlySetFieldsAndEscapesTexts) {
    // Unsetting wins over the value assigned before it, so no trace of the award is left. An award
    // that is set but has no set fields of its own is written as {}.
    EXPECT_EQ(RecordUtil::toJSON(model::Vip().setAward(model::Award().setGold(1)).unsetAward()), "{}");
    EXPECT_EQ(RecordUtil::toJSON(model::Vip().setAward({})), "{\n\t\"award\": {}\n}");
    // The s suffix keeps the zero byte inside the string. The text is written only up to that
    // byte, so "lost" is missing, while the slash and the two UTF-8 bytes pass unescaped.
    EXPECT_EQ(RecordUtil::toJSON(model::Vip().setName("\"\\\t\x01/\xC3\xA9\0lost"s)),
              "{\n\t\"name\": \"\\\"\\\\\\t\\u0001/\xC3\xA9\"\n}");
}

TEST(RecordJson, WritesFloatsWithSixDigitsAndNeverAsInvalidJson) {
    // Not even in a host's locale that writes a decimal comma.
    const support::DecimalComma comma;
    // Without an active decimal comma the cases below would pass without proving that the locale
    // is ignored.
    EXPECT_TRUE(comma.isActive());
    using Limits = std::numeric_limits<float>;
    // Six significant digits turn 1000001 into 1e+06. JSON has no form for infinity or NaN, so
    // both are written as 0.
    const std::pair<float, std::string> cases[] = {{100, "100"},
                                                   {0.1F, "0.1"},
                                                   {0.0001F, "0.0001"},
                                                   {0.00001F, "1e-05"},
                                                   {1000001, "1e+06"},
                                                   {Limits::infinity(), "0"},
                                                   {Limits::quiet_NaN(), "0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(RecordUtil::toJSON(model::User().setPower(value)), "{\n\t\"power\": " + text + "\n}");
    }
}

TEST(RecordJson, ALoginSurvivesTheRoundTrip) {
    model::UserInfo login;
    // The smallest 64-bit number would lose digits if it went through a double on the way. The
    // empty braces put records and lists without content among the filled ones, and these must
    // keep their places.
    login.setToken("t")
        .getUserMutable()
        .setRecoveryTime(std::numeric_limits<std::int64_t>::min())
        .setUserSchemeRelations({{1, true, 900, 87.5F, 4, 3}, {}})
        .setUserFriends({{1, 2}, {2}, {}, {1}});
    EXPECT_EQ(RecordUtil::fromJSON<model::UserInfo>(RecordUtil::toJSON(login)), login);
    // Marks the untouched fields as set too, at every depth, so the second trip also carries
    // default values.
    login._setAllFieldsSet(true, record::DEEP);
    EXPECT_EQ(RecordUtil::fromJSON<model::UserInfo>(RecordUtil::toJSON(login)), login);
}

TEST(RecordJson, ReadsLeniently) {
    // One text holds several oddities. Unknown keys are skipped, and "Id" is one, since names are
    // case-sensitive. A null gives an empty string, list or record, the later "bpm" wins over the
    // earlier, the tag ends at its zero character, and what follows the closing brace is ignored.
    const auto song = RecordUtil::fromJSON<model::Music>(R"({"bpm": 1, "__t": "6+U", "Id": 9, "name": null,
        "tag": "cut\u0000off", "singer": ["a", null], "composer": null, "schemes": [null, {"id": 4}], "bpm": 2} }{)");
    EXPECT_EQ(song, model::Music().setBpm(2).setName("").setTag("cut").setSinger({"a", ""}).setComposer({}).setSchemes(
                        {{}, model::Scheme().setId(4)}));
}

TEST(RecordJson, ConvertsBetweenKindsOfNumbers) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    // Fractions are cut towards zero and doubles out of range stop at the limit, so 1e10 gives the
    // largest int. An integer instead keeps its low 32 bits, which makes 4294967295 into -1. One
    // too large for a signed 64-bit number reads as 0, and so does the power of the second user
    // below.
    EXPECT_THAT(RecordUtil::fromJSON<std::vector<int>>("[7.9, -7.9, 1e10, -1e10, 4294967295, 18446744073709551615]"),
                ElementsAre(7, -7, Int::max(), Int::min(), -1, 0));
    const auto users = RecordUtil::fromJSON<std::vector<model::User>>(
        R"([{"recoveryTime": 1e30, "power": 3}, {"recoveryTime": -1e30, "power": 18446744073709551615}])");
    EXPECT_THAT(users, ElementsAre(model::User().setRecoveryTime(Long::max()).setPower(3),
                                   model::User().setRecoveryTime(Long::min()).setPower(0)));
}

TEST(RecordJson, RefusesTextsThatAreNotDocuments) {
    // A lone number or string is valid JSON, yet the root has to be an object or an array. The
    // last text is well paired but nested a million deep, and must end in the same exception
    // instead of exhausting the stack.
    const std::string texts[] = {"",
                                 " \n",
                                 "5",
                                 R"("text")",
                                 R"({"id": 1)",
                                 R"({"id": 1,})",
                                 "{'id': 1}",
                                 std::string(1000000, '[') + std::string(1000000, ']')};
    for (const std::string& text : texts) {
        EXPECT_THAT([&] { read<model::Album>(text); },
                    ThrowsMessage<record::StreamCorruptedException>(
                        StartsWith("JsonReader::readDocumentRoot(): Could not parse json, reason: ")))
            << text.substr(0, 20);
    }
}

TEST(RecordJson, NamesTheExpectedAndTheFoundKind) {
    // Records are expected by their type name, numbers by their family. True and false are found
    // as separate kinds. A null among ints is refused, although a null among strings reads as an
    // empty one.
    const struct {
        void (*read)(std::string_view);
        std::string text, expected, found;
    } cases[] = {
        {read<std::vector<model::Album>>, "{}", "array", "kObjectType"},
        {read<model::UserInfo>, "[]", "model.UserInfo", "kArrayType"},
        {read<std::vector<int>>, "[null]", "fixed_point_number", "kNullType"},
        {read<model::User>, R"({"id": "7"})", "fixed_point_number", "kStringType"},
        {read<model::User>, R"({"recoveryTime": true})", "fixed_point_number", "kTrueType"},
        {read<model::User>, R"({"power": false})", "floating_point_number", "kFalseType"},
        {read<model::User>, R"({"isSuper": 1})", "bool", "kNumberType"},
        {read<model::User>, R"({"nickname": 5})", "string", "kNumberType"},
        {read<model::User>, R"({"props": "1"})", "array", "kStringType"},
        {read<model::User>, R"({"userProps": [3]})", "model.UserProp", "kNumberType"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { each.read(each.text); }, ThrowsMessage<record::UnexpectedTypeException>(
                                                       "Unexpected type! -> Expected type " + each.expected +
                                                       " but got type rapidjson::" + each.found));
    }
}

TEST(ClassRegistry, KnowsEveryTypeByEachOfItsIdentities) {
#define TYPE_ID(Type) model::Type::kTypeId,
    // The set would swallow a repeated id, so the size checked at the end also proves that the ids
    // are distinct.
    const std::set<std::int64_t> typeIds{MODEL_RECORD_TYPES(TYPE_ID)};
    const handler::ClassRegistry registry;
    std::size_t fieldCount = 0;
    for (const std::int64_t typeId : typeIds) {
        const auto made = registry.getById(typeId)->newInstance();
        EXPECT_EQ(made->_typeId(), typeId);
        EXPECT_EQ(made->_numFieldsSet(record::DEEP, true), 0);
        EXPECT_EQ(registry.getByIds(made->_typeId16BitBase64())->typeName, made->_typeName());
        EXPECT_EQ(registry.getByIds(made->_typeIds16Bit())->typeName, made->_typeName());
        EXPECT_THAT(registry.getByName(made->_typeName())->typeIds, ElementsAre(typeId));
        fieldCount += made->_fieldMetadatas().size();
    }
    // Adding a record type or a field changes these two totals, so they have to be adjusted with
    // the model.
    EXPECT_EQ(typeIds.size(), 48U);
    EXPECT_EQ(fieldCount, 277U);
}

TEST(ClassRegistry, AnUnknownDerivedTypeResolvesToItsBase) {
    const handler::ClassRegistry& registry = handler::ClassRegistry::shared();
    // The ids run from base to derived, three characters each. The last one is unknown here, so
    // the one before it decides; with no known id at all the answer is null.
    EXPECT_EQ(registry.getByIds("6+UAAA")->typeName, "model.Album");
    EXPECT_EQ(registry.getByIds("AAA"), nullptr);
    EXPECT_EQ(registry.getByIds(""), nullptr);
    EXPECT_EQ(registry.getByIds(std::vector<std::int16_t>{}), nullptr);
}

}  // namespace
