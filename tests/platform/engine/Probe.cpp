/*
 * Registers the probe component with the engine's component registry under its qualified name.
 */
#include "tests/platform/engine/Probe.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(EngineTests::Probe)
