// Names for the cases of a parameterised test, given as the last argument of INSTANTIATE_TEST_SUITE_P:
//
//   INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, ::testing::Values(KindCase{"Alpha", ...}), support::CaseName{});
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace dunmere::support {

// The case's own `name` member.
struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace dunmere::support
