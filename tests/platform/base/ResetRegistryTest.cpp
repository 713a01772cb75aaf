/*
 * Checks that registered reset functions run in order and that a pass can be repeated.
 */
#include "platform/base/ResetRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace Base {
namespace {

std::string calls;

void ResetA() {
    calls += "a";
}
void ResetB() {
    calls += "b";
}

TEST(ResetRegistryTest, EveryResetRunsOnceAPassInTheOrderAdded) {
    ResetRegistry::Add(&ResetB);
    ResetRegistry::Add(&ResetA);
    // Adding ResetB again neither runs it twice nor moves it behind ResetA.
    ResetRegistry::Add(&ResetB);
    calls.clear();
    ResetRegistry::ResetAll();
    EXPECT_EQ(calls, "ba");
    ResetRegistry::ResetAll();
    EXPECT_EQ(calls, "baba");
}

}  // namespace
}  // namespace Base
