#pragma once
// What a run owns, without a runtime: for tests of one service, asset or component type on its
// own. Objects made while it lives take their ids from its registry.

#include <gtest/gtest.h>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/RuntimeServices.h"

struct StandaloneRun {
    Engine::RuntimeServices services;
    Engine::ObjectRegistry::Scope ids{services.GetObjects()};
};

class ServicesFixture : public ::testing::Test {
    StandaloneRun _run;

protected:
    Engine::RuntimeServices& services = _run.services;
};
