/*
 * Checks how XML templates and JSON records become objects, components and settings. Each test
 * writes its files into the fixture's asset folder, loads them by name and compares the result, or
 * the message of the error, with what the files say. Gadget carries one field of each kind under
 * test, from plain numbers to references, which must bind inside the copy they belong to. The last
 * test needs no files and checks the rule that matches a key to a member.
 */
#include "engine/assets/Field.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The gap before 7 tells a reader that maps names to values from one that counts positions.
ENGINE_ENUM(Mood, Calm, Wild = 7);

struct GadgetSettings {
    int Count = 0;
    Color Tint;

    ENGINE_FIELDS(Count, Tint)
};

class Gadget : public Component {
public:
    float Speed = 0;
    Mood Temper = Mood::Calm;
    std::vector<GadgetSettings> Steps;
    Asset<GadgetSettings> Settings;
    Ref<Gadget> Partner;
    // No template here sets this field. It binds to the object that bears its name, within the
    // Gadget's own copy.
    Ref<GameObject> Knob;

    ENGINE_FIELDS_AFTER(Component, Speed, Temper, Steps, Settings, Partner, Knob)
};
ENGINE_COMPONENT(Gadget);

using Templates = EngineTest;

TEST_F(Templates, ExtendOthersAndBindReferencesWithinEachCopy) {
    assets.Write("config/Tuning.json", R"({"Count": 3, "Tint": "#ff000080"})");
    assets.Write("templates/Parts/Base.xml", R"(
        <Rect size="200 100"><Gadget Speed="1" Temper="Wild"/>
          <Rect name="Frame" anchor="fill" inset="10 20 30 40"><Rect name="Knob" anchor="top-right"/></Rect>
          <Rect name="Spare"/>
        </Rect>)");
    // Panel takes over Base and changes parts of it: Speed becomes 2 while Temper stays Wild. Twin
    // is a second, unchanged copy of Base, put before Frame, so with Spare removed two children
    // remain.
    assets.Write("templates/Panel.xml", R"(
        <Rect extends="Parts/Base">
          <Gadget Speed="2" Settings="Tuning" Partner="Twin"><Steps><Item Count="5"/></Steps></Gadget>
          <Override path="Knob" position="-5 0"/>
          <Remove path="Spare"/>
          <Rect name="Twin" extends="Parts/Base" before="Frame"/>
        </Rect>)");

    const Gadget& gadget = Instantiate("Panel").RequireComponent<Gadget>();

    EXPECT_EQ(gadget.Speed, 2);
    EXPECT_EQ(gadget.Temper, Mood::Wild);
    EXPECT_EQ(gadget.Steps.at(0).Count, 5);
    EXPECT_EQ(gadget.Settings->Count, 3);
    EXPECT_EQ(gadget.Knob->Path(), "Panel/Frame/Knob");
    EXPECT_EQ(gadget.Partner->Knob->Path(), "Panel/Twin/Frame/Knob");
    EXPECT_EQ(gadget.Partner->transform().SiblingIndex(), 0);
    EXPECT_EQ(gadget.transform().Children().size(), 2);
    // Nothing names a partner for the twin, and using the unset reference raises an error with the
    // field's name.
    EXPECT_ERROR(*gadget.Partner->Partner, "'Partner'");

    // The panel reaches from -100 to 100 across and from -50 to 50 upwards. Frame's right inset of
    // 30 and the offset of -5 give x = 100 - 30 - 5 = 65, its top inset of 40 gives y = 50 - 40 =
    // 10. At a width of 400 the right edge is at 200, so x becomes 165.
    EXPECT_EQ(gadget.Knob->transform().Position(), Vec3(65, 10, 0));
    gadget.rectTransform().SetSize({400, 100});
    EXPECT_EQ(gadget.Knob->transform().Position(), Vec3(165, 10, 0));
}

TEST_F(Templates, NameTheFileAndFieldOfAMistakeAndLeaveNoObject) {
    // The quotes make the count a string, which is refused and not converted.
    assets.Write("config/Broken.json", R"({"Count": "3"})");
    // Each template stands beside a part of the message it must raise. List items count from zero,
    // so the second one is `Steps[1]`.
    const std::pair<const char*, const char*> cases[] = {
        {"<Object>\n<Gadget", "templates/Bad.xml:2: "},
        {"<Object><Widget/></Object>", "templates/Bad.xml:1: there is no component class 'Widget'"},
        {"<Object extends='Bad'/>", "'Bad' extends itself"},
        {"<Object><Override path='Knob'/></Object>", "there is no object 'Knob'"},
        {"<Object size='1 1'/>", "size: there is no such field"},
        {"<Rect inset='40 24'/>", "inset: expected one number for all four or four numbers"},
        {"<Object><Gadget Speed='inf'/></Object>",
         "templates/Bad.xml: Gadget.Speed: expected a finite number"},
        {"<Object><Gadget Temper='Sad'/></Object>", "Gadget.Temper: expected one of Calm, Wild"},
        {"<Object><Gadget><Steps><Item/><Item Cout='1'/></Steps></Gadget></Object>", "Gadget.Steps[1].Cout"},
        {"<Object><Object name='Knob'/><Gadget Partner='Knob'/></Object>", "Gadget at 'Knob'"},
        {"<Object><Gadget Settings='Absent'/></Object>", "there is no asset 'Absent'"},
        {"<Object><Gadget Settings='Broken'/></Object>",
         "config/Broken.json: Count: expected a whole number"},
        {"<Object extends='../../secret'/>", "leads out of the asset folders"},
    };
    for (const auto& [xml, message] : cases) {
        assets.Write("templates/Bad.xml", xml);
        // Each round rewrites the same file, so nothing loaded in the round before may be left to
        // answer for it.
        Resources::Current().UnloadUnused();
        EXPECT_THAT([] { Instantiate("Bad"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
        EXPECT_EQ(Scene::Current().ObjectCount(), 0);
    }
}

TEST_F(Templates, ARecordInAnEarlierFolderChangesOnlyItsKeys) {
    const TemporaryFolder changes;
    assets.Write("config/Tuning.json", R"({"Count": 3, "Tint": [1, 0, 0]})");
    changes.Write("config/Tuning.json", R"({"Count": 4})");
    // The folder added last is asked first. Its record has only a Count, so Tint comes from the
    // other one, where three numbers mean an alpha of 1.
    Resources::Current().AddFolder(changes.Path());

    const auto settings = Resources::Current().Require<GadgetSettings>("Tuning");

    EXPECT_EQ(settings->Count, 4);
    EXPECT_EQ(settings->Tint, (Color{1, 0, 0, 1}));
}

/// A key names the member it is written after, with or without a capital: "Knob" and "knob" bind `_knob`.
TEST(FieldNames, AKeyNamesTheMemberItIsWrittenAfterWithOrWithoutACapital) {
    // The match is one-sided: a capital in the key may stand for a small letter in the member, but
    // not the reverse. Only the part after the last dot counts, and an empty key names nothing.
    const struct {
        std::string_view Key;
        std::string_view Member;
        bool IsNamed;
    } cases[] = {
        {"Knob", "Knob", true},  {"Knob", "_knob", true},
        {"knob", "_knob", true}, {"Knob", "parts._knob", true},
        {"knob", "Knob", false}, {"Knob", "_kneb", false},
        {"Kob", "_knob", false}, {"Knobs", "_knob", false},
        {"Nob", "_knob", false}, {"", "_", false},
    };
    for (const auto& [key, member, isNamed] : cases) {
        EXPECT_EQ(Fields::IsNamedAfter(key, member), isNamed) << key << " after " << member;
    }
}

} // namespace
} // namespace engine
