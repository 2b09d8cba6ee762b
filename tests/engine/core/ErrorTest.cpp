/*
 * Checks that TypeName gives a readable, namespace-qualified name.
 */
#include "engine/core/Error.h"

#include <gtest/gtest.h>

TEST(Error, NamesTypesAsWritten) {
    EXPECT_EQ(engine::TypeName(typeid(engine::Error)), "engine::Error");
}
