/*
 * Tests the registries that map a name and a C++ type to one entry, for components and for
 * configuration assets. The same rule is checked in both: registering a type again under its name
 * replaces the entry, while another type asking for that name gets std::logic_error. Each test
 * builds its own registry, so none depends on registrations elsewhere.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"

namespace {

struct Dial : Engine::Behaviour {
    float turn = 0.0f;
    int clicks = 0;
};
struct Knob : Engine::Behaviour {};

struct Tuning : Engine::ConfigAsset {
    float pitch = 0.0f;
};
struct Volume : Engine::ConfigAsset {};

TEST(ComponentRegistry, ARegistrationAgainReplacesTheEntryOfItsType) {
    Engine::ComponentRegistry registry;
    registry.Register<Dial>("Dial").Field("turn", &Dial::turn).Action("Click", [](Dial& d) {
        ++d.clicks;
    });
    // This time without the action: one field and no Click show that the new entry replaced the
    // old one rather than merging with it.
    registry.Register<Dial>("Dial").Field("turn", &Dial::turn);
    ASSERT_TRUE(registry.Contains("Dial"));
    EXPECT_EQ(registry.Find("Dial")->fields.size(), 1u);
    EXPECT_EQ(registry.Find("Dial")->FindAction("Click"), nullptr);
    EXPECT_EQ(registry.FindByType(typeid(Dial)), registry.Find("Dial"));
    EXPECT_EQ(registry.GetNames(), std::vector<std::string>{"Dial"});
}

TEST(ComponentRegistry, RefusesANameTakenByAnotherTypeAndKeepsTheFirst) {
    Engine::ComponentRegistry registry;
    registry.Register<Dial>("Dial");
    EXPECT_THROW(registry.Register<Knob>("Dial"), std::logic_error);
    EXPECT_EQ(registry.Find("Dial")->type, std::type_index(typeid(Dial)));
    // The refused type must not be left behind in the lookup by type either.
    EXPECT_EQ(registry.FindByType(typeid(Knob)), nullptr);
}

TEST(ConfigRegistry, KeepsConfigurationTypesByTheSameRulesAsComponents) {
    Engine::ConfigRegistry registry;
    registry.Register<Tuning>("Tuning").Field("pitch", &Tuning::pitch);
    registry.Register<Tuning>("Tuning").Field("pitch", &Tuning::pitch);
    EXPECT_EQ(registry.Find("Tuning")->fields.size(), 1u);
    EXPECT_THROW(registry.Register<Volume>("Tuning"), std::logic_error);
    EXPECT_EQ(registry.FindByType(typeid(Tuning)), registry.Find("Tuning"));
    EXPECT_EQ(registry.Find("Volume"), nullptr);
}

}  // namespace
