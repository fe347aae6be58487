// Whole calls in the fuzzer's input form (tests/fuzz/fuzz_input.h): arrays of
// unequal length, odd attribute texts, and every input the fuzzer once broke
// the entry point with. Each must pass the checks of any call (entry_call.h);
// malformed arrays must raise the one exception for them and nothing else.
#include <gtest/gtest.h>

#include "../fuzz/fuzz_input.h"

using namespace robust;

namespace {

struct Finding {
    const char* name;
    const char* input;
    bool malformed;  // names longer than values or attribute names longer than their values
};

// Inputs the fuzzer found are added at the end, named after what broke.
const Finding kFindings[] = {
    {"empty_arrays", "", false},
    {"names_longer_than_values", "Type=DRUMO\nD=8\nL\n@\nClassType=13\n", true},
    {"attribute_names_longer", "D=8\n@\nClassType=13\nad_ColorR\n", true},
    {"values_longer_than_names", "D=8\n!9\n!10\n@\nClassType=13\n!5\n", false},
    {"class_type_beyond_int", "D=8\n@\nClassType=99999999999999999999\n", false},
    {"class_type_negative", "D=8\n@\nClassType=-13\n", false},
    {"class_type_text", "D=8\n@\nClassType=thirteen\n", false},
    {"only_class_type", "@\nClassType=13\n", false},
    {"bytes_that_are_not_text", "#engrave\nType=DR\xff\xfeMO\nOrder=\xc3\x28\xe2\x82\n\x01=\x02\n@\nClassType=13\n", false},
    {"empty_keys", "=5\n=\n@\n=\nClassType=7\n", false},
    {"extreme_values",
     "Type=BRE\nOrder=BRE\nA=1e308\naa=-1e308\nL=4e-320\nll=1e999\n@\nClassType=7\nad_plan=7\n", false},
};

class FixedInput : public ::testing::TestWithParam<Finding> {};

TEST_P(FixedInput, PassesTheChecksOfAnyCall) {
    const Finding& f = GetParam();
    const std::string text = f.input;
    const EntryArrays arrays = DecodeInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const EntryResult r = CallEntry(arrays);
    EXPECT_EQ(r.fault, "");
    EXPECT_EQ(r.threwMalformed, f.malformed);
}

INSTANTIATE_TEST_SUITE_P(Entry, FixedInput, ::testing::ValuesIn(kFindings),
                         [](const ::testing::TestParamInfo<Finding>& info) { return info.param.name; });

}  // namespace
